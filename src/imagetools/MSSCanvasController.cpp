/*
 * Holds the crop selectors and turns the canvas's mouse and key events into creating, moving,
 * resizing, marking and removing them. A press picks the current selector, drags act on it
 * according to its action, and the release either keeps it, discards it or, for a picker band,
 * lets go of it. The canvas is laid over the content view's picture and placed again when that
 * view changes. While a button is down the cursor is locked, so crossing other areas during a drag
 * does not alter it.
 */
#include "imagetools/MSSCanvasController.h"

#include "imagetools/MSSScaledImage.h"

#include <QEvent>
#include <QKeyEvent>

std::unique_ptr<MSSCanvasController> MSSCanvasController::canvasControllerForCanvas(MSSCanvas* canvas,
                                                                                    QWidget* contentView) {
    return std::make_unique<MSSCanvasController>(canvas, contentView);
}

MSSCanvasController::MSSCanvasController(MSSCanvas* canvas, QWidget* contentView)
    : view_(canvas), contentView_(contentView) {
    if (view_)
        view_->setDelegate(this);
    prepareController();
}

MSSCanvasController::~MSSCanvasController() {
    // Detaches only if the canvas still points here, so a controller that has since taken over the
    // canvas stays connected.
    if (view_ && view_->canvasDelegate() == this)
        view_->setDelegate(nullptr);
}

void MSSCanvasController::prepareController() {
    cursorCanBeChanged_ = true;
    if (contentView_) {
        contentView_->installEventFilter(this);
        if (auto* image = qobject_cast<MSSScaledImage*>(contentView_.data())) {
            image->setFocusPolicy(Qt::NoFocus);
            // The braced list needs a single element type, so a signal added here must have the
            // same signature as the others.
            for (auto signal : {&MSSScaledImage::imageChanged, &MSSScaledImage::imageSizeChanged,
                                &MSSScaledImage::imageAlignmentChanged, &MSSScaledImage::imageFrameStyleChanged,
                                &MSSScaledImage::imageScalingChanged, &MSSScaledImage::frameChanged})
                connect(image, signal, this, [this] { resetCanvas(); });
        }
    }
    _selectors.clear();
    currentSelector_.reset();
    arrangeCanvas();
}

bool MSSCanvasController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contentView_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        contentViewDidChange();
    // The base result is returned so that the content view still receives the event.
    return QObject::eventFilter(watched, event);
}

// Gives the area the canvas must cover, in the content view's y-up coordinates: the scaled picture
// for an MSSScaledImage, the whole view for another widget, an empty rectangle without one.
tw::Rect MSSCanvasController::canvasFrame() const {
    if (auto* image = qobject_cast<MSSScaledImage*>(contentView_.data()))
        return image->scaledImageRect();
    if (contentView_)
        return tw::Rect(0, 0, contentView_->width(), contentView_->height());
    return tw::Rect();
}

void MSSCanvasController::arrangeCanvas() {
    if (!view_ || !contentView_)
        return;
    const tw::Rect frame = canvasFrame();
    if (view_->parentWidget() != contentView_) {
        view_->setParent(contentView_);
        // setParent hides a widget, so it has to be shown again.
        view_->show();
    }
    // The content view is y-up as the canvas is; Qt places children from the top.
    const QRectF placed(frame.x(), contentView_->height() - (frame.y() + frame.height()), frame.width(),
                        frame.height());
    view_->setGeometry(placed.toRect());
    view_->raise();
}

void MSSCanvasController::redraw() {
    if (view_)
        view_->update();
}

// Starts a gesture from a zero-size rectangle at the pointer. With Ctrl held or no selector
// present, a new selector begins there; otherwise the first selector in list order that is hit
// becomes current, and a press on empty canvas starts a picker band.
void MSSCanvasController::mouseDown(const MSSMouseEvent& event) {
    cursorCanBeChanged_ = false;
    // Marks from the previous gesture are cleared before the hit test, so they do not carry over.
    markAllUnselected(true);
    const tw::Rect r(event.location, tw::Size{});
    currentSelector_.reset();
    if (event.commandDown || _selectors.empty()) {
        addSelectorWithFrame(r);
        redraw();
        return;
    }
    for (const auto& selector : _selectors) {
        if (selector->intersectsFrame(r)) {
            currentSelector_ = selector;
            selector->touchedHandle(r);
            break;
        }
    }
    if (!currentSelector_)
        setPickerWithFrame(r);
    redraw();
}

