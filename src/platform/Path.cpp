/*
 * Wraps QPainterPath in the program's own Point and Rect types. Both constructors set the winding
 * fill rule, and the shape builders start from one of them, so overlapping parts drawn in the same
 * direction stay filled.
 */
#include "platform/Path.h"

#include <QTransform>
#include <algorithm>

namespace tw {

Path::Path() {
    path_.setFillRule(Qt::WindingFill);
}

Path::Path(const QPainterPath& path) : path_(path) {
    // Qt's default is odd-even filling, which a path handed in may still carry.
    path_.setFillRule(Qt::WindingFill);
}

Path Path::rect(const Rect& r) {
    Path p;
    p.path_.addRect(toQt(r));
    return p;
}

Path Path::oval(const Rect& r) {
    Path p;
    p.path_.addEllipse(toQt(r));
    return p;
}

Path Path::roundedRect(const Rect& r, double radiusX, double radiusY) {
    // NaN radii fall through to square corners as well.
    const double rx = std::clamp(radiusX > 0 ? radiusX : 0.0, 0.0, std::max(r.width() / 2, 0.0));
    // Half the side is the limit: a height of 10 cuts a radius of 20 to 5, and a negative height
    // gives 0.
    const double ry = std::clamp(radiusY > 0 ? radiusY : 0.0, 0.0, std::max(r.height() / 2, 0.0));
    Path p;
    // One zero radius is enough to make all corners square.
    if (rx > 0 && ry > 0)
        p.path_.addRoundedRect(toQt(r), rx, ry, Qt::AbsoluteSize);
    else
        p.path_.addRect(toQt(r));
    return p;
}

Path Path::polygon(const std::vector<Point>& points, bool closed) {
    Path p;
    if (points.empty())
        return p;
    p.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        p.lineTo(points[i]);
    if (closed)
        p.close();
    return p;
}

Path Path::line(Point from, Point to) {
    Path p;
    p.moveTo(from);
    p.lineTo(to);
    return p;
}

void Path::moveTo(Point p) {
    path_.moveTo(p.x, p.y);
}

void Path::lineTo(Point p) {
    path_.lineTo(p.x, p.y);
}

void Path::close() {
    path_.closeSubpath();
}

void Path::append(const Path& other) {
    path_.addPath(other.path_);
}

bool Path::isEmpty() const {
    return path_.isEmpty();
}

Rect Path::bounds() const {
    // Qt also counts a path holding a lone moveTo as empty.
    if (path_.isEmpty())
        return Rect();
    return fromQt(path_.boundingRect());
}

bool Path::contains(Point p) const {
    return path_.contains(QPointF(p.x, p.y));
}

Path Path::transformed(const QTransform& transform) const {
    // Passing through the constructor sets the winding rule on the result again.
    return Path(transform.map(path_));
}

} // namespace tw
