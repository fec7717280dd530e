#pragma once
// Pieces shared by the linear and the two-dimensional layouts.
#include "symbology/BarcodeLayout.h"

// Extra space the value line, header and footer put after each character unless switched off.
constexpr double kBarcodeTextKerning = 2.0;

// The kerning a text is drawn with in a box of this width: the asked kerning when the kerned text
// fits, else as much as fits, down to none. (The box is sized for the text without kerning, so a
// text as wide as the view would otherwise lose its ends at the view's edges.)
double Barcode_Kerning_That_Fits(const QString& text, const tw::Font& font, double kerning, double boxWidth);

// A header or footer band: the text in the rectangle (x, y, width, text height measured without
// kerning), aligned by the word, drawn with the kerning that fits.
BarcodeLayoutText Barcode_Text_Band(const QString& text, const tw::Font& font, const tw::Color& color,
                                    const QString& alignment, double x, double y, double width);
