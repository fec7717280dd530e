// The shared barcode panel handlers over a recording host: a small panel of controls named as the
// windows name theirs, each handler driven as its control would drive it, the roads it takes
// recorded.
#include "barcodegen/BarcodeMetrics.h"
#include "barcodepanel/BarcodePanelHandlers.h"
#include "barcodepanel/PairSync.h"
#include "model/Globals.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/FontPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Runs BarcodePanelHandlers against real widgets and a host that only writes down what it is asked
// to do. The fixture builds the controls under one root window, then the handlers, which find and
// connect them with no wiring in the tests. A test sets the host's mode and the linear or
// two-dimensional family, then clicks a control, emits its signal or calls a handler directly. The
// calls that come back gather in one list until they are taken, so a test empties that list before
// the action it wants to judge. Widget state is read back from the same controls by object name.
struct RecordingHost : BarcodePanelHost {
    int mode = 0;
    bool testBarcode = true;
    // Calls in the order they came, so a test can check the sequence as well as the set; nothing
    // clears it but take().
    QStringList roads;
    // Indexed by the integer value of PanelFont with no bounds check, so an enumerator of 5 or
    // more needs a larger array.
    tw::Font fonts[5];
    // Title and text are appended as two entries, so one opened help leaves exactly two strings.
    QStringList help;
    int logoTab = 0; // +1 added, -1 removed, last call

    int panelMode() const override { return mode; }
    bool hasTestBarcode() const override { return testBarcode; }
    void linearRedraw() override { roads << QStringLiteral("linear"); }
    void barWidthRedraw() override { roads << QStringLiteral("barwidth"); }
    void pictureRedraw() override { roads << QStringLiteral("picture"); }
    void regenerate() override { roads << QStringLiteral("regenerate"); }
    void showBlankImage() override { roads << QStringLiteral("blank"); }
    // The flag becomes part of the recorded name; otherwise the table could not tell a full
    // advanced redraw from a partial one.
    void advancedRedraw(bool all) override { roads << (all ? QStringLiteral("advanced-all") : QStringLiteral("advanced")); }
    // Hands out a reference into the array, so a font the handlers store is visible to the test in
    // fonts without another call.
    tw::Font& panelFont(PanelFont which) override { return fonts[int(which)]; }
    void focusControl(QWidget*) override {}
    void openHelp(const QString& title, const QString& text) override { help << title << text; }
    void Show_Hide_Datasheet_Control() override { roads << QStringLiteral("datasheet"); }
    // The part number goes into the name: part 1 is recorded as "bind1".
    void Bind_Data_with_Barcode(int part) override { roads << QStringLiteral("bind%1").arg(part); }
    // Agrees to whatever resolution it is asked about, so a value that stays unchanged in a test
    // was not refused by the host.
    bool resolutionTaken(int) override { return true; }
    void addQrLogoTab() override { logoTab = 1; }
    void removeQrLogoTab() override { logoTab = -1; }
};

// Makes the widget when none is given and hands it to root, which deletes it with its other
// children; it must therefore live on the heap. The object name is the key by which find() looks
// it up later.
template <typename W> W* add(QWidget* root, const char* name, W* w = nullptr) {
    if (!w)
        w = new W;
    w->setObjectName(QLatin1String(name));
    w->setParent(root);
    return w;
}

// A stepper class derived from the panels' own: it counts as a field.
class DerivedStepper : public tw::Stepper {
    Q_OBJECT
};

// Members are destroyed in reverse order, so h goes first, while the root window, the host and
// twoD it was given still exist. Keep h declared last.
struct Panel : ::testing::Test {
    QWidget root;
    RecordingHost host;
    // 0 is linear and 1 two-dimensional. Tests set it to choose a family, and barcodeTypeChanged()
    // writes it too, so it is state shared with the handlers.
    int twoD = 0;
    std::unique_ptr<BarcodePanelHandlers> h;

