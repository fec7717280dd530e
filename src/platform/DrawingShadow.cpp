// Shadows of the drawing context: the content is drawn once more into an off-screen
// layer, whose coverage is blurred, tinted with the shadow colour and laid down at the
// offset before the content itself is drawn. Offsets and blur follow the page (as the
// platform the designs come from casts them), whatever the space or its transform.
#include "platform/DrawingContext.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <vector>

namespace tw {

namespace {

// Bound on the layer's pixels; a larger area is rendered at a coarser resolution.
constexpr double kMaxLayerPixels = 4096.0 * 4096.0;

// One box blur pass of radius r over `lines` lines of `length` samples each, into `dst`: line n
// starts at n x `across` and its samples lie `along` apart. Samples beyond the edge count as
// transparent.
void boxPass(const std::vector<float>& src, std::vector<float>& dst, int lines, int length, int along,
             int across, int r) {
    const float norm = 1.0f / float(2 * r + 1);
    for (int line = 0; line < lines; ++line) {
        const size_t base = size_t(line) * size_t(across);
        auto at = [&](int i) { return i < 0 || i >= length ? 0.0f : src[base + size_t(i) * size_t(along)]; };
        float sum = 0;
        for (int i = 0; i <= std::min(r, length - 1); ++i)
            sum += at(i);
        for (int i = 0; i < length; ++i) {
            dst[base + size_t(i) * size_t(along)] = sum * norm;
            sum += at(i + r + 1) - at(i - r);
        }
    }
}

// Three box blurs in each direction approximate a Gaussian of deviation `sigma` pixels.
void blurCoverage(std::vector<float>& coverage, int wide, int high, double sigma) {
    if (!(sigma >= 0.5))
        return;
    // Beyond the layer's own extent more blur changes nothing worth the time.
    sigma = std::min(sigma, double(std::max(wide, high)));
    // Box widths whose three passes give the variance of the Gaussian.
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m =
        std::round((12.0 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9.0) / (-4.0 * lower - 4.0));
    std::vector<float> scratch(coverage.size());
    for (int pass = 0; pass < 3; ++pass) {
        const int r = ((pass < m ? lower : upper) - 1) / 2;
        boxPass(coverage, scratch, high, wide, 1, wide, r);
        // Columns: each column is a line whose samples lie one row apart.
        boxPass(scratch, coverage, wide, high, wide, 1, r);
    }
}

} // namespace

void DrawingContext::drawShadowOf(const Shadow& shadow, const Rect& contentBounds,
                                  const std::function<void(DrawingContext&)>& draw) {
    const QTransform toDevice = painter_->worldTransform();
    const double pageScale = std::sqrt(std::abs(page_.m11() * page_.m22() - page_.m12() * page_.m21()));
    if (!std::isfinite(pageScale) || !(pageScale > 0))
        return;
    const double dx = std::isfinite(shadow.offset.x) ? shadow.offset.x : 0.0;
    const double dy = std::isfinite(shadow.offset.y) ? shadow.offset.y : 0.0;
    // Up the page is -y in the page's own (top-down) units.
    const QPointF offset = page_.map(QPointF(dx, -dy)) - page_.map(QPointF(0, 0));
    const double blur = std::isfinite(shadow.blurRadius) ? std::max(shadow.blurRadius, 0.0) : 0.0;
    const double sigma = blur * pageScale / 2.0;
    const double pad = std::ceil(3.0 * sigma) + 2.0;

    QRectF area = toDevice.mapRect(toQt(contentBounds)).adjusted(-pad, -pad, pad, pad);
    QPaintDevice* device = painter_->device();
    if (device && device->devType() != QInternal::Picture && device->width() > 0 && device->height() > 0) {
        // Only the part of the shadow that lands on the device is worth rendering.
        const QRectF visible =
            area.translated(offset).intersected(QRectF(0, 0, device->width(), device->height()));
        if (visible.isEmpty())
            return;
        area = visible.translated(-offset);
    }
    if (!area.isValid() || !std::isfinite(area.width() * area.height()))
        return;
    const double k = std::min(1.0, std::sqrt(kMaxLayerPixels / (area.width() * area.height())));
    const int wide = std::max(1, int(std::ceil(area.width() * k)));
    const int high = std::max(1, int(std::ceil(area.height() * k)));

    QImage layer(wide, high, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        const QTransform deviceToLayer =
            QTransform::fromTranslate(-area.left(), -area.top()) * QTransform::fromScale(k, k);
        layerPainter.setWorldTransform(toDevice * deviceToLayer);
        DrawingContext inLayer(layerPainter, flipped_, page_ * deviceToLayer);
        draw(inLayer);
    }

    std::vector<float> coverage(size_t(wide) * size_t(high));
    for (int y = 0; y < high; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < wide; ++x)
            coverage[size_t(y) * wide + x] = qAlpha(line[x]) / 255.0f;
    }
    blurCoverage(coverage, wide, high, sigma * k);

    const QColor tint = shadow.color.toQColor();
    const float opacity = float(tint.alphaF());
    for (int y = 0; y < high; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < wide; ++x) {
            const float a = std::clamp(coverage[size_t(y) * wide + x] * opacity, 0.0f, 1.0f);
            line[x] =
                qRgba(int(std::lround(tint.redF() * a * 255)), int(std::lround(tint.greenF() * a * 255)),
                      int(std::lround(tint.blueF() * a * 255)), int(std::lround(a * 255)));
        }
    }

    painter_->save();
    painter_->setWorldTransform(QTransform::fromScale(1.0 / k, 1.0 / k) *
                                QTransform::fromTranslate(area.left() + offset.x(), area.top() + offset.y()));
    painter_->drawImage(QPointF(0, 0), layer);
    painter_->restore();
}

} // namespace tw
