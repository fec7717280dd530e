// The main window built offscreen, its controls found by name.
#include "barcodegen/SymbologyMenu.h"
#include "MainWindowFixture.h"
#include "model/Card_Property.h"
#include "support/ScriptedAlerts.h"

#include "mainwindow/formats/StockVendors.h"
#include "platform/ControlStandIns.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Reads the captions in tab order. A page taken out of the tab widget is not counted, so comparing
// the result with a full list checks presence, order and absence together.
QStringList tabTitles(const QTabWidget* tabs) {
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Same walk as tabTitles, but by object name, so a test can follow a page through rewording of its
// caption. Pages that are removed but still alive do not show up here, although a search by name
// in the window finds them.
QStringList tabNames(const QTabWidget* tabs) {
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names << tabs->widget(i)->objectName();
    return names;
}

// Copies the entries in display order; an unfilled combo gives an empty list, which compares
// cleanly in a test.
QStringList items(const QComboBox* combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Looks controls up by object name, the same key the other tests here use, so a renamed control
// shows up in this table rather than as a null dereference elsewhere.
TEST(MainWindow, EveryNamedControlExistsWithItsClass) {
    auto w = buildWindow(Edition::Full);
    ASSERT_NE(w->controller, nullptr);
    const struct {
        const char* name;
        const char* widgetClass;
    } controls[] = {
        {"Barcode_mode_tab", "QTabWidget"},      {"sett_tab_barcode", "QTabWidget"},
        {"sett_tab", "QTabWidget"},              {"List", "QTableView"},
        {"Fill_List_RHS", "QTableWidget"},       {"barcodeImage", "tw::ImageView"},
        {"QR_barcodeImage", "tw::ImageView"},    {"myTargetView", "QWidget"},
        {"Right_Prop_Box", "QGroupBox"},         {"Fill_List_box", "QGroupBox"},
        {"verticalSplitView", "QSplitter"},      {"drawing_canvas_box", "QFrame"},
        {"panel", "QWidget"},                    {"barcodeTypePopup", "QComboBox"},
        {"image_scroll", "QScrollArea"},         {"QR_image_scroll", "QScrollArea"},
        {"QR_Input_sclview", "QScrollArea"},     {"Text_Field", "QPlainTextEdit"},
        {"Label_ComboBox", "QComboBox"},         {"Product_num_ComboBox", "QComboBox"},
        {"Text_Date_style", "QComboBox"},        {"Text_Time_style", "QComboBox"},
        {"dm_format_ComboBox", "QComboBox"},     {"dm_encoding_ComboBox", "QComboBox"},
        {"shape_hatch_style", "QComboBox"},      {"Card_hatch_style", "QComboBox"},
        {"shape_border_style", "QComboBox"},     {"Shape_Type_Combo", "QComboBox"},
        {"Card_image_layout", "QComboBox"},      {"Card_border_style", "QComboBox"},
        {"Text_vert_align_combo", "QComboBox"},  {"Text_align_combo", "QComboBox"},
        {"Text_case_combo", "QComboBox"},        {"align_hdr_combo", "QComboBox"},
        {"align_ftr_combo", "QComboBox"},        {"qr_enc_mode_ComboBox", "QComboBox"},
        {"qr_version_ComboBox", "QComboBox"},    {"qr_ec_lvl_ComboBox", "QComboBox"},
        {"bar_align_combo", "QComboBox"},        {"bar_orient_combo", "QComboBox"},
        {"DPI_ComboBox", "QComboBox"},           {"ADV_QR_align_hdr_combo", "QComboBox"},
        {"ADV_QR_align_ftr_combo", "QComboBox"}, {"ADV_QR_enc_mode_ComboBox", "QComboBox"},
        {"ADV_QR_version_ComboBox", "QComboBox"}, {"ADV_QR_ec_lvl_ComboBox", "QComboBox"},
        {"dataText", "QLineEdit"},              {"HeaderText", "QLineEdit"},
        {"FooterText", "QLineEdit"},             {"HeightText_2D", "QLineEdit"},
        {"value_font_value", "QLineEdit"},       {"header_font_value", "QLineEdit"},
        {"footer_font_value", "QLineEdit"},      {"ADV_QR_HeaderText", "QLineEdit"},
        {"ADV_QR_HeightText_2D", "QLineEdit"},   {"Total_Text", "QLineEdit"},
        {"To_Text", "QLineEdit"},                {"from_Text", "QLineEdit"},
        {"Card_bor_Text", "QLineEdit"},          {"txt_ctrl_id_val", "QLineEdit"},
        {"img_ctrl_id_val", "QLineEdit"},        {"val_list_name_txt", "QLineEdit"},
        {"hdr_list_name_txt", "QLineEdit"},      {"ftr_list_name_txt", "QLineEdit"},
        {"HeightStepper_2D", "tw::Stepper"},     {"ADV_QR_HeightStepper_2D", "tw::Stepper"},
        {"Card_bor_Stepper", "tw::Stepper"},     {"Sign_image_path", "QPlainTextEdit"},
        {"Manual_image_path", "QPlainTextEdit"}, {"Text_value_Edit", "QPlainTextEdit"},
        {"Card_Image_path", "QPlainTextEdit"},   {"Card_Image_path_BACK", "QPlainTextEdit"},
        {"Export_Dest_Path", "QPlainTextEdit"},  {"dataText_2D", "QPlainTextEdit"},
        {"Use_logo_path", "QPlainTextEdit"},     {"adv_qr_final_value", "QPlainTextEdit"},
        {"ADV_QR_Use_logo_path", "QPlainTextEdit"}, {"Use_logo_box", "QGroupBox"},
        {"ADV_QR_Use_logo_box", "QGroupBox"},    {"export_range_box", "QGroupBox"},
        {"lower_path_btn_box", "QGroupBox"},     {"batch_panel", "QWidget"},
        {"batch_chk_Gp_Bx", "QGroupBox"},        {"data_Sheet_Gp_Bx", "QGroupBox"},
        {"Data_source_box_DES", "QGroupBox"},    {"design_browse_excel_box", "QGroupBox"},
        {"manual_brws_box", "QGroupBox"},        {"data_source_label", "QLabel"},
        {"export_combined_image_chk", "QCheckBox"}, {"combined_image_H_or_V_chk", "QCheckBox"},
        {"website_1", "tw::LinkButton"},         {"support_id", "tw::LinkButton"},
        {"Show_Template_Btn", "QPushButton"},    {"Export_Template_Btn", "QPushButton"},
        {"Edit_Qr_Code_Val_BTN", "QPushButton"}, {"Gen_Temp_Img_btn", "QPushButton"},
        {"Barcode_Tool_btn", "QPushButton"},     {"Main_Toolbar", "QToolBar"},
    };
    // A missing widget ends the test at once, since the class check needs the pointer; a wrong
    // class is recorded and the loop goes on. The trace adds the control's name to either message.
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = w->find<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        // inherits accepts subclasses as well, so an entry of QWidget passes for any widget, while
        // a name such as tw::Stepper needs that class itself or one derived from it.
        EXPECT_TRUE(widget->inherits(c.widgetClass)) << widget->metaObject()->className();
    }
    for (const char* tab : kLabelTabNames)
        EXPECT_NE(w->find<QWidget>(tab), nullptr) << tab;
    // Actions are QObjects but not widgets, so they need their own search by type and cannot sit
    // in the table above.
    for (const char* action : {"mail_menu_item", "manage_series_menu_item", "import_wizard_menu_item",
                               "create_series_menu_item", "Backup_menu_item", "New_Toolbar_Item"})
        EXPECT_NE(w->find<QAction>(action), nullptr) << action;
}

// Checks the state right after building, before any edit: the globals point at the new controller,
// the form and fonts hold their defaults, and a second document leaves this window in charge.
TEST(MainWindow, StartValues) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    EXPECT_EQ(SKTWindowController::defaultInstance(), &c);
    EXPECT_EQ(Main_App_wnd, &c);
    EXPECT_EQ(c.advancedQr().advancedQrForm.value(QStringLiteral("AQR_TEXT_STR")), QStringLiteral("Sample Text"));
    // Counts the blank form values. AQR_TEXT_STR was just seen to hold "Sample Text", so size
    // minus one means that all the other keys exist with an empty value; a second prefilled key
    // would make the count fall short.
    int empty = 0;
    for (const QString& value : c.advancedQr().advancedQrForm)
        empty += value.isEmpty() ? 1 : 0;
    EXPECT_EQ(empty, c.advancedQr().advancedQrForm.size() - 1);
    EXPECT_TRUE(c.advancedQr().advancedQrForm.contains(QStringLiteral("AQR_SMS_NUM_STR")));
    EXPECT_TRUE(c.advancedQr().advancedQrForm.contains(QStringLiteral("AQR_EVENT_DESCRIPTION_STR")));
    // List equality takes order into account, so moving an extension fails here just as dropping
    // one does.
    EXPECT_EQ(c.Allowd_Image_fileTypes, (QStringList{"jpg", "jpeg", "jpe", "jfif", "gif", "bmp", "png", "tif", "tiff"}));
    EXPECT_FALSE(Text_Ctrl_Font.isEmpty());
    EXPECT_EQ(c.All_Text_font(), (tw::Font{Text_Ctrl_Font, 12.0}));
    EXPECT_EQ(c.value_font.pointSize, 10.0);
    EXPECT_EQ(c.ADV_QR_footer_font.pointSize, 20.0);
    // The font family depends on the machine, so the pattern accepts any non-empty name and fixes
    // the rest: one space, then the size with two decimals inside padded brackets, as in "Arial (
    // 10.00 )".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^.+ \\( 10\\.00 \\)$"))
                    .match(w->find<QLineEdit>("value_font_value")->text())
                    .hasMatch());
    // The margins live in their length fields (barcode setting and advanced QR).
    for (const char* margin : {"val_mar_Text", "hdr_mar_Text", "ftr_mar_Text", "LR_mar_Text", "TB_mar_Text",
                               "ADV_QR_hdr_mar_Text", "ADV_QR_ftr_mar_Text", "ADV_QR_LR_mar_Text", "ADV_QR_TB_mar_Text"})
        EXPECT_DOUBLE_EQ(c.Setting_Length(QLatin1String(margin)), 0.1) << margin;
    // Every margin field is captioned with its unit from the start, not only after a unit change.
    for (auto [caption, text] : {std::pair{"Hdr_Mar_Label", "Margin (cm):"},
                                 std::pair{"LR_Mar_Label", "Left and Right (cm):"},
                                 std::pair{"ADV_QR_Hdr_mar_label", "Margin (cm):"},
                                 std::pair{"ADV_QR_Ftr_mar_label", "Margin (cm):"},
                                 std::pair{"ADV_QR_LR_Mar_label", "Left and Right Margin (cm):"},
                                 std::pair{"ADV_QR_TB_Mar_Label", "Top and Bottom Margin (cm):"}})
        EXPECT_EQ(w->find<QLabel>(caption)->text(), QLatin1String(text)) << caption;
    EXPECT_EQ(c._zoomFactor, 1.0);
    EXPECT_EQ(c.Selected_Control_Tool, 0);
    EXPECT_EQ(Text_Ctrl_Font_Size, 12);
    EXPECT_EQ(batch_file_EXT, QStringLiteral("txt"));
    EXPECT_EQ(Data_Folder_Path, Created_Resource_Path + QStringLiteral("/DataSet"));
    // The name goes in with a space on both sides. The path can end in "/Tagwright" only if both
    // were trimmed before the folder name was joined on.
    EXPECT_TRUE(Created_Resource_Path_For(QStringLiteral(" Tagwright ")).endsWith(QStringLiteral("/Tagwright")));
    EXPECT_FALSE(form_is_loading);

    // A second document gets no controller; the first stays the main window.
    SKTDocument second;
    // SKTDocument::first is deliberately left alone here. buildWindow sets it to 0 before making
    // its document, so this second request in the same test meets a count that the first window
    // has already used.
    MainWindowControllerFactory factory(Edition::Full);
    second.makeWindowControllers(factory);
    EXPECT_TRUE(second.windowControllers().empty());
    EXPECT_EQ(Main_App_wnd, &c);
}

