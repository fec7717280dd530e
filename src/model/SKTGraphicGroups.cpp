// Operations on a group of graphics at once: unions, moves and paste placement.
#include "model/CanvasServices.h"
#include "model/Globals.h"
#include "model/MainWindowServices.h"
#include "model/SKTGraphic.h"

#include <cmath>
#include <cstdlib>
#include <limits>

tw::Rect SKTGraphic::boundsOfGraphics(std::span<SKTGraphic* const> graphics) {
    if (graphics.empty())
        return {};
    tw::Rect united = graphics.front()->bounds();
    for (const SKTGraphic* g : graphics.subspan(1))
        united = tw::unionRect(united, g->bounds());
    return united;
}

tw::Rect SKTGraphic::drawingBoundsOfGraphics(std::span<SKTGraphic* const> graphics) {
    // Redrawing an empty selection redraws the whole label.
    if (graphics.empty())
        return Current_Canvas_Bounds().value_or(tw::Rect());
    tw::Rect united = graphics.front()->drawingBounds();
    for (const SKTGraphic* g : graphics.subspan(1))
        united = tw::unionRect(united, g->drawingBounds());
    return united;
}

void SKTGraphic::translateGraphics(std::span<SKTGraphic* const> graphics, double dx, double dy) {
    const tw::Rect label = Current_Canvas_Bounds().value_or(tw::Rect());
    for (SKTGraphic* g : graphics) {
        if (g->ctrl_is_locked)
            continue;
        const tw::Rect moved = tw::offsetRect(g->bounds(), dx, dy);
        // A graphic that would leave the label wholly stays; the others still move.
        if (!tw::intersectsRect(moved, label))
            continue;
        g->setBounds(moved);
        if (g->kind() == GraphicKind::Barcode)
            g->Set_Barcode_image_control_bounds();
    }
}

void SKTGraphic::Paste_Location_Of_Graphics(std::span<SKTGraphic* const> graphics, double x, double y,
                                            const QString& cardSide) {
    for (size_t i = 0; i < graphics.size(); ++i) {
        SKTGraphic* g = graphics[i];
        // Locked graphics still take a placing step, so that the sequence stays the same.
        if (i > 0 && Main_App_wnd) {
            const tw::Point next = Main_App_wnd->Control_New_Point(cardSide);
            x = next.x;
            y = next.y;
        }
        if (g->ctrl_is_locked)
            continue;
        g->setBounds(tw::Rect(x, y, g->width(), g->height()));
        if (g->kind() == GraphicKind::Barcode)
            g->Set_Barcode_image_control_bounds();
    }
}

namespace {

// The extent as a whole number of points, held within 32 bits.
long wholePoints(double extent) {
    if (!std::isfinite(extent))
        return 0;
    const double t = std::trunc(extent);
    if (t >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (t <= std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<long>(t);
}

// A random offset below `extent`; none for an extent that holds no whole point.
long randomOffset(long extent) {
    if (extent == 0)
        return 0;
    return random() % extent;
}

} // namespace

tw::Point SKTGraphic::randomPoint(const tw::Rect& rect) {
    return {rect.x() + randomOffset(wholePoints(rect.width())),
            rect.y() + randomOffset(wholePoints(rect.height()))};
}
