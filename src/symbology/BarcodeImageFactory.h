#pragma once
// Barcode pictures through the off-screen barcode view: a barcode object, or a ready
// two-dimensional symbol picture given its header, footer and centre logo. The pictures are
// vector drawings sized in points (what the view's PDF data show), or, on the raster road,
// bitmaps painted at the resolution asked for. Each call makes its own view and draws on the
// calling thread.
#include "platform/Picture.h"
#include "symbology/BarcodeRenderSettings.h"

#include <QByteArray>

class NKDBarcode;

// Null when the view has no area or drawing fails (the reason is logged).
tw::Picture imageFromBarcode(NKDBarcode& barcode);

// Null at once, without a view, for a null picture; otherwise as imageFromBarcode.
tw::Picture imageFromBarcodeImage(const tw::Picture& picture, const BarcodeRenderSettings& settings);

// The raster road: the same pictures painted straight onto a bitmap at `dpi` (see
// BarcodePixels.h), for output that ends in pixels (image files, raster printing). Null as above,
// or when the bitmap would exceed tw::kMaxPicturePixels.
tw::Picture imageFromBarcodeAtResolution(NKDBarcode& barcode, double dpi);
tw::Picture imageFromBarcodeImageAtResolution(const tw::Picture& picture, const BarcodeRenderSettings& settings,
                                              double dpi);

// PDF data of the barcode's view; empty when the view has no area.
QByteArray pdfFromBarcode(NKDBarcode& barcode);
