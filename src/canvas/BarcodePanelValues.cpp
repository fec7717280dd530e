/*
 * Turns the captured control values of two panels into the fields of one barcode object. Both
 * mappings work alike: they fix the unit factor first, then write field after field, with lengths
 * scaled to millimetres, and return the text the caller has to render. Nothing is drawn or encoded
 * here, so the returned text and the filled object belong together. The setting panel can bind the
 * value, header and footer to a data source, while the advanced QR mapping is always manual and
 * fills what its panel has no control for with constants.
 */
#include "canvas/BarcodePanelValues.h"

#include "model/QrCodeBarcode.h"
#include "model/SKTGraphic.h"

namespace {

// A window without a logo path hands the empty string on, never a missing one.
QString presentPath(const QString& path) {
    // QString tells null from empty, so a null path becomes an empty one that is not null, while a
    // real path passes unchanged.
    return path.isNull() ? QStringLiteral("") : path;
}

// Writes the source type and, for sources 1 and 2, the binding of value, header and footer, each
// governed by its own check box.
void takeDataSource(SKTGraphic& barcode, const BarcodePanelValues& panel) {
    // By item index, never by title: the titles are translated and the design reader adds or
    // removes the spreadsheet entry.
    switch (panel.Data_source_type) {
    // Manual entry sets the type alone; names and indexes of an earlier binding stay in the
    // object.
    case 0:
        barcode.Set_Data_source_type(0);
        break;
    case 1:
        barcode.Set_Data_source_type(1);
        // The selected item is stored one lower than its place in the list, so item 3 gives series
        // index 2. Without the tick the name is emptied but the old index stays, so the empty name
        // is what marks the part as unbound.
        if (panel.barcode_value_chk == 1) {
            barcode.Set_Batch_List_Name(panel.Batch_Series_title);
            barcode.Set_Batch_List_Index(panel.Batch_Series - 1);
        } else {
            barcode.Set_Batch_List_Name(QStringLiteral(""));
        }
        if (panel.barcode_header_chk == 1) {
            barcode.Set_Hdr_Batch_List_Name(panel.hdr_combo_list_title);
            barcode.Set_Hdr_Batch_List_Index(panel.hdr_combo_list - 1);
        } else {
            barcode.Set_Hdr_Batch_List_Name(QStringLiteral(""));
        }
        if (panel.barcode_footer_chk == 1) {
            barcode.Set_Ftr_Batch_List_Name(panel.ftr_combo_list_title);
            barcode.Set_Ftr_Batch_List_Index(panel.ftr_combo_list - 1);
        } else {
            barcode.Set_Ftr_Batch_List_Name(QStringLiteral(""));
        }
        break;
    case 2:
        // Spreadsheet columns count from 0 in the lists: not reduced.
        barcode.Set_Data_source_type(2);
        // Here an unticked part is marked by index -1, not by an empty name. Header and footer
        // reuse the index fields of the series binding, so their meaning depends on the source
        // type: item 3 is stored as 3 here, but as 2 for a series.
        barcode.Set_Excel_binding_Index(panel.barcode_value_chk == 1 ? panel.Batch_Series : -1);
        barcode.Set_Hdr_Batch_List_Index(panel.barcode_header_chk == 1 ? panel.hdr_combo_list : -1);
        barcode.Set_Ftr_Batch_List_Index(panel.barcode_footer_chk == 1 ? panel.ftr_combo_list : -1);
        break;
    // Any other item index leaves even the source type as it was.
    default:
        break;
    }
}

} // namespace

// The factor is multiplied with a panel length: 1.5 gives 1.5 mm in millimetres, 15 mm in
// centimetres and 38.1 mm in inches.
double Barcode_Panel_Unit_Factor(int unit) {
    if (unit == 2)
        return 1.0;
    if (unit == 1)
        return 10.0;
    return 25.4;
}

