/*
 * Wraps the QR and PDF417 renderers as plain calls that return a picture. Both fold the resolution
 * and the typing switch into one number, 0 while typing; only the QR call shows a message here
 * when its renderer reports a failure.
 */
#include "barcodegen/SymbologyCalls.h"

#include "model/Alerts.h"
#include "symbology/Pdf417View.h"
#include "symbology/QREncoder.h"

namespace {

// The resolution pass of a rendering: none while the user types, else the captured resolution.
double resolutionPass(int dpi, bool typing) { return typing ? 0.0 : double(dpi); }

} // namespace

tw::Picture Symbology_QR_Encoder_Picture(const DataMatrix& matrix, int dimension, const tw::Color& barColour,
                                         const tw::Color& backgroundColour, bool transparent, int dpi,
                                         bool typing) {
    QRPictureRequest request;
    request.imageDimension = dimension;
    request.barcode_clr = barColour;
    request.bar_bg_clr = backgroundColour;
    request.transp_bg = transparent;
    request.resolution = resolutionPass(dpi, typing);
    QRPicture result = QREncoder::renderDataMatrix(matrix, request);
    // The encoder only reports; telling the user is the caller's part.
    if (result.picture.isNull() && !result.failure.isEmpty())
        Show_MessageBox(result.failure);
    return result.picture;
}

tw::Picture Symbology_PDF417_Picture(const QString& value, int width, int height, int errorLevel, int dpi,
                                     bool typing, int* columns, int* rows) {
    pdf417View view;
    // Size and error level go in before drawing, since drawWithText is handed only the value and
    // the resolution.
    view.setFrameSize(tw::Size{double(width), double(height)});
    view.setErrorLevel(errorLevel);
    const int state = view.drawWithText(value, resolutionPass(dpi, typing));
    // The counts are read after drawWithText and before the early return below, or a failed
    // picture would leave the caller's variables unset.
    if (columns)
        *columns = view.symbolColumns();
    if (rows)
        *rows = view.symbolRows();
    if (state != pdf417View::ImageReady)
        return tw::Picture();
    return view.getImage();
}
