// The unit window through the real main window: the matrix row of the mode's unit, OK applying
// only in that mode, Cancel changing nothing, and re-expression from unrounded values.
#include "MainWindowFixture.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/Units.h"
#include "mainwindow/SettingControls.h"
#include "platform/ControlStandIns.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The length fields of all three modes together. texts() reads exactly these, so a length field
// missing here would go unchecked when another mode's unit changes.
const char* const kAllLengthFields[] = {"width_Text",          "height_Text",         "val_mar_Text",
                                        "hdr_mar_Text",        "ftr_mar_Text",        "LR_mar_Text",
                                        "TB_mar_Text",         "HeightText",          "ADV_QR_hdr_mar_Text",
                                        "ADV_QR_ftr_mar_Text", "ADV_QR_LR_mar_Text", "ADV_QR_TB_mar_Text"};

class UnitWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the window is built, because the value lives outside the fixture and could
        // carry over from an earlier test.
        ONLY_QR_MODE = 0;
        w = buildWindow(Edition::Full);
        c = w->controller;
    }
    void TearDown() override { w.reset(); }

    QLineEdit* field(const char* name) {
        QLineEdit* f = w->find<QLineEdit>(name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    void type(const char* name, const QString& text) {
        QLineEdit* f = field(name);
        // QLineEdit's setText sends neither textEdited nor editingFinished, so both are emitted by
        // hand, in the order real typing gives them.
        f->setText(text);
        emit f->textEdited(text);
        emit f->editingFinished();
    }
    // Runs the "Units" command in `mode`, choosing `unit` and pressing OK (or Cancel).
    int chooseUnit(int mode, int unit, bool ok = true) {
        Barcode_Setting_Or_Designing_Mode = mode;
        // Stays -1 if the dialog never runs, which matches no unit, so a caller comparing the row
        // with 0, 1 or 2 fails.
        int shownRow = -1;
        // The script holds this call's locals by reference, so it is good only for the trigger
        // below; each call puts in a new one.
        runner->script = [&](QDialog& dialog) {
            auto* matrix = dialog.findChild<tw::RadioMatrix*>(QStringLiteral("unit_matrix"));
            // The row is read before another is selected, so it is the one the dialog opened with.
            shownRow = matrix->selectedRow();
            matrix->selectRow(unit);
            dialog.findChild<QPushButton*>(QLatin1String(ok ? "OK_btn" : "Cancel_btn"))->click();
            return dialog.result();
        };
        c->settings().Units_menu_item->trigger();
        return shownRow;
    }
    QMap<QString, QString> texts() {
        QMap<QString, QString> all;
        for (const char* name : kAllLengthFields)
            all.insert(QLatin1String(name), field(name)->text());
        return all;
    }

    ScopedScriptedModalRunner runner;
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
};

// One round of the test below: mode 0 is the barcode settings, 1 the label size, 2 the ADV_QR
// fields, each with a unit of its own.
struct ModeGroup {
    int mode;
    QStringList fields;
    const char* captionControl;
    QStringList captions; // by unit 0, 1, 2
};

TEST_F(UnitWindowTest, OkChangesOnlyThatModesFieldsCancelAndSameUnitChangeNothing) {
    const ModeGroup groups[] = {
        {0,
         {"val_mar_Text", "hdr_mar_Text", "ftr_mar_Text", "LR_mar_Text", "TB_mar_Text", "HeightText"},
         "margin_box",
         {"Margins (in)", "Margins (cm)", "Margins (mm)"}},
        {1, {"width_Text", "height_Text"}, "card_size_box", {"Label Size (in)", "Label Size (cm)", "Label Size (mm)"}},
        {2,
         {"ADV_QR_hdr_mar_Text", "ADV_QR_ftr_mar_Text", "ADV_QR_LR_mar_Text", "ADV_QR_TB_mar_Text"},
         "ADV_QR_Hdr_mar_label",
         {"Margin (in):", "Margin (cm):", "Margin (mm):"}},
    };
    // Returns a reference to the mode's own variable, so each call reads the unit as it is at that
    // moment.
    auto unitOf = [](int mode) -> int& {
        return mode == 0 ? Measument_Unit_Is_Barcode : mode == 1 ? Measument_Unit_Is : Measument_Unit_Is_Adv_QR;
    };
    auto lastOf = [](int mode) -> int& {
        return mode == 0 ? last_unit_val_Barcode : mode == 1 ? last_unit_val : last_unit_val_Adv_QR;
    };
    // The caption is a group box's title in modes 0 and 1 and a plain label's text in mode 2, so
    // the box is tried first.
    auto caption = [this](const char* name) {
        if (auto* box = w->find<QGroupBox>(name))
            return box->title();
        return w->find<QLabel>(name)->text();
    };
    for (const ModeGroup& g : groups) {
        // The window is kept between rounds, so each starts from the unit the last one left: unit
        // 1 is reached from 0, and unit 2 from 1.
        for (int unit : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << g.mode << " unit " << unit);
            // Cancel changes nothing.
            const QMap<QString, QString> before = texts();
            const int was = unitOf(g.mode);
            const QString captionBefore = caption(g.captionControl);
            EXPECT_EQ(chooseUnit(g.mode, unit, false), was); // the matrix shows the mode's unit
            EXPECT_EQ(texts(), before);
            EXPECT_EQ(unitOf(g.mode), was);
            EXPECT_EQ(caption(g.captionControl), captionBefore);

            // OK: the mode's fields by the factor, the others as they were.
            const int otherUnits[] = {Measument_Unit_Is_Barcode, Measument_Unit_Is, Measument_Unit_Is_Adv_QR};
            // The units of all modes were copied just above, before OK, in mode order, since the
            // check at the end of the round indexes them by mode.
            chooseUnit(g.mode, unit);
            const double k = Get_Unit_Convertor(was, unit);
            const QMap<QString, QString> after = texts();
            for (auto it = before.begin(); it != before.end(); ++it) {
                // A converted text is rounded to two decimals, so it is compared as a number
                // within 0.011. The other modes' fields must keep their very text.
                if (g.fields.contains(it.key()))
                    EXPECT_NEAR(after[it.key()].toDouble(), it.value().toDouble() * k, 0.011) << it.key().toStdString();
                else
                    EXPECT_EQ(after[it.key()], it.value()) << it.key().toStdString();
            }
            // The numeric check would let "1" become "1.00"; choosing the unit already in use must
            // not even reformat the text.
            if (unit == was)
                EXPECT_EQ(after, before);
            EXPECT_EQ(unitOf(g.mode), unit);
            EXPECT_EQ(lastOf(g.mode), unit);
            EXPECT_EQ(caption(g.captionControl), g.captions.at(unit));
            for (int m : {0, 1, 2})
                if (m != g.mode)
                    EXPECT_EQ(unitOf(m), otherUnits[m]);
        }
    }
}

