#include "barcodegen/BarcodeMetrics.h"

#include "symbology/BarcodeLayout.h"
#include "symbology/BarcodeText.h"
#include "symbology/NKDBarcode.h"

#include <algorithm>

double Barcode_Unit_To_Points(double value, int unit) {
    if (unit == 2)
        return value * 0.393701 * 72 / 10;
    if (unit == 1)
        return value * 0.393701 * 72;
    return value * 72;
}

double Barcode_Text_Band_Height(const tw::Font& font) {
    const double c = font.capHeight();
    return c / 72 + 0.35 * (c / 72);
}

double Barcode_Mils_To_Points(double mils) {
    return mils / 1000 * 72;
}

BarcodeMargins Barcode_Margins_In_Points(const BarcodeGenSettings& s) {
    BarcodeMargins m;
    m.value_margin = s.captionCheckbox == 1 ? 0 : Barcode_Unit_To_Points(s.val_mar_Text, s.unit);
    m.header_margin = s.hideHeaderCheckbox == 1 ? 0 : Barcode_Unit_To_Points(s.hdr_mar_Text, s.unit);
    m.footer_margin = s.hideFooterCheckbox == 1 ? 0 : Barcode_Unit_To_Points(s.ftr_mar_Text, s.unit);
    m.LR_margin = Barcode_Unit_To_Points(s.LR_mar_Text, s.unit);
    m.TB_margin = Barcode_Unit_To_Points(s.TB_mar_Text, s.unit);
    return m;
}

BarcodeGenSettings Hide_Boxes_As_Printed(const BarcodeGenSettings& s, const NKDBarcode& barcode) {
    BarcodeGenSettings shown = s;
    if (barcode.printsCaption())
        shown.captionCheckbox = 0;
    if (barcode.printsHeader())
        shown.hideHeaderCheckbox = 0;
    if (barcode.printsFooter())
        shown.hideFooterCheckbox = 0;
    return shown;
}

void BarcodeMetrics::setCaptionFontSize(float size) {
    captionFontSize_ = size;
    captionHeight_ = Barcode_Text_Band_Height(settings_.value_font);
}

void BarcodeMetrics::setHeaderFontSize(float size) {
    headerFontSize_ = size;
    headerHeight_ = Barcode_Text_Band_Height(settings_.header_font);
    headerWidth_ = Measure_Barcode_Text(header(), settings_.header_font, 0).width;
}

void BarcodeMetrics::setFooterFontSize(float size) {
    footerFontSize_ = size;
    footerHeight_ = Barcode_Text_Band_Height(settings_.footer_font);
    footerWidth_ = Measure_Barcode_Text(footer(), settings_.footer_font, 0).width;
}

void BarcodeMetrics::Set_2d_Barcode_Height(const tw::Picture& image) {
    margins_ = Barcode_Margins_In_Points(settings_);
    const double hh = settings_.hideHeaderCheckbox == 1 ? 0 : headerHeight_ * 72;
    const double fh = settings_.hideFooterCheckbox == 1 ? 0 : footerHeight_ * 72;
    height_ = image.size().height + hh + margins_.header_margin + fh + margins_.footer_margin +
              2 * margins_.TB_margin;
}

void BarcodeMetrics::Set_2d_Barcode_Width(const tw::Picture& image) {
    margins_ = Barcode_Margins_In_Points(settings_);
    const double hw = settings_.hideHeaderCheckbox == 1 ? 0 : headerWidth_;
    const double fw = settings_.hideFooterCheckbox == 1 ? 0 : footerWidth_;
    const double w = std::max({hw, fw, image.size().width});
    width_ = w + 2 * margins_.LR_margin + (margins_.LR_margin > 0 ? 15 : 0);
}

void Set_Barcode_Height(NKDBarcode& barcode, const BarcodeGenSettings& settings) {
    const BarcodeMargins m = Barcode_Margins_In_Points(Hide_Boxes_As_Printed(settings, barcode));
    double h = Barcode_Unit_To_Points(settings.HeightText, settings.unit);
    barcode.setHeight(float(h));
    if (barcode.printsCaption()) {
        h += barcode.captionHeight() * 72.0 + m.value_margin;
        barcode.setHeight(float(h));
    }
    if (barcode.printsHeader()) {
        h += barcode.headerHeight() * 72.0 + m.header_margin;
        barcode.setHeight(float(h));
    }
    if (barcode.printsFooter()) {
        h += barcode.footerHeight() * 72.0 + m.footer_margin;
        barcode.setHeight(float(h));
    }
    barcode.setHeight(float(h + 2 * m.TB_margin));
}

float Set_Linear_Barcode_Width(const NKDBarcode& barcode, const BarcodeGenSettings& settings) {
    const BarcodeGenSettings shown = Hide_Boxes_As_Printed(settings, barcode);
    const BarcodeMargins m = Barcode_Margins_In_Points(shown);
    const double hw = shown.hideHeaderCheckbox == 1 ? 0 : barcode.headerWidth();
    const double fw = shown.hideFooterCheckbox == 1 ? 0 : barcode.footerWidth();
    // The value line widens the picture as the header and footer do, measured with the settings
    // the barcode is drawn with; the bars keep their module width.
    const double vw = Linear_Value_Line_Width(barcode, barcode.renderSettings());
    const double w = std::max({hw, fw, vw, double(barcode.width())});
    return float(w + 2 * m.LR_margin + (m.LR_margin > 0 ? 15 : 0));
}

BarcodeRenderSettings Barcode_Render_Settings(const BarcodeGenSettings& s) {
    BarcodeRenderSettings r;
    r.mode = s.mode;
    r.value_font = s.value_font;
    r.header_font = s.header_font;
    r.footer_font = s.footer_font;
    const BarcodeMargins m = Barcode_Margins_In_Points(s);
    r.TB_margin = float(m.TB_margin);
    r.value_margin = float(m.value_margin);
    r.header_margin = float(m.header_margin);
    r.footer_margin = float(m.footer_margin);
    r.bar_back_clr = s.bar_back_clr;
    r.barcode_clr = s.barcode_clr;
    r.bar_val_clr = s.bar_val_clr;
    r.bar_hdr_clr = s.bar_hdr_clr;
    r.bar_ftr_clr = s.bar_ftr_clr;
    r.align_hdr = s.align_hdr;
    r.align_ftr = s.align_ftr;
    r.transparent_bkgnd = s.transparent_bkgnd;
    r.showinTopCheckbox = s.showinTopCheckbox;
    r.kerning_value_Checkbox = s.kerning_value_Checkbox;
    r.fill_transparent = s.transparent_bkgnd == 1;
    r.use_qr_logo = s.use_qr_logo;
    r.qr_logo = s.logo;
    r.barcodeTypeTitle = s.title;
    return r;
}

BarcodeRenderSettings Barcode_Render_Settings(const BarcodeGenSettings& s, const BarcodeMetrics& metrics) {
    BarcodeRenderSettings r = Barcode_Render_Settings(s);
    r.fill_transparent = metrics.Fill_transparent();
    r.width = float(metrics.width());
    r.height = float(metrics.height());
    r.printsHeader = metrics.printsHeader();
    r.printsFooter = metrics.printsFooter();
    r.headerHeight = metrics.headerHeight();
    r.footerHeight = metrics.footerHeight();
    r.header = metrics.header();
    r.footer = metrics.footer();
    return r;
}