    void SetUp() override {
        for (const char* n : {"dataText", "HeaderText", "FooterText", "widthText", "HeightText", "val_mar_Text",
                              "hdr_mar_Text", "ftr_mar_Text", "LR_mar_Text", "TB_mar_Text", "ADV_QR_hdr_mar_Text",
                              "ADV_QR_LR_mar_Text"})
            add<QLineEdit>(&root, n);
        // A QDoubleSpinBox stops at 99.99 unless told otherwise and would silently clamp a larger
        // value; the wider range avoids that.
        for (const char* n : {"widthStepper", "HeightStepper", "val_mar_Stepper", "hdr_mar_Stepper", "ftr_mar_Stepper",
                              "LR_mar_Stepper", "TB_mar_Stepper", "ADV_QR_hdr_mar_Stepper", "ADV_QR_LR_mar_Stepper"})
            add<QDoubleSpinBox>(&root, n)->setRange(0, 1000);
        for (auto [text, stepper] : {std::pair{"HeightText_2D", "HeightStepper_2D"},
                                     std::pair{"ADV_QR_HeightText_2D", "ADV_QR_HeightStepper_2D"},
                                     std::pair{"Pdf_widthText_2D", "Pdf_widthStepper_2D"},
                                     std::pair{"pdf_HeightText_2D", "pdf_HeightStepper_2D"},
                                     std::pair{"pdf_row_Text", "pdf_row_Stepper"},
                                     std::pair{"pdf_col_Text", "pdf_col_Stepper"},
                                     std::pair{"pdf_ec_lvl_Text", "pdf_ec_lvl_Stepper"},
                                     std::pair{"dm_widthText_2D", "dm_widthStepper_2D"},
                                     std::pair{"dm_HeightText_2D", "dm_HeightStepper_2D"},
                                     std::pair{"dm_moduleText_2D", "dm_moduleStepper_2D"},
                                     std::pair{"dpi_Text", "dpi_Stepper"}}) {
            auto* field = add<QLineEdit>(&root, text);
            // The field is created first because the stepper is paired with it here; from then on
            // a change of the stepper shows in the field.
            add<tw::Stepper>(&root, stepper)->pairWith(field);
        }
        // These limits decide the resolution test: 300 and 150 are inside them, 99999 is not.
        findStepper("dpi_Stepper")->setRange(72, 2400);
        add<QPlainTextEdit>(&root, "dataText_2D");
        for (const char* n : {"data_source_chkbox", "barcode_value_chk", "barcode_header_chk", "barcode_footer_chk",
                              "transparent_bkgnd", "captionCheckbox", "showinTopCheckbox", "hideHeaderCheckbox",
                              "hideFooterCheckbox", "kerning_value_Checkbox", "ADV_QR_hideHeaderCheckbox",
                              "ADV_QR_hideFooterCheckbox"})
            add<QCheckBox>(&root, n);
        // Radio buttons with the same parent exclude each other by default, and here all of them
        // are children of root. Left on, checking the data sheet button would uncheck the barcode
        // family or the background choice. With it off, unchecking the partner is the handlers'
        // work, which the tests can then observe.
        for (const char* n : {"Data_Set_Sheet_RD", "brcd_bk_clr_rd", "brcd_bk_clr_trnsp_rd", "Linear_Barcode_RD",
                              "TwoD_Barcode_RD"})
            add<QRadioButton>(&root, n)->setAutoExclusive(false);
        for (const char* n : {"barcode_clr", "bar_back_clr", "bar_val_clr", "bar_hdr_clr", "bar_ftr_clr"})
            add<tw::ColorWell>(&root, n);
        for (const char* n : {"bar_clr_label", "bar_bk_clr_label", "val_clr_label", "val_font_label", "Val_Mar_Label"})
            add<QLabel>(&root, n);
        for (const char* n : {"linear_sett_box", "two_d_sett_box", "pdf_2d_sett_box", "dm_2d_sett_box",
                              "ADV_QR_hdr_box", "ADV_QR_ftr_box"})
            add<QGroupBox>(&root, n);
        for (const char* n : {"value_font_value", "header_font_value", "footer_font_value",
                              "ADV_QR_header_font_value", "ADV_QR_footer_font_value"})
            add<QLineEdit>(&root, n);
        for (const char* n : {"val_font_btn", "hdr_font_btn", "ftr_font_btn", "ADV_QR_hdr_font_btn"})
            add<QPushButton>(&root, n);
        // Takes the button names from the help table itself, so a new help entry gets its button
        // here without another edit.
        for (const PanelHelp& help : Barcode_Panel_Help_Texts())
            add<QPushButton>(&root, help.button);
        auto* popup = add<QComboBox>(&root, "barcodeTypePopup");
        // Adding items to an empty combo box selects the first, "Code 128". The handlers do not
        // exist yet, so this records no road.
        popup->addItems({QStringLiteral("Code 128"), QStringLiteral("UPCA"), QStringLiteral("QR Code"),
                         QStringLiteral("PDF417"), QStringLiteral("DataMatrix")});
        auto* formats = add<QComboBox>(&root, "dm_format_ComboBox");
        formats->addItems({QStringLiteral("Auto"), QStringLiteral("C8X18"), QStringLiteral("C16X48")});
        auto* tabs = add<QTabWidget>(&root, "sett_tab_barcode");
        tabs->addTab(new QWidget, QStringLiteral("Barcode"));
        tabs->addTab(new QWidget, QStringLiteral("Font"));
        // Starts on the second tab, so that a later index of 0 proves that a layout selected the
        // first one.
        tabs->setCurrentIndex(1);
        // Comes after the last control is added, because the handlers get only the root and must
        // find the controls below it.
        h = std::make_unique<BarcodePanelHandlers>(host, &root, twoD);
        // isVisible() is false for a child of a window that is not shown, so the layout checks
        // would fail without this.
        root.show();
    }

