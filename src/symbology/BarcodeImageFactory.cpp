#include "symbology/BarcodeImageFactory.h"

#include "platform/Log.h"
#include "symbology/NKDBarcodeOffscreenView.h"

#include <exception>

namespace {

tw::Picture pictureOfView(const NKDBarcodeOffscreenView& view) {
    if (view.bounds().isEmpty()) {
        tw::logLine(QStringLiteral("Barcode picture of %1 x %2 points not drawn")
                               .arg(view.bounds().width())
                               .arg(view.bounds().height()));
        return tw::Picture();
    }
    return view.pictureInsideRect(view.bounds());
}

} // namespace

tw::Picture imageFromBarcode(NKDBarcode& barcode) {
    try {
        const NKDBarcodeOffscreenView view(barcode);
        return pictureOfView(view);
    } catch (const std::exception& e) {
        tw::logLine(QString::fromUtf8(e.what()));
        return tw::Picture();
    }
}

tw::Picture imageFromBarcodeImage(const tw::Picture& picture, const BarcodeRenderSettings& settings) {
    if (picture.isNull())
        return tw::Picture();
    try {
        const NKDBarcodeOffscreenView view(picture, settings);
        return pictureOfView(view);
    } catch (const std::exception& e) {
        tw::logLine(QString::fromUtf8(e.what()));
        return tw::Picture();
    }
}

tw::Picture imageFromBarcodeAtResolution(NKDBarcode& barcode, double dpi) {
    try {
        const NKDBarcodeOffscreenView view(barcode);
        if (view.bounds().isEmpty())
            return pictureOfView(view);
        return view.pixelsAtResolution(dpi);
    } catch (const std::exception& e) {
        tw::logLine(QString::fromUtf8(e.what()));
        return tw::Picture();
    }
}

tw::Picture imageFromBarcodeImageAtResolution(const tw::Picture& picture, const BarcodeRenderSettings& settings,
                                              double dpi) {
    if (picture.isNull())
        return tw::Picture();
    try {
        const NKDBarcodeOffscreenView view(picture, settings);
        if (view.bounds().isEmpty())
            return pictureOfView(view);
        return view.pixelsAtResolution(dpi);
    } catch (const std::exception& e) {
        tw::logLine(QString::fromUtf8(e.what()));
        return tw::Picture();
    }
}

QByteArray pdfFromBarcode(NKDBarcode& barcode) {
    const NKDBarcodeOffscreenView view(barcode);
    return view.dataWithPDFInsideRect(view.bounds());
}
