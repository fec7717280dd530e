/*
 * Keeps the grid's settings as observable keys, snaps points and rectangles to the grid and works
 * out the lines to draw. The announcing setters store through changeValueForKey, and
 * keyPathsForValuesAffectingValueForKey ties "any" and the derived keys to the stored ones, so an
 * observer need not know which setting moved. One timer handle, 0 when nothing is pending, is
 * shared by setSpacing, setAlwaysShown, the timer callback and the destructor. Drawing runs from
 * drawRect through linesInRect to Grid_Lines_In_Rect, which needs no grid object.
 */
#include "canvas/SKTGrid.h"

#include <cmath>

const QString SKTGridAnyKey = QStringLiteral("any");

namespace {

const QString kColorKey = QStringLiteral("color");
const QString kSpacingKey = QStringLiteral("spacing");
const QString kAlwaysShownKey = QStringLiteral("alwaysShown");
const QString kConstrainingKey = QStringLiteral("constraining");
const QString kUsableKey = QStringLiteral("usable");
const QString kCanSetColorKey = QStringLiteral("canSetColor");
const QString kCanSetSpacingKey = QStringLiteral("canSetSpacing");

// The platform's light grey.
const tw::Color kDefaultColor = tw::Color::rgb(2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0);

// A grid finer than this many lines across one dirty rectangle would paint it solid and
// take ages; no such lines are drawn.
constexpr double kMostLinesPerAxis = 100000;

// Divides by `spacing`, so callers must check isUsable first. Halves go up, also below zero: at
// spacing 9, 13.5 gives 18 and -4.5 gives 0.
double snapped(double value, double spacing) { return std::floor(value / spacing + 0.5) * spacing; }

} // namespace

SKTGrid::SKTGrid() : _color(kDefaultColor) {}

// The timer's callback holds `this`, so a pending timer must not outlive the grid.
SKTGrid::~SKTGrid() { cancelHidingTimer(); }

void SKTGrid::setColor(const tw::Color& color) {
    changeValueForKey(kColorKey, [&] { _color = color; });
}

void SKTGrid::setSpacing(double spacing) {
    // NaN differs from every number and would pass the first test, hence the second. Zero and
    // negative spacings are stored and make the grid unusable.
    if (spacing == _spacing || !std::isfinite(spacing))
        return;
    changeValueForKey(kSpacingKey, [&] { _spacing = spacing; });
    if (_spacing > 0 && !_isAlwaysShown) {
        tw::Clock& clock = tw::currentClock();
        // Rearming the pending timer keeps it to one, however quickly the changes follow each
        // other, as while a slider is dragged.
        if (_hidingTimer != 0)
            clock.rescheduleTimer(_hidingTimer, SKTGridTemporaryShowingTime);
        else
            _hidingTimer = clock.startTimer(SKTGridTemporaryShowingTime, [this] { stopShowingGridForTimer(); });
    }
}

void SKTGrid::storeSpacingQuietly(double spacing) {
    if (std::isfinite(spacing))
        _spacing = spacing;
}

void SKTGrid::setAlwaysShown(bool shown) {
    if (shown == _isAlwaysShown)
        return;
    changeValueForKey(kAlwaysShownKey, [&] { _isAlwaysShown = shown; });
    if (alignButtonEnabler_)
        alignButtonEnabler_(shown);
    // Matters when the grid becomes shown: setSpacing arms the timer only while it is hidden.
    cancelHidingTimer();
}

void SKTGrid::setConstraining(bool constraining) {
    changeValueForKey(kConstrainingKey, [&] { _isConstraining = constraining; });
}

void SKTGrid::stopShowingGridForTimer() {
    // Cleared before the announcement, so that an observer which sets the spacing in response
    // starts a new timer instead of rescheduling the one that has fired.
    _hidingTimer = 0;
    announceAnyChange();
}

void SKTGrid::announceAnyChange() {
    willChangeValueForKey(SKTGridAnyKey);
    didChangeValueForKey(SKTGridAnyKey);
}

void SKTGrid::cancelHidingTimer() {
    if (_hidingTimer == 0)
        return;
    tw::currentClock().cancelTimer(_hidingTimer);
    _hidingTimer = 0;
}

tw::Point SKTGrid::constrainedPoint(tw::Point point) const {
    if (!isUsable() || !isConstraining())
        return point;
    // At spacing 9 the point (13, 14) becomes (9, 18).
    return {snapped(point.x, _spacing), snapped(point.y, _spacing)};
}

