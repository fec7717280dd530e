#include "platform/NSColorArchive.h"

#include "platform/NSKeyedArchive.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tw {

namespace {

// The colour spaces an archived colour names by number.
enum ColorSpace : qint64 {
    CalibratedRGB = 1,
    DeviceRGB = 2,
    CalibratedWhite = 3,
    DeviceWhite = 4,
    DeviceCMYK = 5,
    Named = 6,
    Pattern = 7,
};

constexpr qsizetype kMaxComponentText = 1024;
constexpr int kMaxComponents = 5;
// A named colour's fallback is itself a colour, and could be named again.
constexpr int kMaxFallbacks = 8;

// The numbers of a component string such as "1 0.5 0 1" (stored as bytes, usually with a
// closing NUL); nothing when it is missing or not all numbers.
std::optional<QList<double>> componentsOf(const PlistValue& v) {
    QByteArray text = v.isData() ? v.toData() : v.isString() ? v.toString().toLatin1() : QByteArray();
    if (text.isEmpty() || text.size() > kMaxComponentText)
        return std::nullopt;
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    QList<double> numbers;
    for (const QByteArray& part : text.simplified().split(' ')) {
        if (part.isEmpty() || numbers.size() == kMaxComponents)
            continue;
        bool ok = false;
        const double d = part.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        numbers.append(d);
    }
    if (numbers.isEmpty())
        return std::nullopt;
    return numbers;
}

// A missing alpha is opaque; other missing components are 0.
Color fromRGB(const QList<double>& c) {
    return Color{c.value(0), c.value(1), c.value(2), c.value(3, 1.0)};
}

Color fromWhite(const QList<double>& c) {
    return Color{c.value(0), c.value(0), c.value(0), c.value(1, 1.0)};
}

// The device conversion of PostScript: each of red, green and blue is one minus its
// complementary ink plus black.
Color fromCMYK(const QList<double>& c) {
    const double k = c.value(3);
    auto channel = [k](double ink) { return 1.0 - std::min(1.0, ink + k); };
    return Color{channel(c.value(0)), channel(c.value(1)), channel(c.value(2)), c.value(4, 1.0)};
}

std::optional<Color> colorFromObject(const NSKeyedArchive& archive, const PlistValue& object, int fallbacks) {
    if (!object.isDict())
        return std::nullopt;
    const PlistValue space = archive.member(object, QStringLiteral("NSColorSpace"));
    const auto rgb = componentsOf(archive.member(object, QStringLiteral("NSRGB")));
    const auto white = componentsOf(archive.member(object, QStringLiteral("NSWhite")));
    const auto cmyk = componentsOf(archive.member(object, QStringLiteral("NSCMYK")));
    switch (space.isInteger() ? space.toInteger() : 0) {
    case CalibratedRGB:
    case DeviceRGB:
        if (rgb)
            return fromRGB(*rgb);
        break;
    case CalibratedWhite:
    case DeviceWhite:
        if (white)
            return fromWhite(*white);
        break;
    case DeviceCMYK:
        if (cmyk)
            return fromCMYK(*cmyk);
        break;
    case Named:
        if (fallbacks < kMaxFallbacks) {
            const PlistValue fallback = archive.member(object, QStringLiteral("NSColor"));
            if (auto color = colorFromObject(archive, fallback, fallbacks + 1))
                return color;
        }
        // The clear colour needs no fallback to be known.
        if (archive.member(object, QStringLiteral("NSColorName")).toString() == QLatin1String("clearColor"))
            return Color::clear();
        break;
    case Pattern:
        return std::nullopt;
    default:
        break;
    }
    // Colours of other spaces (a custom colour space, say) carry one of the plain forms too.
    if (rgb)
        return fromRGB(*rgb);
    if (white)
        return fromWhite(*white);
    if (cmyk)
        return fromCMYK(*cmyk);
    return std::nullopt;
}

// The shortest plain decimal that reads back as the same number (no exponent, which the
// original platform's reader does not take); negligible and non-finite components are 0.
QByteArray componentText(double v) {
    if (!std::isfinite(v) || std::fabs(v) < 1e-9)
        v = 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QByteArrayLiteral("0");
    return QByteArray(buffer, result.ptr - buffer);
}

} // namespace

std::optional<Color> colorFromNSColorArchive(const QByteArray& data) {
    const auto archive = NSKeyedArchive::fromData(data);
    if (!archive)
        return std::nullopt;
    return colorFromObject(*archive, archive->root(), 0);
}

QByteArray nsColorArchive(const Color& color) {
    QByteArray text = componentText(color.red) + ' ' + componentText(color.green) + ' ' +
                      componentText(color.blue) + ' ' + componentText(color.alpha);
    text.append('\0');
    NSKeyedArchiveBuilder builder;
    const PlistValue colorClass =
        builder.classReference({QStringLiteral("NSColor"), QStringLiteral("NSObject")});
    const PlistValue root = builder.add(PlistValue(PlistDict{
        {QStringLiteral("$class"), colorClass},
        {QStringLiteral("NSColorSpace"), PlistValue::integer(CalibratedRGB)},
        {QStringLiteral("NSRGB"), PlistValue(text)},
    }));
    return builder.finish(root);
}

} // namespace tw
