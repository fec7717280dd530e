#pragma once
// The value check of the main window's panel, also run by the barcode window before it shows a
// linear barcode.
#include "barcodegen/BarcodeGenSettings.h"

class BarcodeGenWindow;

// `Check_And_Validat_Barcode:chk_image:`: fails for an empty value (the 2-D value on the
// two-dimensional path), for a value without an ASCII form on the linear path, and with
// `chk_image` for an invalid preview barcode or an empty preview. Every failure blanks the
// preview (when there is a window) and, when asked, shows "Invalid barcode value or value is too
// long." with the reason under it.
bool Check_And_Validat_Barcode(const BarcodeGenSettings& settings, bool showMessage, bool chk_image,
                               BarcodeGenWindow* window);
