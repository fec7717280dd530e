// The barcode window's edit handlers on the window alone: what each redraws (encodings counted
// through the engine), the pairs, the value line, the symbology change, the lists and the
// two-dimensional options, and the help texts.
#include "support/BarcodeWindowOnlyHost.h"
#include "support/PostalBars.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/window/BarcodeWindow.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "barcodepanel/BarcodePanelHandlers.h"
#include "model/DesignQrGlobals.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"
#include "model/SKTGraphicKinds.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct QuietHost : BarcodeWindowOnlyHost {
    QStringList help;
    // Keeps the help as "title|text" instead of showing it, so one string comparison covers both
    // parts.
    void Open_Help_Box(const QString& title, const QString& text) override { help << title + QLatin1Char('|') + text; }
};

// Gives each test a new window on a host of its own, with alerts scripted. The helpers set a
// control and then raise the signal or call the handler that a user's action would, since setting
// a value from code does not raise all of those signals.
struct Handlers : ::testing::Test {
    QuietHost host;
    ScopedScriptedAlerts alerts;
    std::unique_ptr<BarcodeWindow> w;

    void SetUp() override {
        // These two are globals that outlive a window, so they are reset before the new one is
        // built and cannot carry a value over from an earlier test.
        Not_Draw_Only_Prop_Change = false;
        ONLY_QR_MODE = 0;
        w = std::make_unique<BarcodeWindow>(host);
        w->applicationDidFinishLaunching(); // as the program's launch does
    }
    // A missing control is reported by its name, but the null pointer is still returned because a
    // function with a result cannot use the ASSERT macros.
    template <typename T = QWidget> T* find(const char* name) {
        T* control = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // The user picks a symbology title.
    void choose(const char* title) {
        auto* popup = find<QComboBox>("barcodeTypePopup");
        const int index = popup->findText(QLatin1String(title));
        ASSERT_GE(index, 0) << title;
        popup->setCurrentIndex(index);
        // Qt sends activated for a user's choice and not for setCurrentIndex, so it is emitted by
        // hand. This also makes choosing the title already shown count as a choice.
        emit popup->activated(index);
    }
    void typeIn(QLineEdit* field, const QString& text) {
        // setText sends textChanged but not textEdited, which Qt keeps for typing, so the second
        // signal is emitted here.
        field->setText(text);
        emit field->textEdited(text);
    }
    // Fills the field and then calls the text handler directly with the view as its sender, which
    // makes one call stand for one keystroke.
    void type2D(const QString& text) {
        auto* view = find<QPlainTextEdit>("dataText_2D");
        w->Set_Two_D_Value_in_Field(text);
        w->controlTextDidChange(view);
    }
    QImage preview() { return find<tw::ImageView>("barcodeImage")->image(); }
};

// Measures each edit in two ways: how far the engine's encoding counter moves, and whether the
// preview's pixels differ afterwards. An edit that only recomposes the picture must leave the
// counter alone.
TEST_F(Handlers, EachEditTakesItsRoad) {
    struct Case {
        const char* what;
        const char* symbology;
        std::function<void(Handlers&)> edit;
        // The exact growth of the counter, so an edit that encodes twice fails as surely as one
        // that does not encode.
        int encodings;
        int pictureChanges; // 1 changes, 0 stays
    };
    // The two numbers do not follow from each other: a header typed with a QR Code changes the
    // picture without encoding, while PDF417 rows encode once and leave the picture the same.
    const Case cases[] = {
        {"value margin with QR Code only updates its pair", "QR Code",
         [](Handlers& t) { t.find<QDoubleSpinBox>("val_mar_Stepper")->stepBy(5); }, 0, 0},
        {"header typed with QR Code recomposes", "QR Code",
         [](Handlers& t) { t.typeIn(t.find<QLineEdit>("HeaderText"), QStringLiteral("NEW HEADER")); }, 0, 1},
        {"top and bottom margin with QR Code recomposes", "QR Code",
         [](Handlers& t) { t.find<QDoubleSpinBox>("TB_mar_Stepper")->stepBy(10); }, 0, 1},
        {"PDF417 rows redraw an unchanged symbol", "PDF417",
         [](Handlers& t) { t.find<tw::Stepper>("pdf_row_Stepper")->stepBy(3); }, 1, 0},
        {"bar height of a linear barcode resizes it", "Code 128",
         [](Handlers& t) { t.find<QDoubleSpinBox>("HeightStepper")->stepBy(20); }, 0, 1},
        {"bar width of a linear barcode", "Code 128",
         [](Handlers& t) { t.find<QDoubleSpinBox>("widthStepper")->stepBy(5); }, 0, 1},
        {"a linear value typed encodes", "Code 128",
         [](Handlers& t) { t.typeIn(t.find<QLineEdit>("dataText"), QStringLiteral("XYZ")); }, 1, 1},
        {"hide header of a linear barcode", "Code 128",
         [](Handlers& t) { t.find<QCheckBox>("hideHeaderCheckbox")->click(); }, 0, 1},
    };
    // The PDF417 of a new barcode: the window alone starts at 1 x 1 pt, too small to be drawn.
    find<tw::Stepper>("Pdf_widthStepper_2D")->setValue(100);
    find<tw::Stepper>("pdf_HeightStepper_2D")->setValue(20);
    // The cases share one window and their edits add up, so the counter and the picture are taken
    // afresh for each case and no case relies on absolute values.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        choose(k.symbology);
        type2D(QStringLiteral("road test"));
        w->goButtonActionPerformed();
        // Read after the Go action, so the encodings spent on choosing, typing and drawing the
        // starting picture are not counted against the edit.
        const int before = Symbol_Encoding_Count();
        const QImage picture = preview();
        // Without a starting picture the comparison below would say nothing about the edit.
        ASSERT_FALSE(picture.isNull());
        k.edit(*this);
        EXPECT_EQ(Symbol_Encoding_Count() - before, k.encodings);
        EXPECT_EQ(preview() != picture, k.pictureChanges == 1);
    }
}

