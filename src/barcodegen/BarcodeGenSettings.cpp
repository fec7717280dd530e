#include "barcodegen/BarcodeGenSettings.h"

int Barcode_Resolution(const BarcodeGenSettings& settings) {
    return settings.USED_DPI_VALUE > 0 ? settings.USED_DPI_VALUE : 600;
}
