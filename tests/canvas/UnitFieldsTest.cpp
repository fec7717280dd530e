/*
 * Checks how length fields are converted and captioned when the unit changes, for the label size,
 * the linear barcode settings and the QR settings. Unit 0 is inches, 1 is centimetres and 2 is
 * millimetres; the mode global decides which of the three groups may change, with 1 for the label
 * size, 0 for the barcode and 2 for QR. A conversion goes from the unit last used to the one asked
 * for, works on the unrounded value and then replaces the captions. The units live in globals, so
 * the fixture sets them before each of its tests and resets them afterwards.
 */
#include "canvas/UnitCaptions.h"
#include "canvas/UnitFields.h"
#include "model/Globals.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Sets the mode and the units for one test and puts back the program's starting values.
class UnitFields : public ::testing::Test {
  protected:
    // Tests start in mode 1 with the label size in millimetres and both barcode groups in
    // centimetres.
    void SetUp() override { setUnits(1, 2, 1, 1); }
    void TearDown() override { setUnits(0, 2, 1, 1); }
    static void setUnits(int mode, int design, int barcode, int qr) {
        Barcode_Setting_Or_Designing_Mode = mode;
        // The current and the last unit are set as a pair. Were they to differ, the first
        // conversion would start from a unit the fields are not in.
        Measument_Unit_Is = last_unit_val = design;
        Measument_Unit_Is_Barcode = last_unit_val_Barcode = barcode;
        Measument_Unit_Is_Adv_QR = last_unit_val_Adv_QR = qr;
    }
    static QStringList shown(const UnitFieldGroup& group) {
        QStringList texts;
        for (const LengthField& f : group.fields)
            texts.append(f.shownText());
        return texts;
    }
};

TEST_F(UnitFields, LabelSizeIsReexpressedFromTheUnroundedValue) {
    UnitFieldGroup size = makeLabelSizeFields();
    Set_Card_Size_In_Control(size, 100, 50);
    EXPECT_EQ(shown(size), (QStringList{"100.00", "50.00"}));
    EXPECT_EQ(last_unit_val, 2);

    // 100 / 25.4 is 3.937 and 50 / 25.4 is 1.9685, shown as 3.94 and 1.97. The fields go on
    // holding the longer numbers.
    ASSERT_TRUE(On_OK_of_Unit_Panel(size, 0));
    EXPECT_EQ(shown(size), (QStringList{"3.94", "1.97"}));
    EXPECT_EQ(last_unit_val, 0);
    // The width is what tells the two ways apart: 3.94 * 2.54 would show 10.01, while 1.97 * 2.54
    // still rounds to 5.00.
    ASSERT_TRUE(On_OK_of_Unit_Panel(size, 1));
    // Not 10.01: the conversion starts from 3.937..., not from the text "3.94".
    EXPECT_EQ(shown(size), (QStringList{"10.00", "5.00"}));
    EXPECT_EQ(captionFor(size.captions, QStringLiteral("card_size_box")), QStringLiteral("Label Size (cm)"));

    // The unit in use again: nothing moves.
    const double width = size.fields[0].value;
    ASSERT_TRUE(On_OK_of_Unit_Panel(size, 1));
    EXPECT_EQ(size.fields[0].value, width);

    // A typed value replaces the unrounded one.
    size.field(QStringLiteral("width_Text"))->value = 2.5;
    // The typed 2.5 cm becomes 25.00 mm, while the height, untouched since 5 cm, comes back as
    // 50.00.
    ASSERT_TRUE(On_OK_of_Unit_Panel(size, 2));
    EXPECT_EQ(shown(size), (QStringList{"25.00", "50.00"}));
}

TEST_F(UnitFields, CardSizeShownInTheDesignerUnit) {
    Measument_Unit_Is = 0;
    last_unit_val = 1; // whatever the fields held before
    UnitFieldGroup size = makeLabelSizeFields();
    // The arguments are millimetres whatever unit is in use. The result is 100 / 25.4 = 3.94
    // inches; had the old last_unit_val of 1 been used as the source, 100 cm would have given
    // 39.37.
    Set_Card_Size_In_Control(size, 100, 50);
    EXPECT_EQ(shown(size), (QStringList{"3.94", "1.97"}));
    EXPECT_EQ(size.fields[0].stepperName, QStringLiteral("width_Stepper"));
    EXPECT_EQ(last_unit_val, 0);
}

