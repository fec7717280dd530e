// Unsharp mask on luminance, then exposure in linear light, fused into one pass over the
// picture. The mask's Gaussian is separable: a horizontal pass into one float plane, and the
// vertical pass row by row as the final pass reaches each row.
#include "imagetools/PixelFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace imagetools {

namespace {

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double toLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double toSrgb(double v) {
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// Exposure as a table over the value range, fine enough that the 8-bit result is exact to
// within one step.
constexpr int kExposureSteps = 4096;

class ExposureTable {
  public:
    explicit ExposureTable(double ev) : active_(ev != 0) {
        const double gain = std::exp2(ev);
        for (int i = 0; i < kExposureSteps; ++i)
            table_[i] = float(clamp01(toSrgb(toLinear(i / double(kExposureSteps - 1)) * gain)));
    }
    double operator()(double v) const {
        if (!active_)
            return v;
        return table_[std::lround(clamp01(v) * (kExposureSteps - 1))];
    }

  private:
    bool active_;
    std::array<float, kExposureSteps> table_{};
};

double lumaOf(QRgb p) {
    return luminance(qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0);
}

} // namespace

std::vector<float> gaussianKernel(double sigma) {
    const int radius = std::max(1, int(std::ceil(3 * sigma)));
    std::vector<float> weights(2 * radius + 1);
    double sum = 0;
    for (int k = -radius; k <= radius; ++k) {
        const double w = std::exp(-(k * k) / (2 * sigma * sigma));
        weights[k + radius] = float(w);
        sum += w;
    }
    for (float& w : weights)
        w = float(w / sum);
    return weights;
}

void applySharpenAndExposure(QImage& image, double sharpness, double ev) {
    if (sharpness == 0 && ev == 0)
        return;
    const int wide = image.width();
    const int high = image.height();
    const ExposureTable exposure(ev);

    // The luminance blurred along each row; the picture's edge pixels stand for what lies
    // beyond, so a flat picture has no edges to sharpen.
    std::vector<float> across;
    std::vector<float> kernel;
    int radius = 0;
    if (sharpness != 0) {
        kernel = gaussianKernel(kSharpenSigma);
        radius = int(kernel.size() / 2);
        across.resize(size_t(wide) * size_t(high));
        std::vector<float> luma(static_cast<size_t>(wide));
        for (int y = 0; y < high; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < wide; ++x)
                luma[x] = float(lumaOf(line[x]));
            float* out = &across[size_t(y) * wide];
            for (int x = 0; x < wide; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += kernel[k + radius] * luma[std::clamp(x + k, 0, wide - 1)];
                out[x] = sum;
            }
        }
    }

    std::vector<float> blurred(sharpness != 0 ? static_cast<size_t>(wide) : 0u);
    for (int y = 0; y < high; ++y) {
        if (sharpness != 0) {
            std::fill(blurred.begin(), blurred.end(), 0.0f);
            for (int k = -radius; k <= radius; ++k) {
                const float w = kernel[k + radius];
                const float* row = &across[size_t(std::clamp(y + k, 0, high - 1)) * wide];
                for (int x = 0; x < wide; ++x)
                    blurred[x] += w * row[x];
            }
        }
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < wide; ++x) {
            const QRgb p = line[x];
            double r = qRed(p) / 255.0, g = qGreen(p) / 255.0, b = qBlue(p) / 255.0;
            if (sharpness != 0) {
                const double lum = luminance(r, g, b);
                const double lift = sharpness * (lum - blurred[x]);
                r = clamp01(r + lift);
                g = clamp01(g + lift);
                b = clamp01(b + lift);
            }
            line[x] = qRgba(int(std::lround(exposure(r) * 255)), int(std::lround(exposure(g) * 255)),
                            int(std::lround(exposure(b) * 255)), qAlpha(p));
        }
    }
}

} // namespace imagetools
