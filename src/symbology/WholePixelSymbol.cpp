/*
 * Enlarges a module picture by whole factors onto a light canvas of the requested pixel size, and
 * converts between points and pixels at 72 points to the inch.
 */
#include "symbology/WholePixelSymbol.h"

#include "platform/Picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

QImage Symbol_On_Whole_Pixels(const QImage& modules, int wide, int high, ModuleShape shape, QRgb light) {
    // The product is taken in 64 bits because two large int sides could overflow before the limit
    // is compared.
    if (modules.isNull() || wide <= 0 || high <= 0 || qint64(wide) * high > tw::kMaxPicturePixels)
        return QImage();
    int kx = wide / modules.width();
    int ky = high / modules.height();
    // For 100 x 20 modules on 250 x 100 pixels the factors are 2 and 5: Square draws 2 x 2,
    // NoWiderThanHigh 2 x 5.
    kx = std::min(kx, ky);
    if (shape == ModuleShape::Square)
        ky = kx;
    if (kx < 1 || ky < 1)
        return QImage();
    QImage out(wide, high, QImage::Format_ARGB32);
    if (out.isNull())
        return QImage();
    out.fill(light);
    // Whole factors: nearest-neighbour scaling repeats every module exactly kx x ky times.
    const QImage blocks = modules.convertToFormat(QImage::Format_ARGB32)
                              .scaled(modules.width() * kx, modules.height() * ky, Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation);
    QPainter painter(&out);
    // Source mode copies the module pixels with their alpha, where the default would blend
    // transparent ones with the light fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint((wide - blocks.width()) / 2, (high - blocks.height()) / 2), blocks);
    painter.end();
    return out;
}

int Pixels_At_Resolution(double points, double dpi) {
    // The small subtraction keeps rounding noise just above a whole number from adding a pixel.
    return int(std::ceil(points * dpi / 72.0 - 1e-9));
}

tw::Size Size_Of_Pixels(const QImage& image, double dpi) {
    return tw::Size{image.width() * 72.0 / dpi, image.height() * 72.0 / dpi};
}