    // Gives null when no child has both this name and this type. The tests use the result
    // unchecked, so a misspelt name crashes instead of failing an expectation.
    template <typename W = QWidget> W* find(const char* name) { return root.findChild<W*>(QLatin1String(name)); }
    tw::Stepper* findStepper(const char* name) { return find<tw::Stepper>(name); }
    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
    // Returns the recorded roads and empties the list. Called with its result ignored, it discards
    // what the preparation of a test recorded.
    QStringList take() {
        QStringList r = host.roads;
        host.roads.clear();
        return r;
    }
};

// The sender's class decides the direction of the copy: a sender of exactly the stepper class
// writes the field, while any other sender makes the field write the stepper.
TEST_F(Panel, PairSyncFollowsTheSendersExactClass) {
    const BarcodePanelControls& c = h->controls();
    // Whole numbers: a stepper click writes "%d" into the field; the field writes the stepper.
    findStepper("pdf_row_Stepper")->setValue(7);
    EXPECT_EQ(field("pdf_row_Text")->text(), QStringLiteral("7"));
    field("pdf_row_Text")->setText(QStringLiteral("12"));
    // Setting a line edit's text from code does not raise editingFinished, so the copy is asked
    // for directly, with the field as sender.
    Sync_Whole_Pair(field("pdf_row_Text"), c.pdf_row);
    EXPECT_EQ(findStepper("pdf_row_Stepper")->value(), 12);
    // A subclass of the stepper class counts as a field: the field's value goes into the stepper.
    DerivedStepper derived;
    field("pdf_row_Text")->setText(QStringLiteral("3"));
    // The derived stepper belongs to no pair and its own value plays no part. Only its class is
    // looked at, so the 3 in the field replaces the 12 in the stepper.
    Sync_Whole_Pair(&derived, c.pdf_row);
    EXPECT_EQ(findStepper("pdf_row_Stepper")->value(), 3);
    EXPECT_TRUE(Sender_Is_Stepper(findStepper("pdf_row_Stepper")));
    EXPECT_FALSE(Sender_Is_Stepper(&derived));
    // Decimals copy the decimal value both ways.
    find<QDoubleSpinBox>("widthStepper")->setValue(12.5);
    EXPECT_EQ(field("widthText")->text(), QStringLiteral("12.5"));
    field("widthText")->setText(QStringLiteral("7.25"));
    // Stands in for the user leaving the field or pressing Enter, which setText() alone does not
    // signal.
    emit field("widthText")->editingFinished();
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("widthStepper")->value(), 7.25);
}