// A keystroke in the two-dimensional value encodes without the resolution pass; the flag goes
// when that render ends, drawn or not.
TEST_F(Handlers, TheTypingFlagEndsWithItsKeystroke) {
    choose("QR Code");
    const int before = Symbol_Encoding_Count();
    type2D(QStringLiteral("typed"));
    EXPECT_EQ(Symbol_Encoding_Count() - before, 1);
    EXPECT_EQ(Type_draw_2d_flag.load(), 0);
    // An empty value draws nothing, which covers the other way a render can end: the flag is
    // cleared again, the preview is blank and the notice is visible.
    type2D(QString());
    EXPECT_EQ(Type_draw_2d_flag.load(), 0);
    EXPECT_TRUE(preview().isNull());
    EXPECT_FALSE(find<QLabel>("barcode_error_label")->isHidden());
}

// A field and its stepper show the same number, and whichever was changed writes the other. Both
// directions are tried, first with whole numbers and then with decimals.
TEST_F(Handlers, PairsFollowTheirSender) {
    choose("QR Code");
    auto* field = find<QLineEdit>("HeightText_2D");
    auto* stepper = find<tw::Stepper>("HeightStepper_2D");
    stepper->setValue(70);
    EXPECT_EQ(field->text(), QStringLiteral("70"));
    field->setText(QStringLiteral("88"));
    // Setting the text from code does not finish an edit, so the signal that Enter or leaving the
    // field would send is emitted here.
    emit field->editingFinished();
    EXPECT_EQ(stepper->value(), 88);
    // Linear margins: decimals both ways.
    auto* lr = find<QDoubleSpinBox>("LR_mar_Stepper");
    lr->setValue(1.25);
    EXPECT_EQ(find<QLineEdit>("LR_mar_Text")->text(), QStringLiteral("1.25"));
    find<QLineEdit>("LR_mar_Text")->setText(QStringLiteral("2.5"));
    emit find<QLineEdit>("LR_mar_Text")->editingFinished();
    EXPECT_DOUBLE_EQ(lr->value(), 2.5);
}

TEST_F(Handlers, TheValueLineSwitches) {
    choose("Code 128");
    auto* hide = find<QCheckBox>("captionCheckbox");
    auto* top = find<QCheckBox>("showinTopCheckbox");
    // The hide box is not ticked at this point, yet disabling it alone makes Get_Print_State()
    // false. The question must also leave the "show in top" box enabled.
    hide->setEnabled(false);
    top->setEnabled(true);
    EXPECT_FALSE(w->Get_Print_State());
    EXPECT_TRUE(top->isEnabled());
    hide->setEnabled(true);
    // Ticking the box hides the value line, so its position no longer matters and the "show in
    // top" box is disabled. The second click has to undo both effects.
    hide->click();
    EXPECT_TRUE(hide->isChecked());
    EXPECT_FALSE(top->isEnabled());
    EXPECT_FALSE(w->Get_Print_State());
    hide->click();
    EXPECT_TRUE(top->isEnabled());
    EXPECT_TRUE(w->Get_Print_State());
}

