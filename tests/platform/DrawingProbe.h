#pragma once
// Renders through a drawing context into a white image and reads pixels back.
#include "platform/DrawingContext.h"

#include <QImage>
#include <QPainter>

namespace tw::test {

// `scale` device pixels per unit; the unflipped space spans the whole image height.
template <class Draw> QImage renderProbe(int wide, int high, bool flipped, Draw draw, double scale = 1.0) {
    QImage image(wide, high, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        DrawingContext context =
            flipped ? DrawingContext::flipped(painter) : DrawingContext::unflipped(painter, high / scale);
        draw(context);
    }
    return image;
}

inline bool isWhite(QRgb p) {
    return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
}
inline bool isInk(QRgb p) {
    return qGray(p) < 40;
}

} // namespace tw::test
