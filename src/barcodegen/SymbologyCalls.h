#pragma once
// The calls into the symbology's QR picture and PDF417 view, in one place: the resolution and the
// typing switch captured for this rendering go into their request values.
#include "platform/Color.h"
#include "platform/Picture.h"
#include "symbology/QRDataMatrix.h"

#include <QString>

tw::Picture Symbology_QR_Encoder_Picture(const DataMatrix& matrix, int dimension, const tw::Color& barColour,
                                         const tw::Color& backgroundColour, bool transparent, int dpi,
                                         bool typing);
tw::Picture Symbology_PDF417_Picture(const QString& value, int width, int height, int errorLevel, int dpi,
                                     bool typing);
