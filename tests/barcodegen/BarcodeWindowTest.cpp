// The barcode window on its own, over a recording host: a graphic loaded into its controls, the
// controls committed into the working copy, the OK checks and the ends of the modal run.
#include "support/BarcodeWindowOnlyHost.h"
#include "support/Decode.h"
#include "support/ManualClock.h"
#include "support/QrModules.h"
#include "support/RoutingQrFormHost.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "barcodegen/PausedPreview.h"
#include "barcodegen/window/BarcodeWindow.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "barcodepanel/BarcodePanelHandlers.h"
#include "model/DataSourceChange.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"
#include "model/SKTGraphicKinds.h"
#include "platform/AccessibleNames.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Places.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Answers the window's questions from plain fields and logs the calls it makes, so a test arranges
// a situation by setting members and asserts on the lists afterwards. The fixture builds a new
// host for each test, so the logs start empty there, but they keep growing over several open()
// calls within one test; a test that counts entries per run has to clear them itself.
struct RecordingHost : BarcodeWindowOnlyHost {
    QStringList series{QStringLiteral("Alpha"), QStringLiteral("Beta")};
    // The placeholder is part of the column list, so a column's number equals its item index: Code
    // is 1, Name 2 and Price 3. Series are numbered differently, from 0 without the placeholder,
    // which is why the tests expect item - 1 for a series and the plain item for a column.
    QStringList columns{QStringLiteral("<--Select-->"), QStringLiteral("Code"), QStringLiteral("Name"),
                        QStringLiteral("Price")};
    // Decides what Excel_Binding_Use answers. Tests of the spreadsheet source set it before
    // opening the window, because they then pick item 2 of the source list.
    bool spreadsheetBound = false;
    std::vector<SKTGraphic*> reselected;
    QStringList help;

    // Title and text are joined with a bar into one entry, so a single string comparison covers
    // both.
    void Open_Help_Box(const QString& title, const QString& text) override { help << title + QLatin1Char('|') + text; }
    void Set_textView_Color_For_Theme(QPlainTextEdit*) override {}
    QStringList Get_datasheet_File_Name_Array() override { return series; }
    bool Excel_Binding_Use() override { return spreadsheetBound; }
    // Adds the item just when the list holds exactly two, so a repeated call cannot add it twice.
    // Remove_Excel_Col_Name_In_Combo mirrors this: it drops item 2 just when there are three.
    // Together they keep "Spreadsheet" at index 2, the value the tests expect in data_source_type.
    void Add_Excel_Col_Name_In_Combo(QComboBox* combo) override {
        if (combo->count() == 2)
            combo->addItem(QStringLiteral("Spreadsheet"));
    }
    void Remove_Excel_Col_Name_In_Combo(QComboBox* combo) override {
        if (combo->count() == 3)
            combo->removeItem(2);
    }
    // Leaves the refilled list with nothing selected, so any selection a test sees afterwards was
    // made by the window and not by Qt, which selects the first item when an empty combo box is
    // filled.
    void Fill_Excel_Col_Name_In_Combo(QComboBox* combo) override {
        combo->clear();
        combo->addItems(columns);
        combo->setCurrentIndex(-1);
    }
    // The first values of the series and columns, the viewers opened, the library's answer.
    QHash<QString, QString> firstLines;
    // Keyed by column number. A column or series without an entry answers an empty string, because
    // QHash::value returns a default-constructed value for a missing key.
    QHash<int, QString> firstCells;
    QStringList opened;
    // The code the library window ends with. At 0 the window keeps its logo as it was; at 1 it
    // goes on to take libraryFile, so a test sets the two together.
    int libraryAnswer = 0;
    QString libraryFile;
    int canvasRedraws = 0;
    std::vector<SKTGraphic*> edited;
    QString Get_First_Value_Of_Dataset(const QString& name) override { return firstLines.value(name); }
    QString Get_First_Value_Of_Excel_Binding(int column) override { return firstCells.value(column); }
    void Open_Series_Value_Box(const QString& name) override { opened << QStringLiteral("series ") + name; }
    void Open_Excel_Data_Box() override { opened << QStringLiteral("spreadsheet"); }
    // Logs the request before answering, so a declined library run shows up in `opened` as well.
    int Open_Image_Library_Window(const QString& mode) override {
        opened << QStringLiteral("library ") + mode;
        return libraryAnswer;
    }
    QString lib_window_sel_file() override { return libraryFile; }
    void Refresh_Canvas() override { ++canvasRedraws; }
    void startEditingGraphic(SKTGraphic* graphic) override { edited.push_back(graphic); }
    // Logs the pointer itself, which lets a test prove that the window gave back the very graphic
    // it was opened on and not its working copy.
    void Set_Selected_Graphic(SKTGraphic* graphic) override { reselected.push_back(graphic); }
    void Show_Create_Modeless(QWidget*) override {}
    void Hide_Destroy_Modeless() override {}
};

// A barcode whose every setting differs from a new one's.
std::unique_ptr<SKTGraphic> unusualBarcode() {
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    // The kind flag and the symbology item belong together: 0 goes with a linear item such as 4,
    // while the QR tests use 1 with item 16. Tests that turn this barcode into a QR Code change
    // both.
    g->linear_or_2d = 0;
    g->barcode_font_index = 4; // Code 39, a linear item other than the first
    g->linear_font_val = QStringLiteral("HELLO-42");
    g->two_d_font_val = QStringLiteral("two d value");
    g->header_val = QStringLiteral("Top line");
    g->footer_val = QStringLiteral("Bottom line");
    g->show_hide_hdr = 1;
    g->show_hide_ftr = 1;
    g->show_hide_val = 1;
    g->show_val_on_top = 1;
    g->align_hdr_index = 2;
    g->align_ftr_index = 0;
    // The fractional sizes here are multiples of a half, which float and double hold exactly, so
    // the loaded texts and the steppers can be compared without rounding noise.
    g->linear_height_val = 9.5f;
    g->linear_width_val = 25;
    g->qr_size_val = 80;
    g->qr_version_index = 4;
    g->qr_ec_index = 2;
    g->USE_QR_LOGO = true;
    // Tests that use this barcode compare the path as text; none of them expects a picture to come
    // from it.
    g->USE_QR_LOGO_PATH = QStringLiteral("/nowhere/logo.png");
    g->pdf_hgt_val = 30;
    g->pdf_wdt_val = 150;
    g->pdf_ec_val = 5;
    g->dm_module_val = 4;
    g->dm_format_index = 3;
    g->dm_encoding_index = 2;
    g->hdr_margin_val = 1.5f;
    g->ftr_margin_val = 2.5f;
    g->val_margin_val = 0.5f;
    g->TB_marging_val = 3.0f;
    g->LR_margin_val = 4.0f;
    // The three fonts differ in family and in size, so a mix-up between value, header and footer
    // shows in the loaded texts. The five colours below differ from one another for the same
    // reason.
    g->value_font_val = tw::Font{QStringLiteral("DejaVu Serif"), 12};
    g->header_font_val = tw::Font{QStringLiteral("DejaVu Sans"), 14};
    g->footer_font_val = tw::Font{QStringLiteral("DejaVu Sans Mono"), 8};
    g->barcode_hdr_clr_val = tw::Color::fromQColor(QColor(200, 0, 0));
    g->barcode_ftr_clr_val = tw::Color::fromQColor(QColor(0, 150, 0));
    g->barcode_val_clr_val = tw::Color::fromQColor(QColor(0, 0, 180));
    g->barcode_back_clr_val = tw::Color::fromQColor(QColor(250, 250, 200));
    g->barcode_clr_val = tw::Color::fromQColor(QColor(40, 40, 40));
    // Loaded into the transparent_bkgnd box, which therefore starts ticked for this barcode. A
    // test that wants an opaque background has to untick it or write false here first.
    g->writeDrawingFill(true);
    // The item and the custom number work together: with item 5 chosen, 450 is the resolution in
    // use, and the size limits the number field tests expect (655 pt) follow from it.
    g->dpi_val_index = 5;
    g->dpi_custom_val = QStringLiteral("450");
    return g;
}

// Builds one window over a recording host, with scripted alerts and a scripted modal runner in
// place of real dialogs. A test arranges globals, host and graphic first, then calls open() with a
// lambda that plays the user while the window runs, and finally checks the returned copy, the
// alerts and the host's logs. The window is declared last, so it is destroyed before the host it
// refers to.
struct WindowTest : ::testing::Test {
    RecordingHost host;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    std::unique_ptr<BarcodeWindow> window;

    // These are program-wide globals that tests change, so they are put back before the window is
    // built. USED_DPI_VALUE is not among them; a test that changes it saves and restores it
    // itself.
    void SetUp() override {
        Not_Draw_Only_Prop_Change = false;
        ONLY_QR_MODE = 0;
        // With "W" the source list can bind series and columns. "V" makes the window ignore that
        // list, as SourceChoicesThatChangeNothing checks.
        Start_Card_Option = QStringLiteral("W");
        window = std::make_unique<BarcodeWindow>(host);
    }
    // The window goes first, while the host, the alerts and the runner still exist. The output
    // picture is emptied because it is a global: a picture left by one test would satisfy the next
    // test's isValid() check.
    void TearDown() override {
        window.reset();
        ONLY_QR_MODE = 0;
        Barcode_output_image = tw::Picture();
    }