QString Take_Barcode_Panel_Settings(SKTGraphic& barcode, const BarcodePanelValues& panel) {
    const double factor = Barcode_Panel_Unit_Factor(panel.Measument_Unit_Is_Barcode);
    const bool twoDimensional = panel.liner_or_2D_font != 0;
    const QString value = twoDimensional ? panel.twoDValue : panel.dataText;

    barcode.linear_or_2d = panel.liner_or_2D_font;
    barcode.barcode_font_index = panel.barcodeTypePopup;
    barcode.linear_font_val = panel.dataText;
    // In linear mode this is the linear text too, so both value fields then agree. In
    // two-dimensional mode the linear field still keeps its own text beside the symbol's.
    barcode.two_d_font_val = value;
    barcode.header_val = panel.HeaderText;
    barcode.footer_val = panel.FooterText;
    barcode.show_hide_hdr = panel.hideHeaderCheckbox;
    barcode.show_hide_ftr = panel.hideFooterCheckbox;
    barcode.show_hide_val = panel.captionCheckbox;
    barcode.show_val_on_top = panel.showinTopCheckbox;
    barcode.align_hdr_index = panel.align_hdr_combo;
    barcode.align_ftr_index = panel.align_ftr_combo;
    takeDataSource(barcode, panel);
    barcode.qr_size_val = panel.HeightStepper_2D;
    barcode.qr_version_index = panel.qr_version_ComboBox;
    barcode.qr_ec_index = panel.qr_ec_lvl_ComboBox;
    barcode.Set_QR_Logo_VAR(panel.USE_QR_LOGO, presentPath(panel.USE_QR_LOGO_PATH));
    // The height follows the panel's unit, so 0.6 in centimetres is stored as 6 mm. The factor
    // must not be applied to the bar width below it.
    barcode.linear_height_val = float(panel.HeightStepper * factor);
    barcode.linear_width_val = float(panel.widthStepper); // mils whatever the unit
    barcode.pdf_hgt_val = panel.pdf_HeightStepper_2D;
    barcode.pdf_wdt_val = panel.Pdf_widthStepper_2D;
    barcode.pdf_ec_val = panel.pdf_ec_lvl_Stepper;
    barcode.dm_module_val = panel.dm_moduleStepper_2D;
    barcode.dm_format_index = panel.dm_format_ComboBox;
    barcode.dm_encoding_index = panel.dm_encoding_ComboBox;
    // The five margins share the height's unit and are scaled with the same factor; a new length
    // field in the panel's unit needs it as well.
    barcode.hdr_margin_val = float(panel.hdr_mar_Stepper * factor);
    barcode.ftr_margin_val = float(panel.ftr_mar_Stepper * factor);
    barcode.val_margin_val = float(panel.val_mar_Stepper * factor);
    barcode.TB_marging_val = float(panel.TB_mar_Stepper * factor);
    barcode.LR_margin_val = float(panel.LR_mar_Stepper * factor);
    barcode.value_font_val = panel.value_font;
    barcode.header_font_val = panel.header_font;
    barcode.footer_font_val = panel.footer_font;
    barcode.barcode_hdr_clr_val = panel.bar_hdr_clr;
    barcode.barcode_ftr_clr_val = panel.bar_ftr_clr;
    barcode.barcode_val_clr_val = panel.bar_val_clr;
    barcode.barcode_clr_val = panel.barcode_clr;
    // A clear background well means "no background" to the fill switch below, not a colour.
    barcode.barcode_back_clr_val = panel.bar_back_clr == tw::Color::clear() ? tw::Color::white() : panel.bar_back_clr;
    if (panel.transparent_bkgnd == 1) {
        barcode.setDrawingFill(true);
        barcode.setFillColor(tw::Color::clear());
    } else {
        barcode.setDrawingFill(false);
        // The fill colour is kept apart from barcode_back_clr_val: a blue well on a
        // two-dimensional symbol gives a white fill colour here, while barcode_back_clr_val stays
        // blue.
        barcode.setFillColor(twoDimensional ? tw::Color::white() : panel.bar_back_clr);
    }
    barcode.dpi_val_index = panel.DPI_ComboBox;
    barcode.dpi_custom_val = panel.dpi_Text;
    return value;
}

