/*
 * Recognises and imposes QR Code through the same two settings, linear_or_2d and
 * barcode_font_index, so both functions must agree on their values.
 */
#include "model/QrCodeBarcode.h"

#include "model/Globals.h"
#include "model/SKTGraphic.h"

bool Is_QR_Code_Barcode(const SKTGraphic* graphic) {
    return graphic && graphic->kind() == GraphicKind::Barcode && graphic->linear_or_2d == 1 &&
           graphic->barcode_font_index == kQrCodeSymbologyIndex;
}

void Take_QR_Edition_Symbology(SKTGraphicSettings& barcode) {
    if (!ONLY_QR_MODE)
        return;
    barcode.linear_or_2d = 1;
    barcode.barcode_font_index = kQrCodeSymbologyIndex;
}
