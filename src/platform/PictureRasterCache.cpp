#include "platform/PictureRasterCache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

namespace tw {

namespace {

// Beyond this many pixels (a barcode at a zoom no one works at) the picture is drawn directly
// rather than kept twice.
constexpr qint64 kMaxCachedPixels = 4096LL * 4096LL;

} // namespace

void PictureRasterCache::draw(QPainter& painter, const Picture& picture, const QRectF& target, bool smooth) {
    if (!picture.isValid() || target.isEmpty())
        return;
    const QPaintDevice* device = painter.device();
    const bool onWindow = device && device->devType() == QInternal::Widget && device->devicePixelRatioF() == 1.0 &&
                          painter.opacity() >= 1.0 &&
                          painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                          painter.combinedTransform() == painter.worldTransform();
    const QTransform toDevice = QTransform::fromTranslate(target.x(), target.y()) * painter.worldTransform();
    if (!onWindow || toDevice.type() > QTransform::TxScale) {
        picture.draw(painter, target, 1.0, smooth);
        return;
    }
    const QRect covered = toDevice.mapRect(QRectF(0, 0, target.width(), target.height())).toAlignedRect();
    if (covered.isEmpty() || qint64(covered.width()) * covered.height() > kMaxCachedPixels) {
        picture.draw(painter, target, 1.0, smooth);
        return;
    }
    // Whole pixels of shift keep every edge's coverage what it is on the window.
    const QTransform shifted = toDevice * QTransform::fromTranslate(-covered.x(), -covered.y());
    const bool kept = !pixels_.isNull() && source_.sharesDataWith(picture) && source_.size() == picture.size() &&
                      smooth_ == smooth && transform_ == shifted && pixels_.size() == covered.size();
    if (!kept) {
        QImage buffer(covered.size(), QImage::Format_ARGB32_Premultiplied);
        if (buffer.isNull()) {
            picture.draw(painter, target, 1.0, smooth);
            return;
        }
        // A recorded drawing replays by the device's resolution: the buffer has the window's.
        buffer.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        buffer.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
        buffer.fill(Qt::transparent);
        QPainter into(&buffer);
        into.setRenderHints(painter.renderHints());
        into.setWorldTransform(shifted);
        picture.draw(into, QRectF(0, 0, target.width(), target.height()), 1.0, smooth);
        into.end();
        source_ = picture;
        transform_ = shifted;
        smooth_ = smooth;
        pixels_ = std::move(buffer);
    }
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.drawImage(covered.topLeft(), pixels_);
    painter.restore();
}

void PictureRasterCache::clear() {
    source_ = Picture();
    pixels_ = QImage();
}

} // namespace tw
