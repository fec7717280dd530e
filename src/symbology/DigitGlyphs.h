#pragma once
// A value line of digits laid out once for all values of the same form. The value line of a
// batch of barcode pictures is a new text in every picture ("  590123\t412345"), so no cache of
// laid-out texts helps it, and shaping it costs more than the rest of the picture's layout. With
// a font whose digits all advance alike and never interact with one another nor with a space or
// tab beside them (no kerning pair, ligature or substitution), a line of digits, spaces and tabs
// is its form's line (every digit a zero) with each zero's glyph swapped for its digit's: exactly
// what the shaper would have given. Fonts are checked once, with the shaper itself.
#include "symbology/BarcodeTextCache.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class DigitGlyphs {
  public:
    // The shaper's lines of a text, with the font and kerning checked.
    using LayOut = std::function<LaidOutText(const QString&)>;

    // The font's digit glyphs, when its digits behave as above under `layOut`; nothing otherwise.
    static std::optional<DigitGlyphs> of(const LayOut& layOut);

    // `text` with every digit a zero, when it is one line of ASCII digits, spaces and tabs with a
    // digit in it; a null string otherwise.
    static QString formOf(const QString& text);

    // `text` with every digit a zero, when it is one line of printable ASCII and tabs with a digit
    // and a character that is neither a digit nor a blank in it ("ITEM-000123"); a null string
    // otherwise. Its lines give the text's only where every such character beside a digit fits
    // beside every digit (fitsBeside).
    static QString mixedFormOf(const QString& text);
    // The characters of `text`, neither digits nor blanks, that stand beside a digit.
    static QString neighboursOfDigits(const QString& text);
    // Whether every digit sits beside `c` on either side exactly where a zero would, with its own
    // glyph, under `layOut` (checked with the shaper itself).
    bool fitsBeside(QChar c, const LayOut& layOut) const;

    // The lines of `text` from the lines of its form (formOf, mixedFormOf): each zero's glyph
    // swapped for the digit's. Nothing when the form's zeros are not as many as the text's digits.
    std::optional<LaidOutText> withDigits(const LaidOutText& form, const QString& text) const;

  private:
    std::array<quint32, 10> glyph_{};
};
