// Monochrome, sepia, hue and the colour controls: one pass, each pixel's arithmetic in
// floating point, each step's result held to 0..1.
#include "imagetools/PixelFilters.h"

#include <algorithm>
#include <cmath>

namespace imagetools {

namespace {

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

struct Rgb {
    double r, g, b;
};

Rgb clamped(Rgb c) {
    return {clamp01(c.r), clamp01(c.g), clamp01(c.b)};
}

// Rotation about the grey axis: cos t I + (1 - cos t) / 3 J + sin t / sqrt 3 K, where J is all
// ones and K the cross-product matrix of the grey axis.
struct HueMatrix {
    double m[3][3];
    // Takes the angle in radians. Each row sums to c + 3j = 1, so greys keep their value. At 120
    // degrees c is -0.5 and both j and s are 0.5, which makes the rows (0,0,1), (1,0,0) and
    // (0,1,0): pure red turns into pure green.
    explicit HueMatrix(double radians) {
        const double c = std::cos(radians);
        const double j = (1 - c) / 3;
        const double s = std::sin(radians) / std::sqrt(3.0);
        const double rows[3][3] = {{c + j, j - s, j + s}, {j + s, c + j, j - s}, {j - s, j + s, c + j}};
        std::copy(&rows[0][0], &rows[0][0] + 9, &m[0][0]);
    }
    Rgb apply(Rgb c) const {
        return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b, m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
                m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
    }
};

// The result can pass 1, as white gives 1.351 in red, so the caller clamps it.
Rgb sepiaOf(Rgb c) {
    return {0.393 * c.r + 0.769 * c.g + 0.189 * c.b, 0.349 * c.r + 0.686 * c.g + 0.168 * c.b,
            0.272 * c.r + 0.534 * c.g + 0.131 * c.b};
}

// Clamps before scaling and rounds to nearest: 0.5 becomes 127.5 and then 128.
int toByte(double v) {
    return int(std::lround(clamp01(v) * 255.0));
}

} // namespace

// Exact comparison is intended: any departure from these values makes the pass run.
bool ColourSteps::isNeutral() const {
    return !grayScale && !sepia && hue == 0 && saturation == 1 && brightness == 0 && contrast == 1;
}

// Changes the image in place. The order is fixed as grey, sepia, hue, controls, and each step
// works on the clamped result of the one before.
void applyColourSteps(QImage& image, const ColourSteps& steps) {
    if (steps.isNeutral())
        return;
    const HueMatrix hue(steps.hue);
    const bool turnsHue = steps.hue != 0;
    const bool controls = steps.saturation != 1 || steps.brightness != 0 || steps.contrast != 1;
    for (int y = 0; y < image.height(); ++y) {
        // The row is read as QRgb values, so the image must have 32 bits per pixel.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            Rgb c{qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0};
            if (steps.grayScale) {
                const double lum = luminance(c.r, c.g, c.b);
                c = {lum, lum, lum};
            }
            if (steps.sepia)
                c = clamped(sepiaOf(c));
            if (turnsHue)
                c = clamped(hue.apply(c));
            if (controls) {
                const double lum = luminance(c.r, c.g, c.b);
                // Saturation stretches the distance from the luminance, brightness shifts, and
                // contrast scales about 0.5. With luminance 0.5, saturation 2, brightness 0.1 and
                // contrast 0.5, a channel of 0.7 goes to 0.9, 1.0 and then 0.75.
                auto control = [&](double v) {
                    v = lum + steps.saturation * (v - lum);
                    v += steps.brightness;
                    return clamp01((v - 0.5) * steps.contrast + 0.5);
                };
                c = {control(c.r), control(c.g), control(c.b)};
            }
            line[x] = qRgba(toByte(c.r), toByte(c.g), toByte(c.b), qAlpha(p));
        }
    }
}

} // namespace imagetools
