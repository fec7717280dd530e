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

// A linear symbology, a value it takes and what the independent decoder reads from its picture.
struct DecodableLinear {
    const char* title;
    const char* value;
    const char* format; // the decoder's name
    const char* expected;
    bool extended; // full-ASCII Code 39
};

inline constexpr DecodableLinear kDecodableLinear[] = {
    {"EAN-13", "590123412345", "EAN-13", "5901234123457", false},
    {"EAN-8", "9638507", "EAN-8", "96385074", false},
    {"UPCA", "03600029145", "UPC-A", "036000291452", false},
    {"UPCE", "0123450", "UPC-E", "01234505", false},
    {"Code 128", "Tagwright 128", "Code128", "Tagwright 128", false},
    {"Code 128 SET A", "SET A 42", "Code128", "SET A 42", false},
    {"Code 128 SET B", "Set b text", "Code128", "Set b text", false},
    {"Code 128 SET C", "123456", "Code128", "123456", false},
    {"Code 39", "CODE39 TEST", "Code39", "CODE39 TEST", false},
    {"Extended Code 39", "Ext code39", "Code39", "Ext code39", true},
    {"Interleaved 2 of 5", "12345678", "ITF", "12345678", false},
    {"Codabar", "123456", "Codabar", "123456", false},
};

} // namespace enginetest
