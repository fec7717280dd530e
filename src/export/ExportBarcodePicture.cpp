#include "export/ExportBarcodePicture.h"

#include "barcodegen/Barcode_Gen.h"
#include "export/ExportFile.h"
#include "export/WhiteBackground.h"

bool Export_Barcode_Picture_In_Pixels(const QString& extension) {
    return extension.compare(QLatin1String("EPS"), Qt::CaseInsensitive) != 0;
}

tw::Picture Export_Barcode_Picture(const BarcodeGenSettings& settings, const QString& value, const QString& header,
                                   const QString& footer, const QString& extension, bool onWhite) {
    if (!Export_Barcode_Picture_In_Pixels(extension)) {
        const tw::Picture drawing = Get_Image_From_Val(settings, value, header, footer);
        return onWhite && drawing.isValid() ? imageWithWhiteBackgroundAndContent(drawing) : drawing;
    }
    BarcodeGenSettings atExport = settings;
    atExport.USED_DPI_VALUE = int(kExportDpi);
    const tw::Picture pixels = Get_Image_From_Val_In_Pixels(atExport, value, header, footer);
    return onWhite && pixels.isValid() ? pixelsOnWhite(pixels) : pixels;
}
