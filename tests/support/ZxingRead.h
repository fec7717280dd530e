#pragma once
// The one call into the independent decoder, shared by the readers in this folder.
#include "support/Decode.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace testdecode {

// The picture in 8-bit grey, as the decoder reads it.
QImage grayForDecoder(const QImage& image);
// The first barcode the decoder finds in `gray` (from grayForDecoder).
ZXing::Result readBarcode(const QImage& gray, const Options& options);

} // namespace testdecode