TEST_F(UnitFields, EachModeConvertsOnlyItsOwnFieldsInOrder) {
    UnitFieldGroup barcode = makeBarcodeSettingFields();
    // Fields are reached by index below, so their order is part of what is checked, along with the
    // names.
    const QStringList order{"val_mar_Text", "hdr_mar_Text", "ftr_mar_Text", "LR_mar_Text", "TB_mar_Text", "HeightText"};
    ASSERT_EQ(barcode.fields.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(barcode.fields[i].textName, order[i]);
        barcode.fields[i].value = i + 1; // centimetres
    }
    EXPECT_EQ(barcode.fields[5].stepperName, QStringLiteral("HeightStepper"));
    UnitFieldGroup qr = makeAdvQrFields();
    const QStringList qrOrder{"ADV_QR_hdr_mar_Text", "ADV_QR_ftr_mar_Text", "ADV_QR_LR_mar_Text", "ADV_QR_TB_mar_Text"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(qr.fields[i].textName, qrOrder[i]);
        qr.fields[i].value = 1;
    }
    UnitFieldGroup size = makeLabelSizeFields();
    Set_Card_Size_In_Control(size, 100, 50);

    // Mode 1: only the designer's change acts.
    EXPECT_FALSE(OK_Unit_Change_For_Barcode(barcode, 2, false));
    // A refused change returns false and leaves both the values and the unit global alone, so a
    // later change still converts from the right unit.
    EXPECT_FALSE(OK_Unit_Change_For_ADV_QR(qr, 2));
    EXPECT_EQ(Measument_Unit_Is_Barcode, 1);
    EXPECT_EQ(barcode.fields[0].value, 1);

    // With mode 0 the label size is now the group that is refused, and the barcode fields go from
    // centimetres to millimetres: 1 to 6 become 10 to 60. Different starting values would reveal a
    // field that was skipped or converted twice.
    Barcode_Setting_Or_Designing_Mode = 0;
    EXPECT_FALSE(On_OK_of_Unit_Panel(size, 0));
    EXPECT_EQ(Measument_Unit_Is, 2);
    ASSERT_TRUE(OK_Unit_Change_For_Barcode(barcode, 2, false));
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(barcode.fields[i].value, (i + 1) * 10.0);
    EXPECT_EQ(last_unit_val_Barcode, 2);
    EXPECT_EQ(qr.fields[0].value, 1);

    Barcode_Setting_Or_Designing_Mode = 2;
    ASSERT_TRUE(OK_Unit_Change_For_ADV_QR(qr, 0));
    // One centimetre is 0.39370078 inches. The factor is a float, hence a tolerance in place of an
    // exact comparison.
    EXPECT_NEAR(qr.fields[3].value, 0.39370078, 1e-7);
    EXPECT_EQ(last_unit_val_Adv_QR, 0);
    // The earlier results must survive the QR change: the barcode value is still 10 and the label
    // width still 100.00.
    EXPECT_EQ(barcode.fields[0].value, 10);
    EXPECT_EQ(size.fields[0].shownText(), QStringLiteral("100.00"));
}

TEST(UnitCaptions, DesignerCaptionsPerUnit) {
    struct Case {
        int unit;
        const char* box;
        const char* unitText;
    };
    // Unit 7 is outside the known range and gets the millimetre captions. The two position labels
    // stay in points for every unit tried.
    const Case cases[] = {{0, "Label Size (in)", "(in)"}, {1, "Label Size (cm)", "(cm)"},
                          {2, "Label Size (mm)", "(mm)"}, {7, "Label Size (mm)", "(mm)"}};
    for (const Case& c : cases) {
        const UnitCaptions captions = _setLabels(c.unit);
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(captionFor(captions, QStringLiteral("ctrl_x_pos_unit_lbl")), QStringLiteral("(pt)"));
        EXPECT_EQ(captionFor(captions, QStringLiteral("ctrl_y_pos_unit_lbl")), QStringLiteral("(pt)"));
        EXPECT_EQ(captionFor(captions, QStringLiteral("card_size_box")), QLatin1String(c.box));
        for (const char* name : {"unit_width_label", "unit_height_label", "ctrl_width_unit_lbl", "ctrl_height_unit_lbl"})
            EXPECT_EQ(captionFor(captions, QLatin1String(name)), QLatin1String(c.unitText)) << name;
    }
}