// Each row of the handlers' table: the roads it takes by mode and family.
TEST_F(Panel, HandlersTakeTheirRoadsInTheirModes) {
    // One handler call with its expected roads in four settings. Several roads are separated by
    // commas in the order they must come, and an empty string means that no road is taken.
    struct Case {
        const char* what;
        // Receives the fixture as an argument, so the lambdas capture nothing and the table can be
        // built without naming the running test.
        std::function<void(Panel&)> act;
        // Roads in mode 0 linear, mode 0 two-dimensional, mode 1 linear, mode 2.
        const char* linear0;
        const char* twoD0;
        const char* linear1;
        const char* mode2;
    };
    // Neighbouring rows differ in small ways that matter: left and right margins take "barwidth"
    // where top and bottom take "linear", and the header margin does nothing in mode 1 while the
    // value margin still redraws there.
    const Case cases[] = {
        {"header margin", [](Panel& p) { p.h->Header_Margin_Changed(nullptr); }, "linear", "picture", "", "advanced"},
        {"top and bottom margin", [](Panel& p) { p.h->TB_Margin_Changed(nullptr); }, "linear", "picture", "",
         "advanced"},
        {"left and right margin", [](Panel& p) { p.h->LR_Margin_Changed(nullptr); }, "barwidth", "picture", "",
         "advanced"},
        {"value margin", [](Panel& p) { p.h->Value_Margin_Changed(nullptr); }, "linear", "", "linear", "linear"},
        {"height", [](Panel& p) { p.h->heightChanged(nullptr); }, "linear", "regenerate", "linear", "advanced-all"},
        {"width", [](Panel& p) { p.h->widthChanged(nullptr); }, "barwidth", "regenerate", "barwidth", "barwidth"},
        {"PDF417 rows", [](Panel& p) { p.h->PDF_Row_Changed(nullptr); }, "regenerate", "regenerate", "regenerate",
         "regenerate"},
        {"DataMatrix height", [](Panel& p) { p.h->dm_heightChanged(nullptr); }, "regenerate", "regenerate",
         "regenerate", "regenerate"},
        {"value line", [](Panel& p) { p.h->captionChanged(); }, "linear", "picture", "", ""},
        {"value on top", [](Panel& p) { p.h->showinTopChanged(); }, "linear", "", "linear", "linear"},
        {"hide header", [](Panel& p) { p.h->hideHeaderChanged(); }, "linear", "picture", "linear", "advanced"},
        {"colour", [](Panel& p) { p.h->Set_Font_Clr(); }, "barwidth", "regenerate,picture", "barwidth",
         "advanced-all"},
        {"data source", [](Panel& p) { p.h->barcodeData_SourceChanged(); }, "datasheet,regenerate",
         "datasheet,regenerate", "datasheet,regenerate", "datasheet,regenerate"},
    };
    struct Setting {
        int mode;
        int twoD;
        // A pointer to a member of Case picks the column, so one loop serves all four. The setting
        // {2, 0} reads mode2, which for the height row is "advanced-all".
        const char* Case::*expected;
    };
    // The two-dimensional family is tried in mode 0 only; the settings for modes 1 and 2 run with
    // twoD at 0.
    const Setting settings[] = {{0, 0, &Case::linear0}, {0, 1, &Case::twoD0}, {1, 0, &Case::linear1},
                                {2, 0, &Case::mode2}};
    // The bar width's field shows a number, as a window's does.
    field("widthText")->setText(QStringLiteral("20"));
    for (const Case& c : cases)
        for (const Setting& s : settings) {
            SCOPED_TRACE(std::string(c.what) + " in mode " + std::to_string(s.mode) + (s.twoD ? " 2-D" : ""));
            host.mode = s.mode;
            twoD = s.twoD;
            // Drops what setup or the previous row left, so that only this call's roads are
            // compared.
            take();
            c.act(*this);
            const QString expected = QLatin1String(c.*(s.expected));
            // Splitting an empty string gives a list with one empty entry, not an empty list, so
            // the case without roads is handled apart. "regenerate,picture" becomes two entries
            // whose order is checked.
            EXPECT_EQ(take(), expected.isEmpty() ? QStringList() : expected.split(QLatin1Char(',')));
        }
    // Without a kept linear barcode the linear roads are not taken.
    host.mode = 0;
    twoD = 0;
    // The same two calls gave "linear" and "barwidth" in the table above, with mode 0 and the
    // linear family; now only the host's answer about the barcode differs.
    host.testBarcode = false;
    h->Header_Margin_Changed(nullptr);
    h->widthChanged(nullptr);
    EXPECT_TRUE(take().isEmpty());
}