// Detaching the document must drop the observation and attaching it must restore it. The same
// document can be passed back because the fixture still owns it; setDocument(nullptr) does not end
// its life.
TEST(MainWindow, SetDocumentMovesTheCanvasSizeObservation) {
    auto w = buildWindow(Edition::Full);
    EXPECT_TRUE(w->controller->observingCanvasSize());
    w->controller->setDocument(nullptr);
    EXPECT_FALSE(w->controller->observingCanvasSize());
    w->controller->setDocument(w->document.get());
    EXPECT_TRUE(w->controller->observingCanvasSize());
}

// What one edition is expected to look like. The field mode is the value of the global, not a tab
// position: the QR-only edition expects mode 2 while its current tab index is 0, because Quick
// Mode comes first there.
struct EditionCase {
    Edition edition;
    QStringList modeTabs;
    int mode;
    const char* extension;
    int toolbarLength;
    QStringList hiddenMenus;
    const char* dataSourceLabel;
    bool qrButtonsShown;
};

TEST(MainWindow, EachEditionBuildsItsWindow) {
    // The QR-only edition hides all five menus checked in the loop below; Standard hides two of
    // them and Full none.
    const QStringList qrHidden{"mail_menu_item", "manage_series_menu_item", "import_wizard_menu_item",
                               "create_series_menu_item", "Backup_menu_item"};
    const EditionCase cases[] = {
        {Edition::Full, {"Barcode Setting", "Designing Mode", "Quick Mode"}, 0, "zbs", 16, {}, "Data Source", false},
        {Edition::Standard, {"Barcode Setting", "Designing Mode"}, 0, "zbs", 16,
         {"mail_menu_item", "Backup_menu_item"}, "Data Source", false},
        {Edition::QrOnly, {"Quick Mode", "Designing Mode"}, 2, "zqr", 13, qrHidden, "Image Path", true},
    };
    // The window goes out of scope at the end of each pass, before the next edition is built, so
    // the globals it set are cleared and one edition cannot leak into the next.
    for (const EditionCase& e : cases) {
        SCOPED_TRACE(editionName(e.edition).toStdString());
        auto w = buildWindow(e.edition);
        // The number of steps is the same for all three editions. A lower number means
        // construction stopped early, as it does with an unreadable resource folder.
        EXPECT_EQ(w->controller->constructionStepsRun(), 39);
        auto* modes = w->find<QTabWidget>("Barcode_mode_tab");
        EXPECT_EQ(tabTitles(modes), e.modeTabs);
        EXPECT_EQ(modes->currentIndex(), 0);
        EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), e.mode);
        EXPECT_EQ(design_file_EXT, QLatin1String(e.extension));
        // toolbar_all is the edition's full set of items, while the toolbar itself shows those of
        // the current mode. For QR-only that is 13 in the set and 13 - 4 = 9 on the bar; the other
        // two have 16 in both.
        EXPECT_EQ(w->controller->toolbar_all.size(), e.toolbarLength);
        // The QR-only edition starts in the advanced QR mode, whose toolbar lacks the four file items.
        EXPECT_EQ(w->find<QToolBar>("Main_Toolbar")->actions().size(),
                  e.edition == Edition::QrOnly ? e.toolbarLength - 4 : e.toolbarLength);
        EXPECT_EQ(w->find<QAction>("New_Toolbar_Item")->isEnabled(), e.edition != Edition::QrOnly);
        // For an action, isVisible reads its own flag, so the answer does not depend on the menu
        // or the window being on screen.
        for (const char* menu : {"mail_menu_item", "manage_series_menu_item", "import_wizard_menu_item",
                                 "create_series_menu_item", "Backup_menu_item"})
            EXPECT_EQ(w->find<QAction>(menu)->isVisible(), !e.hiddenMenus.contains(QLatin1String(menu))) << menu;
        EXPECT_EQ(w->find<QLabel>("data_source_label")->text(), QLatin1String(e.dataSourceLabel));
        // isHidden tells whether the widget itself was hidden. isVisible would also need its
        // parents to be shown, so it could not tell these cases apart in a window that is not
        // displayed.
        EXPECT_EQ(!w->find<QPushButton>("Export_Template_Btn")->isHidden(), e.qrButtonsShown);
        EXPECT_EQ(!w->find<QPushButton>("Edit_Qr_Code_Val_BTN")->isHidden(), e.qrButtonsShown);
        // Runs opposite to the two buttons: the spreadsheet box is hidden exactly where they are
        // shown, hence no negation on this line.
        EXPECT_EQ(w->find<QGroupBox>("design_browse_excel_box")->isHidden(), e.qrButtonsShown);
        EXPECT_EQ(ONLY_QR_MODE, e.edition == Edition::QrOnly ? 1 : 0);
        EXPECT_EQ(ONLY_STD_MODE, e.edition == Edition::Standard ? 1 : 0);
    }
}