    // Matches by object name and by type, so a control of the right name but another class is
    // reported as missing too. A failed lookup is recorded as a test failure and null is returned,
    // since a function with a return value cannot use the ASSERT macros; a caller that
    // dereferences the result then stops the program right after the named failure.
    template <typename T = QWidget> T* find(const char* name) {
        T* control = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Opens the window on `g`; `inside` acts on it and answers the end code.
    std::unique_ptr<SKTGraphic> open(SKTGraphic& g, std::function<int(QDialog&)> inside) {
        // The script has to be in place before Open_Wnd, because it runs inside that call, once
        // the controls are loaded. The code it returns ends the run: with 1 the caller gets the
        // edited copy, while 0, -1 or 7 give null. The window object is reused by the next open(),
        // so its control states carry over unless loading sets them.
        runner->script = std::move(inside);
        return window->Open_Wnd(g);
    }
    // The user presses OK; the run's code is the window's result.
    static int pressOk(QDialog& dialog) {
        // Primes the result with a value OK does not produce. A window that refuses leaves it at
        // -1, whereas without this line a 1 left by an earlier run of the same window could pass
        // for an accepted OK.
        dialog.setResult(-1);
        dialog.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        return dialog.result() == 1 ? 1 : -1;
    }
};

// Loads the unusual barcode and reads each setting back from its control. As the values differ
// from a new barcode's, a control that loading skipped would show its default and fail here. The
// checks sit inside the script, because that is where the window is loaded and not yet ended.
TEST_F(WindowTest, LoadingFillsEveryControlFromTheGraphic) {
    auto g = unusualBarcode();
    QStringList seen;
    open(*g, [&](QDialog&) {
        const auto text = [&](const char* name) { return find<QLineEdit>(name)->text(); };
        const auto item = [&](const char* name) { return find<QComboBox>(name)->currentIndex(); };
        const auto checked = [&](const char* name) { return find<QCheckBox>(name)->isChecked(); };
        const auto colour = [&](const char* name) { return find<tw::ColorWell>(name)->color(); };
        EXPECT_EQ(item("barcodeTypePopup"), 4);
        EXPECT_EQ(text("dataText"), QStringLiteral("HELLO-42"));
        // The 2-D value is loaded although the barcode is linear, so switching the symbology later
        // finds it there. It is read through the window's getter and not from the text box, whose
        // text does not keep carriage returns.
        EXPECT_EQ(window->Get_Two_D_Value_From_Field(), QStringLiteral("two d value"));
        EXPECT_EQ(text("HeaderText"), QStringLiteral("Top line"));
        EXPECT_EQ(text("FooterText"), QStringLiteral("Bottom line"));
        // A stored 1 in show_hide_hdr or show_hide_ftr ticks the box, whatever its object name
        // suggests. The last box follows the drawing fill written by writeDrawingFill(true).
        for (const char* box : {"hideHeaderCheckbox", "hideFooterCheckbox", "captionCheckbox", "showinTopCheckbox",
                                "transparent_bkgnd"})
            EXPECT_TRUE(checked(box)) << box;
        EXPECT_EQ(item("align_hdr_combo"), 2);
        EXPECT_EQ(item("align_ftr_combo"), 0);
        // Heights and margins are shown with two decimals (9.5 becomes "9.50"), while the width
        // field shows a whole 25 as "25". That is why the width is compared through its stepper's
        // number.
        EXPECT_EQ(text("HeightText"), QStringLiteral("9.50"));
        EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("widthStepper")->value(), 25.0);
        EXPECT_EQ(text("HeightText_2D"), QStringLiteral("80"));
        EXPECT_EQ(item("qr_version_ComboBox"), 4);
        EXPECT_EQ(item("qr_ec_lvl_ComboBox"), 2);
        EXPECT_TRUE(checked("Use_Logo_chk"));
        EXPECT_TRUE(find<QWidget>("Use_logo_box")->isEnabled());
        EXPECT_EQ(find<QPlainTextEdit>("Use_logo_path")->toPlainText(), QStringLiteral("/nowhere/logo.png"));
        EXPECT_EQ(window->USE_QR_LOGO_PATH, QStringLiteral("/nowhere/logo.png"));
        const std::pair<const char*, const char*> pairs[] = {
            {"pdf_HeightText_2D", "30"}, {"Pdf_widthText_2D", "150"}, {"pdf_ec_lvl_Text", "5"},
            {"dm_moduleText_2D", "4"},   {"hdr_mar_Text", "1.50"},    {"ftr_mar_Text", "2.50"},
            {"val_mar_Text", "0.50"},    {"TB_mar_Text", "3.00"},     {"LR_mar_Text", "4.00"},
            {"dpi_Text", "450"}};
        for (const auto& [name, expected] : pairs)
            EXPECT_EQ(text(name), QLatin1String(expected)) << name;
        EXPECT_EQ(item("dm_format_ComboBox"), 3);
        EXPECT_EQ(item("dm_encoding_ComboBox"), 2);
        EXPECT_EQ(item("DPI_ComboBox"), 5);
        EXPECT_EQ(text("value_font_value"), QStringLiteral("DejaVu Serif ( 12.00 )"));
        EXPECT_EQ(text("header_font_value"), QStringLiteral("DejaVu Sans ( 14.00 )"));
        EXPECT_EQ(text("footer_font_value"), QStringLiteral("DejaVu Sans Mono ( 8.00 )"));
        // The window keeps the font itself beside the text that describes it, so the size is
        // checked in both places.
        EXPECT_EQ(window->header_font.pointSize, 14.0);
        EXPECT_EQ(colour("bar_hdr_clr"), QColor(200, 0, 0));
        EXPECT_EQ(colour("bar_ftr_clr"), QColor(0, 150, 0));
        EXPECT_EQ(colour("bar_val_clr"), QColor(0, 0, 180));
        EXPECT_EQ(colour("bar_back_clr"), QColor(250, 250, 200));
        EXPECT_EQ(colour("barcode_clr"), QColor(40, 40, 40));
        // Unit 2 goes with the millimetre label checked on the next line; the 9.50 above is
        // therefore in mm.
        EXPECT_EQ(window->BARCODE_Unit_Is, 2);
        EXPECT_EQ(find<QLabel>("barHeightLabel")->text(), QStringLiteral("Bar Height (mm):"));
        // A linear symbology: no logo tab, the linear box shown.
        EXPECT_LT(window->controls().sett_tab->indexOf(window->controls().qr_logo_tab_item_sett.page), 0);
        // isHidden reads the control's own flag. isVisible would also be false whenever a parent
        // is not on screen, and could not tell a hidden box from a window that is not shown.
        EXPECT_FALSE(find<QWidget>("linear_sett_box")->isHidden());
        EXPECT_TRUE(find<QWidget>("two_d_sett_box")->isHidden());
        return 0;
    });
}

// Covers three ways a stored series name can meet the host's list of Alpha and Beta: "Gone"
// matches nothing, "beta" matches Beta in another case, and the footer holds the placeholder. Only
// the header ends up bound; value and footer load with their boxes off even though the source
// stays at series.
TEST_F(WindowTest, ASeriesWhoseFileIsGoneLoadsUnbound) {
    auto g = unusualBarcode();
    g->data_source_type = 1;
    g->batch_list_name = QStringLiteral("Gone");
    g->batch_hdr_list_name = QStringLiteral("beta"); // found ignoring case
    g->batch_ftr_list_name = combo_first_Select;
    open(*g, [&](QDialog&) {
        EXPECT_EQ(find<QComboBox>("Data_source_type")->currentIndex(), 1);
        EXPECT_FALSE(find<QCheckBox>("use_value_series_chk")->isChecked());
        EXPECT_EQ(find<QComboBox>("Batch_Series")->currentIndex(), -1);
        // An unbound value stays editable and keeps its own text, so the user loses nothing when a
        // series file disappears. The bound header below is read-only instead, since its text
        // comes from the series.
        EXPECT_FALSE(find<QLineEdit>("dataText")->isReadOnly());
        EXPECT_EQ(find<QLineEdit>("dataText")->text(), QStringLiteral("HELLO-42"));
        EXPECT_TRUE(find<QCheckBox>("use_hdr_series_chk")->isChecked());
        EXPECT_EQ(find<QComboBox>("hdr_combo_list")->currentText(), QStringLiteral("Beta"));
        EXPECT_TRUE(find<QLineEdit>("HeaderText")->isReadOnly());
        EXPECT_FALSE(find<QCheckBox>("use_ftr_series_chk")->isChecked());
        return 0;
    });
}

// Calls the loader directly with false as its second argument, on a window that was last loaded
// with a series-bound QR Code. The source list, the series box and the logo tab must stay as that
// QR Code left them, while the rest, such as the value, is taken from the new graphic.
TEST_F(WindowTest, LoadingWithoutAssigningLeavesTheSourceAndTheLogoTab) {
    auto qr = unusualBarcode();
    qr->linear_or_2d = 1;
    qr->barcode_font_index = 16;
    qr->data_source_type = 1;
    qr->batch_list_name = QStringLiteral("Alpha");
    open(*qr, [&](QDialog&) {
        return 0;
    });
    QTabWidget* tabs = window->controls().sett_tab;
    // These two assertions make sure the starting state is really there. Without the tab and the
    // series source in place, the checks after the second load would prove nothing.
    ASSERT_GE(tabs->indexOf(window->controls().qr_logo_tab_item_sett.page), 0);
    ASSERT_EQ(find<QComboBox>("Data_source_type")->currentIndex(), 1);

    auto linear = unusualBarcode(); // manual source, a linear symbology
    window->Set_Barcode_Prop_To_Control(*linear, false);
    EXPECT_GE(tabs->indexOf(window->controls().qr_logo_tab_item_sett.page), 0);
    EXPECT_EQ(find<QComboBox>("Data_source_type")->currentIndex(), 1);
    EXPECT_TRUE(find<QCheckBox>("use_value_series_chk")->isChecked());
    EXPECT_EQ(find<QLineEdit>("dataText")->text(), QStringLiteral("HELLO-42"));
    // The flag must be down again once loading is over, as SetUp had it.
    EXPECT_FALSE(Not_Draw_Only_Prop_Change);
}

TEST_F(WindowTest, QrOnlyEditionOpensAGraphicWithoutAKindAsText) {
    // Set before open(), because the edition decides how the window lays itself out as it loads:
    // which item is chosen and which controls are hidden.
    ONLY_QR_MODE = 1;
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    g->two_d_font_val = QStringLiteral("plain words");
    g->AQR_Category.clear();
    g->AQR_Display_value.clear();
    open(*g, [&](QDialog&) {
        // The test chose no symbology for the graphic, so item 16, the QR Code, is the edition's
        // own choice.
        EXPECT_EQ(find<QComboBox>("barcodeTypePopup")->currentIndex(), 16);
        EXPECT_TRUE(find<QWidget>("barcodeTypePopup")->isHidden());
        EXPECT_TRUE(find<QWidget>("Data_source_type")->isHidden());
        EXPECT_FALSE(find<QWidget>("Sel_Qr_type_TEXT")->isHidden());
        EXPECT_EQ(find<QLabel>("sel_barcode_label")->text(), QStringLiteral("Selected QR Code Type :"));
        EXPECT_EQ(find<QLabel>("Sel_Qr_type_TEXT")->text(), QStringLiteral("Text"));
        EXPECT_EQ(window->Get_QR_Barcode_Display_Val(), QStringLiteral("plain words"));
        EXPECT_FALSE(find<QWidget>("AQR_Display_Text_View")->isHidden());
        EXPECT_TRUE(find<QWidget>("dataText_2D")->isHidden());
        return 0;
    });
    // The default kind and display text are written into g itself, not just into the working copy,
    // and they stay there although the run ended with 0 and no copy came back.
    EXPECT_EQ(g->AQR_Category, QStringLiteral("Text"));
    EXPECT_EQ(g->AQR_Display_value, QStringLiteral("plain words"));
}

