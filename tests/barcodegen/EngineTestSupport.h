#pragma once
// Settings a test can rely on: fonts that every machine resolves alike, black on white.
#include "barcodegen/BarcodeGenSettings.h"

namespace enginetest {

inline BarcodeGenSettings settingsFor(const QString& title, int twoD = 0) {
    BarcodeGenSettings s;
    s.title = title;
    s.liner_or_2D_font = twoD;
    s.value_font = tw::Font{QStringLiteral("Helvetica"), 10};
    s.header_font = tw::Font{QStringLiteral("Helvetica"), 12};
    s.footer_font = tw::Font{QStringLiteral("Helvetica"), 8};
    s.header = QStringLiteral("HEADER");
    s.footer = QStringLiteral("FOOTER");
    return s;
}

} // namespace enginetest