// Compares names in sequence, where the edition test compares the count alone, so swapping two
// items is caught here.
TEST(MainWindow, ToolbarInItsOrder) {
    auto w = buildWindow(Edition::Full);
    QStringList ids;
    for (QAction* a : w->controller->toolbar_all)
        ids << a->objectName();
    EXPECT_EQ(ids, (QStringList{"New_Toolbar_Item", "Open_Toolbar_Item", "Save_Toolbar_Item", "Save_AS_Toolbar_Item",
                                "Print_Toolbar_Item", "PDF_Toolbar_Item", "Export_Toolbar_Item", "Mail_Toolbar_Item",
                                "Batch_Toolbar_Item", "Import_Wzd_Toolbar_Item", "Create_Ser_Toolbar_Item",
                                "Backup_Toolbar_Item", "Copy_Toolbar_Item", "Crop_Toolbar_Item", "Help_Toolbar_Item",
                                "About_Toolbar_Item"}));
}

// Checks what the build steps leave in the controls: tabs, list contents, sample texts and enabled
// states. Defaults that belong to a label are read from a fresh Card_Property, so the panel is
// held to the model rather than to copied numbers.
TEST(MainWindow, AfterConstruction) {
    auto w = buildWindow(Edition::Full);
    EXPECT_EQ(tabNames(w->find<QTabWidget>("sett_tab")),
              (QStringList{"card_info_tab", "card_size_tab", "card_bkgd_tab", "card_brdr_tab"}));
    const QStringList barcodeTabs = tabNames(w->find<QTabWidget>("sett_tab_barcode"));
    // Mended: the font, colour and resolution tabs stay, their controls have no other page; the
    // QR tab comes with QR Code only.
    for (const char* kept : {"Font_tab_item_bar", "Color_tab_item_bar", "dpi_tab_item"})
        EXPECT_TRUE(barcodeTabs.contains(QLatin1String(kept))) << kept;
    // Ties the QR tab to the selected symbology in both directions: it must be there when QR Code
    // is selected and absent otherwise, whichever entry the window starts with.
    EXPECT_EQ(barcodeTabs.contains(QStringLiteral("qr_logo_tab_item_sett")),
              w->find<QComboBox>("barcodeTypePopup")->currentText() == QLatin1String("QR Code"));
    // value(0) returns an empty string for an empty list, so a tab widget without pages fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(barcodeTabs.value(0), QStringLiteral("barcode_value_tab_item"));
    // A removed tab's page stays alive for the modes to put back.
    EXPECT_NE(w->find<QWidget>("Font_tab_item_bar"), nullptr);

    EXPECT_EQ(w->find<QComboBox>("Text_Date_style")->count(), 9);
    EXPECT_EQ(w->find<QComboBox>("Text_Time_style")->count(), 4);
    // The size and both ends are checked rather than all 31 entries. "Auto" has to stay at the
    // front, before the fixed sizes.
    const QStringList sizes = items(w->find<QComboBox>("dm_format_ComboBox"));
    EXPECT_EQ(sizes.size(), 31);
    EXPECT_EQ(sizes.front(), QStringLiteral("Auto"));
    EXPECT_EQ(sizes.back(), QStringLiteral("C16X48"));
    EXPECT_EQ(items(w->find<QComboBox>("dm_encoding_ComboBox")),
              (QStringList{"Auto", "Ascii", "C40", "Text", "Base256"}));

    const struct {
        const char* field;
        const char* text;
    } texts[] = {{"dataText", "123456789012"}, {"HeaderText", "HEADER"}, {"FooterText", "FOOTER"},
                 {"HeightText_2D", "60"},       {"ADV_QR_HeaderText", "My QR Code"}, {"ADV_QR_HeightText_2D", "120"},
                };
    for (const auto& t : texts)
        EXPECT_EQ(w->find<QLineEdit>(t.field)->text(), QLatin1String(t.text)) << t.field;
    // The one-line and multi-line value fields are separate widgets that start with the same
    // sample, so each is checked through its own class.
    EXPECT_EQ(w->find<QPlainTextEdit>("dataText_2D")->toPlainText(), QStringLiteral("123456789012"));
    // The label panel shows the new label's own border width and picture layout.
    EXPECT_EQ(w->find<tw::Stepper>("Card_bor_Stepper")->value(), Card_Property().Card_bor_Stepper());
    // The text field and the stepper show one number in two places; both are compared with the
    // model so they cannot start out of step.
    EXPECT_EQ(w->find<QLineEdit>("Card_bor_Text")->text(), QString::number(Card_Property().Card_bor_Stepper()));
    EXPECT_EQ(w->find<QComboBox>("align_hdr_combo")->currentIndex(), 1);
    EXPECT_EQ(w->find<QComboBox>("ADV_QR_align_ftr_combo")->currentIndex(), 1);
    EXPECT_EQ(w->find<QComboBox>("Card_image_layout")->currentText(), Card_Property().Card_BG_Image_Layout());
    // Disabled and hidden are different states here: the two group boxes keep their place but take
    // no input, while the button and the id field below are not displayed.
    EXPECT_FALSE(w->find<QGroupBox>("Use_logo_box")->isEnabled());
    EXPECT_FALSE(w->find<QGroupBox>("batch_chk_Gp_Bx")->isEnabled());
    EXPECT_TRUE(w->find<QPushButton>("Gen_Temp_Img_btn")->isHidden());
    EXPECT_TRUE(w->find<QLineEdit>("txt_ctrl_id_val")->isHidden());
    EXPECT_EQ(items(w->find<QComboBox>("Label_ComboBox")), Label_Stock_Vendors());
    EXPECT_EQ(w->find<QComboBox>("Label_ComboBox")->currentIndex(), 0);
    // Design files store indices into the render engine's symbology menu.
    const QStringList symbologies = items(w->find<QComboBox>("barcodeTypePopup"));
    EXPECT_EQ(symbologies, Barcode_Symbology_Menu());
    // Index 16 is the seventeenth entry. Adding or removing an entry before it would shift QR
    // Code, and a stored 16 would then select another symbology.
    EXPECT_EQ(symbologies.value(16), QStringLiteral("QR Code"));
    EXPECT_FALSE(Not_Draw_Only_Prop_Change);
}