// Follows a font choice from the button through the shared panel to the host's font, the text
// field and the redraw, first for mode 0 and then for mode 2.
TEST_F(Panel, FontsOpenTheSharedPanelAndTakeItsChoice) {
    host.fonts[int(PanelFont::Header)] = tw::Font{QStringLiteral("DejaVuSans"), 10};
    host.mode = 1;
    find<QPushButton>("hdr_font_btn")->click();
    EXPECT_NE(tw::FontPanel::shared()->target(), h.get()); // mode 1: nothing
    host.mode = 0;
    twoD = 1;
    find<QPushButton>("hdr_font_btn")->click();
    ASSERT_EQ(tw::FontPanel::shared()->target(), h.get());
    // Clears the list after the panel has opened, so the single "picture" below belongs to the
    // change of size.
    take();
    // A spin box signals only a real change of value, so the new size must differ from the one the
    // font starts with, here 16 against 10.
    tw::FontPanel::shared()->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"))->setValue(16);
    EXPECT_EQ(host.fonts[int(PanelFont::Header)], (tw::Font{QStringLiteral("DejaVuSans"), 16}));
    // The field shows the family's display name, with a space, and the size with two decimals,
    // while the stored font keeps "DejaVuSans".
    EXPECT_EQ(field("header_font_value")->text(), QStringLiteral("DejaVu Sans ( 16.00 )"));
    EXPECT_EQ(take(), QStringList{QStringLiteral("picture")});
    // Mode 2 goes to the advanced header font and its field.
    host.mode = 2;
    // The advanced header has its own slot in the host's fonts, so this choice must not be looked
    // for under PanelFont::Header.
    host.fonts[int(PanelFont::AdvancedHeader)] = tw::Font{QStringLiteral("DejaVuSans"), 20};
    find<QPushButton>("ADV_QR_hdr_font_btn")->click();
    tw::FontPanel::shared()->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"))->setValue(24);
    EXPECT_EQ(host.fonts[int(PanelFont::AdvancedHeader)].pointSize, 24.0);
    EXPECT_EQ(field("ADV_QR_header_font_value")->text(), QStringLiteral("DejaVu Sans ( 24.00 )"));
    EXPECT_EQ(take(), QStringList{QStringLiteral("advanced")});
    // The panel is shared beyond this test, but h dies with the fixture. Clearing the target keeps
    // the panel from holding on to handlers that are gone.
    tw::FontPanel::shared()->setTarget(nullptr, {});
}

// Three states of the value line box are tried: disabled gives false, enabled and checked gives
// false, enabled and unchecked gives true. Only the last also enables the "show on top" box.
TEST_F(Panel, PrintStateFollowsTheValueLineBox) {
    auto* caption = find<QCheckBox>("captionCheckbox");
    auto* top = find<QCheckBox>("showinTopCheckbox");
    // Both boxes start disabled, so that enabling the second one later is a visible effect.
    caption->setEnabled(false);
    top->setEnabled(false);
    EXPECT_FALSE(h->Get_Print_State());
    EXPECT_FALSE(top->isEnabled()); // nothing changed
    caption->setEnabled(true);
    caption->setChecked(true);
    EXPECT_FALSE(h->Get_Print_State());
    EXPECT_FALSE(top->isEnabled());
    caption->setChecked(false);
    EXPECT_TRUE(h->Get_Print_State());
    EXPECT_TRUE(top->isEnabled());
}

