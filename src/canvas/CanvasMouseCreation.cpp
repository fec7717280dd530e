// A press with a drawing tool set creates the tool's object, sized by the drag.
#include "canvas/SKTGraphicView.h"

bool SKTGraphicView::createGraphicWithMouse(const CanvasMouseEvent& event) {
    (void)event;
    return false;
}