// Builds the window twice on prepared folders: first with three pictures, then with an empty
// picture folder, to see how the lists are filled from disk and what an empty one does.
TEST(MainWindow, ResourceFolderFixtures) {
    // A resource folder without catalogues and with hatch pictures out of order.
    QTemporaryDir resources;
    QDir(resources.path()).mkpath(QStringLiteral("Fill_Style_Image"));
    // Opening for writing is enough to create each file, and the temporary QFile closes it again.
    // The files stay empty, since the lists under test are built from the file names.
    for (const char* name : {"zigzag.png", "Bricks.png", "dots.png"})
        QFile(resources.path() + QStringLiteral("/Fill_Style_Image/") + QLatin1String(name)).open(QIODevice::WriteOnly);
    {
        // The inner scope ends this guard before the second one starts. Its destructor clears the
        // override instead of restoring an earlier one, so a longer life would wipe out the second
        // folder. The window is declared after the guard and therefore goes first, while the
        // folder is still in force.
        ResourceFolderGuard guard(resources.path());
        auto w = buildWindow(Edition::Full);
        // With no catalogue to read, the vendor list still offers "Custom", so it is not empty.
        EXPECT_EQ(items(w->find<QComboBox>("Label_ComboBox")), QStringList{QStringLiteral("Custom")});
        for (const char* combo : {"shape_hatch_style", "Card_hatch_style"}) {
            // The files were created as zigzag, Bricks, dots; the lists must come out sorted and
            // without the .png ending.
            EXPECT_EQ(items(w->find<QComboBox>(combo)), (QStringList{"Bricks", "dots", "zigzag"})) << combo;
            // The label panel's list shows the new label's own pattern: none.
            EXPECT_EQ(w->find<QComboBox>(combo)->currentIndex(), QLatin1String(combo) == QLatin1String("Card_hatch_style") ? -1 : 0)
                << combo;
        }
    }
    QTemporaryDir bare;
    QDir(bare.path()).mkpath(QStringLiteral("Fill_Style_Image"));
    ResourceFolderGuard guard(bare.path());
    auto w = buildWindow(Edition::Full);
    for (const char* combo : {"shape_hatch_style", "Card_hatch_style"}) {
        // With no pictures both combos stay empty and have no selection, which Qt reports as index
        // -1. Code that uses the index has to allow for that value.
        EXPECT_EQ(w->find<QComboBox>(combo)->count(), 0) << combo;
        EXPECT_EQ(w->find<QComboBox>(combo)->currentIndex(), -1) << combo;
    }
}