// A QR symbol of version v is 17 + 4v modules wide, and the size may not fall below that: version
// 10 gives 57 and version 40 gives 177. Version 0 is treated like version 1, with 21. Mode 0 acts
// on the ordinary size pair, mode 2 on the advanced one, and mode 1 changes nothing.
TEST_F(Panel, QrSizeFollowsTheVersion) {
    struct Case {
        int mode;
        int version;
        int before;
        int after;
        int minimum;
    };
    // With version 10, a size of 30 is raised to 57, but 100 is kept and only the minimum moves to
    // 57.
    const Case cases[] = {
        {0, 0, 10, 21, 21}, {0, 1, 10, 21, 21},   {0, 10, 30, 57, 57},  {0, 10, 100, 100, 57},
        {0, 40, 60, 177, 177}, {2, 10, 30, 57, 57}, {1, 40, 30, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " version " << c.version << " from " << c.before);
        host.mode = c.mode;
        const char* stepperName = c.mode == 2 ? "ADV_QR_HeightStepper_2D" : "HeightStepper_2D";
        const char* fieldName = c.mode == 2 ? "ADV_QR_HeightText_2D" : "HeightText_2D";
        // Removes the minimum an earlier row left. After the version 40 row it is 177, and the
        // mode 1 row could not start from 30 without this.
        findStepper(stepperName)->setMinimum(0);
        Set_Whole_Pair(h->controls().Height_2D, c.before);
        Set_Whole_Pair(h->controls().ADV_QR_Height_2D, c.before);
        h->Check_And_Set_QR_size_Acc_Version(c.version);
        EXPECT_EQ(field(fieldName)->text(), QString::number(c.after));
        EXPECT_EQ(findStepper(stepperName)->value(), c.after);
        EXPECT_EQ(findStepper(stepperName)->minimum(), c.minimum);
    }
    // The minimum stays until the next change of version.
    host.mode = 0;
    h->Check_And_Set_QR_size_Acc_Version(10);
    // The stepper itself clamps the 30 to the minimum of 57 set by the version; no further handler
    // call is needed.
    findStepper("HeightStepper_2D")->setValue(30);
    EXPECT_EQ(findStepper("HeightStepper_2D")->value(), 57);
}

// The format names rows before columns, so the width comes from the second number. C8X18 with
// modules of 3 needs 18 x 3 = 54 across and 8 x 3 = 24 down. Sizes below that are raised, and
// "Auto" sets no least size.
TEST_F(Panel, DataMatrixSizeFollowsTheFormat) {
    struct Case {
        const char* format;
        int module;
        int width, height;
        int wantWidth, wantHeight;
    };
    const Case cases[] = {
        {"C8X18", 3, 10, 10, 54, 24},
        {"C16X48", 2, 0, 0, 96, 32},
        {"Auto", 3, 10, 10, 10, 10},
        {"C8X18", 3, 200, 100, 200, 100}, // larger sizes are kept
    };
    auto* formats = find<QComboBox>("dm_format_ComboBox");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        formats->setCurrentText(QLatin1String(c.format));
        // The module is written before the sizes because a change of its stepper can raise them by
        // itself, as the end of this test shows. Written afterwards, the sizes are the true
        // starting values.
        Set_Whole_Pair(h->controls().dm_module_2D, c.module);
        Set_Whole_Pair(h->controls().dm_width_2D, c.width);
        Set_Whole_Pair(h->controls().dm_Height_2D, c.height);
        h->data_matrix_barcode_size_acc_format();
        EXPECT_EQ(field("dm_widthText_2D")->text(), QString::number(c.wantWidth));
        EXPECT_EQ(field("dm_HeightText_2D")->text(), QString::number(c.wantHeight));
    }
    // A module size typed into the field raises nothing; a click on its stepper does.
    formats->setCurrentText(QStringLiteral("C8X18"));
    // Starts far below what the format needs, so any raise would show. Modules of 4 would ask for
    // 72 by 32, yet the typed 4 leaves the width at 1.
    Set_Whole_Pair(h->controls().dm_width_2D, 1);
    Set_Whole_Pair(h->controls().dm_Height_2D, 1);
    field("dm_moduleText_2D")->setText(QStringLiteral("4"));
    emit field("dm_moduleText_2D")->editingFinished();
    EXPECT_EQ(findStepper("dm_moduleStepper_2D")->value(), 4);
    EXPECT_EQ(field("dm_widthText_2D")->text(), QStringLiteral("1"));
    // Must differ from the 4 already in the stepper, or nothing would be signalled. The sizes then
    // become 18 x 5 = 90 and 8 x 5 = 40.
    findStepper("dm_moduleStepper_2D")->setValue(5);
    EXPECT_EQ(field("dm_widthText_2D")->text(), QStringLiteral("90"));
    EXPECT_EQ(field("dm_HeightText_2D")->text(), QStringLiteral("40"));
}