// The window's version list draws the chosen version, and OK keeps it; a value the stored version
// cannot hold is refused on OK as a value no version holds, not drawn larger.
TEST_F(WindowTest, TheChosenQrVersionIsDrawnOrRefusedOnOk) {
    const QString fills = QString(25, QLatin1Char('A')); // version 1 at level L, full
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    g->linear_or_2d = 1;
    g->barcode_font_index = 16;
    g->two_d_font_val = fills;
    g->qr_size_val = 120;
    g->show_hide_hdr = g->show_hide_ftr = 1;
    const auto kept = open(*g, [&](QDialog& d) {
        auto* versions = d.findChild<QComboBox*>(QStringLiteral("qr_version_ComboBox"));
        // Setting the index in code does not emit activated; Qt sends that signal for a user's
        // pick. It is therefore sent by hand, after the index, so that a handler reading the
        // current item finds the new one.
        versions->setCurrentIndex(10);
        emit versions->activated(10);
        return pressOk(d);
    });
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->qr_version_index, 10);
    const tw::Picture& drawn = Barcode_output_image;
    ASSERT_TRUE(drawn.isValid());
    // Renders four pixels to a point, so a symbol 120 points wide gets about 480 pixels, roughly 8
    // for each of its 57 modules. Much coarser drawings would make both the decoder and the module
    // count unreliable.
    const QImage image = testdecode::onWhite(
        drawn.render(int(drawn.size().width * 4), int(drawn.size().height * 4), false), 24);
    EXPECT_EQ(testdecode::decode(image).text, fills);
    // A QR Code of version v has 4v + 17 modules on a side, so version 10 has 57. The 25 letters
    // would fit version 1 with its 21 modules, which means the count proves that the chosen
    // version was drawn.
    EXPECT_EQ(qrModulesPerSide(image), 57);

    // One character more than version 1 holds even at level L, so no choice of level can make it
    // fit.
    g->qr_version_index = 1;
    g->two_d_font_val = fills + QLatin1Char('A');
    EXPECT_FALSE(open(*g, pressOk));
    ASSERT_FALSE(alerts->messages().isEmpty());
    EXPECT_EQ(alerts->messages().last(),
              QStringLiteral("Invalid barcode value or value is too long.\ntoo long for QR Code Version 1"));
    // A refused OK hands back no copy, and the graphic the window was opened on keeps its value.
    EXPECT_EQ(g->two_d_font_val, fills + QLatin1Char('A'));
}

// Changes some controls and leaves others alone, then checks both groups in the returned copy: the
// changed ones carry the new settings and the untouched ones still carry the barcode's own. The
// fill is switched off beforehand so that the background colour can be seen in the committed fill.
TEST_F(WindowTest, OkCommitsEveryControlIntoTheCopy) {
    auto g = unusualBarcode();
    g->writeDrawingFill(false);
    const auto copy = open(*g, [&](QDialog& dialog) {
        find<QComboBox>("barcodeTypePopup")->setCurrentIndex(0); // Code 128
        // Run by hand because changing the index in code sends no activated signal. It comes
        // before the new text is set, so the text is entered with the new symbology in effect.
        window->Liner_Barcode_Opt_Select();
        find<QLineEdit>("dataText")->setText(QStringLiteral("NEW-1"));
        find<QLineEdit>("HeaderText")->setText(QStringLiteral("H2"));
        find<QCheckBox>("hideFooterCheckbox")->setChecked(false);
        find<QComboBox>("align_ftr_combo")->setCurrentIndex(1);
        // The steppers are set here, not the text fields beside them, so the copy proves that the
        // stepper's number is what gets committed.
        find<QDoubleSpinBox>("HeightStepper")->setValue(12.25);
        find<QDoubleSpinBox>("LR_mar_Stepper")->setValue(0.75);
        find<tw::Stepper>("HeightStepper_2D")->setValue(90);
        find<tw::Stepper>("dm_moduleStepper_2D")->setValue(3);
        find<QComboBox>("DPI_ComboBox")->setCurrentIndex(2);
        find<tw::ColorWell>("barcode_clr")->setColor(QColor(10, 20, 30));
        // click() toggles. The barcode was loaded with the logo on, so this switches it off; the
        // path must survive that, as checked below.
        find<QCheckBox>("Use_Logo_chk")->click();
        window->goButtonActionPerformed();
        return pressOk(dialog);
    });
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->barcode_font_index, 0);
    EXPECT_EQ(copy->linear_or_2d, 0);
    EXPECT_EQ(copy->linear_font_val, QStringLiteral("NEW-1"));
    // The value of the other symbology kind is kept when a linear barcode is committed. In the
    // same way the footer keeps its text although its box was unticked.
    EXPECT_EQ(copy->two_d_font_val, QStringLiteral("two d value"));
    EXPECT_EQ(copy->header_val, QStringLiteral("H2"));
    EXPECT_EQ(copy->footer_val, QStringLiteral("Bottom line"));
    EXPECT_EQ(copy->show_hide_ftr, 0);
    EXPECT_EQ(copy->show_hide_hdr, 1);
    EXPECT_EQ(copy->align_ftr_index, 1);
    EXPECT_FLOAT_EQ(copy->linear_height_val, 12.25f);
    EXPECT_FLOAT_EQ(copy->LR_margin_val, 0.75f);
    EXPECT_FLOAT_EQ(copy->TB_marging_val, 3.0f);
    EXPECT_EQ(copy->qr_size_val, 90);
    EXPECT_EQ(copy->dm_module_val, 3);
    EXPECT_EQ(copy->pdf_wdt_val, 150);
    EXPECT_EQ(copy->dpi_val_index, 2);
    // The custom number outlives the choice of another list item, so going back to the custom
    // resolution finds 450 again.
    EXPECT_EQ(copy->dpi_custom_val, QStringLiteral("450"));
    EXPECT_EQ(copy->barcode_clr_val.toQColor(), QColor(10, 20, 30));
    EXPECT_EQ(copy->header_font_val.pointSize, 14.0);
    EXPECT_FALSE(copy->USE_QR_LOGO);
    EXPECT_EQ(copy->USE_QR_LOGO_PATH, QStringLiteral("/nowhere/logo.png"));
    EXPECT_FALSE(copy->drawingFillSetting());
    // With the drawing fill off, the background colour becomes the graphic's fill colour.
    // CommittedBindingsAndTransparency checks the other branch, where the fill is fully
    // transparent.
    EXPECT_EQ(copy->fillColor().toQColor(), QColor(250, 250, 200));
    EXPECT_EQ(copy->data_source_type, 0);
    EXPECT_TRUE(Barcode_output_image.isValid());
    // After OK the window does not ask the host to select the old graphic again, and the output
    // picture stays valid for the caller. The other ends of the run do the opposite of both.
    EXPECT_TRUE(host.reselected.empty());
}

// Commits the same controls once with the series source and once with the spreadsheet source. The
// two number their items differently and treat an unticked box differently, so each table row
// pairs what the user sets with the fields that source writes.
TEST_F(WindowTest, CommittedBindingsAndTransparency) {
    // The members up to `transparent` are what the script sets in the window; the ones after it
    // are what the copy must hold. The fields that are compared depend on `source`, so a row
    // carries a filler value where its source writes nothing.
    struct Case {
        const char* what;
        int source;
        bool valueBox, headerBox;
        int valueItem, headerItem;
        bool transparent;
        int dataSource, listIndex, hdrIndex, column;
        const char* listName;
    };
    // In the series row item 2 gives list index 1 and the name Beta, while the unticked header
    // keeps its stored 7 and loses its name. In the spreadsheet row item 3 gives column 3 with
    // nothing subtracted, and the unticked header becomes -1.
    const Case cases[] = {
        // Series: index = item - 1; a box off keeps the stored index with an empty name.
        {"series", 1, true, false, 2, 1, false, 1, 1, 7, -1, "Beta"},
        // Spreadsheet: the item itself, or -1 with the box off.
        {"spreadsheet", 2, true, false, 3, 2, true, 2, -1, -1, 3, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Has to be set before open(), so that the host already reports a bound spreadsheet when
        // the graphic with source 2 is loaded.
        host.spreadsheetBound = k.source == 2;
        auto g = unusualBarcode();
        g->data_source_type = k.source;
        // The stored bindings differ from the ones chosen in the script (Alpha against Beta,
        // column 1 against column 3), so a commit that merely kept the old binding would fail.
        g->batch_list_name = QStringLiteral("Alpha");
        g->batch_hdr_list_index = 7;
        g->batch_ftr_list_index = -1;
        g->excel_col_indx = 1;
        const auto copy = open(*g, [&](QDialog& dialog) {
            auto* value = find<QComboBox>("Batch_Series");
            value->setCurrentIndex(k.valueItem);
            find<QCheckBox>("use_value_series_chk")->setChecked(k.valueBox);
            find<QCheckBox>("use_hdr_series_chk")->setChecked(k.headerBox);
            find<QComboBox>("hdr_combo_list")->setCurrentIndex(k.headerItem);
            // click() toggles, so it is sent just when the loaded state differs from the wanted
            // one. Clicking blindly would invert the row that wants the box as it already is.
            if (find<QCheckBox>("transparent_bkgnd")->isChecked() != k.transparent)
                find<QCheckBox>("transparent_bkgnd")->click();
            window->goButtonActionPerformed();
            return pressOk(dialog);
        });
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->data_source_type, k.dataSource);
        if (k.source == 1) {
            EXPECT_EQ(copy->batch_list_index, k.listIndex);
            EXPECT_EQ(copy->batch_list_name, QLatin1String(k.listName));
            EXPECT_EQ(copy->batch_hdr_list_index, k.hdrIndex);
            EXPECT_TRUE(copy->batch_hdr_list_name.isEmpty());
        } else {
            EXPECT_EQ(copy->excel_col_indx, k.column);
            EXPECT_EQ(copy->batch_hdr_list_index, -1);
        }
        EXPECT_EQ(copy->drawingFillSetting(), k.transparent);
        // A transparent background is stored as a fill colour with alpha 0, in addition to the
        // drawing fill setting itself.
        if (k.transparent)
            EXPECT_EQ(copy->fillColor().toQColor().alpha(), 0);
    }
}