void MSSCanvasController::mouseDragged(const MSSMouseEvent& event) {
    if (!currentSelector_)
        return;
    // The action tells whether the drag stretches the frame or shifts it. With any other action
    // the drag is ignored and nothing is redrawn.
    const long action = currentSelector_->action();
    if (action == MSSSelector::Create || action == MSSSelector::Resize)
        currentSelector_->resizeToPoint(event.location);
    else if (action == MSSSelector::Move)
        currentSelector_->moveSelectorToPoint(event.location);
    else
        return;
    redraw();
    if (currentSelector_->touchedBoundaries())
        redraw();
}

// Ends the gesture. A picker is dropped after its pass over the selectors, a selector that can
// stay on the canvas remains current and the change is announced, and one that cannot is removed.
void MSSCanvasController::mouseUp(const MSSMouseEvent&) {
    cursorCanBeChanged_ = true;
    if (!currentSelector_) {
        redraw();
        return;
    }
    if (currentSelector_->isPicker()) {
        const tw::Rect band = currentSelector_->frame();
        for (const auto& selector : _selectors) {
            if (selector->intersectsFrame(band)) {
                // A band that touched only a handle square prepared a resize and turned the
                // frame round that corner; the crop reads a standardized frame.
                selector->restoreOrigin();
                selector->clearAction();
            }
        }
        currentSelector_.reset();
    } else if (currentSelector_->canDropOnCanvas()) {
        canvasHasChanged();
    } else {
        // The canvas keeps its own list of areas, so they must be withdrawn before the selector
        // goes or its cursors would linger there.
        currentSelector_->removeTrackingAreas();
        std::erase(_selectors, currentSelector_);
        currentSelector_.reset();
    }
    redraw();
}

// Returning true consumes the key. Escape therefore clears the marks without reaching the parent,
// while A without Ctrl is passed on.
bool MSSCanvasController::keyDown(const QKeyEvent& event) {
    const bool command = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: removeMarkedSelectorsFromCanvas(); return true;
    case Qt::Key_A:
        if (!command)
            return false;
        markAllSelected(true);
        return true;
    case Qt::Key_Escape: markAllUnselected(true); return true;
    default: return false;
    }
}

void MSSCanvasController::mouseEntered(const QString& cursor) {
    // During a press the entry is dropped, not stored for later.
    if (cursorCanBeChanged_ && view_)
        view_->showCursor(cursor);
}

void MSSCanvasController::mouseExited() {
    if (cursorCanBeChanged_ && view_)
        view_->showCursor(QStringLiteral("Arrow"));
}

// Existing selectors go first, so the list holds exactly one afterwards. The current selector is
// set last because the removal resets it.
void MSSCanvasController::addSelectorWithFrame(const tw::Rect& frame) {
    removeAllSelectorsFromCanvas();
    auto selector = MSSSelector::selectorWithFrame(frame, view_, false);
    _selectors.push_back(selector);
    currentSelector_ = selector;
}

// The band is held only as the current selector and not added to _selectors, so select-all and
// removal do not touch it.
void MSSCanvasController::setPickerWithFrame(const tw::Rect& frame) {
    currentSelector_ = MSSSelector::selectorWithFrame(frame, view_, true);
}

void MSSCanvasController::markAllSelected(bool redrawNow) {
    for (const auto& selector : _selectors)
        selector->setSelected();
    if (redrawNow)
        redraw();
}

void MSSCanvasController::markAllUnselected(bool redrawNow) {
    for (const auto& selector : _selectors)
        selector->setUnselected();
    if (redrawNow)
        redraw();
}

// The current selector is let go even when it is not marked. Subscribers to the change are told
// even if nothing was removed.
void MSSCanvasController::removeMarkedSelectorsFromCanvas() {
    currentSelector_.reset();
    std::erase_if(_selectors, [](const std::shared_ptr<MSSSelector>& s) {
        if (!s->isSelected())
            return false;
        s->removeTrackingAreas();
        return true;
    });
    redraw();
    if (view_)
        view_->showCursor(QStringLiteral("Arrow"));
    canvasHasChanged();
}

// Marks everything and reuses the marked removal, so tracking areas are withdrawn the same way;
// the redraw is left to that second step.
void MSSCanvasController::removeAllSelectorsFromCanvas() {
    markAllSelected(false);
    removeMarkedSelectorsFromCanvas();
}