TEST_F(Panel, BackgroundRadiosAndTheLastBatchCheck) {
    auto* well = find<tw::ColorWell>("bar_back_clr");
    // Any colour but white will do: the transparent choice turns the well white, and that must be
    // seen as a change.
    well->setColor(Qt::red);
    find<QRadioButton>("brcd_bk_clr_trnsp_rd")->click();
    EXPECT_TRUE(find<QCheckBox>("transparent_bkgnd")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("brcd_bk_clr_rd")->isChecked());
    EXPECT_FALSE(well->isEnabled());
    EXPECT_FALSE(find<QLabel>("bar_bk_clr_label")->isEnabled());
    EXPECT_EQ(well->color(), QColor(Qt::white));
    find<QRadioButton>("brcd_bk_clr_rd")->click();
    EXPECT_FALSE(find<QCheckBox>("transparent_bkgnd")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("brcd_bk_clr_trnsp_rd")->isChecked());
    EXPECT_TRUE(well->isEnabled());
    // Going back to a coloured background enables the well but does not bring the earlier red
    // back.
    EXPECT_EQ(well->color(), QColor(Qt::white));

    auto* source = find<QCheckBox>("data_source_chkbox");
    source->setChecked(true);
    find<QCheckBox>("barcode_value_chk")->setChecked(true);
    find<QCheckBox>("barcode_header_chk")->setChecked(true);
    // click() unchecks the box and signals a click, as the user would; setChecked() above only
    // prepares the state.
    find<QCheckBox>("barcode_value_chk")->click();
    EXPECT_TRUE(source->isChecked()); // the header is still bound
    take();
    find<QCheckBox>("barcode_header_chk")->click(); // the last one off
    EXPECT_FALSE(source->isChecked());
    // Two steps show here: the header box records its binding and a regenerate, then switching the
    // data source off adds "datasheet" and "regenerate", the pair the handlers' table lists for
    // the data source.
    EXPECT_EQ(take(), (QStringList{QStringLiteral("bind1"), QStringLiteral("regenerate"), QStringLiteral("datasheet"),
                                   QStringLiteral("regenerate")}));
}

