#pragma once
// The two cases of the barcode image export paired with zint (bench/export_batch_vs_zint.sh):
// 1,000 distinct values written as PNG files through Write_Barcode_Batch at the export's 600 dpi.
//   EAN-13: bars of two pixels (3.33 mils), 236 pixels high (10 mm), digits of 10 pixels below:
//           zint -b 13 --scale=1 --height=118 (zint's module is two pixels at scale 1)
//   QR Code: 30 points, level L: modules of 8 pixels (the version-2 symbols of these values):
//            zint -b 58 --secure=1 --scale=4 --quietzones
#include "barcodegen/BarcodeGenSettings.h"
#include "export/ExportBarcodePicture.h"

#include <QString>

namespace exportbatch {

inline QString ean13Value(int i) {
    return QStringLiteral("590%1").arg(i, 9, 10, QLatin1Char('0'));
}

inline QString qrValue(int i) {
    return QStringLiteral("https://example.com/item/%1").arg(i, 6, 10, QLatin1Char('0'));
}

inline BarcodeGenSettings settings(const QString& title, int twoD) {
    BarcodeGenSettings s;
    s.title = title;
    s.liner_or_2D_font = twoD;
    s.hideHeaderCheckbox = 1;
    s.hideFooterCheckbox = 1;
    s.HeightText = 10; // millimetres of bars
    s.USED_DPI_VALUE = 300;
    s.widthText = 10.0 / 3.0;
    // Digits in proportion to bars of two pixels, as zint draws them at scale 1: 10 pixels,
    // without spacing between them (kerning 0), zint's quiet zones at the sides (0.78 mm, 18
    // pixels) and 0.13 mm above and below, which makes the picture zint's height.
    s.value_font.pointSize = 1.2;
    if (!twoD) {
        s.kerning_value_Checkbox = 1;
        s.LR_mar_Text = 0.78;
        s.TB_mar_Text = 0.13;
        s.val_mar_Text = 0.0;
    }
    s.HeightText_2D = 30;
    return s;
}

// The program shows a barcode on its canvas before the user exports a list of its values, so the
// export never runs in a process that has not drawn text: the font database is filled and the
// value font's digits were checked (once per process) on the main thread. A benchmark process
// that does nothing before the batch would charge that start-up to the batch; it draws the
// case's barcode once first, as the canvas did. The workers' own fonts (one set per thread) are
// still loaded within the batch, as in the program.
inline void drawAsTheCanvasDid(const BarcodeGenSettings& settings, const QString& value) {
    (void)Export_Barcode_Picture(settings, value, QString(), QString(), QStringLiteral("PNG"), true);
}

} // namespace exportbatch
