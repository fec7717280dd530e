/*
 * Draws a barcode object or a finished symbol picture through a temporary off-screen view and
 * returns a vector picture, a bitmap or PDF data. The picture functions share two helpers that
 * differ only in how they build the view, and a resolution of 0 passed down to them selects the
 * vector drawing. There, an empty view or a std::exception ends in a log line and a null picture,
 * so callers have to test for null.
 */
#include "symbology/BarcodeImageFactory.h"

#include "platform/Log.h"
#include "symbology/NKDBarcodeOffscreenView.h"

#include <exception>

namespace {

// `dpi` 0: the vector picture; otherwise the raster road's bitmap at that resolution.
tw::Picture pictureOfView(const NKDBarcodeOffscreenView& view, double dpi) {
    if (view.bounds().isEmpty()) {
        tw::logLine(QStringLiteral("Barcode picture of %1 x %2 points not drawn")
                        .arg(view.bounds().width())
                        .arg(view.bounds().height()));
        return tw::Picture();
    }
    return dpi > 0 ? view.pixelsAtResolution(dpi) : view.pictureInsideRect(view.bounds());
}

tw::Picture pictureOfBarcode(NKDBarcode& barcode, double dpi) {
    // The view's constructor is inside the try as well, so a failure while it is set up is logged
    // like one while drawing.
    try {
        const NKDBarcodeOffscreenView view(barcode);
        return pictureOfView(view, dpi);
    } catch (const std::exception& e) {
        tw::logLine(QString::fromUtf8(e.what()));
        return tw::Picture();
    }
}

tw::Picture pictureOfSymbol(const tw::Picture& picture, const BarcodeRenderSettings& settings, double dpi) {
    if (picture.isNull())
        return tw::Picture();
    try {
        const NKDBarcodeOffscreenView view(picture, settings);
        return pictureOfView(view, dpi);
    } catch (const std::exception& e) {
        tw::logLine(QString::fromUtf8(e.what()));
        return tw::Picture();
    }
}

} // namespace

tw::Picture imageFromBarcode(NKDBarcode& barcode) {
    return pictureOfBarcode(barcode, 0);
}

tw::Picture imageFromBarcodeImage(const tw::Picture& picture, const BarcodeRenderSettings& settings) {
    return pictureOfSymbol(picture, settings, 0);
}

tw::Picture imageFromBarcodeAtResolution(NKDBarcode& barcode, double dpi) {
    // The helper reads 0 as a request for the vector picture, so a resolution that is not positive
    // is turned away here.
    return dpi > 0 ? pictureOfBarcode(barcode, dpi) : tw::Picture();
}

tw::Picture imageFromBarcodeImageAtResolution(const tw::Picture& picture, const BarcodeRenderSettings& settings,
                                              double dpi) {
    return dpi > 0 ? pictureOfSymbol(picture, settings, dpi) : tw::Picture();
}

QByteArray pdfFromBarcode(NKDBarcode& barcode) {
    // No try here: an exception from the view reaches the caller.
    const NKDBarcodeOffscreenView view(barcode);
    return view.dataWithPDFInsideRect(view.bounds());
}