TEST_F(Panel, LayoutByFamilyAndTitle) {
    auto* popup = find<QComboBox>("barcodeTypePopup");
    // Both data fields are filled, because an empty one leads to the blank image instead of the
    // regenerate expected in the loop.
    field("dataText")->setText(QStringLiteral("123"));
    find<QPlainTextEdit>("dataText_2D")->setPlainText(QStringLiteral("abc"));
    struct Case {
        const char* title;
        int family;
        int logoTab;
        bool qrBox, pdfBox, dmBox, barColour, linearBox;
    };
    const Case cases[] = {
        {"QR Code", 1, 1, true, false, false, true, false},
        {"PDF417", 1, -1, false, true, false, false, false},
        {"DataMatrix", 1, -1, false, false, true, true, false},
        {"Code 128", 0, -1, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        popup->setCurrentText(QLatin1String(c.title));
        // Drops whatever the change of selection recorded, so the one "regenerate" below comes
        // from the direct call. The title must be in the popup's list, since setCurrentText()
        // ignores an unknown one.
        take();
        h->barcodeTypeChanged();
        // The handlers write the family back into the fixture's own variable.
        EXPECT_EQ(twoD, c.family);
        EXPECT_EQ(host.logoTab, c.logoTab);
        EXPECT_EQ(find<QRadioButton>("TwoD_Barcode_RD")->isChecked(), c.family == 1);
        EXPECT_EQ(find<QRadioButton>("Linear_Barcode_RD")->isChecked(), c.family == 0);
        EXPECT_EQ(find("two_d_sett_box")->isVisible(), c.qrBox);
        EXPECT_EQ(find("pdf_2d_sett_box")->isVisible(), c.pdfBox);
        EXPECT_EQ(find("dm_2d_sett_box")->isVisible(), c.dmBox);
        EXPECT_EQ(find("barcode_clr")->isVisible(), c.barColour);
        EXPECT_EQ(find("linear_sett_box")->isVisible(), c.linearBox);
        EXPECT_EQ(find("dataText")->isVisible(), c.family == 0);
        EXPECT_EQ(find("dataText_2D")->isVisible(), c.family == 1);
        EXPECT_EQ(find("captionCheckbox")->isVisible(), c.family == 0);
        EXPECT_EQ(find("brcd_bk_clr_rd")->isVisible(), true);
        EXPECT_EQ(take(), QStringList{QStringLiteral("regenerate")});
    }
    // The linear layout selects the first tab; the two-dimensional one leaves it.
    EXPECT_EQ(find<QTabWidget>("sett_tab_barcode")->currentIndex(), 0);

    // A value bound to a series keeps its controls as the binding left them.
    find<QCheckBox>("data_source_chkbox")->setChecked(true);
    find<QCheckBox>("barcode_value_chk")->setChecked(true);
    find<QRadioButton>("Data_Set_Sheet_RD")->setChecked(true);
    popup->setCurrentText(QStringLiteral("QR Code"));
    h->barcodeTypeChanged();
    EXPECT_TRUE(find("dataText")->isVisible());
    EXPECT_FALSE(find("dataText_2D")->isVisible());
    // Ends the binding, so the titles chosen from here on lay out their controls again.
    find<QCheckBox>("data_source_chkbox")->setChecked(false);

    // "UPCA" with a value: no kerning, regenerated; an empty value: the blank image, no build.
    popup->setCurrentText(QStringLiteral("UPCA"));
    take();
    h->barcodeTypeChanged();
    EXPECT_FALSE(find("kerning_value_Checkbox")->isEnabled());
    EXPECT_EQ(take(), QStringList{QStringLiteral("regenerate")});
    for (const char* title : {"Code 128", "QR Code", "PDF417", "DataMatrix"}) {
        SCOPED_TRACE(title);
        field("dataText")->clear();
        // Each family has its own data field, so both are emptied to make the loop hold for linear
        // and two-dimensional titles alike.
        find<QPlainTextEdit>("dataText_2D")->clear();
        popup->setCurrentText(QLatin1String(title));
        take();
        h->barcodeTypeChanged();
        EXPECT_EQ(take(), QStringList{QStringLiteral("blank")});
    }
    EXPECT_TRUE(find("kerning_value_Checkbox")->isEnabled()); // the linear choice enabled it again
}

TEST_F(Panel, ResolutionAndHelpTexts) {
    // The resolution is global to the process. It gets a known start here and is put back to 600
    // below, so that later tests do not inherit 150.
    USED_DPI_VALUE = 600;
    findStepper("dpi_Stepper")->setValue(300);
    EXPECT_EQ(USED_DPI_VALUE.load(), 300);
    EXPECT_EQ(field("dpi_Text")->text(), QStringLiteral("300"));
    // A typed resolution within range is taken as a click would be.
    field("dpi_Text")->setText(QStringLiteral("150"));
    emit field("dpi_Text")->editingFinished();
    EXPECT_EQ(USED_DPI_VALUE.load(), 150);
    EXPECT_EQ(findStepper("dpi_Stepper")->value(), 150);
    // Out of range or not a number: the stepper keeps its limits and the resolution stays.
    field("dpi_Text")->setText(QStringLiteral("99999"));
    emit field("dpi_Text")->editingFinished();
    EXPECT_EQ(USED_DPI_VALUE.load(), 150);
    USED_DPI_VALUE = 600;

    for (const PanelHelp& help : Barcode_Panel_Help_Texts()) {
        SCOPED_TRACE(help.button);
        host.help.clear();
        find<QPushButton>(help.button)->click();
        // Comparing the whole list also proves that one click opens one help and no more.
        EXPECT_EQ(host.help, (QStringList{QString::fromLatin1(help.title), QString::fromLatin1(help.text)}));
    }
    // The loop above would pass with an entry missing, since the buttons come from the same table;
    // the fixed count catches that.
    EXPECT_EQ(Barcode_Panel_Help_Texts().size(), 10u);
}

TEST(BarWidth, TenMilsIsANarrowBarOfSeventyTwoHundredthsOfAPoint) {
    // A mil is a thousandth of an inch and an inch has 72 points, so 10 mils are 0.01 x 72 = 0.72
    // points.
    EXPECT_NEAR(Barcode_Mils_To_Points(10), 0.72, 1e-9);
}

// One black pixel is followed through both flips: from (0, 0) the vertical flip takes it to (0,
// 1), and the horizontal flip, working on that result, to (1, 1).
TEST_F(Panel, FlipsMirrorTheImageView) {
    tw::ImageView view;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    view.setImage(image);
    BarcodePanelHandlers::flipImageVertically(&view);
    EXPECT_EQ(view.image().pixel(0, 1), qRgb(0, 0, 0));
    BarcodePanelHandlers::flipImageHorizontally(&view);
    EXPECT_EQ(view.image().pixel(1, 1), qRgb(0, 0, 0));
}

} // namespace

#include "HandlersTest.moc"
