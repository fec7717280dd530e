#include "barcodegen/SymbologyCalls.h"

#include "symbology/Pdf417View.h"
#include "symbology/QREncoder.h"

// The symbology reads USED_DPI_VALUE and Type_draw_2d_flag itself here; `dpi` and `typing` are
// the values captured for this rendering, to be handed over once it takes them.
tw::Picture Symbology_QR_Encoder_Picture(const DataMatrix& matrix, int dimension, const tw::Color& barColour,
                                         const tw::Color& backgroundColour, bool transparent, int /*dpi*/,
                                         bool /*typing*/) {
    return QREncoder::renderDataMatrix(matrix, dimension, barColour, backgroundColour, transparent);
}

tw::Picture Symbology_PDF417_Picture(const QString& value, int width, int height, int errorLevel, int /*dpi*/,
                                     bool /*typing*/) {
    pdf417View view;
    view.setFrameSize(tw::Size{double(width), double(height)});
    view.setErrorLevel(errorLevel);
    if (view.drawWithText(value) != pdf417View::ImageReady)
        return tw::Picture();
    return view.getImage();
}
