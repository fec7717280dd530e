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
// `columns` and `rows`, when given, receive the modules across and the rows of the symbol encoded
// (0 when none was), whether or not its picture could be made.
tw::Picture Symbology_PDF417_Picture(const QString& value, int width, int height, int errorLevel, int dpi,
                                     bool typing, int* columns = nullptr, int* rows = nullptr);
