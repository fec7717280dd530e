#pragma once
// Why a barcode cannot encode a value. The barcode window and every output that names a record
// give the same short reason, so a user who is told about a record can find the fault in the value
// the way the window would point it out.
#include "barcodegen/BarcodeGenSettings.h"

#include <QString>

// Why the symbology and settings of `settings` cannot encode `value`: "the value is empty",
// "EAN-13 takes digits only", "EAN-13 takes 12 digits", "the check digit should be 1", "Code 39
// cannot encode “a”", "too long for QR Code Version 2", ... Empty when the value can be encoded
// or no particular reason is known (the caller then says only that the value is invalid). Any
// thread; touches no window.
QString Barcode_Value_Fault(const BarcodeGenSettings& settings, const QString& value);