TEST_F(Handlers, HideValueKeepsThePostalValueLineClearOfTheBars) {
    // Royal Mail and Japan Post print their value line whatever the box says: ticking it leaves
    // the digits as far below the bars as before.
    const QColor bar(0, 0, 255);
    for (const char* title : {"Japan Post Barcode", "Royal Mail Barcode (RM4SCC / CBC)"}) {
        SCOPED_TRACE(title);
        choose(title);
        // barsOf is told this colour below, so the bars are given one that is set explicitly
        // instead of relying on the window's default.
        find<tw::ColorWell>("barcode_clr")->chooseColor(bar);
        find<tw::ColorWell>("bar_back_clr")->chooseColor(Qt::white);
        typeIn(find<QLineEdit>("dataText"), QStringLiteral("123456789012"));
        find<QDoubleSpinBox>("val_mar_Stepper")->setValue(3); // wide enough to measure in the preview
        auto* hide = find<QCheckBox>("captionCheckbox");
        ASSERT_FALSE(hide->isChecked());
        const QImage clear = preview();
        const std::vector<postalbars::Bar> clearBars = postalbars::barsOf(clear, bar);
        ASSERT_FALSE(clearBars.empty());
        const std::optional<int> margin = postalbars::clearanceOf(clear, clearBars).below;
        // value_or(0) makes a missing clearance fail like a clearance of zero, and stopping here
        // keeps the later use of *margin valid.
        ASSERT_GT(margin.value_or(0), 0);

        hide->click();
        const QImage ticked = preview();
        const std::vector<postalbars::Bar> tickedBars = postalbars::barsOf(ticked, bar);
        // The letters read from the bars must agree first; otherwise the two clearances would be
        // measured on different symbols.
        EXPECT_EQ(postalbars::lettersOf(tickedBars), postalbars::lettersOf(clearBars));
        // The -1000 puts a missing clearance far outside the tolerance of one pixel, so it fails
        // the comparison.
        EXPECT_NEAR(postalbars::clearanceOf(ticked, tickedBars).below.value_or(-1000), *margin, 1);
        // Unticks the box again, because the next title runs in the same window and starts by
        // asserting that it is clear.
        hide->click();
    }
}

// Walks one window through several symbologies and checks what survives a change, which controls
// come and go, and when the user gets a message. The steps build on each other, so their order
// matters.
TEST_F(Handlers, TheSymbologyChange) {
    choose("Code 128");
    find<QCheckBox>("hideHeaderCheckbox")->setChecked(true);
    find<QDoubleSpinBox>("HeightStepper")->setValue(11);
    // With the value empty, the change to EAN-13 has nothing to draw: it must give one message and
    // a blank preview, yet keep the hidden header and the height of 11.
    find<QLineEdit>("dataText")->clear();
    choose("EAN-13");
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("Please enter barcode value")});
    EXPECT_TRUE(preview().isNull());
    EXPECT_TRUE(find<QCheckBox>("hideHeaderCheckbox")->isChecked());
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("HeightStepper")->value(), 11.0);

    find<QLineEdit>("dataText")->setText(QStringLiteral("590123412345"));
    choose("UPCA");
    EXPECT_FALSE(find<QCheckBox>("kerning_value_Checkbox")->isEnabled());
    // The two-dimensional value has a field of its own and is filled before the change, so PDF417
    // and DataMatrix find something to encode.
    w->Set_Two_D_Value_in_Field(QStringLiteral("PDF data"));
    choose("PDF417");
    // PDF417 hides the bar colour and its label and shows its own settings box. DataMatrix must
    // bring the colour back, which shows that hiding is undone by the next change.
    EXPECT_TRUE(find<QWidget>("barcode_clr")->isHidden());
    EXPECT_TRUE(find<QWidget>("bar_clr_label")->isHidden());
    EXPECT_FALSE(find<QWidget>("pdf_2d_sett_box")->isHidden());
    choose("DataMatrix");
    EXPECT_FALSE(find<QWidget>("barcode_clr")->isHidden());
    EXPECT_FALSE(find<QWidget>("dm_2d_sett_box")->isHidden());
    EXPECT_FALSE(preview().isNull());
    // Still the one message from the empty EAN-13 value, so none of the later changes added
    // another.
    EXPECT_EQ(alerts->messages().size(), 1);

    // A linear value outside ASCII: the blank preview and the notice, no message.
    choose("Code 128");
    typeIn(find<QLineEdit>("dataText"), QStringLiteral("Grüße"));
    EXPECT_TRUE(preview().isNull());
    EXPECT_FALSE(find<QLabel>("barcode_error_label")->isHidden());
    EXPECT_EQ(alerts->messages().size(), 1);
}

