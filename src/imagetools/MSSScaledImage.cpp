/*
 * Lays a picture out in a widget by scaling and alignment, paints it there and accepts files
 * dropped on it. The layout is worked out anew from the picture, the settings and the widget's
 * size at each request, so painting and the geometry given to others agree without a cache.
 * Setters store the value before they emit, so a slot already reads the new state. A drop stores
 * only the file's URL and emits fileDropped; the picture itself changes in setImage.
 */
#include "imagetools/MSSScaledImage.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>

namespace {
// The scale of a PDF file's pixels to its points, as it was rasterized for cropping.
constexpr double kPdfPixelFactor = 2.5;

bool offersFileWithCopy(const QMimeData* data, Qt::DropActions actions) {
    return data && data->hasUrls() && !data->urls().isEmpty() && (actions & Qt::CopyAction);
}
} // namespace

MSSScaledImage::MSSScaledImage(QWidget* parent) : QWidget(parent) {
    setAcceptDrops(true);
    // The crop canvas above takes the clicks and keys.
    setFocusPolicy(Qt::NoFocus);
}

void MSSScaledImage::setImage(const tw::Picture& picture) {
    const bool resized = picture.size() != picture_.size();
    picture_ = picture;
    update();
    emit imageChanged();
    if (resized)
        emit imageSizeChanged();
}

void MSSScaledImage::setImageScaling(int scaling) {
    scaling_ = scaling;
    update();
    emit imageScalingChanged();
}

void MSSScaledImage::setImageAlignment(int alignment) {
    alignment_ = alignment;
    update();
    emit imageAlignmentChanged();
}

void MSSScaledImage::setImageFrameStyle(int style) {
    frameStyle_ = style;
    update();
    emit imageFrameStyleChanged();
}

tw::Rect MSSScaledImage::drawingRect() const {
    return tw::Rect(0, 0, width(), height());
}

MSSScaledImage::Ratio MSSScaledImage::ratioOf(tw::Size pictureSize, const tw::Rect& d, int scaling) {
    // Written as negations so that a NaN size is caught along with zero and negative ones; the
    // divisions below need sizes above zero.
    if (!(pictureSize.width > 0) || !(pictureSize.height > 0))
        return {1, 1};
    const double sx = d.width() / pictureSize.width;
    const double sy = d.height() / pictureSize.height;
    // The smaller factor is taken in single precision.
    const double smaller = double(std::min(float(sx), float(sy)));
    // In a 200 x 200 view a 400 x 200 picture has the factors 0.5 and 1, so both proportional
    // scalings give 0.5; a 100 x 50 picture has 2 and 4, so scaling down stops at 1 while up or
    // down gives 2.
    switch (scaling) {
    case ScaleProportionallyDown: {
        const double s = std::min(1.0, smaller);
        return {s, s};
    }
    case ScaleAxesIndependently: return {sx, sy};
    case ScaleProportionallyUpOrDown: return {smaller, smaller};
    default: return {1, 1};
    }
}

MSSScaledImage::Ratio MSSScaledImage::ratioFor(tw::Size pictureSize) const {
    return ratioOf(pictureSize, drawingRect(), scaling_);
}

MSSScaledImage::Ratio MSSScaledImage::imageRatio() const {
    return ratioFor(picture_.size());
}

MSSScaledImage::Ratio MSSScaledImage::originalImageRatio() const {
    return ratioFor(originalImage().size());
}

tw::Rect MSSScaledImage::scaledImageRect() const {
    const tw::Size size = picture_.size();
    if (picture_.isNull() || size.width < 1.0 || size.height < 1.0)
        return tw::Rect();
    const tw::Rect d = drawingRect();
    const Ratio r = imageRatio();
    const double sw = size.width * r.width;
    const double sh = size.height * r.height;
    // Low and High follow the y-up axis, so High is the top for y and the right for x.
    enum Side { Low, Middle, High };
    Side x = Middle, y = Middle;
    switch (alignment_) {
    case 1: y = High; break;
    case 2: x = Low; y = High; break;
    case 3: x = High; y = High; break;
    case 4: x = Low; break;
    case 5: y = Low; break;
    case 6: x = Low; y = Low; break;
    case 7: x = High; y = Low; break;
    case 8: x = High; break;
    default: break;
    }
    // The room is negative when the picture is larger than the view: 300 points in 200 leave -100,
    // so a centred picture starts at -50 and overhangs both sides equally.
    auto offset = [](Side side, double room) { return side == Low ? 0.0 : side == High ? room : room / 2; };
    return tw::Rect(offset(x, d.width() - sw) + d.x(), offset(y, d.height() - sh) + d.y(), sw, sh);
}

tw::Size MSSScaledImage::originalSizeOf(const tw::Picture& picture, const QUrl& fileURL) {
    if (picture.isNull())
        return {};
    double factor = 1.0;
    if (fileURL.isValid() && fileURL.isLocalFile() &&
        QMimeDatabase().mimeTypeForFile(fileURL.toLocalFile()).inherits(QStringLiteral("application/pdf")))
        factor = kPdfPixelFactor;
    // The larger of points and pixels counts for each side: a PDF 100 points wide with 200 pixels
    // gives 200 * 2.5 = 500.
    const float w = std::max(float(picture.size().width), float(picture.pixelsWide()));
    const float h = std::max(float(picture.size().height), float(picture.pixelsHigh()));
    return tw::Size{double(w) * factor, double(h) * factor};
}

tw::Picture MSSScaledImage::originalImage() const {
    if (picture_.isNull())
        return {};
    return picture_.withSize(originalSizeOf(picture_, fileURL_));
}

QRect MSSScaledImage::toWidgetRect(const tw::Rect& r) const {
    // The upper edge is measured from the widget's top: in a view 100 high, y 10 and height 20
    // give 70. Rounding goes outwards, so the result covers the whole rectangle.
    const QRectF flipped(r.x(), height() - (r.y() + r.height()), r.width(), r.height());
    return flipped.toAlignedRect();
}

void MSSScaledImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    const tw::Rect r = scaledImageRect();
    if (r.isEmpty())
        return;
    QPainter painter(this);
    const QRectF target(r.x(), height() - (r.y() + r.height()), r.width(), r.height());
    picture_.draw(painter, target);
}

void MSSScaledImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit frameChanged();
}

void MSSScaledImage::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit frameChanged();
}

void MSSScaledImage::dragEnterEvent(QDragEnterEvent* event) {
    // Only a file offered for copying is welcome; the URL is taken when it is dropped.
    if (offersFileWithCopy(event->mimeData(), event->possibleActions())) {
        // Copy is set whatever the source proposed, so a source that would prefer a move is not
        // told to remove its file.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void MSSScaledImage::dragMoveEvent(QDragMoveEvent* event) {
    if (offersFileWithCopy(event->mimeData(), event->possibleActions())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void MSSScaledImage::dropEvent(QDropEvent* event) {
    if (!offersFileWithCopy(event->mimeData(), event->possibleActions())) {
        event->ignore();
        return;
    }
    // Of several files the first counts. The URL is stored before fileDropped goes out, because
    // listeners read it from fileURL(); from here on originalImage() goes by this file's type.
    fileURL_ = event->mimeData()->urls().front();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit fileDropped();
}