// The payload goes to three places that must agree: AQR_Final_Value, two_d_font_val and the
// returned text.
QString Take_Advanced_Qr_Panel_Settings(SKTGraphic& barcode, const AdvancedQrPanelValues& panel) {
    const double factor = Barcode_Panel_Unit_Factor(panel.Measument_Unit_Is_Adv_QR);
    const QString value = panel.Get_Adv_QR_Final_Str_Value;

    barcode.AQR_Category = panel.Selected_Qr_Category;
    barcode.AQR_Final_Value = value;
    barcode.AQR_Display_value = panel.SEL_QR_DISPLAY_VALUE;
    barcode.linear_or_2d = 1;
    barcode.barcode_font_index = kQrCodeSymbologyIndex;
    barcode.linear_font_val = QStringLiteral("123456789012");
    barcode.two_d_font_val = value;
    barcode.header_val = panel.ADV_QR_HeaderText;
    barcode.footer_val = panel.ADV_QR_FooterText;
    barcode.show_hide_hdr = panel.ADV_QR_hideHeaderCheckbox;
    barcode.show_hide_ftr = panel.ADV_QR_hideFooterCheckbox;
    // The value line is switched off, yet its font, colour and margin are still written further
    // down, so those fields do not keep what the object held before.
    barcode.show_hide_val = 0;
    barcode.show_val_on_top = 0;
    barcode.align_hdr_index = panel.ADV_QR_align_hdr_combo;
    barcode.align_ftr_index = panel.ADV_QR_align_ftr_combo;
    barcode.Set_Data_source_type(0);
    barcode.qr_size_val = panel.ADV_QR_HeightStepper_2D;
    barcode.qr_version_index = panel.ADV_QR_version_ComboBox;
    barcode.qr_ec_index = panel.ADV_QR_ec_lvl_ComboBox;
    barcode.Set_QR_Logo_VAR(panel.ADV_QR_USE_QR_LOGO, presentPath(panel.ADV_QR_USE_QR_LOGO_PATH));
    // Fixed lengths are scaled like stepper values, so this height is 1, 10 or 25.4 mm depending
    // on the panel's unit.
    barcode.linear_height_val = float(1.0 * factor);
    barcode.linear_width_val = 20.0f;
    barcode.pdf_hgt_val = 20;
    barcode.pdf_wdt_val = 100;
    barcode.pdf_ec_val = 2;
    barcode.dm_module_val = 2;
    barcode.dm_format_index = 0;
    barcode.dm_encoding_index = 0;
    barcode.hdr_margin_val = float(panel.ADV_QR_hdr_mar_Stepper * factor);
    barcode.ftr_margin_val = float(panel.ADV_QR_ftr_mar_Stepper * factor);
    barcode.val_margin_val = float(0.1 * factor);
    barcode.TB_marging_val = float(panel.ADV_QR_TB_mar_Stepper * factor);
    barcode.LR_margin_val = float(panel.ADV_QR_LR_mar_Stepper * factor);
    barcode.header_font_val = panel.ADV_QR_header_font;
    barcode.footer_font_val = panel.ADV_QR_footer_font;
    barcode.value_font_val = panel.Text_font;
    barcode.barcode_val_clr_val = tw::Color::black();
    barcode.barcode_hdr_clr_val = panel.ADV_QR_bar_hdr_clr;
    barcode.barcode_ftr_clr_val = panel.ADV_QR_bar_ftr_clr;
    // Unlike in the other mapping, a clear colour is not replaced by white here.
    barcode.barcode_back_clr_val = panel.ADV_QR_back_bg_clr;
    barcode.barcode_clr_val = panel.ADV_QR_barcode_clr;
    if (panel.ADV_QR_transp_bg_chk == 1) {
        barcode.setDrawingFill(true);
        barcode.setFillColor(tw::Color::clear());
    } else {
        barcode.setDrawingFill(false);
        barcode.setFillColor(panel.ADV_QR_back_bg_clr);
    }
    barcode.dpi_val_index = panel.DPI_ComboBox;
    barcode.dpi_custom_val = panel.dpi_Text;
    return value;
}
