/*
 * Maps an edition's word to the enum and back, and turns the enum into two global mode flags.
 * Words are trimmed and lower-cased before the comparison, so " QR-Only " gives QrOnly, which
 * editionName writes back as the shorter "qr".
 */
#include "mainwindow/Edition.h"

#include "model/Globals.h"

Edition editionFromName(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("qr") || n == QLatin1String("qr-only"))
        return Edition::QrOnly;
    if (n == QLatin1String("standard"))
        return Edition::Standard;
    return Edition::Full;
}

QString editionName(Edition edition) {
    switch (edition) {
    case Edition::QrOnly: return QStringLiteral("qr");
    case Edition::Standard: return QStringLiteral("standard");
    case Edition::Full: break;
    }
    return QStringLiteral("full");
}

Edition buildEdition() {
    return editionFromName(QStringLiteral(TAGWRIGHT_EDITION));
}

void applyEditionFlags(Edition edition) {
    // Both flags are written on each call, so a change from Standard to Full clears ONLY_STD_MODE,
    // and the two are never left at 1 together.
    ONLY_QR_MODE = edition == Edition::QrOnly ? 1 : 0;
    ONLY_STD_MODE = edition == Edition::Standard ? 1 : 0;
}
