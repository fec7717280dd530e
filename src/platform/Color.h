#pragma once
// A colour as four components from 0 to 1. Opacities above 1 (new objects carry
// 100.0) are legal in stored designs and draw fully opaque.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

namespace tw {

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static Color rgb(double r, double g, double b, double a = 1.0) { return Color{r, g, b, a}; }
    static Color black() { return Color{0, 0, 0, 1}; }
    static Color white() { return Color{1, 1, 1, 1}; }
    static Color clear() { return Color{0, 0, 0, 0}; }

    // Components clamped into 0..1, for drawing.
    QColor toQColor() const;
    static Color fromQColor(const QColor& c);

    friend bool operator==(const Color&, const Color&) = default;
};

// Opacity as drawn: values above 1 count as 1, below 0 as 0.
double drawnOpacity(double alpha);

// alpha << 24 | blue << 16 | green << 8 | red, each component x 255 rounded.
uint32_t HEX_Of_NSColor_in_BGR(const Color& c);

// "%0.1f:%0.1f:%0.1f:%0.1f" (red, green, blue, alpha), the form saved designs carry.
QString colorToString(const Color& c);
// Lenient reader of that form: up to four parts separated by ":", each the number it starts
// with; a missing or non-numeric part (alpha too) is 0 and a fifth part is ignored, so "0.5"
// reads as (0.5, 0, 0, 0). Components are not clamped: a caller reading a file bounds them.
Color colorFromString(const QString& s);

// The scripting colour record: three unsigned 16-bit components in machine byte order.
QByteArray scriptingRGBColorDescriptor(const Color& c);
// Null when the data is not exactly 6 bytes; alpha is always 1.
std::optional<Color> scriptingRGBColorWithDescriptor(const QByteArray& data);

} // namespace tw
