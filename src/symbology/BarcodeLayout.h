#pragma once
// Where everything of a barcode picture goes, in the barcode view's unflipped space (points,
// origin at the bottom left, y growing upwards): a linear or postal barcode with its bars,
// value line, left and right captions, header and footer, or a ready two-dimensional symbol
// with header, footer and centre logo. The layout is worked out as plain geometry from one
// settings value and then painted, so nothing is read from a window while painting.
#include "platform/Color.h"
#include "platform/DrawingContext.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"
#include "symbology/BarcodeRenderSettings.h"
#include "symbology/BarcodeText.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class NKDBarcode;

struct BarcodeLayoutText {
    QString text;
    // Drawn in this rectangle from its top edge, aligned within its width; or, for a text drawn
    // at a point, from the rectangle's bottom-left corner (its size is the text's own).
    tw::Rect rect;
    bool atPoint = false;
    BarcodeTextAttributes attributes;
};

struct BarcodeLayout {
    tw::Rect bounds;
    tw::Color background = tw::Color::clear();

    // Linear path.
    tw::Color barColor = tw::Color::black();
    std::vector<tw::Rect> bars;
    // The bars' grid: the x where module 0 starts and the width of one module (points), so that
    // a bitmap can put every bar edge on a whole pixel.
    float barStart = 0;
    float barModule = 0;
    std::optional<BarcodeLayoutText> leftCaption;
    std::optional<BarcodeLayoutText> centreText;
    std::optional<BarcodeLayoutText> rightCaption;

    // Both paths.
    std::optional<BarcodeLayoutText> header;
    std::optional<BarcodeLayoutText> footer;

    // Two-dimensional path: the symbol at its own size, and the centre logo (null when none).
    tw::Picture picture;
    tw::Rect pictureRect;
    tw::Picture logo;
    tw::Rect logoRect;
    // Whole modules round the symbol's centre painted in the background instead of the symbol, for
    // the logo to stand in its light margin; empty when the logo needs none.
    tw::Rect logoBacking;
};

// Modes 0 (barcode setting) and 2 (advanced QR) take the main window's rules; every other
// mode is label design, with the barcode window's.
inline bool Is_Setting_Mode(int mode) {
    return mode == 0 || mode == 2;
}

// The symbology popup's title of a QR Code, as the windows show it.
QString Localized_QR_Code_Title();

// Whether a two-dimensional picture gets the centre logo under these settings: a logo picture
// and its switch, and (outside advanced-QR mode) QR Code chosen in the symbology popup.
bool Barcode_Logo_Wanted(const BarcodeRenderSettings& settings);

BarcodeLayout Layout_Linear_Barcode(const NKDBarcode& barcode, const BarcodeRenderSettings& settings,
                                    const tw::Rect& bounds);

// The height (points) a linear layout takes to hold its tallest bar between the value line,
// header and footer with their margins. For most symbologies the bars fill what the barcode's
// height leaves them, and this is that height; the postal codes' bars keep their code's lengths
// and may need more.
float Linear_Barcode_Height_Needed(const NKDBarcode& barcode, const BarcodeRenderSettings& settings);

// The lowest bar height (points above the bar base) at which every bar of a linear barcode keeps
// at least 0.05 inch (3.6 points, the short bar of POSTNET) of its own. On a split value line each
// bar stands on its own bottom: UPC/EAN lift their data bars by the value line's room (shown or
// not) and their guard bars by 3.6 points, so lower bars leave the data bars no height at all and
// only the guards' stubs are drawn, which no scanner reads. 0 when every bar stands on the bar
// base, as in most symbologies, or keeps its code's own lengths, as in the 4-state postal codes.
float Linear_Lowest_Bar_Height(const NKDBarcode& barcode);

// Whether the barcode's bars, at the height it has, reach Linear_Lowest_Bar_Height.
bool Linear_Bars_Clear_Value_Line(const NKDBarcode& barcode);

// The narrowest view (points) that holds the linear layout's value line whole, the bars centred in
// it at their own module width: the centre text as wide as it measures without kerning, and the
// left and right captions of UPC/EAN beside the bars; 0 when the barcode prints no value line.
// The picture is widened to it as to a header or footer wider than the bars.
float Linear_Value_Line_Width(const NKDBarcode& barcode, const BarcodeRenderSettings& settings);

// `logoDivider`: the logo's side is the picture's width divided by it, or the settings'
// `qr_logo_share` of that width when that is less (no logo when it is none). Where the settings
// ask for a light margin round the logo, the logo and its margin stay within that share, and
// the margin is made of whole modules.
BarcodeLayout Layout_2D_Barcode(const tw::Picture& picture, const BarcodeRenderSettings& settings,
                                int32_t logoDivider, const tw::Rect& bounds);

// Paints in the order that decides what covers what: background, bars from left to right,
// left caption, value text, right caption, header, footer; or background, header, symbol,
// logo, footer.
void Paint_Barcode_Layout(tw::DrawingContext& context, const BarcodeLayout& layout);

// One text of a layout (nothing for none); `glyphImages` as in BarcodeTextAttributes.
void Paint_Barcode_Layout_Text(tw::DrawingContext& context, const std::optional<BarcodeLayoutText>& item,
                               bool glyphImages = false);