// Construction gives up part-way: one alert, one quit request, and the later steps are not run.
// The controller still exists, so the test can look at what was left undone.
TEST(MainWindow, UnreadableResourceFolderStopsConstruction) {
    QTemporaryDir scratch;
    // The temporary folder is real but "missing" is not created in it, so the path is sure not to
    // exist.
    ResourceFolderGuard guard(scratch.path() + QStringLiteral("/missing"));
    // Has to be in place before the window is built, because the alert is raised during
    // construction.
    ScopedScriptedAlerts alerts;
    // This is a global that an earlier window may have filled. Emptying it first makes the later
    // check show that this construction did not set it.
    Data_Folder_Path.clear();
    auto w = buildWindow(Edition::Full);
    // Stops the test if the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(alerts->shown().size(), 1u);
    EXPECT_EQ(alerts->shown().front().request.message, QStringLiteral("Can not access Data file."));
    EXPECT_EQ(w->quitRequests, 1);
    // 14 of the 39 steps of a full build, so the count shows where it stopped.
    EXPECT_EQ(w->controller->constructionStepsRun(), 14);
    EXPECT_TRUE(Data_Folder_Path.isEmpty());
    // A failed build must not create the folder it could not find.
    EXPECT_FALSE(QFileInfo::exists(scratch.path() + QStringLiteral("/missing")));
    // The combo already exists at this point but its vendor list has not been filled, in contrast
    // to the single "Custom" entry of a readable folder without catalogues.
    EXPECT_EQ(w->find<QComboBox>("Label_ComboBox")->count(), 0);
}

