#pragma once
// The calls into the symbology that still read the resolution and the typing switch from the
// process-wide values themselves (the QR encoder's rendering and the PDF417 view). Kept in this
// one place so that passing the captured values in their request values is a single change.
#include "platform/Color.h"
#include "platform/Picture.h"
#include "symbology/QRDataMatrix.h"

#include <QString>

tw::Picture Symbology_QR_Encoder_Picture(const DataMatrix& matrix, int dimension, const tw::Color& barColour,
                                         const tw::Color& backgroundColour, bool transparent, int dpi,
                                         bool typing);
tw::Picture Symbology_PDF417_Picture(const QString& value, int width, int height, int errorLevel, int dpi,
                                     bool typing);
