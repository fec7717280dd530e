#pragma once
// Text set in one font, colour, alignment and letter spacing, with an optional shadow:
// measured without wrapping or wrapped to a width, and drawn into a rectangle in either
// space of the drawing context, upright in both. Line ends inside the text start new
// lines. Measured at 72 points per inch, so sizes are in label points. Uses only QPainter
// on off-screen devices, so it is safe on any thread.
#include "platform/Color.h"
#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <QString>
#include <Qt>
#include <optional>

namespace tw {

struct TextStyle {
    Font font;
    Color color = Color::black();
    // Horizontal placement of each line within the width: Qt::AlignLeft, AlignRight,
    // AlignHCenter, or AlignJustify (every line but the last stretched). No horizontal flag
    // is the natural alignment, which follows the writing direction of the text.
    Qt::Alignment alignment;
    double kerning = 0; // extra points after every character
    std::optional<Shadow> shadow;
};

// The size of the text laid out without wrapping: its widest line by the sum of its line
// heights. An empty text measures nothing wide and one line high.
Size measureText(const QString& text, const TextStyle& style);

// The size the text takes when its lines wrap at `width` (between words where it can,
// inside a word too long for a line): the widest line by the sum of the line heights.
// A width of zero or less measures the text unwrapped.
Size measureWrappedText(const QString& text, const TextStyle& style, double width);

// Draws the text into `rect`: its lines wrap at the rectangle's width, are aligned within
// it and run down from its visual top. Lines that do not fit wholly within the rectangle's
// height are left out, as drawing into a rectangle does.
void drawText(DrawingContext& context, const QString& text, const TextStyle& style, const Rect& rect);

// Whether drawText into a rectangle of `size` draws every line of the text: none runs past its
// height. An empty text is whole anywhere; any other is not whole in an empty rectangle.
bool textDrawnWhole(const QString& text, const TextStyle& style, Size size);

} // namespace tw
