// The two mappings from the barcode panels into a placed barcode's fields, as tables.
#include "canvas/BarcodePanelValues.h"
#include "model/SKTBarcode.h"

#include <gtest/gtest.h>

namespace {

// The steppers hold different numbers, 1 to 5 and 13, so a length copied into the wrong field
// fails its own check. With unit 0 the height of 1 becomes 25.4 and the footer margin of 2 becomes
// 50.8, while the bar width stays 13 whatever the unit.
TEST(BarcodePanelValues, UnitsTurnLengthsIntoMillimetresButNotTheBarWidth) {
    struct Row {
        int unit;
        double factor;
    };
    // Unit 7 is not one of the listed choices and must behave as unit 0 does: the mapping falls
    // back to the factor 25.4 and does not leave the lengths unscaled.
    for (const Row row : {Row{0, 25.4}, Row{1, 10.0}, Row{2, 1.0}, Row{7, 25.4}}) {
        SCOPED_TRACE(row.unit);
        BarcodePanelValues panel;
        panel.Measument_Unit_Is_Barcode = row.unit;
        panel.HeightStepper = 1;
        panel.widthStepper = 13;
        panel.hdr_mar_Stepper = 1;
        panel.ftr_mar_Stepper = 2;
        panel.val_mar_Stepper = 3;
        panel.TB_mar_Stepper = 4;
        panel.LR_mar_Stepper = 5;
        SKTBarcode b;
        Take_Barcode_Panel_Settings(b, panel);
        // The expected product is worked out in double and narrowed to float once, as the
        // barcode's fields are floats. EXPECT_FLOAT_EQ then allows for the last bits of rounding,
        // which an exact comparison would not.
        EXPECT_FLOAT_EQ(b.linear_height_val, float(row.factor));
        EXPECT_FLOAT_EQ(b.linear_width_val, 13.0f);
        EXPECT_FLOAT_EQ(b.hdr_margin_val, float(1 * row.factor));
        EXPECT_FLOAT_EQ(b.ftr_margin_val, float(2 * row.factor));
        EXPECT_FLOAT_EQ(b.val_margin_val, float(3 * row.factor));
        EXPECT_FLOAT_EQ(b.TB_marging_val, float(4 * row.factor));
        EXPECT_FLOAT_EQ(b.LR_margin_val, float(5 * row.factor));
    }
}

// Two results are kept apart here: the back colour stored in the barcode, and the fill (switch and
// colour) it is drawn with. They may differ: a transparent barcode stores the tint picked in the
// panel but fills with the clear colour.
TEST(BarcodePanelValues, BackgroundAndFill) {
    const tw::Color tint = tw::Color::rgb(0.9, 0.8, 0.2);
    struct Row {
        const char* what;
        int twoD;
        int transparent;
        tw::Color back;
        tw::Color storedBack;
        bool fill;
        tw::Color fillColor;
    };
    // In the first row only the stored colour turns white; the fill colour stays clear, as the
    // panel gave it. In the last two rows the tint is stored both times, and only the linear or
    // two-dimensional choice decides whether the fill takes the tint or white.
    const Row rows[] = {
        {"clear well becomes white", 0, 0, tw::Color::clear(), tw::Color::white(), false, tw::Color::clear()},
        {"transparent: fill with the clear colour", 0, 1, tint, tint, true, tw::Color::clear()},
        {"opaque linear: the back colour", 0, 0, tint, tint, false, tint},
        {"opaque two-dimensional: white", 1, 0, tint, tint, false, tw::Color::white()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BarcodePanelValues panel;
        panel.liner_or_2D_font = row.twoD;
        panel.transparent_bkgnd = row.transparent;
        panel.bar_back_clr = row.back;
        // A new barcode for each row keeps the fill switch set by the transparent row from
        // reaching the rows after it.
        SKTBarcode b;
        Take_Barcode_Panel_Settings(b, panel);
        EXPECT_EQ(b.barcode_back_clr_val, row.storedBack);
        EXPECT_EQ(b.drawingFillSetting(), row.fill);
        EXPECT_EQ(b.fillColor(), row.fillColor);
    }
}

// The return value is the text to encode, chosen by the kind of barcode: the data text for a
// linear one, the two-dimensional value otherwise. A linear barcode gets its text in both value
// fields, so "12345" is expected in two_d_font_val although the panel also holds "two-d".
TEST(BarcodePanelValues, ValueAndTexts) {
    BarcodePanelValues panel;
    panel.dataText = QStringLiteral("12345");
    panel.twoDValue = QStringLiteral("two-d");
    panel.HeaderText = QStringLiteral("H");
    panel.FooterText = QStringLiteral("F");
    panel.barcodeTypePopup = 17;
    panel.DPI_ComboBox = 3;
    panel.dpi_Text = QStringLiteral("450");
    panel.USE_QR_LOGO = true; // the path left missing
    SKTBarcode linear;
    EXPECT_EQ(Take_Barcode_Panel_Settings(linear, panel), QStringLiteral("12345"));
    EXPECT_EQ(linear.two_d_font_val, QStringLiteral("12345"));
    EXPECT_EQ(linear.header_val, QStringLiteral("H"));
    EXPECT_EQ(linear.barcode_font_index, 17);
    EXPECT_EQ(linear.dpi_val_index, 3);
    EXPECT_EQ(linear.dpi_custom_val, QStringLiteral("450"));
    EXPECT_TRUE(linear.USE_QR_LOGO);
    // QString compares a null string and an empty one as equal, so only isNull() can show that a
    // missing logo path was stored as a non-null string.
    EXPECT_FALSE(linear.USE_QR_LOGO_PATH.isNull());

    // The same panel is used again with only the kind changed, so the differences below come from
    // that one field. The linear text is still stored beside the two-dimensional one.
    panel.liner_or_2D_font = 1;
    SKTBarcode twoD;
    EXPECT_EQ(Take_Barcode_Panel_Settings(twoD, panel), QStringLiteral("two-d"));
    EXPECT_EQ(twoD.linear_font_val, QStringLiteral("12345"));
    EXPECT_EQ(twoD.two_d_font_val, QStringLiteral("two-d"));
    EXPECT_EQ(twoD.linear_or_2d, 1);
}

TEST(BarcodePanelValues, DataSourceByItemIndex) {
    const QString series = QStringLiteral("Prices");
    // Builds a panel whose three list positions differ (2, 3 and 1), so a swapped index shows. The
    // one boxes argument switches value, header and footer together; no case here mixes them.
    auto panelWith = [&](int source, int boxes) {
        BarcodePanelValues p;
        p.Data_source_type = source;
        p.Batch_Series = 2; // the third entry
        p.Batch_Series_title = series;
        p.hdr_combo_list = 3;
        p.hdr_combo_list_title = QStringLiteral("Names");
        p.ftr_combo_list = 1;
        p.ftr_combo_list_title = QStringLiteral("Notes");
        p.barcode_value_chk = p.barcode_header_chk = p.barcode_footer_chk = boxes;
        return p;
    };
    {
        // The popup positions 2, 3 and 1 become the list indexes 1, 2 and 0. Position 1 is thus
        // the first real entry.
        SCOPED_TRACE("series, boxes on: index minus one");
        SKTBarcode b;
        Take_Barcode_Panel_Settings(b, panelWith(1, 1));
        EXPECT_EQ(b.data_source_type, 1);
        EXPECT_EQ(b.batch_list_name, series);
        EXPECT_EQ(b.batch_list_index, 1);
        EXPECT_EQ(b.batch_hdr_list_name, QStringLiteral("Names"));
        EXPECT_EQ(b.batch_hdr_list_index, 2);
        EXPECT_EQ(b.batch_ftr_list_index, 0);
    }
    {
        SCOPED_TRACE("series, boxes off: empty names");
        SKTBarcode b;
        // The old name is put in first so that the check proves it is cleared; on a new barcode an
        // empty name could just mean that nothing was written.
        b.batch_list_name = QStringLiteral("old");
        Take_Barcode_Panel_Settings(b, panelWith(1, 0));
        EXPECT_EQ(b.data_source_type, 1);
        EXPECT_EQ(b.batch_list_name, QString());
        EXPECT_EQ(b.batch_hdr_list_name, QString());
        EXPECT_EQ(b.batch_ftr_list_name, QString());
    }
    {
        // Spreadsheet columns keep the popup position: 2, 3 and 1 arrive unchanged, unlike the
        // series case above. Sharing one subtraction between both sources would shift each column
        // by one.
        SCOPED_TRACE("spreadsheet, boxes on: indexes not reduced");
        SKTBarcode b;
        Take_Barcode_Panel_Settings(b, panelWith(2, 1));
        EXPECT_EQ(b.data_source_type, 2);
        EXPECT_EQ(b.excel_col_indx, 2);
        EXPECT_EQ(b.batch_hdr_list_index, 3);
        EXPECT_EQ(b.batch_ftr_list_index, 1);
    }
    {
        SCOPED_TRACE("spreadsheet, boxes off: -1");
        SKTBarcode b;
        Take_Barcode_Panel_Settings(b, panelWith(2, 0));
        EXPECT_EQ(b.excel_col_indx, -1);
        EXPECT_EQ(b.batch_hdr_list_index, -1);
        EXPECT_EQ(b.batch_ftr_list_index, -1);
    }
    {
        SCOPED_TRACE("manual clears the binding");
        SKTBarcode b;
        // The barcode is bound to a series beforehand, and the panel's boxes are on, so the test
        // shows that the manual source wins over both the earlier binding and the ticked boxes.
        b.Set_Data_source_type(1);
        b.batch_list_name = series;
        Take_Barcode_Panel_Settings(b, panelWith(0, 1));
        EXPECT_EQ(b.data_source_type, 0);
        EXPECT_EQ(b.batch_list_name, QString());
        EXPECT_EQ(b.batch_list_index, -1);
    }
    {
        SCOPED_TRACE("an unknown index leaves the binding as it was");
        SKTBarcode b;
        // The values are read from the barcode before the call rather than written as constants,
        // so the case holds whatever a new barcode starts with.
        const int type = b.data_source_type;
        const QString name = b.batch_list_name;
        const int column = b.excel_col_indx;
        Take_Barcode_Panel_Settings(b, panelWith(5, 1));
        EXPECT_EQ(b.data_source_type, type);
        EXPECT_EQ(b.batch_list_name, name);
        EXPECT_EQ(b.excel_col_indx, column);
    }
}

// The advanced panel sets only some fields; the rest of the barcode gets fixed values, checked
// here one by one. The loop repeats this for three units to separate the lengths that follow the
// unit from the plain numbers that do not.
TEST(BarcodePanelValues, AdvancedQrConstants) {
    for (const int unit : {0, 1, 2}) {
        SCOPED_TRACE(unit);
        // The factor is taken from the mapping's own function, so this test checks which fields
        // are multiplied by it, not the factor's value.
        const double factor = Barcode_Panel_Unit_Factor(unit);
        AdvancedQrPanelValues panel;
        panel.Measument_Unit_Is_Adv_QR = unit;
        panel.Get_Adv_QR_Final_Str_Value = QStringLiteral("WIFI:S:net;;");
        panel.SEL_QR_DISPLAY_VALUE = QStringLiteral("Network Name : net");
        panel.Selected_Qr_Category = QStringLiteral("Wi-Fi");
        panel.ADV_QR_hdr_mar_Stepper = 2;
        panel.ADV_QR_TB_mar_Stepper = 3;
        panel.Text_font = tw::Font{QStringLiteral("DejaVu Sans"), 9};
        panel.ADV_QR_back_bg_clr = tw::Color::rgb(0.2, 0.3, 0.4);
        panel.DPI_ComboBox = 2;
        SKTBarcode b;
        // The source type and the shown value are set to 1 first, so the zeros expected below must
        // have been written by the call.
        b.Set_Data_source_type(1);
        b.show_hide_val = 1;
        EXPECT_EQ(Take_Advanced_Qr_Panel_Settings(b, panel), QStringLiteral("WIFI:S:net;;"));
        EXPECT_EQ(b.AQR_Category, QStringLiteral("Wi-Fi"));
        EXPECT_EQ(b.AQR_Final_Value, QStringLiteral("WIFI:S:net;;"));
        EXPECT_EQ(b.AQR_Display_value, QStringLiteral("Network Name : net"));
        EXPECT_EQ(b.two_d_font_val, QStringLiteral("WIFI:S:net;;"));
        EXPECT_EQ(b.linear_or_2d, 1);
        EXPECT_EQ(b.barcode_font_index, 16);
        EXPECT_EQ(b.linear_font_val, QStringLiteral("123456789012"));
        EXPECT_EQ(b.show_hide_val, 0);
        EXPECT_EQ(b.show_val_on_top, 0);
        EXPECT_EQ(b.data_source_type, 0);
        EXPECT_FLOAT_EQ(b.linear_height_val, float(factor));
        EXPECT_FLOAT_EQ(b.linear_width_val, 20.0f);
        EXPECT_EQ(b.pdf_hgt_val, 20);
        EXPECT_EQ(b.pdf_wdt_val, 100);
        EXPECT_EQ(b.pdf_ec_val, 2);
        EXPECT_EQ(b.dm_module_val, 2);
        EXPECT_EQ(b.dm_format_index, 0);
        EXPECT_EQ(b.dm_encoding_index, 0);
        // Even a fixed margin is scaled: 0.1 of the unit, beside the header margin of 2 units and
        // the top and bottom margin of 3. The bar width of 20 above is not.
        EXPECT_FLOAT_EQ(b.val_margin_val, float(0.1 * factor));
        EXPECT_FLOAT_EQ(b.hdr_margin_val, float(2 * factor));
        EXPECT_FLOAT_EQ(b.TB_marging_val, float(3 * factor));
        EXPECT_EQ(b.value_font_val, panel.Text_font);
        EXPECT_EQ(b.barcode_val_clr_val, tw::Color::black());
        EXPECT_EQ(b.barcode_back_clr_val, panel.ADV_QR_back_bg_clr);
        EXPECT_FALSE(b.drawingFillSetting());
        // An opaque advanced code fills with the panel's back colour, where the ordinary panel
        // gives an opaque two-dimensional barcode white.
        EXPECT_EQ(b.fillColor(), panel.ADV_QR_back_bg_clr);
        EXPECT_EQ(b.dpi_val_index, 2);
    }
    AdvancedQrPanelValues transparent;
    transparent.ADV_QR_transp_bg_chk = 1;
    SKTBarcode b;
    Take_Advanced_Qr_Panel_Settings(b, transparent);
    EXPECT_TRUE(b.drawingFillSetting());
    EXPECT_EQ(b.fillColor(), tw::Color::clear());
}

} // namespace
