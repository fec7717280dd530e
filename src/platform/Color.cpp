/*
 * Converts colours between the program's four doubles and QColor, a packed integer,
 * colon-separated text and a six-byte record. The QColor, integer and record writers clamp first,
 * while the text forms carry the components as they are. The record drops opacity, so reading it
 * back gives an opaque colour.
 */
#include "platform/Color.h"

#include "platform/NumberFormat.h"
#include "platform/TextNumbers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace tw {

namespace {
double clamp01(double v) {
    // Written as a negated test because every comparison with NaN is false, which sends NaN to 0.
    if (!(v > 0))
        return 0; // NaN too
    return std::min(v, 1.0);
}
uint32_t byteOf(double v) {
    // Rounds, so 0.5 becomes 127.5 and then 128.
    return static_cast<uint32_t>(std::lround(clamp01(v) * 255.0));
}
} // namespace

QColor Color::toQColor() const {
    return QColor::fromRgbF(float(clamp01(red)), float(clamp01(green)), float(clamp01(blue)),
                            float(clamp01(alpha)));
}

Color Color::fromQColor(const QColor& c) {
    // A colour held in another model, such as HSV, is converted first so that the components read
    // are RGB.
    const QColor rgb = c.toRgb();
    return Color{rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

double drawnOpacity(double alpha) {
    return clamp01(alpha);
}

uint32_t HEX_Of_NSColor_in_BGR(const Color& c) {
    // Opaque red gives 0xFF0000FF.
    return byteOf(c.alpha) << 24 | byteOf(c.blue) << 16 | byteOf(c.green) << 8 | byteOf(c.red);
}

QString colorToString(const Color& c) {
    return cFormat("%0.1f:%0.1f:%0.1f:%0.1f", c.red, c.green, c.blue, c.alpha);
}

Color colorFromString(const QString& s) {
    // The components between colons, read in place; missing ones read 0.
    double components[4] = {0, 0, 0, 0};
    QStringView rest(s);
    for (double& component : components) {
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        // For "0.5:1" the first pass reads 0.5 and moves past the colon, the second reads 1 and
        // stops, leaving blue and alpha at 0.
        component = textDoubleValue(colon < 0 ? rest : rest.left(colon));
        if (colon < 0)
            break;
        rest = rest.mid(colon + 1);
    }
    return Color{components[0], components[1], components[2], components[3]};
}

QByteArray scriptingRGBColorDescriptor(const Color& c) {
    uint16_t comps[3];
    const double v[3] = {c.red, c.green, c.blue};
    // The fraction is cut off, not rounded as in the packed integer: 0.5 gives 32767.
    for (int i = 0; i < 3; ++i)
        comps[i] = static_cast<uint16_t>(static_cast<uint32_t>(clamp01(v[i]) * 65535.0));
    return QByteArray(reinterpret_cast<const char*>(comps), sizeof comps);
}

std::optional<Color> scriptingRGBColorWithDescriptor(const QByteArray& data) {
    if (data.size() != 6)
        return std::nullopt;
    uint16_t comps[3];
    std::memcpy(comps, data.constData(), sizeof comps);
    return Color{comps[0] / 65535.0, comps[1] / 65535.0, comps[2] / 65535.0, 1.0};
}

} // namespace tw
