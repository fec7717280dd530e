// The keyboard on the canvas: the arrow keys nudge the selection by one point, the delete
// keys delete it; the handles vanish while the nudging goes on.
#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"

#include <QKeyEvent>

namespace {

// How long the handles stay hidden after the last keyboard move, in seconds.
constexpr double kHandleHidingTime = 0.5;

} // namespace

void SKTGraphicView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveLeft();
        break;
    case Qt::Key_Right:
        moveRight();
        break;
    case Qt::Key_Up:
        moveUp();
        break;
    case Qt::Key_Down:
        moveDown();
        break;
    case Qt::Key_Backspace:
        deleteBackward();
        break;
    case Qt::Key_Delete:
        deleteForward();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SKTGraphicView::moveSelectedGraphicsByX(double dx, double dy) {
    const GraphicList selection = selectedGraphics();
    if (!selection.empty()) {
        hideHandlesMomentarily();
        SKTGraphic::translateGraphics(SKTGraphicView::rawGraphics(selection), dx, dy);
    }
    window_.Insert_In_Undo_Redo();
}

void SKTGraphicView::hideHandlesMomentarily() {
    tw::Clock& clock = tw::currentClock();
    if (_handleShowingTimer)
        clock.cancelTimer(_handleShowingTimer);
    _handleShowingTimer = clock.startTimer(kHandleHidingTime, [this] { unhideHandlesForTimer(); });
    _isHidingHandles = true;
    setNeedsDisplayInRect(SKTGraphic::drawingBoundsOfGraphics(SKTGraphicView::rawGraphics(selectedGraphics())));
}

void SKTGraphicView::unhideHandlesForTimer() {
    _isHidingHandles = false;
    _handleShowingTimer = 0;
    setNeedsDisplayInRect(SKTGraphic::drawingBoundsOfGraphics(SKTGraphicView::rawGraphics(selectedGraphics())));
}