TEST_F(Handlers, TheListsOfTheWindow) {
    auto* dpi = find<QComboBox>("DPI_ComboBox");
    // The stepper is set first, so choosing "Custom" has 450 to take over as the resolution in
    // use.
    find<tw::Stepper>("dpi_Stepper")->setValue(450);
    dpi->setCurrentText(QStringLiteral("Custom"));
    EXPECT_FALSE(find<QWidget>("dpi_Stepper")->isHidden());
    EXPECT_EQ(USED_DPI_VALUE.load(), 450);
    // "Auto" hides the stepper and gives 600, whatever number the stepper still holds.
    dpi->setCurrentText(QStringLiteral("Auto"));
    EXPECT_TRUE(find<QWidget>("dpi_Stepper")->isHidden());
    EXPECT_EQ(USED_DPI_VALUE.load(), 600);
    dpi->setCurrentText(QStringLiteral("300"));
    EXPECT_EQ(USED_DPI_VALUE.load(), 300);
    // The resolution is a global that outlives this window, so 600 is put back for whatever runs
    // next.
    USED_DPI_VALUE = 600;

    // Bar alignment: titles to codes 0-8, nothing without a linear barcode in the preview.
    choose("Code 128");
    auto* align = find<QComboBox>("bar_align_combo");
    auto* image = find<tw::ImageView>("barcodeImage");
    // The order matters: a title's index in this list is the alignment code the preview must
    // report, from 0 for "Center" to 8 for "Right".
    const QStringList titles{"Center", "Top", "TopLeft", "TopRight", "Left", "Bottom", "BottomLeft", "BottomRight",
                             "Right"};
    for (int code = titles.size() - 1; code >= 0; --code) {
        align->setCurrentText(titles[code]);
        EXPECT_EQ(image->imageAlignment(), code) << titles[code].toStdString();
    }
    align->setCurrentIndex(3);
    // A title outside the known nine must change nothing, so the preview keeps the 3 set just
    // before.
    align->addItem(QStringLiteral("Middle"));
    align->setCurrentText(QStringLiteral("Middle"));
    EXPECT_EQ(image->imageAlignment(), 3);
    // An orientation change redraws the picture, and every redraw puts it back in the centre.
    find<QComboBox>("bar_orient_combo")->setCurrentIndex(1);
    EXPECT_EQ(image->imageAlignment(), 0);
    find<QLineEdit>("dataText")->clear();
    w->goButtonActionPerformed(); // no linear barcode any more
    // With the value cleared and redrawn there is no linear barcode to align, so this choice must
    // leave the code at 0.
    align->setCurrentIndex(5);
    EXPECT_EQ(image->imageAlignment(), 0);
}

// A QR symbol of version v is 17 + 4v modules wide, and the size may not fall below one point a
// module: 21 for version 1 and 57 for version 10.
TEST_F(Handlers, QrSizeFollowsTheVersion) {
    choose("QR Code");
    auto* size = find<tw::Stepper>("HeightStepper_2D");
    auto* versions = find<QComboBox>("qr_version_ComboBox");
    size->setValue(40);
    // Raising the minimum to 57 lifts the size of 40 with it, and the text field must show the
    // lifted value.
    versions->setCurrentIndex(10);
    EXPECT_EQ(find<QLineEdit>("HeightText_2D")->text(), QStringLiteral("57"));
    EXPECT_EQ(size->minimum(), 57);
    EXPECT_EQ(DES_QR_Version_Val.load(), 10);
    versions->setCurrentIndex(1);
    EXPECT_EQ(size->minimum(), 21);
    // Lowering the minimum does not pull the size back, so 57 stays although 21 would now be
    // allowed.
    EXPECT_EQ(size->value(), 57);
    // The first entry is stored as -1 instead of its index and has the same minimum as version 1.
    versions->setCurrentIndex(0);
    EXPECT_EQ(size->minimum(), 21);
    EXPECT_EQ(DES_QR_Version_Val.load(), -1);
    find<QComboBox>("qr_ec_lvl_ComboBox")->setCurrentIndex(2);
    EXPECT_EQ(DES_QR_EC_Level_Val.load(), 2);
}

