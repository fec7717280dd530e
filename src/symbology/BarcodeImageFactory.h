#pragma once
// Barcode pictures through the off-screen barcode view: a barcode object, or a ready
// two-dimensional symbol picture given its header, footer and centre logo. The pictures are
// vector drawings sized in points (what the view's PDF data show); a caller wanting pixels passes
// them through tw::Increase_DPI. Each call makes its own view and draws on the calling thread.
#include "platform/Picture.h"
#include "symbology/BarcodeRenderSettings.h"

#include <QByteArray>

class NKDBarcode;

// Null when the view has no area or drawing fails (the reason is logged).
tw::Picture imageFromBarcode(NKDBarcode& barcode);

// Null at once, without a view, for a null picture; otherwise as imageFromBarcode.
tw::Picture imageFromBarcodeImage(const tw::Picture& picture, const BarcodeRenderSettings& settings);

// PDF data of the barcode's view; empty when the view has no area.
QByteArray pdfFromBarcode(NKDBarcode& barcode);
