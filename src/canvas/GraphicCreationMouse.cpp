// The mouse half of creating an object: where the press puts it, and its sizing by the drag.
#include "canvas/SKTGraphicView.h"

tw::Point SKTGraphicView::creationPressPoint(const CanvasMouseEvent& event) const {
    // The press location snapped through the grid (constrainedPoint) comes with the mouse
    // events of the drags; until then no press reaches creation.
    (void)event;
    return {};
}

void SKTGraphicView::sizeCreatedGraphicWithMouse(const std::shared_ptr<SKTGraphic>& graphic,
                                                 const CanvasMouseEvent& event, std::function<void()> finish) {
    // The resize drag with graphic->creationSizingHandle() and `event`, running `finish` after the
    // release (which takes the drag's own snapshot), comes with the drags. Until then the object
    // keeps the size 0 it started with, and `finish` takes it away again.
    (void)graphic;
    (void)event;
    finish();
}
