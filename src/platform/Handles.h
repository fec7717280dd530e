#pragma once
// The small squares that mark a selected object's handles, and the colours the
// selection is drawn in.
#include "platform/Color.h"
#include "platform/DrawingContext.h"

namespace tw {

// The face of a handle, and the frame around an object being created or edited.
Color knobColor();
// The shadow beneath each handle.
Color controlDarkShadowColor();
// The face of a locked object's handles.
Color lockedHandleColor();

// Draws one handle on `square` (the handle's square, before pixel alignment): its edges go to
// whole device pixels, a shadow one unit down and right, then the face in the knob colour,
// or in red when `locked`.
void drawHandleSquare(DrawingContext& context, const Rect& square, bool locked);

} // namespace tw
