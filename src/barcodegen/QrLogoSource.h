#pragma once
// The QR logo as one of a barcode's sources. A QR code drawn with its logo switched on and a
// file named carries that file's picture; without it the code goes out plain, which looks like
// a finished label and is not the one the user made. Widget-free; any thread.
#include "barcodegen/BarcodeGenSettings.h"
#include "platform/Picture.h"

#include <QString>

class SKTGraphic;

// Why a named logo is not drawn: no file is there, or nothing is held of it (the file holds no
// picture the program reads).
enum class QrLogoFault { None, Missing, Unreadable };

// Whether the barcode object draws a QR logo: QR Code, the logo switched on and a file named.
bool Graphic_Names_Qr_Logo(const SKTGraphic& graphic);
// The same of a panel's settings (the advanced QR mode is QR Code whatever its title).
bool Settings_Name_Qr_Logo(const BarcodeGenSettings& settings);
// The fault of the logo `path` when `held` is what would be drawn of it. A file gone is a fault
// even while a picture of it is held, as a gone picture object's is.
QrLogoFault Qr_Logo_Fault(const QString& path, const tw::Picture& held);
// How the fault is named: "the QR logo file “/x/logo.png” is missing"; empty for none.
QString Qr_Logo_Fault_Text(QrLogoFault fault, const QString& path);
