/*
 * Reads two derived values from captured settings: a resolution above zero and the chosen path's
 * value.
 */
#include "barcodegen/BarcodeGenSettings.h"

int Barcode_Resolution(const BarcodeGenSettings& settings) {
    return settings.USED_DPI_VALUE > 0 ? settings.USED_DPI_VALUE : 600;
}

QString Barcode_Panel_Value(const BarcodeGenSettings& settings) {
    return settings.liner_or_2D_font != 0 ? settings.value2D : settings.value;
}