tw::Rect SKTGrid::alignedRect(const tw::Rect& rect) const {
    if (!isUsable())
        return rect;
    // The corners are rounded independently, so the size may change and even vanish: at spacing 9,
    // x from 10 to 13 becomes 9 to 9, a width of 0.
    const tw::Point origin{snapped(rect.minX(), _spacing), snapped(rect.minY(), _spacing)};
    const tw::Point far{snapped(rect.maxX(), _spacing), snapped(rect.maxY(), _spacing)};
    return {origin, {far.x - origin.x, far.y - origin.y}};
}

std::vector<QLineF> SKTGrid::linesInRect(const tw::Rect& dirty) const {
    if (!drawsLines())
        return {};
    return Grid_Lines_In_Rect(dirty, _spacing);
}

void SKTGrid::drawRect(tw::DrawingContext& context, const tw::Rect& dirty) const {
    const std::vector<QLineF> lines = linesInRect(dirty);
    if (lines.empty())
        return;
    tw::Path path;
    for (const QLineF& line : lines) {
        path.moveTo(tw::fromQt(line.p1()));
        path.lineTo(tw::fromQt(line.p2()));
    }
    tw::StrokeStyle hairline;
    hairline.width = 0;
    context.stroke(path, _color, hairline);
}

std::vector<QLineF> Grid_Lines_In_Rect(const tw::Rect& dirty, double spacing) {
    std::vector<QLineF> lines;
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(spacing > 0) || !std::isfinite(spacing))
        return lines;
    // Every line whose position lies inside the rectangle, so that a small dirty area away
    // from the origin gets its lines too.
    const double firstColumn = std::ceil(dirty.minX() / spacing);
    // At spacing 9, x from 20 to 50 gives columns 3 to 5, the lines at 27, 36 and 45. With no line
    // inside, last is below first and the loop does not run.
    const double lastColumn = std::floor(dirty.maxX() / spacing);
    const double firstRow = std::ceil(dirty.minY() / spacing);
    const double lastRow = std::floor(dirty.maxY() / spacing);
    if (lastColumn - firstColumn > kMostLinesPerAxis || lastRow - firstRow > kMostLinesPerAxis)
        return lines;
    // Each position is the index times the spacing, so rounding errors do not add up across the
    // area as they would with repeated addition.
    for (double i = firstColumn; i <= lastColumn; ++i)
        lines.emplace_back(i * spacing, dirty.minY(), i * spacing, dirty.maxY());
    for (double j = firstRow; j <= lastRow; ++j)
        lines.emplace_back(dirty.minX(), j * spacing, dirty.maxX(), j * spacing);
    return lines;
}

QVariant SKTGrid::valueForKey(const QString& key) const {
    if (key == kColorKey)
        return QVariant::fromValue(_color.toQColor());
    if (key == kSpacingKey)
        return _spacing;
    if (key == kAlwaysShownKey)
        return _isAlwaysShown;
    if (key == kConstrainingKey)
        return _isConstraining;
    if (key == kUsableKey)
        return isUsable();
    if (key == kCanSetColorKey)
        return canSetColor();
    if (key == kCanSetSpacingKey)
        return canSetSpacing();
    return {};
}

// True means that the key is writable and the value has a fitting type, not that something
// changed: setSpacing and setAlwaysShown ignore an unchanged value. The derived keys fall through
// to false.
bool SKTGrid::setValueForKey(const QString& key, const QVariant& value) {
    if (key == kColorKey) {
        if (const auto c = tw::exactValue<QColor>(value)) {
            setColor(tw::Color::fromQColor(*c));
            return true;
        }
        return false;
    }
    if (key == kSpacingKey) {
        if (const auto s = tw::numberValue(value)) {
            setSpacing(*s);
            return true;
        }
        return false;
    }
    if (key == kAlwaysShownKey || key == kConstrainingKey) {
        const auto flag = tw::boolValue(value);
        if (!flag)
            return false;
        if (key == kAlwaysShownKey)
            setAlwaysShown(*flag);
        else
            setConstraining(*flag);
        return true;
    }
    return false;
}

QStringList SKTGrid::keyPathsForValuesAffectingValueForKey(const QString& key) const {
    if (key == SKTGridAnyKey)
        return {kColorKey, kSpacingKey, kAlwaysShownKey, kConstrainingKey};
    if (key == kUsableKey)
        return {kSpacingKey};
    // The spacing comes in through "usable", which is itself derived from it.
    if (key == kCanSetColorKey)
        return {kAlwaysShownKey, kUsableKey};
    if (key == kCanSetSpacingKey)
        return {kAlwaysShownKey, kConstrainingKey};
    return {};
}
