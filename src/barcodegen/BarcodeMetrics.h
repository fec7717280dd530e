#pragma once
// The outer size of a barcode picture (symbol, value line, header, footer and margins) and the
// metrics of its texts, worked out from one captured settings value. The results are what the
// drawing reads back: a BarcodeRenderSettings for the two-dimensional picture, the height and
// width of a linear barcode object.
#include "barcodegen/BarcodeGenSettings.h"
#include "platform/Picture.h"
#include "symbology/BarcodeRenderSettings.h"

#include <QString>

class NKDBarcode;

// A length in the window's unit in points: 2 millimetres (x 0.393701 x 72 / 10), 1 centimetres
// (x 0.393701 x 72), any other code inches (x 72). The millimetre factor is 2.834647, not the
// label fields' 2.834645669291.
double Barcode_Unit_To_Points(double value, int unit);

// The height of a text band in inches: cap height / 72 x 1.35.
double Barcode_Text_Band_Height(const tw::Font& font);

// Bar width in points of a width in mils.
double Barcode_Mils_To_Points(double mils);

// The five margins in points, with the value margin 0 when the value line is hidden and the
// header and footer margins 0 when theirs are.
struct BarcodeMargins {
    double value_margin = 0;
    double header_margin = 0;
    double footer_margin = 0;
    double LR_margin = 0;
    double TB_margin = 0;
};
BarcodeMargins Barcode_Margins_In_Points(const BarcodeGenSettings& settings);

// The hide boxes as a linear barcode object draws its texts: a text the symbology prints whatever
// its box says (Royal Mail and Japan Post print all three) counts as shown, so that it keeps its
// margin from the bars and the picture keeps room for it.
BarcodeGenSettings Hide_Boxes_As_Printed(const BarcodeGenSettings& settings, const NKDBarcode& barcode);

// The metric fields of the two-dimensional path and their accessors.
class BarcodeMetrics {
  public:
    explicit BarcodeMetrics(const BarcodeGenSettings& settings) : settings_(settings) {}

    void setContent(const QString& text) { content_ = text; }
    void setHeader(const QString& text) { header_ = text; }
    void setFooter(const QString& text) { footer_ = text; }
    QString caption() const { return content_; }
    // Never null: an empty string when none.
    QString header() const { return header_.isNull() ? QString(QLatin1String("")) : header_; }
    QString footer() const { return footer_.isNull() ? QString(QLatin1String("")) : footer_; }

    void setPrintsCaption(bool flag) { printsCaption_ = flag; }
    void setPrintsHeader(bool flag) { printsHeader_ = flag; }
    void setPrintsFooter(bool flag) { printsFooter_ = flag; }
    void set_Fill_transparent(bool flag) { fill_transparent_ = flag; }
    bool printsCaption() const { return printsCaption_; }
    bool printsHeader() const { return printsHeader_; }
    bool printsFooter() const { return printsFooter_; }
    bool Fill_transparent() const { return fill_transparent_; }

    // Each stores the size and measures with the settings' font (the size itself is not used
    // for measuring); the header and footer widths are those of the stored texts, kerning 0.
    void setCaptionFontSize(float size);
    void setHeaderFontSize(float size);
    void setFooterFontSize(float size);
    float caption_fontSize() const { return captionFontSize_; }
    float header_fontSize() const { return headerFontSize_; }
    float footer_fontSize() const { return footerFontSize_; }

    double captionHeight() const { return captionHeight_; } // inches
    double headerHeight() const { return headerHeight_; }   // inches
    double footerHeight() const { return footerHeight_; }   // inches
    double headerWidth() const { return headerWidth_; }     // points
    double footerWidth() const { return footerWidth_; }     // points

    // Sizing of the whole picture around a symbol; the height first.
    void Set_2d_Barcode_Height(const tw::Picture& image);
    void Set_2d_Barcode_Width(const tw::Picture& image);
    double height() const { return height_; }
    double width() const { return width_; }
    const BarcodeMargins& margins() const { return margins_; }

  private:
    BarcodeGenSettings settings_;
    QString content_;
    QString header_;
    QString footer_;
    bool printsCaption_ = false;
    bool printsHeader_ = false;
    bool printsFooter_ = false;
    bool fill_transparent_ = false;
    float captionFontSize_ = 0;
    float headerFontSize_ = 0;
    float footerFontSize_ = 0;
    double captionHeight_ = 0;
    double headerHeight_ = 0;
    double footerHeight_ = 0;
    double headerWidth_ = 0;
    double footerWidth_ = 0;
    double height_ = 0;
    double width_ = 0;
    BarcodeMargins margins_;
};

// Linear path: the object's height from the bar height, its value line, header and footer and
// their margins; and the picture width (returned, not stored) from the object's width after
// calculateWidth and the widths of its header, footer and value line (the last measured with the
// object's render settings). Both read the hide boxes as the object prints its texts
// (Hide_Boxes_As_Printed).
void Set_Barcode_Height(NKDBarcode& barcode, const BarcodeGenSettings& settings);
float Set_Linear_Barcode_Width(const NKDBarcode& barcode, const BarcodeGenSettings& settings);

// What the drawing reads of the window for one picture: fonts, colours, alignments, switches,
// margins in points and the logo; for a two-dimensional picture also the sized frame and texts.
BarcodeRenderSettings Barcode_Render_Settings(const BarcodeGenSettings& settings);
BarcodeRenderSettings Barcode_Render_Settings(const BarcodeGenSettings& settings, const BarcodeMetrics& metrics);
