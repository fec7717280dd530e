/*
 * Supplies the selection colours and paints a handle as two filled squares.
 */
#include "platform/Handles.h"

namespace tw {

Color knobColor() {
    return Color::rgb(0.45, 0.55, 0.72);
}

Color controlDarkShadowColor() {
    return Color::rgb(0.25, 0.25, 0.25);
}

Color lockedHandleColor() {
    return Color::rgb(1, 0, 0);
}

void drawHandleSquare(DrawingContext& context, const Rect& square, bool locked) {
    // The shadow goes first so that the face covers all but its lower right rim.
    context.fillRect(context.centerScanRect(offsetRect(square, 1.0, 1.0)), controlDarkShadowColor());
    context.fillRect(context.centerScanRect(square), locked ? lockedHandleColor() : knobColor());
}

} // namespace tw
