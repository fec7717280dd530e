// Gaussian blur in premultiplied light with transparency beyond the picture's edges, so the
// edges fade as the blur reaches them. Separable: a horizontal pass into one 16-bit plane,
// then the vertical pass row by row back into the picture.
#include "imagetools/PixelFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace imagetools {

namespace {

// Above this the exact kernel grows long; the picture is blurred at a reduced scale instead,
// where a blur this wide cannot show the difference.
constexpr float kLargestExactSigma = 8.0f;

void blurExactly(QImage& image, float sigma) {
    const std::vector<float> kernel = gaussianKernel(sigma);
    const int radius = int(kernel.size() / 2);
    const int wide = image.width();
    const int high = image.height();

    std::vector<uint16_t> across(size_t(wide) * size_t(high) * 4);
    std::vector<float> padded(size_t(wide + 2 * radius) * 4, 0.0f);
    for (int y = 0; y < high; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < wide; ++x) {
            const float a = qAlpha(line[x]) / 255.0f;
            float* px = &padded[size_t(x + radius) * 4];
            px[0] = qRed(line[x]) / 255.0f * a;
            px[1] = qGreen(line[x]) / 255.0f * a;
            px[2] = qBlue(line[x]) / 255.0f * a;
            px[3] = a;
        }
        uint16_t* out = &across[size_t(y) * wide * 4];
        for (int x = 0; x < wide; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = 0; k <= 2 * radius; ++k) {
                const float w = kernel[k];
                const float* px = &padded[size_t(x + k) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += w * px[c];
            }
            for (int c = 0; c < 4; ++c)
                out[x * 4 + c] = uint16_t(std::lround(std::clamp(sum[c], 0.0f, 1.0f) * 65535.0f));
        }
    }

    std::vector<float> row(size_t(wide) * 4);
    for (int y = 0; y < high; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        for (int k = -radius; k <= radius; ++k) {
            const int source = y + k;
            if (source < 0 || source >= high)
                continue; // transparent beyond the edge
            const float w = kernel[k + radius] / 65535.0f;
            const uint16_t* in = &across[size_t(source) * wide * 4];
            for (int i = 0; i < wide * 4; ++i)
                row[i] += w * in[i];
        }
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < wide; ++x) {
            const float* px = &row[size_t(x) * 4];
            const float a = std::clamp(px[3], 0.0f, 1.0f);
            if (a <= 0) {
                line[x] = 0;
                continue;
            }
            auto channel = [a](float premultiplied) {
                return int(std::lround(std::clamp(premultiplied / a, 0.0f, 1.0f) * 255.0f));
            };
            line[x] = qRgba(channel(px[0]), channel(px[1]), channel(px[2]), int(std::lround(a * 255.0f)));
        }
    }
}

} // namespace

void applyGaussianBlur(QImage& image, float sigma) {
    if (!(sigma > 0) || image.isNull())
        return;
    if (sigma <= kLargestExactSigma) {
        blurExactly(image, sigma);
        return;
    }
    // A wide blur: shrink, blur exactly, and grow back, all in premultiplied light.
    const double factor = sigma / kLargestExactSigma;
    const int wide = image.width();
    const int high = image.height();
    const int smallWide = std::max(1, int(std::ceil(wide / factor)));
    const int smallHigh = std::max(1, int(std::ceil(high / factor)));
    QImage small = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       .scaled(smallWide, smallHigh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32);
    const float smallSigma = float(sigma * (double(smallWide) / wide + double(smallHigh) / high) / 2);
    blurExactly(small, smallSigma);
    image = small.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(wide, high, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32);
}

} // namespace imagetools
