#pragma once
// The picture of one exported barcode: painted straight onto a bitmap at the export's
// resolution (bars and modules on whole pixels, two colours in the bars, written as a small
// palette PNG), the same road for a batch, a single barcode and the advanced QR mode.
#include "barcodegen/BarcodeGenSettings.h"
#include "platform/Picture.h"

#include <QString>

// The barcode of `value` with `header` and `footer` for a file of type `extension`: in pixels
// at kExportDpi, laid on white when `onWhite`. EPS keeps the vector picture (its file is drawn,
// not a bitmap). Null when the value gives no barcode. Safe on any thread.
tw::Picture Export_Barcode_Picture(const BarcodeGenSettings& settings, const QString& value, const QString& header,
                                   const QString& footer, const QString& extension, bool onWhite);

// Whether a picture from Export_Barcode_Picture for `extension` is at its final resolution
// already (everything but EPS, which Export_File_Function never re-renders either).
bool Export_Barcode_Picture_In_Pixels(const QString& extension);
