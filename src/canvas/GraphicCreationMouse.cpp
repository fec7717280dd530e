// The mouse half of creating an object: where the press puts it, and its sizing by the drag.
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"

tw::Point SKTGraphicView::creationPressPoint(const CanvasMouseEvent& event) const {
    return _grid ? _grid->constrainedPoint(event.location) : event.location;
}

void SKTGraphicView::sizeCreatedGraphicWithMouse(const std::shared_ptr<SKTGraphic>& graphic,
                                                 const CanvasMouseEvent& event, std::function<void()> finish) {
    // The resize drag takes its own snapshot at the release, then the creation ends.
    resizeGraphic(graphic, graphic->creationSizingHandle(), event, std::move(finish));
}
