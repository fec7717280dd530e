#pragma once
// The roads a barcode picture takes out of the engine, each drawn on white for reading back: the
// recorded picture (preview, label on the canvas, PDF and print draw it), the raster picture of
// image export, and the barcode's own PDF data.
#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/Barcode_Gen.h"
#include "support/Decode.h"
#include "support/PdfReadBack.h"
#include "symbology/BarcodeImageFactory.h"

#include <QImage>
#include <functional>
#include <vector>

namespace barcoderoads {

struct Road {
    const char* name;
    std::function<QImage(const BarcodeGenSettings&, const QString&)> draw;
};

// `dpi`: the resolution the recorded picture and the PDF page are read at. `exportDpi`: the image
// export's resolution; 0 keeps the settings' own.
inline std::vector<Road> roads(double dpi, int exportDpi) {
    return {
        {"picture",
         [dpi](const BarcodeGenSettings& s, const QString& value) {
             return testdecode::onWhite(
                 tw::Increase_DPI(Get_Image_From_Val(s, value, s.header, s.footer), dpi).image(), 0);
         }},
        {"exported bitmap",
         [exportDpi](const BarcodeGenSettings& s, const QString& value) {
             BarcodeGenSettings exported = s;
             if (exportDpi > 0)
                 exported.USED_DPI_VALUE = exportDpi;
             return testdecode::onWhite(
                 Get_Image_From_Val_In_Pixels(exported, value, s.header, s.footer).image(), 0);
         }},
        {"PDF",
         [dpi](const BarcodeGenSettings& s, const QString& value) {
             const BarcodeBuild build = Generate_Barcode_Variable(s, 0, value, s.header, s.footer);
             return build.barcode ? pdfreadback::firstPageOf(pdfFromBarcode(*build.barcode), dpi) : QImage();
         }},
    };
}

} // namespace barcoderoads
