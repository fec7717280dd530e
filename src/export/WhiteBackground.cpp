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
    painter.end();
    return tw::Picture::fromDrawing(drawing, size);
}
