// Sizing a new object by the drag its mouse press started.
#include "canvas/SKTGraphicView.h"

void SKTGraphicView::sizeCreatedGraphicWithMouse(SKTGraphic& graphic, const QMouseEvent& event) {
    // The modal resize drag belongs with the other drags (hit-testing and selection): it runs
    // resizeGraphic with graphic.creationSizingHandle() and `event`, which takes its own
    // snapshot at the release. Until it is here a press leaves the object without any size,
    // and the creation takes it away again.
    (void)graphic;
    (void)event;
}
