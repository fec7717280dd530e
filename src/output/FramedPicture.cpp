#include "output/FramedPicture.h"

#include "output/PdfDrawingRelay.h"

#include <QPainter>

void Draw_Framed_Picture(QPainter& painter, const tw::Picture& picture, const QRectF& target, double opacity,
                         bool smooth) {
    if (!painter.isActive())
        return;
    // Drawn through a relay that holds the frame under every clip the drawing gives: the relay's
    // units are the painter's, and it leaves its clip and transform on the painter, which gets
    // its own back.
    painter.save();
    {
        PdfDrawingRelay relay(painter);
        relay.setBase(painter.worldTransform());
        relay.setFrame(target);
        QPainter framed(&relay);
        picture.draw(framed, target, opacity, smooth);
    }
    painter.restore();
}
