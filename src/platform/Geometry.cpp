/*
 * Computes with rectangles in doubles and converts points, sizes and rectangles to and from text
 * and Qt's types. The rectangle functions take values and return new ones, sharing no state, so
 * they can be called in any order. Text goes out through number(), and comes back through
 * numbersIn(), which finds each number's extent with numberAt() and converts it with numberOf().
 * Parsing never fails: brackets and commas are skipped and absent numbers become 0.
 */
#include "platform/Geometry.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace tw {

Rect unionRect(const Rect& a, const Rect& b) {
    const bool aEmpty = a.isEmpty();
    const bool bEmpty = b.isEmpty();
    if (aEmpty && bEmpty)
        return Rect();
    // An empty operand is dropped whole, position included; otherwise a zero-size rect at the
    // origin would stretch the union to (0, 0).
    if (aEmpty)
        return b;
    if (bEmpty)
        return a;
    const double x0 = std::min(a.minX(), b.minX());
    const double y0 = std::min(a.minY(), b.minY());
    const double x1 = std::max(a.maxX(), b.maxX());
    const double y1 = std::max(a.maxY(), b.maxY());
    // For (0, 0, 2, 2) and (5, 1, 1, 4) the edges are 0, 0, 6, 5, which gives (0, 0, 6, 5).
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect intersectionRect(const Rect& a, const Rect& b) {
    const double x0 = std::max(a.minX(), b.minX());
    const double y0 = std::max(a.minY(), b.minY());
    const double x1 = std::min(a.maxX(), b.maxX());
    const double y1 = std::min(a.maxY(), b.maxY());
    // Touching edges count as no overlap. An empty input also ends here, as its far edge is not
    // beyond its near one.
    if (x1 <= x0 || y1 <= y0)
        return Rect();
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool intersectsRect(const Rect& a, const Rect& b) {
    // Needed because a zero-width rect at x = 5 would pass the comparisons below against one
    // spanning 0 to 10.
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

bool containsRect(const Rect& outer, const Rect& inner) {
    // Only `inner` needs the test: a non-empty rect cannot fit between the edges of an empty
    // `outer`, so that case fails below.
    if (inner.isEmpty())
        return false;
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

bool pointInRect(const Point& p, const Rect& r) {
    // With half-open ranges, a point on the edge shared by two adjacent rects belongs to just one
    // of them.
    return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY();
}

bool mouseInRect(const Point& p, const Rect& r, bool flipped) {
    if (p.x < r.minX() || p.x >= r.maxX())
        return false;
    // Only the y rule depends on the flag: flipped takes minY and leaves out maxY, unflipped the
    // reverse. For y from 0 to 10, y = 0 is inside only when flipped, y = 10 only when not.
    if (flipped)
        return p.y >= r.minY() && p.y < r.maxY();
    return p.y > r.minY() && p.y <= r.maxY();
}

Rect insetRect(const Rect& r, double dx, double dy) {
    // Negative amounts grow the rect. The size is not clamped: width 4 with dx 3 gives -2, which
    // isEmpty() treats as empty.
    return Rect(r.x() + dx, r.y() + dy, r.width() - 2 * dx, r.height() - 2 * dy);
}

Rect offsetRect(const Rect& r, double dx, double dy) {
    return Rect(r.x() + dx, r.y() + dy, r.width(), r.height());
}

Rect integralRect(const Rect& r) {
    if (r.isEmpty())
        return Rect();
    // Rounds the edges, not the size: x 0.5 with width 1 spans 0.5 to 1.5, so it becomes 0 to 2,
    // width 2.
    const double x0 = std::floor(r.minX());
    const double y0 = std::floor(r.minY());
    const double x1 = std::ceil(r.maxX());
    const double y1 = std::ceil(r.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

namespace {

QString number(double v) {
    if (v == 0)
        return QStringLiteral("0"); // no "-0"
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 is written as 0.3; the last bits
    // of a double may not survive a round trip.
    return QString::number(v, 'g', 15);
}

// The length of the number at `at` (a sign, digits with a point, an exponent), 0 when none
// starts there. Digits are those of any script, as a pattern's \d takes them; such a number
// reads 0.
qsizetype numberAt(QStringView s, qsizetype at) {
    const auto digitsFrom = [&](qsizetype i) {
        while (i < s.size() && s[i].isDigit())
            ++i;
        return i;
    };
    qsizetype i = at;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    const qsizetype whole = digitsFrom(i);
    if (whole > i) {
        i = whole;
        if (i < s.size() && s[i] == QLatin1Char('.'))
            i = digitsFrom(i + 1);
    } else if (i < s.size() && s[i] == QLatin1Char('.') && digitsFrom(i + 1) > i + 1) {
        // A leading point needs a digit after it, so ".5" is a number while a lone "." or "-" is
        // not.
        i = digitsFrom(i + 1);
    } else {
        return 0;
    }
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype e = i + 1;
        if (e < s.size() && (s[e] == QLatin1Char('-') || s[e] == QLatin1Char('+')))
            ++e;
        const qsizetype exponent = digitsFrom(e);
        // An exponent counts only with digits: in "2em" the match stops after the 2.
        if (exponent > e)
            i = exponent;
    }
    return i - at;
}

// The number a match above reads. Plain ASCII ones (all that files hold) are read on the stack;
// others, and any out of range, as the text's own conversion reads them.
double numberOf(QStringView number) {
    char ascii[64];
    qsizetype n = 0;
    for (const QChar c : number) {
        // Also stops the copy before it would run past the 64-character buffer.
        if (c.unicode() > 0x7f || n == qsizetype(sizeof ascii))
            return number.toDouble();
        if (n > 0 || c != QLatin1Char('+')) // from_chars takes no plus sign
            ascii[n++] = char(c.unicode());
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii, ascii + n, value);
    if (error != std::errc() || end != ascii + n)
        return number.toDouble();
    return value;
}

// The first `wanted` numbers in the text, left to right; missing ones read 0. Read by hand
// rather than by a pattern: a design holds thousands of rectangles and points.
std::vector<double> numbersIn(const QString& s, size_t wanted) {
    std::vector<double> out;
    out.reserve(wanted);
    const QStringView text(s);
    for (qsizetype at = 0; at < text.size() && out.size() < wanted;) {
        const qsizetype length = numberAt(text, at);
        if (length == 0) {
            // No number starts here, so step one character; this also guarantees that the loop
            // ends.
            ++at;
            continue;
        }
        out.push_back(numberOf(text.mid(at, length)));
        at += length;
    }
    // Pads short input so that callers can index up to `wanted` - 1 unchecked: "{7}" read as a
    // point gives 7 and 0.
    out.resize(wanted, 0.0);
    return out;
}

} // namespace

QString toString(const Point& p) {
    return QStringLiteral("{%1, %2}").arg(number(p.x), number(p.y));
}

QString toString(const Size& s) {
    return QStringLiteral("{%1, %2}").arg(number(s.width), number(s.height));
}

QString toString(const Rect& r) {
    return QStringLiteral("{%1, %2}").arg(toString(r.origin), toString(r.size));
}

Point pointFromString(const QString& s) {
    const auto n = numbersIn(s, 2);
    return Point{n[0], n[1]};
}

Size sizeFromString(const QString& s) {
    const auto n = numbersIn(s, 2);
    return Size{n[0], n[1]};
}

Rect rectFromString(const QString& s) {
    // Order alone decides the fields: "{{1, 2}, {3, 4}}" and "1 2 3 4" both give origin (1, 2) and
    // size (3, 4).
    const auto n = numbersIn(s, 4);
    return Rect(n[0], n[1], n[2], n[3]);
}

QPointF toQt(const Point& p) {
    return QPointF(p.x, p.y);
}
QSizeF toQt(const Size& s) {
    return QSizeF(s.width, s.height);
}
QRectF toQt(const Rect& r) {
    return QRectF(r.x(), r.y(), r.width(), r.height());
}
Point fromQt(const QPointF& p) {
    return Point{p.x(), p.y()};
}
Rect fromQt(const QRectF& r) {
    return Rect(r.x(), r.y(), r.width(), r.height());
}

} // namespace tw
