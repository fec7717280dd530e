#pragma once
// The chain's steps on an un-premultiplied 8-bit ARGB32 image, in place: sRGB values, floating
// point inside each pixel's arithmetic, every result held to 0..1, alpha left alone (only the
// blur changes it). Damaged settings are made neutral or held to a sane range by the caller.
#include <QImage>
#include <vector>

namespace imagetools {

// Rec. 709 luminance of sRGB values, as every luminance step here takes it.
inline double luminance(double r, double g, double b) {
    return 0.2125 * r + 0.7154 * g + 0.0721 * b;
}

struct ColourSteps {
    bool grayScale = false;
    bool sepia = false;
    double hue = 0;        // radians about the grey axis
    double saturation = 1; // 1 neutral
    double brightness = 0; // added
    double contrast = 1;   // about mid-grey

    bool isNeutral() const;
};

// Monochrome, sepia, hue and the colour controls fused into one pass.
void applyColourSteps(QImage& image, const ColourSteps& steps);

// Unsharp mask on luminance (the colour moves with it) by `sharpness`, then exposure by `ev`
// stops in linear light, fused into one pass over the picture. kSharpenSigma is the mask's
// Gaussian, in pixels.
inline constexpr double kSharpenSigma = 1.7;
void applySharpenAndExposure(QImage& image, double sharpness, double ev);

// A Gaussian blur of `sigma` pixels in premultiplied light, with transparency outside the
// picture so that its edges fade; the result keeps the picture's extent. 0 or less: unchanged.
void applyGaussianBlur(QImage& image, float sigma);

// Normalised Gaussian weights from -radius to +radius, radius = ceil(3 sigma) (at least 1).
std::vector<float> gaussianKernel(double sigma);

} // namespace imagetools