TEST(MainWindow, WindowHooks) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // Any window's resize refreshes the kept frames.
    c.window()->resize(1400, 900);
    // Emptied after the main window's own resize, so the frames found filled below must come from
    // the resize of the unrelated window.
    c.drawing_canvas_rect = c.rhs_prop_box_rect = c.fill_list_box_rect = QRect();
    // Has no parent, so it is a top-level window outside the main window's widget tree.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.resize(300, 150);
    // Lets pending events run before the frames are read, since resize events may still be waiting
    // in the queue.
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.drawing_canvas_rect.isNull());
    EXPECT_FALSE(c.rhs_prop_box_rect.isNull());
    EXPECT_FALSE(c.fill_list_box_rect.isNull());

    auto* canvas = w->find<QWidget>("drawing_canvas_box");
    auto* props = w->find<QWidget>("Right_Prop_Box");
    // Hiding and showing are checked as a pair on the same two panels, so a panel that is hidden
    // but not brought back is caught.
    c.Show_Hide_Main_Window(false);
    EXPECT_TRUE(canvas->isHidden());
    EXPECT_TRUE(props->isHidden());
    c.Show_Hide_Main_Window(true);
    EXPECT_FALSE(canvas->isHidden());
    EXPECT_FALSE(props->isHidden());

    // Closing the window asks to quit.
    c.window()->close();
    // The count comes from the hook that buildWindow installs, which adds one per request in place
    // of ending the test program. Exactly one means that closing does not ask twice.
    EXPECT_EQ(w->quitRequests, 1);
}

