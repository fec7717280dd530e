#pragma once
// Points, sizes and rectangles in points with the rectangle rules that stored
// designs and the label logic were written against: an empty rectangle (no width
// or no height) takes no part in a union and never intersects anything.
#include <QString>

class QPointF;
class QRectF;
class QSizeF;

namespace tw {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
    Rect(Point o, Size s) : origin(o), size(s) {}

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }

    // No area: a width or height of zero or less.
    bool isEmpty() const { return !(size.width > 0) || !(size.height > 0); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Union that ignores an empty rectangle; two empty rectangles give the zero rect.
Rect unionRect(const Rect& a, const Rect& b);
// Overlap of two rectangles; the zero rect when they do not overlap.
Rect intersectionRect(const Rect& a, const Rect& b);
// False when either rectangle is empty or they only touch.
bool intersectsRect(const Rect& a, const Rect& b);
// True when `inner` is not empty and lies wholly inside `outer` (edges included).
bool containsRect(const Rect& outer, const Rect& inner);
// Half-open containment: the left and top edges belong to the rect, the right and bottom do not.
bool pointInRect(const Point& p, const Rect& r);
// Mouse containment in a flipped view: the bottom edge (largest y) belongs to the rect, the top does not.
bool mouseInRect(const Point& p, const Rect& r, bool flipped);
Rect insetRect(const Rect& r, double dx, double dy);
Rect offsetRect(const Rect& r, double dx, double dy);
// Smallest rectangle with whole-number edges that holds `r`.
Rect integralRect(const Rect& r);

// "{x, y}", "{w, h}", "{{x, y}, {w, h}}" with shortest number forms.
QString toString(const Point& p);
QString toString(const Size& s);
QString toString(const Rect& r);
// Lenient parsers: the numbers are taken in order, whatever the punctuation; missing ones read as 0.
Point pointFromString(const QString& s);
Size sizeFromString(const QString& s);
Rect rectFromString(const QString& s);

QPointF toQt(const Point& p);
QSizeF toQt(const Size& s);
QRectF toQt(const Rect& r);
Point fromQt(const QPointF& p);
Rect fromQt(const QRectF& r);

} // namespace tw
