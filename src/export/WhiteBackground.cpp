/*
 * Flattens pictures on white in two ways. Drawings are recorded again over a white rectangle and
 * stay drawings, while pixel pictures are mixed with white in their palette or painted on an
 * opaque image.
 */
#include "export/WhiteBackground.h"

#include <QPainter>
#include <QPicture>

tw::Picture imageWithWhiteBackgroundAndContent(const tw::Picture& picture) {
    if (picture.isNull())
        return {};
    const tw::Size size = picture.size();
    const QRectF whole(0, 0, size.width, size.height);
    QPicture drawing;
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(whole, Qt::white);
    picture.draw(painter, whole);
    // The painter has to finish recording before the drawing is used.
    painter.end();
    return tw::Picture::fromDrawing(drawing, size);
}

tw::Picture pixelsOnWhite(const tw::Picture& picture) {
    if (picture.isNull() || picture.isVector())
        return imageWithWhiteBackgroundAndContent(picture);
    const QImage pixels = picture.image();
    if (!pixels.hasAlphaChannel())
        return picture;
    if (pixels.colorCount() > 0) {
        QImage onWhite = pixels;
        QList<QRgb> table = onWhite.colorTable();
        for (QRgb& c : table) {
            const int a = qAlpha(c);
            // Weighs the channel by its alpha and white by the rest; adding 127 rounds to nearest.
            // Black at alpha 128 gives (0 + 32385 + 127) / 255 = 127.
            const auto mix = [a](int channel) { return (channel * a + 255 * (255 - a) + 127) / 255; };
            c = qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)));
        }
        onWhite.setColorTable(table);
        return tw::Picture::fromImage(onWhite, picture.size());
    }
    QImage onWhite(pixels.size(), QImage::Format_RGB32);
    // The resolution is copied because a new image does not take it from the source.
    onWhite.setDotsPerMeterX(pixels.dotsPerMeterX());
    onWhite.setDotsPerMeterY(pixels.dotsPerMeterY());
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, pixels);
    painter.end();
    return tw::Picture::fromImage(onWhite, picture.size());
}