// Runs OK against one unfinished setup after another and compares the complete list of alerts.
// Where a row has two things wrong, a single message is expected, which pins the order of the
// checks: value before header, and header before footer.
TEST_F(WindowTest, OkChecksInTheirOrderKeepTheWindowOpen) {
    const QString question = QStringLiteral(
        "There is no Batch Series select for barcode value, header and footer. This work as manual datasource for "
        "barcode.\n\nclick on 'YES' button to continue with manual data source option or click 'No' to select any "
        "batch series to proceed?");
    // `arrange` brings the window into the wrong state, `answers` are the buttons the scripted
    // alerts press in turn, and `closes` tells whether OK gives back a copy. In the question about
    // the missing series 0 stands for Yes and 1 for No: Yes switches the source back to manual and
    // closes, No leaves the window open on series.
    struct Case {
        const char* what;
        std::function<void(BarcodeWindow&)> arrange;
        std::vector<int> answers;
        QStringList messages;
        bool closes;
        int source; // the source item after OK
    };
    // Returns the base widget type, and the callers cast it down with static_cast. That cast is
    // unchecked, so each name has to be paired with the control's real class.
    const auto control = [](BarcodeWindow& w, const char* name) { return w.findChild<QWidget*>(QLatin1String(name)); };
    const auto series = [control](BarcodeWindow& w) {
        static_cast<QComboBox*>(control(w, "Data_source_type"))->setCurrentIndex(1);
    };
    const auto tick = [control](BarcodeWindow& w, const char* box) {
        static_cast<QCheckBox*>(control(w, box))->setChecked(true);
    };
    const Case cases[] = {
        {"empty value",
         [control](BarcodeWindow& w) { static_cast<QLineEdit*>(control(w, "dataText"))->clear(); },
         {},
         {"Invalid barcode value or value is too long.\nthe value is empty"},
         false,
         0},
        {"no source item",
         [control](BarcodeWindow& w) { static_cast<QComboBox*>(control(w, "Data_source_type"))->setCurrentIndex(-1); },
         {},
         {"Please select datasource."},
         false,
         -1},
        {"series without a box, Yes", series, {0}, {question}, true, 0},
        {"series without a box, No", series, {1}, {question}, false, 1},
        {"value box on without a series",
         [=](BarcodeWindow& w) {
             // The header box is ticked as well and has no series either, yet the expected list
             // holds just the value's message: the first failing check ends OK.
             series(w);
             tick(w, "use_hdr_series_chk");
             tick(w, "use_value_series_chk");
         },
         {},
         {"Invalid barcode value or value is too long."},
         false,
         1},
        {"header box on without a series",
         [=](BarcodeWindow& w) {
             // Header and footer are both ticked without a series, and the header is the one
             // reported.
             series(w);
             tick(w, "use_hdr_series_chk");
             tick(w, "use_ftr_series_chk");
         },
         {},
         {"Please select Series/Spreadsheet Column for barcode header."},
         false,
         1},
        {"footer box on with <--Select-->",
         [=](BarcodeWindow& w) {
             series(w);
             tick(w, "use_ftr_series_chk");
             // Item 0 is the "<--Select-->" line. It is a valid index, but it counts as no series
             // chosen.
             static_cast<QComboBox*>(control(w, "ftr_combo_list"))->setCurrentIndex(0);
         },
         {},
         {"Please select Series/Spreadsheet Column for barcode footer."},
         false,
         1},
        {"a value the symbology refuses",
         [control](BarcodeWindow& w) {
             // The symbology is set before the text. "ABC" is then checked against EAN-13, which
             // adds its own reason as a second line to the general message.
             static_cast<QComboBox*>(control(w, "barcodeTypePopup"))->setCurrentText(QStringLiteral("EAN-13"));
             static_cast<QLineEdit*>(control(w, "dataText"))->setText(QStringLiteral("ABC"));
         },
         {},
         {"Invalid barcode value or value is too long.\nEAN-13 takes digits only"},
         false,
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new set of scripted alerts for each row, so the messages can be compared as a whole
        // list without those of the rows before.
        ScopedScriptedAlerts scripted;
        for (int answer : k.answers)
            scripted->answer(answer);
        auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
        // -2 is a value a combo box does not report, as -1 already means no selection. If the
        // script did not run, the comparison with the row's source would fail.
        int source = -2;
        const auto copy = open(*g, [&](QDialog& dialog) {
            // A manual barcode leaves the series boxes as the last one left them.
            for (const char* box : {"use_value_series_chk", "use_hdr_series_chk", "use_ftr_series_chk"})
                find<QCheckBox>(box)->setChecked(false);
            k.arrange(*window);
            window->goButtonActionPerformed();
            const int code = pressOk(dialog);
            // Read after OK but still inside the run, since some rows are about OK itself changing
            // the source: the Yes row starts at 1 and must end at 0.
            source = find<QComboBox>("Data_source_type")->currentIndex();
            return code;
        });
        EXPECT_EQ(copy != nullptr, k.closes);
        EXPECT_EQ(scripted->messages(), k.messages);
        EXPECT_EQ(source, k.source);
        if (copy)
            EXPECT_EQ(copy->data_source_type, 0);
    }
}

// A check that fails by an exception shows its reason and keeps the window open.
TEST_F(WindowTest, ACheckThatThrowsShowsItsReasonAndStays) {
    // Throws when it is asked the question about the missing series and logs any other message.
    // The question is thrown before it could be logged, so `shown` holds just what the window
    // reported afterwards.
    struct ThrowingAlerts : tw::AlertPresenter {
        QStringList shown;
        int present(const tw::AlertRequest& request) override {
            if (request.message.contains(QLatin1String("no Batch Series")))
                throw std::runtime_error("the question could not be asked");
            shown << request.message.trimmed();
            return 0;
        }
        // Goes through present(), so the question throws whichever of the two calls the window
        // uses.
        tw::AlertAnswer presentWithCheckBox(const tw::AlertRequest& request) override {
            return tw::AlertAnswer{present(request), false};
        }
    };
    auto throwing = std::make_shared<ThrowingAlerts>();
    // Takes the place of the fixture's scripted alerts for this run. The previous presenter is put
    // back right after the run, before the checks, so that the fixture is torn down with its own
    // presenter in place.
    auto previous = tw::setAlertPresenter(throwing);
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    bool stayed = false;
    const auto copy = open(*g, [&](QDialog& dialog) {
        find<QComboBox>("Data_source_type")->setCurrentIndex(1);
        window->goButtonActionPerformed();
        stayed = pressOk(dialog) != 1;
        // Ends the run with 0 when the window stayed open, as if the user then gave up, so that
        // open() returns and no copy is expected.
        return stayed ? 0 : 1;
    });
    tw::setAlertPresenter(previous);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(copy, nullptr);
    // Exactly one entry: the text of the exception. A window that swallowed the exception would
    // leave the list empty, and one that let it through would end the test instead.
    EXPECT_EQ(throwing->shown, QStringList{QStringLiteral("the question could not be asked")});
}

// Changes the value and then leaves the window in different ways without an accepted OK. The last
// row returns a code that belongs to no button, which shows that any end code but 1 counts as
// giving up, not just 0.
TEST_F(WindowTest, EveryEndButOkLeavesTheBarcodeAlone) {
    const struct {
        const char* what;
        std::function<int(QDialog&)> end;
    } ends[] = {
        {"Cancel",
         [](QDialog& d) {
             d.findChild<QPushButton*>(QStringLiteral("Cancel_Btn"))->click();
             return d.result();
         }},
        {"Escape or the close button",
         [](QDialog& d) {
             // Qt sends Escape to QDialog::reject, and a close of the dialog ends in a rejection
             // as well, so this one call stands for both.
             d.reject();
             return d.result();
         }},
        {"another code", [](QDialog&) { return 7; }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        // The host lives for the whole test, so its log is emptied before each run; otherwise the
        // size check below would count the earlier ends too.
        host.reselected.clear();
        auto g = unusualBarcode();
        // Puts a valid picture into the global beforehand, so that finding it invalid afterwards
        // proves the window cleared it. The pixels do not matter, just that the picture is valid.
        Barcode_output_image = tw::Picture::fromImage(QImage(4, 4, QImage::Format_ARGB32));
        const auto copy = open(*g, [&](QDialog& d) {
            find<QLineEdit>("dataText")->setText(QStringLiteral("CHANGED"));
            return end.end(d);
        });
        EXPECT_EQ(copy, nullptr);
        EXPECT_FALSE(Barcode_output_image.isValid());
        // The host is told exactly once to select again, and with the original graphic's own
        // pointer, because the working copy is gone by then.
        ASSERT_EQ(host.reselected.size(), 1u);
        EXPECT_EQ(host.reselected.front(), g.get());
        EXPECT_EQ(g->linear_font_val, QStringLiteral("HELLO-42"));
        EXPECT_EQ(g->header_font_val.pointSize, 14.0);
    }
}

TEST_F(WindowTest, QrKindPicturesAndHelp) {
    // The last two rows are the fallback: a kind that is not known, and no kind at all, both get
    // the picture of plain text.
    const std::pair<const char*, const char*> kinds[] = {
        {"Text", "textQR.png"}, {"WIFI", "wifi1.png"}, {"Contact", "vcard.png"}, {"YouTube", "utube.png"},
        {"Crypto", "crypto-currency.png"}, {"Unknown kind", "textQR.png"}, {"", "textQR.png"}};
    for (const auto& [kind, file] : kinds)
        EXPECT_EQ(Qr_Kind_Picture_Name(QLatin1String(kind)), QLatin1String(file)) << kind;
    // The shipped pictures.
    tw::setResourceFolderOverride(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES));
    EXPECT_TRUE(Get_Qr_Cat_Image_Acc_to_Category(QStringLiteral("URL")).isValid());
    // The override is not tied to this window, so it is replaced straight after the one lookup
    // that needs it and does not reach later tests.
    tw::setResourceFolderOverride(QString());

    find<QPushButton>("batch_help_btn")->click();
    ASSERT_EQ(host.help.size(), 1);
    EXPECT_TRUE(host.help.front().startsWith(QStringLiteral("Batch Processing Settings Help :|")));
}

// Every control a user can reach has a name that a screen reader speaks.
TEST_F(WindowTest, EveryControlHasAnAccessibleName) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Barcode Properties"));
    QStringList unnamed;
    // Collects the object names before asserting, so one failure lists all the controls that lack
    // a name instead of stopping at the first.
    for (QWidget* control : tw::unnamedControls(window.get()))
        unnamed << control->objectName();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();
}

} // namespace

// ---- Data sources, series, logo, resolution and the QR content button ----

