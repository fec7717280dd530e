// The left mouse button on the canvas: creation with a tool, the double click, click and
// Ctrl-click selection, and the drags they start. Qt's press, move and release events are
// turned into the canvas's mouse events here and fed to the drag in progress.
#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"

#include <QKeyEvent>
#include <QMouseEvent>

CanvasMouseEvent SKTGraphicView::mouseEventOf(const QMouseEvent* event, int clickCount) const {
    CanvasMouseEvent e;
    e.location = labelPointFromWidget(event->position());
    e.modifiers = event->modifiers();
    e.clickCount = clickCount;
    e.globalPosition = event->globalPosition().toPoint();
    return e;
}

void SKTGraphicView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::RightButton) {
        rightMouseDown(mouseEventOf(event, 1));
        return;
    }
    if (event->button() != Qt::LeftButton || tracker_)
        return;
    setFocus(Qt::MouseFocusReason);
    mouseDown(mouseEventOf(event, 1));
}

void SKTGraphicView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || tracker_)
        return;
    mouseDown(mouseEventOf(event, 2));
}

void SKTGraphicView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!tracker_)
        return;
    autoscroll(labelPointFromWidget(event->position()));
    // The view may have scrolled under the mouse: the point is taken afresh.
    CanvasMouseEvent e = mouseEventOf(event, 1);
    e.location = labelPointFromWidget(mapFromGlobal(event->globalPosition()));
    tracker_->dragged(e);
}

void SKTGraphicView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const CanvasMouseEvent e = mouseEventOf(event, 1);
    if (std::unique_ptr<CanvasMouseTracker> tracker = std::move(tracker_))
        tracker->released(e);
    mouseUp(e);
}

void SKTGraphicView::mouseDown(const CanvasMouseEvent& event) {
    stopEditing();
    if (createGraphicWithMouse(event))
        return;
    _Selected_Graphic = nullptr;
    if (event.clickCount >= 2) {
        if (const std::shared_ptr<SKTGraphic> graphic = graphicUnderPoint(event.location)) {
            _Selected_Graphic = graphic.get();
            if (!graphic->ctrl_is_visible || graphic->Is_Control_Locked())
                return;
            startEditingGraphic(graphic.get());
            if (graphic->kind() == GraphicKind::Barcode && selectionIndexes().count() == 1)
                window_.Open_Barcode_Window();
            return;
        }
        // A double click on nothing is a single click.
    }
    selectAndTrackMouseWithEvent(event);
}

void SKTGraphicView::selectAndTrackMouseWithEvent(const CanvasMouseEvent& event) {
    mouse_select_point = tw::Point();
    mouse_select_point = event.location;
    const bool modifying = event.isToggling();
    int index = -1;
    bool isSelected = false;
    int handle = SKTGraphicNoHandle;
    const std::shared_ptr<SKTGraphic> graphic = graphicUnderPoint(event.location, &index, &isSelected, &handle);
    if (!graphic) {
        if (!modifying)
            changeSelectionIndexes({});
        marqueeSelectWithEvent(event, [this] { window_.Show_RHS_Properties(_Selected_Graphic); });
        return;
    }
    _Selected_Graphic = graphic.get();
    if (!graphic->ctrl_is_visible)
        return;
    // Once the drag is over, the object pressed is the current one and the panels show it.
    AfterRelease showPressed = [this, graphic] {
        _Selected_Graphic = graphic.get();
        window_.Show_RHS_Properties(graphic.get());
    };
    if (handle != SKTGraphicNoHandle) {
        resizeGraphic(graphic, handle, event, std::move(showPressed));
    } else if (modifying) {
        tw::IndexSet selection = selectionIndexes();
        if (isSelected) {
            selection.remove(index);
            changeSelectionIndexes(selection);
            consumeMouseUntilRelease(std::move(showPressed));
        } else {
            selection.add(index);
            changeSelectionIndexes(selection);
            moveSelectedGraphicsWithEvent(event, std::move(showPressed));
        }
    } else {
        if (!isSelected)
            changeSelectionIndexes(tw::IndexSet{index});
        moveSelectedGraphicsWithEvent(event, std::move(showPressed));
    }
}

bool SKTGraphicView::acceptsFirstMouse() const { return selectionIndexes().isEmpty(); }
