/*
 * Tells whether a barcode's settings call for a QR logo and, given the picture held of its file,
 * what is wrong with that logo. Faults come out as values, which a separate step turns into
 * message text.
 */
#include "barcodegen/QrLogoSource.h"

#include "barcodegen/SymbologyMenu.h"
#include "model/Globals.h"
#include "model/QrCodeBarcode.h"
#include "model/SKTGraphic.h"
#include "symbology/BarcodeLayout.h"

#include <QFileInfo>

bool Graphic_Names_Qr_Logo(const SKTGraphic& g) {
    if (!g.USE_QR_LOGO || g.USE_QR_LOGO_PATH.isEmpty())
        return false;
    // The QR-only edition draws every barcode object as QR Code.
    const int menuIndex = ONLY_QR_MODE ? kQrCodeSymbologyIndex : g.barcode_font_index;
    return Barcode_Symbology_Title(menuIndex) == Localized_QR_Code_Title();
}

bool Settings_Name_Qr_Logo(const BarcodeGenSettings& s) {
    if (!s.use_qr_logo || s.logo_path.isEmpty())
        return false;
    return s.mode == 2 || s.title == Localized_QR_Code_Title();
}

QString Qr_Logo_Fault_Text(QrLogoFault fault, const QString& path) {
    switch (fault) {
    case QrLogoFault::None:
        return QString();
    case QrLogoFault::Missing:
        return QStringLiteral("the QR logo file \u201C%1\u201D is missing").arg(path);
    case QrLogoFault::Unreadable:
        return QStringLiteral("the QR logo file \u201C%1\u201D cannot be read").arg(path);
    }
    return QString();
}

QrLogoFault Qr_Logo_Fault(const QString& path, const tw::Picture& held) {
    // The disk is asked again at every call, and a directory at `path` counts as missing too.
    if (!QFileInfo(path).isFile())
        return QrLogoFault::Missing;
    // The file is not opened here: `held` alone decides whether it could be read, so load it
    // before asking.
    return held.isValid() ? QrLogoFault::None : QrLogoFault::Unreadable;
}
