#include "platform/Picture.h"

#include "platform/Log.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace tw {

struct Picture::Data {
    QImage image;
    QPicture drawing;
    bool vector = false;
};

namespace {

Size naturalSizeOf(const QImage& image) {
    const double dpmX = image.dotsPerMeterX();
    const double dpmY = image.dotsPerMeterY();
    // Qt stamps 96 dpi (3780 dots per metre) on images that carry no resolution; treat those as 72.
    const double dpiX = dpmX > 0 && std::lround(dpmX) != 3780 ? dpmX * 0.0254 : 72.0;
    const double dpiY = dpmY > 0 && std::lround(dpmY) != 3780 ? dpmY * 0.0254 : 72.0;
    return Size{image.width() * 72.0 / dpiX, image.height() * 72.0 / dpiY};
}

} // namespace

Picture Picture::fromImage(const QImage& image) {
    if (image.isNull())
        return Picture();
    return fromImage(image, naturalSizeOf(image));
}

Picture Picture::fromImage(const QImage& image, Size sizeInPoints) {
    if (image.isNull())
        return Picture();
    Picture p;
    auto d = std::make_shared<Data>();
    d->image = image;
    p.d_ = std::move(d);
    p.size_ = sizeInPoints;
    return p;
}

Picture Picture::fromDrawing(const QPicture& drawing, Size sizeInPoints) {
    Picture p;
    auto d = std::make_shared<Data>();
    d->drawing = drawing;
    d->vector = true;
    p.d_ = std::move(d);
    p.size_ = sizeInPoints;
    return p;
}

Picture Picture::fromFile(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return Picture();
    return fromImage(image);
}

Picture Picture::fromData(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return Picture();
    return fromImage(image);
}

bool Picture::isValid() const {
    if (!d_ || !(size_.width > 0) || !(size_.height > 0))
        return false;
    return d_->vector || !d_->image.isNull();
}

bool Picture::isVector() const {
    return d_ && d_->vector;
}

Size Picture::size() const {
    return size_;
}

Picture Picture::withSize(Size sizeInPoints) const {
    Picture p = *this;
    p.size_ = sizeInPoints;
    return p;
}

QImage Picture::image() const {
    return d_ && !d_->vector ? d_->image : QImage();
}

QPicture Picture::drawing() const {
    return d_ && d_->vector ? d_->drawing : QPicture();
}

int Picture::pixelsWide() const {
    if (!d_)
        return 0;
    return d_->vector ? int(std::ceil(size_.width)) : d_->image.width();
}

int Picture::pixelsHigh() const {
    if (!d_)
        return 0;
    return d_->vector ? int(std::ceil(size_.height)) : d_->image.height();
}

void Picture::draw(QPainter& painter, const QRectF& target, double opacity, bool smooth) const {
    if (!isValid() || target.isEmpty())
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * std::clamp(opacity, 0.0, 1.0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (d_->vector) {
        painter.translate(target.topLeft());
        painter.scale(target.width() / size_.width, target.height() / size_.height);
        painter.drawPicture(0, 0, d_->drawing);
    } else {
        painter.drawImage(target, d_->image);
    }
    painter.restore();
}

QImage Picture::render(int wide, int high, bool smooth) const {
    if (!isValid() || wide <= 0 || high <= 0 || qint64(wide) * high > kMaxPicturePixels)
        return QImage();
    QImage out(wide, high, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return QImage();
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    draw(painter, QRectF(0, 0, wide, high), 1.0, smooth);
    painter.end();
    return out;
}

QImage Picture::renderAtResolution(double dpi, bool smooth) const {
    if (!isValid() || !(dpi > 0))
        return QImage();
    const double w = std::ceil(dpi * size_.width / 72.0);
    const double h = std::ceil(dpi * size_.height / 72.0);
    if (w * h > double(kMaxPicturePixels))
        return QImage();
    return render(int(w), int(h), smooth);
}

QByteArray Picture::toPNG() const {
    if (!isValid())
        return QByteArray();
    const QImage img = d_->vector ? renderAtResolution(72.0) : d_->image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

Picture Increase_DPI(const Picture& picture, double dpi) {
    if (!picture.isValid() || !(dpi > 0)) {
        logLine(QStringLiteral("Invalid image"));
        return Picture();
    }
    const double w = std::ceil(dpi * picture.size().width / 72.0);
    const double h = std::ceil(dpi * picture.size().height / 72.0);
    if (!(w >= 1 && h >= 1) || w * h > double(kMaxPicturePixels)) {
        logLine(QStringLiteral("Picture of %1 x %2 pixels refused at %3 dpi").arg(w).arg(h).arg(dpi));
        return Picture();
    }
    const QImage pixels = picture.render(int(w), int(h), false);
    if (pixels.isNull()) {
        logLine(QStringLiteral("Invalid image"));
        return Picture();
    }
    return Picture::fromImage(pixels.convertToFormat(QImage::Format_ARGB32), picture.size());
}

} // namespace tw