namespace {

// The user picks item `index` of a list.
void choose(QComboBox* combo, int index) {
    // The index is set before the signal is sent, so a handler that reads the combo box instead of
    // the signal's argument sees the new item. Qt emits activated just for a user's action, hence
    // the explicit emit.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QStringList items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

} // namespace

// Every number field of the window, typed key by key and ended with Tab, takes only a number its
// stepper holds: any other text is refused with the stepper's range and the field shows the value
// again, so that OK commits the barcode's own values, the ones the fields show.
TEST_F(WindowTest, ANumberItsStepperCannotHoldIsRefusedAndOkKeepsTheValue) {
    auto g = unusualBarcode();
    // The typed texts come from the edges of number parsing: 1e30 is a valid number far out of
    // range, 99999999999 does not fit a 32-bit integer, and nan compares false with any bound, so
    // a plain "less than minimum or greater than maximum" test would let it through. `shown` is
    // the barcode's loaded value as its field formats it.
    const struct {
        const char* field;
        const char* typed;
        const char* message;
        const char* shown;
    } cases[] = {
        {"LR_mar_Text", "1e30", "Left and right margin must be between 0 and 100 mm.", "4.00"},
        {"hdr_mar_Text", "-1e30", "Header margin must be between 0 and 100 mm.", "1.50"},
        {"val_mar_Text", "99999999999", "Value margin must be between 0 and 100 mm.", "0.50"},
        {"HeightText", "nan", "Bar Height must be between 0.05 and 1000 mm.", "9.50"},
        {"widthText", "inf", "Bar Width must be between 1.67 and 1000 mils.", "25"},
        // The graphic's 450 dpi draws a symbol up to 655 pt.
        {"HeightText_2D", "99999999999", "QR Code size must be a whole number between 21 and 655 pt.", "80"},
        {"Pdf_widthText_2D", "1e30", "PDF417 width must be a whole number between 1 and 655 pt.", "150"},
        {"dm_moduleText_2D", "-1", "DataMatrix module size must be a whole number between 1 and 100 pt.",
         "4"},
    };
    const auto copy = open(*g, [&](QDialog& dialog) {
        for (const auto& row : cases) {
            SCOPED_TRACE(std::string(row.field) + " " + row.typed);
            auto* field = find<QLineEdit>(row.field);
            // Counted before typing, so the next checks are about this row's message and not one
            // left by the row before.
            const qsizetype messages = alerts->messages().size();
            typeKeysAndTab(field, QLatin1String(row.typed));
            EXPECT_EQ(alerts->messages().size(), messages + 1);
            // Guards the read of the last message. If no alert came, last() would take an earlier
            // row's text, or fail on an empty list.
            if (alerts->messages().size() > messages)
                EXPECT_EQ(alerts->messages().last().toStdString(), row.message);
            EXPECT_EQ(field->text().toStdString(), row.shown);
        }
        // OK comes after the refusals and must succeed, with the loaded numbers in the copy. A
        // refused number that still lingered in a stepper would turn up in the checks below.
        return pressOk(dialog);
    });
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->LR_margin_val, 4.0f);
    EXPECT_FLOAT_EQ(copy->hdr_margin_val, 1.5f);
    EXPECT_FLOAT_EQ(copy->val_margin_val, 0.5f);
    EXPECT_FLOAT_EQ(copy->linear_height_val, 9.5f);
    EXPECT_FLOAT_EQ(copy->linear_width_val, 25.0f);
    EXPECT_EQ(copy->qr_size_val, 80);
    EXPECT_EQ(copy->pdf_wdt_val, 150);
    EXPECT_EQ(copy->dm_module_val, 4);
}

TEST_F(WindowTest, ResolutionPairAndItsHelp) {
    // USED_DPI_VALUE is a global that SetUp does not reset. It is saved here and written back at
    // the end, since other tests derive size limits and drawings from it.
    const int saved = USED_DPI_VALUE;
    auto* stepper = find<tw::Stepper>("dpi_Stepper");
    auto* field = find<QLineEdit>("dpi_Text");
    stepper->setValue(300);
    EXPECT_EQ(USED_DPI_VALUE.load(), 300);
    EXPECT_EQ(field->text(), QStringLiteral("300"));
    // Typed and taken at the end of editing, as the stepper's value is; nonsense changes nothing.
    field->setText(QStringLiteral("250"));
    // setText does not count as finished editing, so the signal that Enter or leaving the field
    // would send is emitted by hand. Until then the stepper keeps 300.
    emit field->editingFinished();
    EXPECT_EQ(stepper->value(), 250);
    EXPECT_EQ(USED_DPI_VALUE.load(), 250);
    field->setText(QStringLiteral("lots"));
    emit field->editingFinished();
    // The refused text changes neither the global nor the field, which shows 250 again, the last
    // number that was taken.
    EXPECT_EQ(USED_DPI_VALUE.load(), 250);
    EXPECT_EQ(field->text(), QStringLiteral("250"));
    ASSERT_FALSE(alerts->messages().isEmpty());
    EXPECT_EQ(alerts->messages().last().toStdString(),
              "Custom resolution must be a whole number between 72 and 2400 dpi.");
    find<QAbstractButton>("DPI_Help_Label")->click();
    ASSERT_FALSE(host.help.isEmpty());
    EXPECT_EQ(host.help.back(),
              QStringLiteral("DPI (Dots Per Inch) :|Dots per inch is a measure of the resolution of printers in terms of "
                             "Print Quality.\n\nBigger the DPI, Better the Print Quality. But File size of image also "
                             "increases, as you choose bigger DPI."));
    USED_DPI_VALUE = saved;
}

// The source list fills the three series lists and writes the binding into the working copy;
// the series lists bind a part and bring in its first value when its box is ticked.
TEST_F(WindowTest, SeriesListsBindTheWorkingCopy) {
    // Three series and first values for two of them. In the lists the placeholder comes first, so
    // Beta is item 2 but series 1, and Gamma is item 3 but series 2.
    host.series = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
    host.firstLines = {{QStringLiteral("Beta"), QStringLiteral("B-1")}, {QStringLiteral("Gamma"), QStringLiteral("G-1")}};
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    open(*g, [&](QDialog&) {
        // The working copy the window edits, not g. The bindings are written into it as soon as a
        // list is used, before any OK, so they can be read during the run.
        SKTGraphic& copy = *window->pass_barcode_control();
        auto* value = find<QComboBox>("Batch_Series");
        choose(find<QComboBox>("Data_source_type"), 1);
        const QStringList expected = {QStringLiteral("<--Select-->"), QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                      QStringLiteral("Gamma")};
        for (const char* list : {"Batch_Series", "hdr_combo_list", "ftr_combo_list"}) {
            EXPECT_EQ(items(find<QComboBox>(list)), expected) << list;
            EXPECT_EQ(find<QComboBox>(list)->currentIndex(), 0) << list;
        }
        EXPECT_EQ(copy.data_source_type, 1);
        // The change marker is down again once the source has been switched; it must not stay
        // raised after the handler is done.
        EXPECT_FALSE(data_source_change);
        EXPECT_TRUE(find<QLineEdit>("dataText")->isReadOnly());

        choose(value, 2);
        EXPECT_EQ(copy.batch_list_index, 1);
        EXPECT_EQ(copy.batch_list_name, QStringLiteral("Beta"));
        EXPECT_EQ(find<QLineEdit>("dataText")->text(), QStringLiteral("B-1"));
        // The series' first value goes into the linear field and into the 2-D value together, so a
        // later switch of the symbology finds the same text.
        EXPECT_EQ(window->Get_Two_D_Value_From_Field(), QStringLiteral("B-1"));
        EXPECT_FALSE(host.edited.empty());
        // "<--Select-->" changes nothing.
        choose(value, 0);
        EXPECT_EQ(copy.batch_list_name, QStringLiteral("Beta"));
        // The box off: editable, the list and its button off; the binding still follows the list.
        find<QCheckBox>("use_value_series_chk")->click();
        EXPECT_FALSE(find<QLineEdit>("dataText")->isReadOnly());
        EXPECT_FALSE(value->isEnabled());
        EXPECT_FALSE(find<QPushButton>("view_series_btn")->isEnabled());
        find<QLineEdit>("dataText")->setText(QStringLiteral("typed"));
        // With the box off the pick still updates the binding to Gamma but leaves the typed text
        // alone. Ticking the box afterwards is what replaces "typed" with G-1.
        choose(value, 3);
        EXPECT_EQ(copy.batch_list_name, QStringLiteral("Gamma"));
        EXPECT_EQ(find<QLineEdit>("dataText")->text(), QStringLiteral("typed"));
        // On again: the chosen series' first value comes back.
        find<QCheckBox>("use_value_series_chk")->click();
        EXPECT_TRUE(find<QLineEdit>("dataText")->isReadOnly());
        EXPECT_TRUE(value->isEnabled());
        EXPECT_EQ(find<QLineEdit>("dataText")->text(), QStringLiteral("G-1"));
        // The header box off and on: the header takes its series' value again.
        choose(find<QComboBox>("hdr_combo_list"), 2);
        EXPECT_EQ(copy.batch_hdr_list_index, 1);
        EXPECT_EQ(find<QLineEdit>("HeaderText")->text(), QStringLiteral("B-1"));

        // Back to manual: the fields editable, the list controls hidden.
        choose(find<QComboBox>("Data_source_type"), 0);
        EXPECT_EQ(copy.data_source_type, 0);
        for (const char* text : {"dataText", "HeaderText", "FooterText"})
            EXPECT_FALSE(find<QLineEdit>(text)->isReadOnly()) << text;
        EXPECT_FALSE(find<QPlainTextEdit>("dataText_2D")->isReadOnly());
        for (const char* control : {"Batch_Series", "hdr_combo_list", "view_series_btn", "use_ftr_series_chk"})
            EXPECT_TRUE(find<QWidget>(control)->isHidden()) << control;
        return 0;
    });
}

TEST_F(WindowTest, SpreadsheetListsSelectTheBoundColumn) {
    host.spreadsheetBound = true;
    // Column 2 holds a single blank. It is expected in the value field unchanged, so a first value
    // must be neither trimmed nor taken for missing.
    host.firstCells = {{2, QStringLiteral(" ")}};
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    // The stored column is selected again when the spreadsheet source is picked: column 3 becomes
    // item 3, with no offset. Header and footer have no stored column here and stand on the
    // placeholder.
    g->excel_col_indx = 3;
    open(*g, [&](QDialog&) {
        SKTGraphic& copy = *window->pass_barcode_control();
        choose(find<QComboBox>("Data_source_type"), 2);
        EXPECT_EQ(items(find<QComboBox>("hdr_combo_list")), host.columns);
        EXPECT_EQ(find<QComboBox>("Batch_Series")->currentIndex(), 3);
        EXPECT_EQ(find<QComboBox>("hdr_combo_list")->currentIndex(), 0);
        EXPECT_EQ(find<QComboBox>("ftr_combo_list")->currentIndex(), 0);
        EXPECT_EQ(copy.data_source_type, 2);
        choose(find<QComboBox>("Batch_Series"), 2);
        EXPECT_EQ(copy.excel_col_indx, 2);
        EXPECT_EQ(find<QLineEdit>("dataText")->text(), QStringLiteral(" "));
        return 0;
    });
}

