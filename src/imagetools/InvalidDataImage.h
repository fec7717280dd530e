#pragma once
// The caption picture shown in place of a barcode whose value cannot be encoded.
#include "platform/Picture.h"

#include <QRectF>
#include <QString>
#include <functional>

// Fits a font for `text` in `rect` between the sizes given; the main window supplies it.
using FontFitter = std::function<QFont(const QFont& start, double minSize, double maxSize, const QRectF& rect,
                                       const QString& text)>;

// A picture of the rectangle's size: the field white at half alpha, `text` centred in blue on
// white, in the default text font at 12 points passed through `fit` when one is given.
tw::Picture Image_For_invalid_Data(const QRectF& rect, const QString& text, const FontFitter& fit = {});
