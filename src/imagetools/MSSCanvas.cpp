/*
 * Translates Qt's widget events into y-up points for the delegate and paints the selectors the
 * delegate holds. Cursor areas are registered here by owner, and each pointer move is checked
 * against them, so the delegate hears only of changes from one cursor to another. The canvas
 * decides nothing about selection itself, and without a delegate it draws nothing and leaves
 * presses, releases and keys to QWidget.
 */
#include "imagetools/MSSCanvas.h"

#include "imagetools/MSSCanvasController.h"
#include "model/Globals.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

MSSCanvas::MSSCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MSSCanvas"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Without tracking, Qt sends moves only while a button is held, and hovering over a handle
    // would not change the cursor.
    setMouseTracking(true);
    // A click gives the canvas the keys.
    setFocusPolicy(Qt::ClickFocus);
}

// Defined here because the conversion to the base class needs the full controller type, which the
// header only declares.
MSSCanvasDelegate* MSSCanvas::delegate() const {
    return delegate_;
}

// The owner serves purely as a key and is not dereferenced. One owner may register several areas,
// and removeTrackingArea drops them together.
void MSSCanvas::addTrackingArea(const void* owner, const tw::Rect& area, const QString& cursor) {
    areas_.push_back(TrackingArea{owner, area, cursor});
}

void MSSCanvas::removeTrackingArea(const void* owner) {
    std::erase_if(areas_, [owner](const TrackingArea& a) { return a.owner == owner; });
}

QString MSSCanvas::cursorAreaAt(const tw::Point& p) const {
    // The newest area wins where two overlap.
    for (auto it = areas_.crbegin(); it != areas_.crend(); ++it) {
        const tw::Rect& r = it->area;
        // Edges count as inside. Empty areas are skipped first, since inclusive edges would let a
        // zero-size area match a point.
        if (r.width() > 0 && r.height() > 0 && p.x >= r.minX() && p.x <= r.maxX() && p.y >= r.minY() &&
            p.y <= r.maxY())
            return it->cursor;
    }
    return {};
}

void MSSCanvas::showCursor(const QString& name) {
    shownCursor_ = name;
    setCursor(MSSCursorNamed(name));
}

void MSSCanvas::drawRect(QPainter& painter) {
    if (!delegate_)
        return;
    painter.save();
    // y upwards from the lower-left corner, as the selectors measure.
    painter.translate(0, height());
    // Undoes fromWidget: on a canvas 200 high, a click at widget y 30 is stored as 170 and drawn
    // at 200 - 170 = 30.
    painter.scale(1, -1);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& selector : delegate_->selectors())
        selector->drawPath(painter);
    // Painted last so that it lies on top of the others.
    if (MSSSelector* current = delegate_->currentSelector())
        current->drawPath(painter);
    painter.restore();
}

void MSSCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawRect(painter);
}

void MSSCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !delegate_)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    delegate_->mouseDown(MSSMouseEvent{fromWidget(event->position()), bool(event->modifiers() & Qt::ControlModifier)});
}

void MSSCanvas::mouseMoveEvent(QMouseEvent* event) {
    const tw::Point p = fromWidget(event->position());
    if (delegate_ && (event->buttons() & Qt::LeftButton))
        delegate_->mouseDragged(MSSMouseEvent{p, bool(event->modifiers() & Qt::ControlModifier)});
    pointerAt(p);
}

void MSSCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !delegate_)
        return QWidget::mouseReleaseEvent(event);
    const tw::Point p = fromWidget(event->position());
    // The delegate goes first because its mouseUp unlocks the cursor; an area change found by
    // pointerAt before that would be ignored.
    delegate_->mouseUp(MSSMouseEvent{p, bool(event->modifiers() & Qt::ControlModifier)});
    pointerAt(p);
}

// A key the delegate declines goes to QWidget, which ignores it so that the parent can handle it.
void MSSCanvas::keyPressEvent(QKeyEvent* event) {
    if (!delegate_ || !delegate_->keyDown(*event))
        QWidget::keyPressEvent(event);
}

void MSSCanvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!areaUnderPointer_.isEmpty() && delegate_) {
        // Forgetting the area lets a return to the same one count as a new entry.
        areaUnderPointer_.clear();
        delegate_->mouseExited();
    }
}

// Compares cursor names, not areas, so crossing between two areas with the same cursor reports
// nothing. Passing straight from one cursor to another reports an entry without an exit.
void MSSCanvas::pointerAt(const tw::Point& p) {
    // Entering and leaving cursor areas, as the delegate is told of them.
    const QString area = cursorAreaAt(p);
    if (area == areaUnderPointer_ || !delegate_)
        return;
    areaUnderPointer_ = area;
    if (area.isEmpty())
        delegate_->mouseExited();
    else
        delegate_->mouseEntered(area);
}

QCursor MSSCursorNamed(const QString& name) {
    if (name == kCursorOpenHand)
        return QCursor(Qt::OpenHandCursor);
    if (name == kCursorCrosshair)
        return QCursor(Qt::CrossCursor);
    if (name == kCursorTopBottom || name == kCursorBottomTop) {
        const QPixmap picture(QDir(Resource_Path).filePath(name + QStringLiteral(".png")));
        if (!picture.isNull())
            return QCursor(picture, 9, 9);
        // A picture that is missing or unreadable gives way to a stock diagonal cursor.
        return QCursor(name == kCursorTopBottom ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    }
    return QCursor(Qt::ArrowCursor);
}