// A label of fixed values ignores the source list and the value list; a folder without series
// refuses the series item and keeps what was typed.
TEST_F(WindowTest, SourceChoicesThatChangeNothing) {
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    open(*g, [&](QDialog&) {
        find<QLineEdit>("dataText")->setText(QStringLiteral("typed"));
        // Emptied after the window has opened, so the list of series is looked up at the moment
        // the user picks the source and not just when the window loads.
        host.series.clear();
        choose(find<QComboBox>("Data_source_type"), 1);
        EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("Please create batch processing series first.")});
        // The list jumps back to manual, so what it shows agrees with the copy, whose source type
        // stays 0.
        EXPECT_EQ(find<QComboBox>("Data_source_type")->currentIndex(), 0);
        EXPECT_EQ(find<QLineEdit>("dataText")->text(), QStringLiteral("typed"));
        EXPECT_FALSE(find<QLineEdit>("dataText")->isReadOnly());
        EXPECT_EQ(window->pass_barcode_control()->data_source_type, 0);
        EXPECT_FALSE(data_source_change);
        return 0;
    });
    host.series = {QStringLiteral("Alpha")};
    // Set before the second open(), and put back to "W" by the next test's SetUp.
    Start_Card_Option = QStringLiteral("V");
    open(*g, [&](QDialog&) {
        auto* source = find<QComboBox>("Data_source_type");
        source->addItem(QStringLiteral("Batch Processing Series")); // as a stored design may have left it
        choose(source, 1);
        EXPECT_EQ(window->pass_barcode_control()->data_source_type, 0);
        EXPECT_FALSE(find<QLineEdit>("dataText")->isReadOnly());
        return 0;
    });
}

TEST_F(WindowTest, ViewButtonsByTheSource) {
    host.series = {QStringLiteral("Alpha"), QStringLiteral("Beta")};
    host.spreadsheetBound = true;
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    open(*g, [&](QDialog&) {
        auto* value = find<QComboBox>("Batch_Series");
        auto* view = find<QPushButton>("view_series_btn");
        // With the manual source a click must do nothing at all, neither open a viewer nor raise
        // an alert.
        view->click(); // manual: nothing
        EXPECT_TRUE(host.opened.isEmpty());
        EXPECT_TRUE(alerts->messages().isEmpty());
        choose(find<QComboBox>("Data_source_type"), 1);
        view->click(); // "<--Select-->"
        // No selection (-1) and the placeholder (0) are different states of the list, but both
        // must lead to the same request to select a series, hence two equal messages.
        value->setCurrentIndex(-1);
        view->click(); // nothing chosen
        EXPECT_EQ(alerts->messages(), (QStringList{QStringLiteral("Please select the series."),
                                                   QStringLiteral("Please select the series.")}));
        choose(find<QComboBox>("hdr_combo_list"), 2);
        find<QPushButton>("view_hdr_series_btn")->click();
        // After the switch to the spreadsheet the footer's button opens the data box although the
        // test picked no column for the footer: the whole sheet is shown, so no choice is needed
        // first.
        choose(find<QComboBox>("Data_source_type"), 2);
        find<QPushButton>("view_ftr_series_btn")->click();
        EXPECT_EQ(host.opened, (QStringList{QStringLiteral("series Beta"), QStringLiteral("spreadsheet")}));
        return 0;
    });
}

TEST_F(WindowTest, LogoFromThePictureLibrary) {
    QTemporaryDir folder;
    const QString wide = folder.filePath(QStringLiteral("wide.png"));
    // 400 by 100 pixels at 72 dots per inch would be 400 by 100 points. The window is expected to
    // hold it at 200 by 50, so it is halved and its 4 to 1 shape is kept.
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setDotsPerMeterX(2835); // 72 dots per inch: a pixel is a point
    picture.setDotsPerMeterY(2835);
    ASSERT_TRUE(picture.save(wide));
    auto* browse = find<QPushButton>("Use_Browse_Logo_Btn");
    // A marker path, so that the first click, where the library answers 0, can be seen to leave
    // the logo alone.
    window->USE_QR_LOGO_PATH = QStringLiteral("before.png");
    browse->click(); // the library answers 0
    EXPECT_EQ(host.opened, QStringList{QStringLiteral("library QR")});
    EXPECT_EQ(window->USE_QR_LOGO_PATH, QStringLiteral("before.png"));
    host.libraryAnswer = 1;
    host.libraryFile = wide;
    browse->click();
    EXPECT_EQ(Library_Selected_Image, wide);
    EXPECT_EQ(window->USE_QR_LOGO_PATH, wide);
    EXPECT_EQ(find<QPlainTextEdit>("Use_logo_path")->toPlainText(), wide);
    EXPECT_DOUBLE_EQ(window->USE_QR_LOGO_IMG.size().width, 200);
    EXPECT_DOUBLE_EQ(window->USE_QR_LOGO_IMG.size().height, 50);
    // This file is not written to the folder. The path is still taken over, but the picture must
    // become invalid; keeping the earlier one would show a logo that does not belong to the path.
    host.libraryFile = folder.filePath(QStringLiteral("gone.png"));
    browse->click();
    EXPECT_FALSE(window->USE_QR_LOGO_IMG.isValid());
    EXPECT_EQ(window->USE_QR_LOGO_PATH, host.libraryFile);
}

// The QR content button runs the content editor on the window's content.
TEST_F(WindowTest, QrContentButtonRunsTheEditor) {
    RoutingQrFormHost forms;
    Edit_ADV_QR_Type editor(forms);
    ONLY_QR_MODE = 1;
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    g->linear_or_2d = 1;
    g->barcode_font_index = 16;
    g->two_d_font_val = QStringLiteral("kept value");
    // One runner for both windows: the editor's runs take `inEditor`.
    std::function<int(QDialog&)> inEditor;
    open(*g, [&](QDialog& d) {
        // Clicking the content button starts a second modal run while this one is still in
        // progress, so the same script is entered again, now with the editor. The object name
        // tells the two apart, and `inEditor` is captured by reference so that it can be replaced
        // before each click.
        if (d.objectName() == QLatin1String("Edit_ADV_QR_Type"))
            return inEditor(d);
        auto* button = find<QPushButton>("Edit_Qr_Code_Val_BTN");
        EXPECT_TRUE(button->isEnabled());
        inEditor = [](QDialog& d) {
            d.findChild<QPlainTextEdit*>(QStringLiteral("Text_Field"))->setPlainText(QStringLiteral("not kept"));
            // Ends the editor without OK, so the text just typed must not reach the window.
            // QR_Val_Edit is expected back at 0 after this end as well as after OK.
            return 0;
        };
        button->click();
        EXPECT_EQ(QR_Val_Edit.load(), 0);
        EXPECT_EQ(window->Get_Two_D_Value_From_Field(), QStringLiteral("kept value"));
        EXPECT_EQ(find<QLabel>("Sel_Qr_type_TEXT")->text(), QStringLiteral("Text"));

        // A kind without a display text of its own shows the payload as its display text.
        find<QLabel>("Sel_Qr_type_TEXT")->setText(QStringLiteral("Fax"));
        inEditor = [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
            return d.result();
        };
        button->click();
        EXPECT_EQ(find<QPlainTextEdit>("AQR_Display_Text_View")->toPlainText(), QStringLiteral("kept value"));
        EXPECT_EQ(find<QLabel>("Sel_Qr_type_TEXT")->text(), QStringLiteral("Fax"));

        inEditor = [](QDialog& d) {
            d.findChild<QToolButton*>(QStringLiteral("QR_Kind_Button_URL"))->click();
            d.findChild<QLineEdit*>(QStringLiteral("URL_Value_field"))->setText(QStringLiteral("example.org"));
            // setText does not emit textEdited, which Qt sends just for typing. Without this emit,
            // whatever the editor does on typed text would not run for the new address.
            emit d.findChild<QLineEdit*>(QStringLiteral("URL_Value_field"))->textEdited(QStringLiteral("example.org"));
            d.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
            return d.result();
        };
        button->click();
        EXPECT_EQ(QR_Val_Edit.load(), 0);
        EXPECT_EQ(find<QLabel>("Sel_Qr_type_TEXT")->text(), QStringLiteral("URL"));
        // Tests for the address inside the payload and not for equality, since the editor may put
        // more around it.
        EXPECT_TRUE(window->Get_Two_D_Value_From_Field().contains(QStringLiteral("example.org")));
        EXPECT_TRUE(find<QPlainTextEdit>("AQR_Display_Text_View")->toPlainText().startsWith(QStringLiteral("URL")));
        EXPECT_FALSE(find<tw::ImageView>("Sel_Qr_type_IMG")->image().isNull());
        return 0;
    });
}

// The 2-D value and the QR content's display text are the user's data: a carriage return in them
// (a coupon's line ends, text from elsewhere) survives loading, committing and the content editor.
TEST_F(WindowTest, TheTwoDValueAndDisplayTextKeepTheirLineEnds) {
    RoutingQrFormHost forms;
    Edit_ADV_QR_Type editor(forms);
    ONLY_QR_MODE = 1;
    // Mixes a carriage return with line feed and a lone carriage return. A QPlainTextEdit turns
    // such line ends into its own and gives back plain line feeds, so a window that simply read
    // its text boxes on OK would change the user's data.
    const QString text = QStringLiteral("Line 1\r\nLine 2\rLine 3");
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    g->linear_or_2d = 1;
    g->barcode_font_index = 16;
    g->AQR_Category = QStringLiteral("Coupon");
    // The payload and its finished form start out the same; both must come back from OK byte for
    // byte, and equal to each other.
    g->two_d_font_val = g->AQR_Final_Value = QStringLiteral("COUPON\r\nSAVE10\r\n10% off");
    g->AQR_Display_value = text;
    const auto kept = open(*g, pressOk);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->two_d_font_val, g->two_d_font_val);
    EXPECT_EQ(kept->AQR_Final_Value, g->two_d_font_val);
    EXPECT_EQ(kept->AQR_Display_value, text);

    // Confirmed unchanged in the editor: code and details read back, the payload the same.
    const auto confirmed = open(*g, [&](QDialog& d) {
        if (d.objectName() == QLatin1String("Edit_ADV_QR_Type")) {
            // The editor reads the coupon's code back from the payload's second line, so the
            // carriage returns must not end up in the field. On OK it builds the payload again,
            // and the result has to match the original including its line ends.
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("Number_Field"))->text(), QStringLiteral("SAVE10"));
            d.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
            return d.result();
        }
        // The click returns when the nested editor run has ended, so OK on the window commits what
        // the editor handed back.
        find<QPushButton>("Edit_Qr_Code_Val_BTN")->click();
        return pressOk(d);
    });
    ASSERT_NE(confirmed, nullptr);
    EXPECT_EQ(confirmed->two_d_font_val, g->two_d_font_val);
}

