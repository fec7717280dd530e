#pragma once
// Draws a label page onto a grey image through the drawing context, so that white, the
// fills and what lies outside the outline can be told apart, and reads pixels back by
// label point.
#include "model/Card_Property.h"
#include "model/Globals.h"
#include "labelpage/LabelPageDrawing.h"

#include <QImage>
#include <QPainter>
#include <functional>

namespace labelpage_test {

inline const QRgb kOutside = qRgb(90, 90, 90);

struct Rendered {
    QImage image;
    double scale;
    tw::Point offset; // where the label's origin lies on the image, in points

    QRgb at(double x, double y) const {
        return image.pixel(int((x + offset.x) * scale), int((y + offset.y) * scale));
    }
};

struct Drawing {
    int cardShape = 0;
    tw::Rect label{0, 0, 40, 40};
    double scale = 4;
    tw::Point offset{0, 0};
    tw::Size canvas{0, 0}; // in points; the label's extent plus the offset when zero
    QRgb background = kOutside;
    bool base = true;
    bool border = true;
    std::function<void(tw::DrawingContext&)> objects; // between the base and the border
};

inline Rendered render(const Card_Property& page, const Drawing& d = {}) {
    const double wide = d.canvas.width > 0 ? d.canvas.width : d.label.maxX() + d.offset.x;
    const double high = d.canvas.height > 0 ? d.canvas.height : d.label.maxY() + d.offset.y;
    QImage image(int(wide * d.scale), int(high * d.scale), QImage::Format_ARGB32);
    image.fill(d.background);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(d.scale, d.scale);
        painter.translate(d.offset.x, d.offset.y);
        tw::DrawingContext context = tw::DrawingContext::flipped(painter);
        if (d.base)
            drawLabelPageBase(context, page, d.cardShape, d.label);
        if (d.objects)
            d.objects(context);
        if (d.border)
            drawLabelPageWatermarkAndBorder(context, page, d.cardShape, d.label);
    }
    return Rendered{image, d.scale, d.offset};
}

// A page with nothing switched on: no fill, no watermark, no border.
inline Card_Property plainPage() {
    Card_Property page;
    page.setCard_fill_chk(false);
    page.setCard_border_chk(false);
    page.setWatermark_Used(false);
    page.setCard_alpha_Stepper(1);
    return page;
}

inline bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace labelpage_test
