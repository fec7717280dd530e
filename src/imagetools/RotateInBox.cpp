// A picture turned inside its own box: the turned picture's bounding box is squeezed into the
// picture's extent, so nothing is cut off.
#include "imagetools/FilterChain.h"

#include "model/Log.h"

#include <QPainter>
#include <QTransform>
#include <cmath>
#include <exception>

tw::Picture FilterChainProcesser::imageRotatedByDegrees_On_Ctrl_Bound(const tw::Picture& picture, double degrees,
                                                                      const tw::Rect&) {
    if (!picture.isValid())
        return picture;
    if (!std::isfinite(degrees))
        degrees = 0;
    degrees = std::fmod(degrees, 360.0);
    if (degrees == 0)
        return picture; // the box is the picture: the same pixels
    try {
        const QImage source = picture.isVector() ? picture.render(picture.pixelsWide(), picture.pixelsHigh())
                                                 : picture.image();
        const double w = picture.size().width;
        const double h = picture.size().height;
        // The box turned about the origin (the transform below turns about the centre; the
        // bounding box's size is the same).
        const QRectF turned = QTransform().rotate(-degrees).mapRect(QRectF(0, 0, w, h));
        const double boxW = turned.width();
        const double boxH = turned.height();

        QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        {
            QPainter painter(&result);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setRenderHint(QPainter::Antialiasing);
            // Points to pixels, then the turned box squeezed into the picture's extent.
            painter.scale(source.width() / w, source.height() / h);
            painter.scale(w / boxW, h / boxH);
            painter.translate(boxW / 2, boxH / 2);
            // Positive degrees turn counter-clockwise on a y-up page: against Qt's y-down turn.
            painter.rotate(-degrees);
            painter.translate(-boxW / 2, -boxH / 2);
            painter.drawImage(QRectF(boxW / 2 - w / 2, boxH / 2 - h / 2, w, h), source);
        }
        return tw::Picture::fromImage(result.convertToFormat(QImage::Format_ARGB32), picture.size());
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        return tw::Picture();
    }
}