// Line edits report user typing alone, while combos report a change of selection even when code
// makes it. Code that sets a combo therefore has to expect the notification.
TEST(MainWindow, TextObserversCountUserEditsAndEveryComboChange) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.applicationDidFinishLaunching();
    // Drops whatever building and launching recorded, so the counts below start from zero.
    c.textNotifications.clear();
    w->find<QLineEdit>("HeaderText")->setText(QStringLiteral("code's change"));
    EXPECT_TRUE(c.textNotifications.isEmpty());
    auto* header = w->find<QLineEdit>("HeaderText");
    // setText emits textChanged but not textEdited, so typing is imitated by emitting the signal
    // directly. The field's text stays "code's change"; what counts is the notification.
    emit header->textEdited(QStringLiteral("typed"));
    auto* combo = w->find<QComboBox>("bar_align_combo");
    combo->setCurrentIndex(2);
    // Both entries are indexed below, so a wrong count has to end the test here. The order also
    // matters: the field's edit comes first, the combo's change second.
    ASSERT_EQ(c.textNotifications.size(), 2);
    EXPECT_EQ(c.textNotifications[0].first, QStringLiteral("controlTextDidChange"));
    EXPECT_EQ(c.textNotifications[0].second, header);
    EXPECT_EQ(c.textNotifications[1].first, QStringLiteral("comboBoxSelectionDidChange"));
    EXPECT_EQ(c.textNotifications[1].second, combo);
}