// 100 mm is 3.937 in, shown as 3.94. Converting that shown text would give 3.94 x 2.54 = 10.01 cm,
// not 10.00, so the width tells the two ways apart. The height does not: 1.97 x 2.54 still rounds
// to 5.00.
TEST_F(UnitWindowTest, ReExpressionStartsFromTheUnroundedValue) {
    type("width_Text", QStringLiteral("100"));
    type("height_Text", QStringLiteral("50"));
    const struct {
        int unit;
        const char* width;
        const char* height;
    } steps[] = {{0, "3.94", "1.97"}, {1, "10.00", "5.00"}, {2, "100.00", "50.00"}};
    for (const auto& s : steps) {
        chooseUnit(1, s.unit);
        EXPECT_EQ(field("width_Text")->text(), QLatin1String(s.width)) << s.unit;
        EXPECT_EQ(field("height_Text")->text(), QLatin1String(s.height)) << s.unit;
        // The position labels stay in points whatever unit the label size takes.
        EXPECT_EQ(w->find<QLabel>("ctrl_x_pos_unit_lbl")->text(), QStringLiteral("(pt)"));
        EXPECT_EQ(w->find<QLabel>("ctrl_y_pos_unit_lbl")->text(), QStringLiteral("(pt)"));
    }
    // A barcode margin of 1 cm through inches comes back as 1.
    type("LR_mar_Text", QStringLiteral("1"));
    chooseUnit(0, 0);
    EXPECT_EQ(field("LR_mar_Text")->text(), QStringLiteral("0.39"));
    // From the shown 0.39 this would be 0.39 x 2.54 = 0.99, so 1.00 needs the unrounded 0.3937.
    chooseUnit(0, 1);
    EXPECT_EQ(field("LR_mar_Text")->text(), QStringLiteral("1.00"));
    // A typed width is what the next conversion starts from.
    chooseUnit(1, 0);
    type("width_Text", QStringLiteral("2"));
    // 2 in x 25.4 = 50.80 mm. Had the value kept from the 100 mm typed earlier still counted, the
    // field would show 100.00.
    chooseUnit(1, 2);
    EXPECT_EQ(field("width_Text")->text(), QStringLiteral("50.80"));
}

TEST_F(UnitWindowTest, TwoDimensionalSymbologyNamesItsHeightWithoutAUnit) {
    Barcode_Setting_Or_Designing_Mode = 0;
    c->barcode.barcodeTypePopup->setCurrentText(QStringLiteral("QR Code"));
    // Setting the combo box's text in code does not send its activated signal, so the handler is
    // called directly.
    c->barcodeSetting().goButtonActionPerformed();
    // Stops here if the QR Code did not take effect, as the caption checks below would then be
    // about another kind of barcode.
    ASSERT_EQ(c->liner_or_2D_font, 1);
    for (int unit : {0, 1, 2}) {
        chooseUnit(0, unit);
        EXPECT_EQ(w->find<QLabel>("barHeightLabel")->text(), QStringLiteral("Bar Height :")) << unit;
    }
}

} // namespace