TEST_F(WindowTest, TheSourceLogoResolutionAndQrControlsAreNamed) {
    QStringList names;
    for (const char* control : {"view_series_btn", "view_hdr_series_btn", "view_ftr_series_btn", "Use_Browse_Logo_Btn",
                                "dpi_Text", "dpi_Stepper", "DPI_Help_Label", "Edit_Qr_Code_Val_BTN", "Data_source_type",
                                "Batch_Series", "hdr_combo_list", "ftr_combo_list"}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(find<QWidget>(control));
        ASSERT_NE(a, nullptr) << control;
        // Trimmed, so that a name made of blanks counts as empty.
        const QString name = a->text(QAccessible::Name).trimmed();
        EXPECT_FALSE(name.isEmpty()) << control;
        // Names must also differ from one another. The three view buttons and the three series
        // lists look alike, and a shared name would leave a screen reader user unable to tell
        // which part of the barcode one belongs to.
        EXPECT_FALSE(names.contains(name)) << control << " shares " << name.toStdString();
        names << name;
    }
}

// A QR Code with a logo reads back whatever level is chosen, and the logo switched on in the
// window encodes the value again at level H; a fixed version too small for the value at H is
// refused by name.
TEST_F(WindowTest, AQrCodeWithALogoReadsBackAtEveryLevel) {
    // A logo in the bar colour: every module it covers reads dark, the hardest case for a scanner.
    QTemporaryDir folder;
    const QString darkLogo = folder.filePath(QStringLiteral("dark.png"));
    QImage dark(120, 120, QImage::Format_RGB32);
    dark.fill(Qt::black);
    ASSERT_TRUE(dark.save(darkLogo));
    // Builds a QR Code for a given level and with or without the dark logo. Level 0 is L here, as
    // the version 1 case below relies on.
    const auto qrGraphic = [&](int level, bool logo) {
        auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
        g->linear_or_2d = 1;
        g->barcode_font_index = 16;
        g->two_d_font_val = QStringLiteral("0123");
        g->qr_size_val = 120;
        g->qr_ec_index = level;
        g->show_hide_hdr = g->show_hide_ftr = 1;
        g->USE_QR_LOGO = logo;
        g->USE_QR_LOGO_PATH = logo ? darkLogo : QString();
        return g;
    };
    // Reads the global picture that an accepted OK leaves behind, not the preview, so the test
    // covers what the caller would draw.
    const auto decodedOutput = [] {
        const tw::Picture& drawn = Barcode_output_image;
        return testdecode::decode(testdecode::onWhite(
                                      drawn.render(int(drawn.size().width * 4), int(drawn.size().height * 4), false), 24))
            .text;
    };
    for (int level = 0; level < 4; ++level) {
        auto g = qrGraphic(level, true);
        ASSERT_TRUE(open(*g, pressOk)) << level;
        EXPECT_EQ(decodedOutput(), QStringLiteral("0123")) << "level " << level;
    }

    // Switched on in the window, after the symbol was drawn without it.
    auto plain = qrGraphic(0, false);
    QImage withoutLogo;
    host.libraryAnswer = 1;
    host.libraryFile = darkLogo;
    const auto kept = open(*plain, [&](QDialog& d) {
        // Taken from the preview before the box is ticked, at the same 120 by 120 pixels as the
        // output rendered below, so that the two images can be compared directly.
        withoutLogo = window->previewPicture().render(120, 120, false);
        // The box is ticked first and the file is then brought in by the scripted library, in the
        // order a user would work. OK has to keep a drawing that includes both steps.
        d.findChild<QCheckBox*>(QStringLiteral("Use_Logo_chk"))->click();
        d.findChild<QPushButton*>(QStringLiteral("Use_Browse_Logo_Btn"))->click();
        return pressOk(d);
    });
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->USE_QR_LOGO);
    EXPECT_NE(Barcode_output_image.render(120, 120, false), withoutLogo) << "the logo is drawn";
    EXPECT_EQ(decodedOutput(), QStringLiteral("0123"));

    // Version 1 holds "HELLO WORLD 42" at L, not at H.
    auto fixed = qrGraphic(0, true);
    fixed->qr_version_index = 1;
    // 14 characters. Version 1 holds 25 of this alphanumeric kind at level L but 10 at level H, so
    // the text fits until the logo raises the level.
    fixed->two_d_font_val = QStringLiteral("HELLO WORLD 42");
    EXPECT_FALSE(open(*fixed, pressOk));
    ASSERT_FALSE(alerts->messages().isEmpty());
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Invalid barcode value or value is too long.\ntoo long for "
                                                        "QR Code Version 1 with a logo (error correction H)"));
    // The logo switched off in the window: the chosen level holds it, and OK keeps it.
    const auto withoutIt = open(*fixed, [&](QDialog& d) {
        // The graphic was loaded with the logo on, so one click switches it off and the value is
        // encoded at level L again, where 14 characters fit.
        d.findChild<QCheckBox*>(QStringLiteral("Use_Logo_chk"))->click();
        return pressOk(d);
    });
    ASSERT_TRUE(withoutIt);
    EXPECT_FALSE(withoutIt->USE_QR_LOGO);
    EXPECT_EQ(decodedOutput(), QStringLiteral("HELLO WORLD 42"));
}

// The bars and the QR Code are never smaller than a pixel of the output: a bar width, a bar height
// or a QR Code size below that is refused when Tab ends the edit, with the range, on an English and
// a German desktop alike (a comma is no decimal point there either), and the field shows the value
// in use again; the smallest numbers are taken, and OK keeps them.
TEST_F(WindowTest, BarsAndSymbolsTooSmallToPrintAreRefusedWithTheRange) {
    // The rows sit close under each lower limit or on zero, and each shows the loaded value again
    // afterwards. "2,5" would be above 1.67 if the comma were read as a decimal point, so its
    // refusal proves that it is not. For scale, 1.67 mils is about 1/600 inch, and 21 is the
    // number of modules on a side of the smallest QR Code.
    const struct {
        const char* field;
        const char* typed;
        const char* message;
        const char* shown;
    } cases[] = {
        {"widthText", "0", "Bar Width must be between 1.67 and 1000 mils.", "25"},
        {"widthText", "1.66", "Bar Width must be between 1.67 and 1000 mils.", "25"},
        {"widthText", "2,5", "Bar Width must be between 1.67 and 1000 mils.", "25"},
        {"HeightText", "0", "Bar Height must be between 0.05 and 1000 mm.", "9.50"},
        {"HeightText", "0.04", "Bar Height must be between 0.05 and 1000 mm.", "9.50"},
        // The graphic's 450 dpi draws a symbol up to 655 pt.
        {"HeightText_2D", "0", "QR Code size must be a whole number between 21 and 655 pt.", "80"},
        {"HeightText_2D", "14", "QR Code size must be a whole number between 21 and 655 pt.", "80"},
    };
    // A default-constructed QLocale is the current default, kept here so that it can be restored
    // after the loop. The setting is global and would otherwise change number formats in later
    // tests.
    const QLocale desktop;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // The window was built in SetUp under the earlier default. Changing the default before
        // open() makes the barcode load and the keys be typed with the new one in force.
        QLocale::setDefault(locale);
        auto g = unusualBarcode();
        const auto copy = open(*g, [&](QDialog& dialog) {
            for (const auto& row : cases) {
                SCOPED_TRACE(std::string(row.field) + " " + row.typed);
                auto* field = find<QLineEdit>(row.field);
                const qsizetype messages = alerts->messages().size();
                typeKeysAndTab(field, QLatin1String(row.typed));
                EXPECT_EQ(alerts->messages().size(), messages + 1);
                if (alerts->messages().size() > messages)
                    EXPECT_EQ(alerts->messages().last().toStdString(), row.message);
                EXPECT_EQ(field->text().toStdString(), row.shown);
            }
            // The count must not move while the smallest allowed numbers are typed, which shows
            // that each lower limit is itself accepted.
            const qsizetype messages = alerts->messages().size();
            typeKeysAndTab(find<QLineEdit>("widthText"), QStringLiteral("1.67"));
            typeKeysAndTab(find<QLineEdit>("HeightText"), QStringLiteral("0.05"));
            typeKeysAndTab(find<QLineEdit>("HeightText_2D"), QStringLiteral("21"));
            EXPECT_EQ(alerts->messages().size(), messages);
            return pressOk(dialog);
        });
        ASSERT_NE(copy, nullptr);
        // The limits reach the copy exactly as typed. The fields are committed in their own units:
        // mils, millimetres and points.
        EXPECT_FLOAT_EQ(copy->linear_width_val, 1.67f);
        EXPECT_FLOAT_EQ(copy->linear_height_val, 0.05f);
        EXPECT_EQ(copy->qr_size_val, 21);
    }
    QLocale::setDefault(desktop);
}

// The QR Code is drawn again at the resolution the list chooses, every module the same whole
// number of pixels, and OK keeps that drawing: drawn at 72 dpi it reads back once a label prints
// it at 600 dpi; chosen back to 600, OK keeps a 600 dpi drawing, not the 72 dpi one. A size that
// gives a module less than a pixel at the resolution is refused on OK with the size it needs.
TEST_F(WindowTest, TheResolutionChosenRedrawsTheQrCodeThatOkKeeps) {
    const int saved = USED_DPI_VALUE;
    QString value;
    // Multiplying by 7 before the remainder walks through all 26 letters, as 7 and 26 share no
    // factor: a, h, o, v, c and so on. The result is a long lowercase text that decoding can be
    // compared with character by character.
    for (int i = 0; i < 177; ++i)
        value += QChar(u'a' + (i * 7) % 26);
    const auto qrGraphic = [&](int size) {
        auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
        g->linear_or_2d = 1;
        g->barcode_font_index = 16;
        g->two_d_font_val = value;
        g->qr_size_val = size;
        g->show_hide_hdr = g->show_hide_ftr = g->show_hide_val = 1;
        return g;
    };
    const auto chooseResolution = [](QDialog& d, const char* title) {
        auto* list = d.findChild<QComboBox*>(QStringLiteral("DPI_ComboBox"));
        // The item is looked up by its title, so the test does not depend on the order of the
        // list.
        const int index = list->findText(QLatin1String(title));
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    // As a label written at 600 dpi draws the kept picture.
    const auto printed = [] {
        // Picture sizes are in points, 72 to the inch, so the factor 600 / 72 gives the pixels of
        // a 600 dpi print: 60 points become 500 pixels.
        const tw::Picture& drawn = Barcode_output_image;
        return drawn.render(int(drawn.size().width * 600 / 72), int(drawn.size().height * 600 / 72), false);
    };

    USED_DPI_VALUE = 600;
    auto g = qrGraphic(60);
    ASSERT_TRUE(open(*g, pressOk));
    // The reference for the rest of the test. At 72 dpi the kept drawing must differ from it, and
    // after the return to 600 it must be equal to it again, pixel for pixel.
    const QImage at600 = printed();
    EXPECT_EQ(testdecode::decode(testdecode::onWhite(at600, 24)).text, value);

    const auto at72 = open(*g, [&](QDialog& d) {
        chooseResolution(d, "72");
        return pressOk(d);
    });
    ASSERT_TRUE(at72);
    EXPECT_EQ(USED_DPI_VALUE.load(), 72);
    // At 72 dpi a side of 60 points is 60 pixels, which leaves one whole pixel for each of the 57
    // modules. Enlarged to 600 dpi this gives a different picture from the fine drawing, but one
    // that still reads back.
    EXPECT_NE(printed(), at600);
    EXPECT_EQ(testdecode::decode(testdecode::onWhite(printed(), 24)).text, value);

    // Opens the copy kept at 72 dpi, not the first graphic, so the window starts from the coarse
    // setting and has to redraw when 600 is chosen.
    ASSERT_TRUE(open(*at72, [&](QDialog& d) {
        chooseResolution(d, "600");
        return pressOk(d);
    }));
    EXPECT_EQ(printed(), at600);

    // 50 points give the 57 modules 50 pixels at 72 dpi.
    auto small = qrGraphic(50);
    const qsizetype messages = alerts->messages().size();
    EXPECT_FALSE(open(*small, [&](QDialog& d) {
        chooseResolution(d, "72");
        return pressOk(d);
    }));
    ASSERT_EQ(alerts->messages().size(), messages + 1);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Invalid barcode value or value is too long.\nQR Code of 57 "
                                                        "modules needs a size of at least 57 pt at 72 dpi"));
    USED_DPI_VALUE = saved;
}