// The smallest width and height are the format's columns and rows times the module size. A side
// below that is raised and a larger one is left alone.
TEST_F(Handlers, DataMatrixSizeFollowsTheFormat) {
    choose("DataMatrix");
    auto* module = find<tw::Stepper>("dm_moduleStepper_2D");
    auto* width = find<tw::Stepper>("dm_widthStepper_2D");
    auto* height = find<tw::Stepper>("dm_HeightStepper_2D");
    module->setValue(2);
    width->setValue(10);
    height->setValue(500);
    // At module size 2 the 48 columns need 96, so the width of 10 is raised, while the 16 rows
    // need 32 and the height of 500 stays.
    find<QComboBox>("dm_format_ComboBox")->setCurrentText(QStringLiteral("C16X48"));
    EXPECT_EQ(width->value(), 96);
    EXPECT_EQ(find<QLineEdit>("dm_widthText_2D")->text(), QStringLiteral("96"));
    EXPECT_EQ(height->value(), 500);
    // Typed, the module size raises nothing; stepped, it does.
    auto* moduleText = find<QLineEdit>("dm_moduleText_2D");
    moduleText->setText(QStringLiteral("5"));
    emit moduleText->editingFinished();
    EXPECT_EQ(module->value(), 5);
    EXPECT_EQ(width->value(), 96);
    // Goes from 5 to 6, and the step raises the width to 48 x 6 = 288, which typing the 5 had not
    // done.
    module->stepBy(1);
    EXPECT_EQ(width->value(), 48 * 6);
}

// The window edits a copy of the graphic. Ticking the transparent background must reach that copy
// while the dialog is open, and rejecting the dialog must leave the graphic itself unchanged.
TEST_F(Handlers, TransparencyWritesTheWorkingCopyAtOnce) {
    ScopedScriptedModalRunner runner;
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    // Starts without a fill and with opaque white, the reverse of what the click should write, so
    // a pass cannot come from the starting values.
    g->writeDrawingFill(false);
    g->writeFillColor(tw::Color::white());
    bool written = false;
    // The script runs in place of the user while the dialog is open. The copy is therefore
    // inspected inside it, and the result is kept in a variable for after Open_Wnd returns.
    runner->script = [&](QDialog& dialog) {
        find<QCheckBox>("transparent_bkgnd")->click();
        // Transparent is stored as a fill that is switched on with an alpha of 0, so both settings
        // have to be there.
        written = w->pass_barcode_control()->drawingFillSetting() &&
                  w->pass_barcode_control()->fillColor().toQColor().alpha() == 0;
        EXPECT_FALSE(find<QWidget>("bar_back_clr")->isEnabled());
        dialog.reject();
        return dialog.result();
    };
    // A rejected dialog returns no graphic, and the fill of the original must still be off.
    EXPECT_EQ(w->Open_Wnd(*g), nullptr);
    EXPECT_TRUE(written);
    EXPECT_FALSE(g->drawingFillSetting());
}

TEST_F(Handlers, EveryHelpButtonShowsItsText) {
    // Each entry pairs a button's object name with the title and text the host should receive,
    // joined by a bar as QuietHost records them.
    const std::pair<const char*, const char*> buttons[] = {
        {"QR_Version_Help_Btn", "Version :|Version is configuration or number of modules (combination of black and "
                                "white dots)."},
        {"QR_EC_Lvl_Help_Btn", "Error correction (EC) level :|An error-correction mechanism is built in each symbol so "
                               "that the symbol can still be decoded even if it is damaged: L restores about 7% of "
                               "the symbol, M 15%, Q 25% and H 30%.\n\nA QR Code with a logo is always encoded at "
                               "H, whatever level is chosen here, since the logo hides part of the symbol; the logo "
                               "covers no more than H restores, so on a small symbol it is drawn smaller. A version "
                               "too small for the value at H is refused."},
        {"PDF_row_Help_btn", "PDF Rows :|Number of rows in the PDF barcode, kept with the barcode. The symbol's "
                             "layout follows its width and height."},
        {"PDF_col_Help_btn", "PDF Columns :|Number of columns in the PDF barcode, kept with the barcode. The "
                             "symbol's layout follows its width and height."},
        {"PDF_ec_lvl_Help_btn", "PDF EC Level :|An error-correction mechanism is built in each symbol so that the "
                                "symbol can still be decoded even if it is damaged in PDF barcode."},
        {"DM_format_Help_btn", "Preferred Format :|Preferred Mode determines the smallest size of the symbol."},
        {"DM_Encoding_Help_btn", "Encoding Mode :|Encoding Mode is mode of compaction to encode data in the symbol."},
    };
    for (const auto& [button, expected] : buttons) {
        // Cleared before each click, so comparing with a list of one entry also proves that the
        // button opened its help exactly once.
        host.help.clear();
        find<QPushButton>(button)->click();
        EXPECT_EQ(host.help, QStringList{QString::fromUtf8(expected)}) << button;
    }
}

} // namespace
