/*
 * Keeps a segment as its bounds plus two direction flags and derives both ends from them. Moving
 * an end, by handle, setter or key, computes a new rectangle and new flags from the moved end and
 * the other one, then stores them together in setBoundsAndDirection under a single announcement of
 * "bounds". Observers of the ends are told through that key, on which both ends depend. Undo
 * records the ends instead of the bounds, because the rectangle alone does not tell which diagonal
 * is drawn.
 */
#include "model/SKTLine.h"

#include "model/Globals.h"
#include "model/MainWindowServices.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// How far beside the segment, beyond half its width, a click still hits it.
constexpr double kLineHitSlop = 2.0;

// Projects p onto the line through a and b and clamps the position t to the segment, so that
// beyond an end the distance is to that end. For p (13, 4), a (0, 0) and b (10, 0), t is 1.3,
// clamped to 1, and the result is hypot(3, 4) = 5.
double distanceToSegment(tw::Point p, tw::Point a, tw::Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0;
    // When both ends coincide t stays 0, which avoids dividing by zero and gives the distance to
    // a.
    if (lengthSquared > 0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

// With bounds at (10, 20), 30 wide and 40 high, pointing right but not down, the begin point is
// (10, 60) and the end point (40, 20).
tw::Point SKTLine::beginPoint() const {
    const tw::Rect r = bounds();
    return {_pointsRight ? r.minX() : r.maxX(), _pointsDown ? r.minY() : r.maxY()};
}

tw::Point SKTLine::endPoint() const {
    const tw::Rect r = bounds();
    // Takes the opposite side to beginPoint on both axes, so the two ends are always opposite
    // corners.
    return {_pointsRight ? r.maxX() : r.minX(), _pointsDown ? r.maxY() : r.minY()};
}

// From (40, 20) to (10, 60) the rectangle is (10, 20) with size 30 by 40, right false and down
// true. Equal coordinates give false, which loses nothing: the box has no extent on that axis, so
// both choices name the same coordinate.
tw::Rect SKTLine::boundsWithBeginPoint(tw::Point begin, tw::Point end, bool* pointsRight, bool* pointsDown) {
    if (pointsRight)
        *pointsRight = end.x > begin.x;
    if (pointsDown)
        *pointsDown = end.y > begin.y;
    return {std::min(begin.x, end.x), std::min(begin.y, end.y), std::abs(end.x - begin.x),
            std::abs(end.y - begin.y)};
}

void SKTLine::setBeginPoint(tw::Point point) {
    bool right = false, down = false;
    // endPoint() is derived from the present bounds and flags, so the new flags go into locals and
    // are stored only after the other end has been read.
    const tw::Rect r = boundsWithBeginPoint(point, endPoint(), &right, &down);
    setBoundsAndDirection(r, right, down);
}

void SKTLine::setEndPoint(tw::Point point) {
    bool right = false, down = false;
    const tw::Rect r = boundsWithBeginPoint(beginPoint(), point, &right, &down);
    setBoundsAndDirection(r, right, down);
}

void SKTLine::setBoundsAndDirection(const tw::Rect& r, bool pointsRight, bool pointsDown) {
    // The flags change inside the one announcement of "bounds", so that observers of the
    // ends (undo among them) hear each end's true old value, and hear it once.
    willChangeValueForKey(SKTGraphicBoundsKey);
    _pointsRight = pointsRight;
    _pointsDown = pointsDown;
    // While this is set, automaticallyNotifiesObserversForKey refuses "bounds", so setBounds adds
    // no second announcement inside this one. It is cleared straight afterwards because other
    // callers of setBounds, such as a move, rely on the automatic one.
    _announcingBoundsItself = true;
    setBounds(r);
    _announcingBoundsItself = false;
    didChangeValueForKey(SKTGraphicBoundsKey);
}

void SKTLine::setColor(const tw::Color& color) {
    // Goes by key to the base class, since this class handles just the two end keys itself.
    setValueForKey(SKTGraphicStrokeColorKey, QVariant::fromValue(color));
}

std::optional<QPainterPath> SKTLine::bezierPathForDrawing() const {
    QPainterPath path;
    path.moveTo(tw::toQt(beginPoint()));
    path.lineTo(tw::toQt(endPoint()));
    return path;
}

void SKTLine::drawContentsInView(tw::DrawingContext& context, bool) {
    if (!ctrl_is_visible)
        return;
    tw::Color color = strokeColor();
    // The stroke opacity setting replaces the alpha of the stroke colour, so an alpha chosen with
    // the colour does not show.
    color.alpha = alpha_val_stroke;
    context.stroke(tw::Path::line(beginPoint(), endPoint()), color,
                   tw::StrokeStyle::forBorder(strokeWidth(), strokeBorderType(),
                                              tw::lineCapFromCode(Get_Line_Cap_Style())));
}

std::vector<tw::Point> SKTLine::handlePositionsForDrawing() const {
    return {beginPoint(), endPoint()};
}

int SKTLine::handleUnderPoint(tw::Point point) const {
    // The begin point is tested first and therefore wins where the two handles overlap, as on a
    // line without length.
    if (isHandleAtPoint(beginPoint(), point))
        return SKTLineBeginHandle;
    if (isHandleAtPoint(endPoint(), point))
        return SKTLineEndHandle;
    return SKTGraphicNoHandle;
}

int SKTLine::resizeByMovingHandle(int handle, tw::Point point) {
    // Any other code moves nothing. A handle belongs to an end and not to a corner, so its code
    // stays valid when one end is dragged past the other.
    if (handle == SKTLineBeginHandle)
        setBeginPoint(point);
    else if (handle == SKTLineEndHandle)
        setEndPoint(point);
    return handle;
}

bool SKTLine::isContentsUnderPoint(tw::Point point) const {
    // The click counts as a 1 by 1 square against the box.
    if (tw::intersectsRect(tw::Rect(point.x, point.y, 1, 1), bounds()))
        return true;
    return distanceToSegment(point, beginPoint(), endPoint()) <= strokeWidth() / 2 + kLineHitSlop;
}

// --- Observation and undo ---------------------------------------------------------------

QVariant SKTLine::valueForKey(const QString& key) const {
    if (key == SKTLineBeginPointKey)
        return QVariant::fromValue(beginPoint());
    if (key == SKTLineEndPointKey)
        return QVariant::fromValue(endPoint());
    return SKTGraphic::valueForKey(key);
}

bool SKTLine::setValueForKey(const QString& key, const QVariant& value) {
    if (key == SKTLineBeginPointKey || key == SKTLineEndPointKey) {
        const auto point = tw::exactValue<tw::Point>(value);
        if (!point)
            return false;
        // Each setter keeps the other end, so undo may restore the two ends in either order and
        // arrive at the same line.
        if (key == SKTLineBeginPointKey)
            setBeginPoint(*point);
        else
            setEndPoint(*point);
        return true;
    }
    return SKTGraphic::setValueForKey(key, value);
}

bool SKTLine::automaticallyNotifiesObserversForKey(const QString& key) const {
    // The setters reach observers through "bounds"; an automatic announcement as well would report
    // each change twice.
    if (key == SKTLineBeginPointKey || key == SKTLineEndPointKey)
        return false;
    if (key == SKTGraphicBoundsKey && _announcingBoundsItself)
        return false;
    return SKTGraphic::automaticallyNotifiesObserversForKey(key);
}

QStringList SKTLine::keyPathsForValuesAffectingValueForKey(const QString& key) const {
    // This dependency is what carries an announcement of "bounds", a plain move included, to
    // observers of the ends.
    if (key == SKTLineBeginPointKey)
        return keyPathsForValuesAffectingBeginPoint();
    if (key == SKTLineEndPointKey)
        return keyPathsForValuesAffectingEndPoint();
    return SKTGraphic::keyPathsForValuesAffectingValueForKey(key);
}

QSet<QString> SKTLine::keysForValuesToObserveForUndo() const {
    QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
    // Bounds are dropped because restoring them would not bring back the flags, while restoring
    // both ends yields bounds and flags alike.
    keys.remove(SKTGraphicBoundsKey);
    keys.insert(SKTLineBeginPointKey);
    keys.insert(SKTLineEndPointKey);
    return keys;
}

std::optional<QString> SKTLine::presentablePropertyNameForKey(const QString& key) const {
    if (key == SKTLineBeginPointKey)
        return QCoreApplication::translate("UndoStrings", "Beginpoint");
    if (key == SKTLineEndPointKey)
        return QCoreApplication::translate("UndoStrings", "Endpoint");
    return SKTGraphic::presentablePropertyNameForKey(key);
}