// An EAN-13 whose bars are lower than its value line lifts its data bars would be drawn as the
// guards' stubs alone: OK refuses it with the bar height the value font needs, in the window's
// unit, and keeps the window open; at that height OK keeps a barcode that reads back.
TEST_F(WindowTest, RetailBarsTooLowForTheirValueLineAreRefusedOnOk) {
    window->Set_Text_Change_Notification(); // as the program's launch does
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    // The ASSERT inside ends just this lambda when EAN-13 is not in the list; the recorded failure
    // is what marks the test. Twelve digits are typed, and the symbol adds the thirteenth as its
    // check digit.
    const auto chooseEan13 = [&] {
        auto* popup = find<QComboBox>("barcodeTypePopup");
        const int index = popup->findText(QStringLiteral("EAN-13"));
        ASSERT_GE(index, 0);
        popup->setCurrentIndex(index);
        emit popup->activated(index);
        typeKeys(find<QLineEdit>("dataText"), QStringLiteral("590123412345"));
    };
    // Captured by reference in atHeight, so the second run types the height taken from the first
    // run's message.
    QString height = QStringLiteral("3");
    const auto atHeight = [&](QDialog& dialog) {
        chooseEan13();
        typeKeysAndTab(find<QLineEdit>("HeightText"), height);
        return pressOk(dialog);
    };
    EXPECT_FALSE(open(*g, atHeight));
    ASSERT_FALSE(alerts->messages().isEmpty());
    const QString refused = QStringLiteral("Invalid barcode value or value is too long.\nEAN-13 with a value "
                                           "font of 10 pt needs a bar height of at least ");
    const QString message = alerts->messages().last();
    // Both ends of the message are asserted before it is cut up, because the next step removes the
    // known beginning and the three characters of " mm" to get at the number.
    ASSERT_TRUE(message.startsWith(refused) && message.endsWith(QStringLiteral(" mm")))
        << message.toStdString();
    height = message.mid(refused.size()).chopped(3);
    ASSERT_GT(height.toDouble(), 3.0);
    EXPECT_FALSE(Barcode_output_image.isValid());

    // Uses exactly the height the message named. If that figure were rounded down, the second OK
    // would be refused again, so this also checks that the advice is sufficient.
    const auto kept = open(*g, atHeight);
    ASSERT_NE(kept, nullptr);
    const tw::Picture& drawn = Barcode_output_image;
    ASSERT_TRUE(drawn.isValid());
    const QImage image = testdecode::onWhite(
        drawn.render(int(drawn.size().width * 4), int(drawn.size().height * 4), false), 24);
    // The check digit of 590123412345: the weighted sum 5+27+0+3+2+9+4+3+2+9+4+15 is 83, and 7
    // brings it to 90. The decoder must return all thirteen digits.
    EXPECT_EQ(testdecode::decode(image).text, QStringLiteral("5901234123457"));
}

// Typing into the header, footer and value over the tallest bars the window takes (1000 mm): no
// key paints the preview of 400 x 5,700 pixels, which is painted once the typing pauses; OK
// before the pause keeps the barcode of the texts last typed.
TEST_F(WindowTest, TypingOverTheTallestBarsPaintsThePreviewOncePaused) {
    // Time stands still unless the test advances this clock, so the preview's pause cannot run out
    // by accident while the keys are being typed on a slow machine.
    ScopedManualClock clock;
    window->Set_Text_Change_Notification();
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    g->linear_height_val = 1000;
    const QString header = QStringLiteral("A HEADER FAR WIDER THAN THE BARS UNDER IT");
    double keptWidth = 0;
    const auto kept = open(*g, [&](QDialog& dialog) {
        // Lets the pause after loading pass, so the preview is painted once before the test takes
        // it as its reference.
        clock->advance(kPreviewPauseSeconds);
        auto* preview = find<tw::ImageView>("barcodeImage");
        const QImage before = preview->image();
        // 1000 mm are about 2835 points, and at two pixels a point that is some 5,670 pixels for
        // the bars alone.
        EXPECT_GT(before.height(), 5000);
        keptWidth = before.width() / 2.0; // two pixels a point
        for (const auto& [field, text] :
             {std::pair{"HeaderText", header}, std::pair{"FooterText", QStringLiteral("F")},
              std::pair{"dataText", QStringLiteral("TW-42")}}) {
            SCOPED_TRACE(field);
            typeKeys(find<QLineEdit>(field), text);
            // QImage gives a changed or replaced image another cache key, so equal keys mean that
            // no key press led to a new preview, and this without comparing millions of pixels.
            EXPECT_EQ(preview->image().cacheKey(), before.cacheKey()) << "painted while typing";
        }
        // The clock has not moved since the last key, so the preview is still the old one. OK has
        // to draw from the current texts itself instead of keeping what is on screen.
        return pressOk(dialog);
    });
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->header_val, header);
    EXPECT_EQ(kept->linear_font_val, QStringLiteral("TW-42"));
    // The header widens the picture OK keeps beyond the one shown before the typing.
    ASSERT_TRUE(Barcode_output_image.isValid());
    // The extra point keeps rounding in the halved pixel width from passing as growth; the long
    // header has to widen the picture by more than that.
    EXPECT_GT(Barcode_output_image.size().width, keptWidth + 1);
}

// The sizes follow the resolution the window draws at: a QR Code size or a PDF417 width past the
// largest side a picture may have there is refused when the edit ends, naming that size; a
// resolution, chosen or typed, that the size already exceeds is refused, the list and the field
// showing the one in use; OK keeps the largest QR Code at 600 dpi, drawn and read back.
TEST_F(WindowTest, SymbolSizesStopAtTheLargestTheResolutionDraws) {
    const int saved = USED_DPI_VALUE;
    USED_DPI_VALUE = 600;
    const QString value = QStringLiteral("BIG-000-0001");
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    g->linear_or_2d = 1;
    g->barcode_font_index = 16;
    g->two_d_font_val = value;
    g->show_hide_hdr = g->show_hide_ftr = g->show_hide_val = 1;
    const auto copy = open(*g, [&](QDialog& d) {
        auto* list = d.findChild<QComboBox*>(QStringLiteral("DPI_ComboBox"));
        // Sets the index without emitting activated, unlike the helper in the test before, so the
        // window also has to follow a plain index change.
        const auto chooseResolution = [list](const char* title) {
            list->setCurrentIndex(list->findText(QLatin1String(title)));
        };
        // Returns the alert that the typing caused, or an empty text when the number was accepted,
        // so each step below can be checked in one comparison.
        const auto typed = [&](const char* field, const char* text) {
            const qsizetype before = alerts->messages().size();
            typeKeysAndTab(find<QLineEdit>(field), QLatin1String(text));
            return (alerts->messages().size() > before ? alerts->messages().last() : QString()).toStdString();
        };
        // The limits in this test all fit a largest side of 4096 pixels, rounded down to whole
        // points: 4096 x 72 / 600 is 491.52, at 300 dpi it is 983.04, and at 2400 dpi 122.88.
        EXPECT_EQ(typed("HeightText_2D", "2000"), "QR Code size must be a whole number between 21 and 491 pt.");
        EXPECT_EQ(typed("Pdf_widthText_2D", "5000"), "PDF417 width must be a whole number between 1 and 491 pt.");
        chooseResolution("300");
        EXPECT_EQ(typed("HeightText_2D", "983"), "");
        // 983 points were allowed at 300 dpi but are too many at 600, so the choice is refused and
        // both the list and the global stay at 300. The size is left as it is; the user has to
        // lower it first, as the next step does.
        chooseResolution("600");
        EXPECT_EQ(alerts->messages().last().toStdString(), "QR Code takes a size of at most 491 pt at 600 dpi: make the "
                                                           "QR Code size (983 pt) smaller before choosing 600 dpi.");
        EXPECT_EQ(list->currentText(), QStringLiteral("300"));
        EXPECT_EQ(USED_DPI_VALUE.load(), 300);
        EXPECT_EQ(typed("HeightText_2D", "491"), "");
        // 491 points fit 600 dpi, so this change goes through, where the same resolution was
        // refused a moment before with 983.
        chooseResolution("Custom");
        EXPECT_EQ(USED_DPI_VALUE.load(), 600);
        EXPECT_EQ(typed("dpi_Text", "2400"), "QR Code takes a size of at most 122 pt at 2400 dpi: make the QR Code "
                                             "size (491 pt) smaller before choosing 2400 dpi.");
        // A typed resolution is held to the same rule as a chosen one: 2400 is refused because of
        // the current size, and the field shows the 600 in use.
        EXPECT_EQ(find<QLineEdit>("dpi_Text")->text(), QStringLiteral("600"));
        EXPECT_EQ(USED_DPI_VALUE.load(), 600);
        return pressOk(d);
    });
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->qr_size_val, 491);
    ASSERT_TRUE(Barcode_output_image.isValid());
    // Rendered 1200 pixels wide, with the height taken from the picture's own proportions, so that
    // the modules stay square for the decoder.
    const QImage drawn = Barcode_output_image.render(1200, int(1200 * Barcode_output_image.size().height /
                                                                 Barcode_output_image.size().width));
    EXPECT_EQ(testdecode::decode(testdecode::onWhite(drawn, 24)).text, value);
    USED_DPI_VALUE = saved;
}