TEST(UnitCaptions, BarcodeSettingCaptionsPerUnit) {
    struct Row {
        const char* control;
        const char* in;
        const char* cm;
        const char* mm;
    };
    const Row rows[] = {
        {"barHeightLabel", "Bar Height (in):", "Bar Height (cm):", "Bar Height (mm):"},
        {"barWidthLabel", "Bar Width (Mils):", "Bar Width (Mils):", "Bar Width (Mils):"},
        {"margin_box", "Margins (in)", "Margins (cm)", "Margins (mm)"},
        {"Hdr_Mar_Label", "Margin (in):", "Margin (cm):", "Margin (mm):"},
        {"Ftr_Mar_Label", "Margin (in):", "Margin (cm):", "Margin (mm):"},
        {"Val_Mar_Label", "Value Margin (in):", "Value Margin (cm):", "Value Margin (mm):"},
        {"TB_Mar_Label", "Top and Bottom (in):", "Top and Bottom (cm):", "Top and Bottom (mm):"},
        {"LR_Mar_Label", "Left and Right (in):", "Left and Right (cm):", "Left and Right (mm):"},
    };
    for (int unit : {0, 1, 2, 5}) {
        const UnitCaptions linear = _setLabels_Barcode(unit, false);
        // Comparing the sizes catches a caption added to the linear set without a row here; the
        // lookups alone would not notice it.
        EXPECT_EQ(linear.size(), std::size(rows));
        for (const Row& r : rows) {
            // Unit 5 takes the last branch, so an unknown unit is expected to read as millimetres.
            // The bar width row has the same text in all three columns because it stays in mils.
            const char* expected = unit == 0 ? r.in : unit == 1 ? r.cm : r.mm;
            EXPECT_EQ(captionFor(linear, QLatin1String(r.control)), QLatin1String(expected)) << unit << r.control;
        }
        // Two-dimensional: no unit in the size captions, the margins left as they are.
        const UnitCaptions twoD = _setLabels_Barcode(unit, true);
        EXPECT_EQ(captionFor(twoD, QStringLiteral("barHeightLabel")), QStringLiteral("Bar Height :"));
        EXPECT_EQ(captionFor(twoD, QStringLiteral("barWidthLabel")), QStringLiteral("Bar Width :"));
        // A null string means that the set has no entry for the control, which is different from
        // an entry with empty text.
        EXPECT_TRUE(captionFor(twoD, QStringLiteral("margin_box")).isNull());
    }
}

TEST_F(UnitFields, TwoDimensionalBarcodeKeepsTheMarginCaptions) {
    Barcode_Setting_Or_Designing_Mode = 0;
    UnitFieldGroup barcode = makeBarcodeSettingFields();
    // The first change puts centimetre captions in the group. The second is two-dimensional and
    // has no margin entry, so "Margins (cm)" must remain although the unit is now inches, while
    // the bar height caption is replaced.
    ASSERT_TRUE(OK_Unit_Change_For_Barcode(barcode, 1, false));
    ASSERT_TRUE(OK_Unit_Change_For_Barcode(barcode, 0, true));
    EXPECT_EQ(captionFor(barcode.captions, QStringLiteral("margin_box")), QStringLiteral("Margins (cm)"));
    EXPECT_EQ(captionFor(barcode.captions, QStringLiteral("barHeightLabel")), QStringLiteral("Bar Height :"));
}

TEST(UnitCaptions, AdvancedQrCaptionsPerUnit) {
    struct Row {
        const char* control;
        const char* in;
        const char* cm;
        const char* mm;
    };
    const Row rows[] = {
        {"ADV_QR_TB_Mar_Label", "Top and Bottom Margin (in):", "Top and Bottom Margin (cm):",
         "Top and Bottom Margin (mm):"},
        {"ADV_QR_LR_Mar_label", "Left and Right Margin (in):", "Left and Right Margin (cm):",
         "Left and Right Margin (mm):"},
        {"ADV_QR_Hdr_mar_label", "Margin (in):", "Margin (cm):", "Margin (mm):"},
        {"ADV_QR_Ftr_mar_label", "Margin (in):", "Margin (cm):", "Margin (mm):"},
    };
    // The unit -1 checks the lower side of the range; like other unknown units it is expected to
    // give millimetres.
    for (int unit : {0, 1, 2, -1}) {
        const UnitCaptions captions = Adv_QR_Unit_Captions(unit);
        for (const Row& r : rows) {
            const char* expected = unit == 0 ? r.in : unit == 1 ? r.cm : r.mm;
            EXPECT_EQ(captionFor(captions, QLatin1String(r.control)), QLatin1String(expected)) << unit << r.control;
        }
    }
}

} // namespace