// Examines the picture by its pixels, as the exact glyphs depend on the fonts of the machine: the
// size, a corner of the background, then the amount and the horizontal position of the blue.
TEST(MainWindow, InvalidDataPicture) {
    auto w = buildWindow(Edition::Full);
    const tw::Picture& picture = w->controller->Invalid_Barcode_Data_Image;
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), (tw::Size{200, 100}));
    const QImage image = picture.image().convertToFormat(QImage::Format_ARGB32);
    // A half-transparent white field with blue text in its middle.
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 128);
    // The bounds start reversed, left at the full width and right at 0, so the first blue pixel
    // sets both and later ones widen the span.
    int blue = 0, blueLeft = image.width(), blueRight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Counts solid text pixels. The white field fails on red and green, and full opacity
            // leaves out edge pixels blended into the half-transparent background.
            if (qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80 && qAlpha(p) == 255) {
                ++blue;
                blueLeft = std::min(blueLeft, x);
                blueRight = std::max(blueRight, x);
            }
        }
    // Needed before the centre check: with no blue at all the bounds would remain at the width and
    // 0, whose midpoint is exactly the middle, and the next line would pass on a picture without
    // text.
    EXPECT_GT(blue, 100);
    // Allows 5 percent of the width either way. At 200 pixels wide, the midpoint has to lie
    // between 90 and 110: a span from 40 to 150 gives 95 and passes, one from 10 to 150 gives 80
    // and fails.
    EXPECT_NEAR((blueLeft + blueRight) / 2.0, image.width() / 2.0, image.width() * 0.05);
    const QString png = QDir::tempPath() + QStringLiteral("/invalid-data.png");
    EXPECT_TRUE(image.save(png));
}

} // namespace
