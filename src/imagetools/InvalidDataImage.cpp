#include "imagetools/InvalidDataImage.h"

#include "model/Globals.h"
#include "platform/Font.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
// Drawn at twice the point size so the caption stays sharp on a zoomed canvas.
constexpr double kPixelsPerPoint = 2.0;
} // namespace

tw::Picture Image_For_invalid_Data(const QRectF& rect, const QString& text, const FontFitter& fit) {
    const double w = std::max(1.0, rect.width());
    const double h = std::max(1.0, rect.height());
    QImage image(static_cast<int>(std::ceil(w * kPixelsPerPoint)), static_cast<int>(std::ceil(h * kPixelsPerPoint)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 255, 255, 128));
    // Points are the painter's unit: at 72 dpi a font's point is one unit, as the fitter measures.
    image.setDotsPerMeterX(qRound(72.0 / 0.0254));
    image.setDotsPerMeterY(qRound(72.0 / 0.0254));

    QFont font = tw::Font{Text_Ctrl_Font, 12.0}.toQFont();
    if (fit)
        font = fit(font, 6.0, 48.0, QRectF(0, 0, w, h), text);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(kPixelsPerPoint, kPixelsPerPoint);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    QRectF textBox = metrics.boundingRect(QRectF(0, 0, w, h), Qt::AlignCenter, text);
    painter.fillRect(textBox, Qt::white);
    painter.setPen(Qt::blue);
    painter.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, text);
    painter.end();
    return tw::Picture::fromImage(image, tw::Size{w, h});
}
