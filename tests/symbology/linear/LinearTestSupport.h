#pragma once
// Shared pieces of the linear symbology tests: seeded random values and reading a module
// string back with the independent decoder.
#include "support/Decode.h"
#include "symbology/NKDBarcode.h"

#include <random>
#include <string>

namespace lineartest {

// A random text of `min`..`max` characters drawn from the alphabet.
inline std::string randomText(std::mt19937& rng, const std::string& alphabet, int min, int max) {
    std::uniform_int_distribution<int> length(min, max);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(size_t(length(rng)), ' ');
    for (char& c : text)
        c = alphabet[pick(rng)];
    return text;
}

inline std::string digits() {
    return "0123456789";
}

// Every ASCII character from `first` to `last`.
inline std::string asciiRange(int first, int last) {
    std::string text;
    for (int c = first; c <= last; ++c)
        text.push_back(char(c));
    return text;
}

inline QString qs(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Reads the symbol's module string as a picture with a quiet zone.
inline testdecode::Decoded decodeSymbol(const NKDBarcode& barcode, const testdecode::Options& options) {
    return testdecode::decode(testdecode::linearModules(barcode.completeBarcode(), 2, 16, 12), options);
}

// Settings with fonts and margins a test can rely on, so that no window is consulted.
inline BarcodeRenderSettings fixedSettings() {
    BarcodeRenderSettings settings;
    settings.value_font = tw::Font{QStringLiteral("Helvetica"), 10};
    settings.header_font = tw::Font{QStringLiteral("Helvetica"), 14};
    settings.footer_font = tw::Font{QStringLiteral("Helvetica"), 8};
    settings.TB_margin = 2;
    settings.value_margin = 3;
    settings.header_margin = 4;
    settings.footer_margin = 5;
    return settings;
}

} // namespace lineartest
