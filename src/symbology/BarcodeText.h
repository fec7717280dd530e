#pragma once
// The texts of a barcode picture (value line, captions, header, footer): measured and drawn
// with a font, a colour, an alignment word and a kerning (extra space after each character,
// points). Texts are laid out one line per paragraph, tabs at the platform's default stops
// every 28 points, and drawn as glyph outlines, so that a picture looks the same in PDF data,
// in a recorded vector picture and in a bitmap, whatever the resolution of the device; a
// recording for a PDF (tw::RecordingForPdf) keeps them as text instead, where the font gives each
// glyph back for its character (not for ligatures, tabs or characters beyond the basic plane).
// Safe on any thread.
#include "platform/Color.h"
#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <QString>
#include <memory>

enum class BarcodeTextAlignment { Natural, Left, Center, Right };

// "Center", "Left" or "Right"; any other word gives the paragraph style's default (natural).
BarcodeTextAlignment Barcode_Text_Alignment(const QString& word);

// A text laid out ahead, on one thread, for a PDF page drawn on another.
class PreparedBarcodeText;

struct BarcodeTextAttributes {
    tw::Font font;
    tw::Color color = tw::Color::black();
    BarcodeTextAlignment alignment = BarcodeTextAlignment::Natural;
    double kerning = 0; // points after each character
    // Bitmaps: the glyphs drawn as the font engine's cached glyph images at the device's size,
    // at the places and size the outlines take (far faster over a batch of pictures). Outlines
    // otherwise, which look the same on every device.
    bool glyphImages = false;
    // The text laid out ahead (Prepare_Barcode_Text): used where the text goes onto a PDF page as
    // text and it was made for the same text, font and kerning; laid out again otherwise.
    std::shared_ptr<const PreparedBarcodeText> prepared;
};

// The text laid out with the font and kerning, for drawing as text on a PDF page from any thread
// (a picture's texts are laid out where the picture is made; its page may be drawn elsewhere).
std::shared_ptr<const PreparedBarcodeText> Prepare_Barcode_Text(const QString& text, const tw::Font& font,
                                                                double kerning);

// Size of the text laid out with the font and the given kerning: the widest line (trailing
// blanks do not count) by the height of all lines. An empty text measures 0 by 0.
tw::Size Measure_Barcode_Text(const QString& text, const tw::Font& font, double kerning = 0);

// The text laid out from the top of `rect`, each line aligned within its width. Nothing is
// clipped to the rectangle.
void Draw_Barcode_Text_In_Rect(tw::DrawingContext& context, const QString& text, const tw::Rect& rect,
                               const BarcodeTextAttributes& attributes);

// The text with the bottom-left corner of its box at `point` (the view's unflipped space),
// left to right from there whatever the alignment.
void Draw_Barcode_Text_At_Point(tw::DrawingContext& context, const QString& text, tw::Point point,
                                const BarcodeTextAttributes& attributes);
