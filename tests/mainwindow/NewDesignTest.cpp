// A new design and a new set of barcode settings in the real main window, from a dirty state.
#include "MainWindowFixture.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/TypedKeys.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/SnapshotUndo.h"
#include "canvas/Units.h"
#include "datasources/SpreadsheetTable.h"
#include "mainwindow/formats/BarcodeSettingRecord.h"
#include "model/Shape_Control.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A minimal shape that gives makeDirty some content for a reset to remove. Only the bounds and the
// type are set, and no test here reads more of it.
std::shared_ptr<Shape_Control> square(const tw::Rect& bounds) {
    auto s = std::make_shared<Shape_Control>();
    s->setBounds(bounds);
    s->Set_Shape_Type(QStringLiteral("R"));
    return s;
}

// Gives each test a newly built full-edition window in mode 1. Modes, units and save flags are
// globals that outlive the window, so the fixture brings some of them to known values around each
// test. A test for another edition has to rebuild the window and fetch the controller again.
class NewDesignTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the window is built, as in the QR-only test, so that this flag agrees with
        // the edition passed to buildWindow while the window is made.
        ONLY_QR_MODE = 0;
        w = buildWindow(Edition::Full);
        c = w->controller;
        // Assigned after the build and without calling a mode handler, so this step changes
        // nothing but the mode value.
        Barcode_Setting_Or_Designing_Mode = 1;
    }
    void TearDown() override {
        // The window goes before the flags are cleared, so nothing done during its destruction can
        // leave them set for the next test.
        w.reset();
        Not_Draw_Only_Prop_Change = false;
        form_is_loading = false;
    }
    // Looks up a control by object name and puts that name into the failure message, because
    // callers use the result at once and a wrong name would otherwise be hard to trace.
    template <typename T> T* find(const char* name) {
        T* found = w->find<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Setting a text from code emits neither textEdited nor editingFinished, so both are sent by
    // hand to reach the handlers of a user's edit. The order is that of real typing, with the end
    // of editing last.
    void typeInto(const char* name, const QString& text) {
        QLineEdit* field = find<QLineEdit>(name);
        field->setText(text);
        emit field->textEdited(text);
        emit field->editingFinished();
    }
    // Objects, undo entries, zoom 200 %, grid shown, 50 x 30 mm, a file name, a spreadsheet
    // binding in the data-source combo, a text on the clipboard.
    void makeDirty() {
        c->Show_Hide_Main_Window(true);
        // A snapshot is taken before each of the two shapes is added, so undo has something to
        // lose. The log is filled by a call of its own, and the reset test checks it separately
        // from the undo and redo counts.
        c->snapshotUndo()->Insert_In_Undo_Redo();
        w->document->addInGraphics(square({10, 10, 40, 40}));
        c->snapshotUndo()->Insert_In_Undo_Redo();
        w->document->addInGraphics(square({60, 10, 40, 40}));
        c->snapshotUndo()->Insert_In_Undo_Stack_For_Log(w->document->graphics());
        c->setZoomFactor(2.0);
        c->grid()->setAlwaysShown(true);
        typeInto("width_Text", QStringLiteral("50"));
        typeInto("height_Text", QStringLiteral("30"));
        c->Apply_Size_Clicked();
        c->Project_File_Name = QStringLiteral("/tmp/label.zbs");
        Data_From_Excel_Window().Excel_Binding_Use = true;
        Data_From_Excel_Window().Excel_Source_Path = QStringLiteral("/tmp/book.xlsx");
        // The combo box starts with two entries, so the added one has index 2 and can be selected
        // by the next line. A reset has to bring the count back to 2 and the index to 0.
        find<QComboBox>("Data_source_type")->addItem(QStringLiteral("Spreadsheet"));
        find<QComboBox>("Data_source_type")->setCurrentIndex(2);
        find<QLineEdit>("excel_path_field")->setText(QStringLiteral("/tmp/book.xlsx"));
        // These values differ from the 0, 10 and 2 expected after a reset, so a variable the reset
        // does not touch cannot pass by chance.
        BAR_CTRL = 7;
        last_ctrl_X = last_ctrl_Y = 90;
        last_ctrl_X_Exeed_Count = last_ctrl_Y_Exeed_Count = 17;
        save_flag_des_mode = true;
        save_flag_barcode_mode = true;
        QGuiApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
        c->Graphics_array_Batch = w->document->graphics(); // as an output leaves them
        // Leaves the label tabs away from card_info_tab, so that the return to it is a real
        // change.
        c->design.sett_tab->setCurrentWidget(c->kept.labelTabs[3].page);
    }

    // Owns the built window. TearDown destroys it, and the QR-only test replaces it midway.
    std::unique_ptr<BuiltWindow> w;
    // Borrowed from w and valid only while that window lives, so it must be assigned again after
    // every rebuild.
    SKTWindowController* c = nullptr;
};

// Starts from makeDirty, so defaults such as a zoom of 1.0 or a size of 100.00 must come from the
// reset and not from a window that was never used.
TEST_F(NewDesignTest, ResetLeavesANewBlankDesign) {
    makeDirty();
    c->New_Project_Setting_Reset(1);

    EXPECT_TRUE(w->document->graphics().empty());
    SnapshotUndo& undo = *c->snapshotUndo();
    EXPECT_EQ(undo.Get_Undo_Count(), 0);
    EXPECT_EQ(undo.Get_Redo_Count(), 0);
    EXPECT_TRUE(undo.Ucontrol_Log.empty());
    EXPECT_FALSE(find<QPushButton>("Undo_btn")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("Redo_btn")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("width_Text")->text(), QStringLiteral("100.00"));
    EXPECT_EQ(find<QLineEdit>("height_Text")->text(), QStringLiteral("100.00"));
    EXPECT_TRUE(find<QLineEdit>("width_Text")->isEnabled());
    EXPECT_DOUBLE_EQ(c->_zoomFactor, 1.0);
    EXPECT_FALSE(c->grid()->isAlwaysShown());
    EXPECT_EQ(c->Front_card_Prop.Card_fill_style(), QStringLiteral("S"));
    // No spreadsheet binding.
    EXPECT_FALSE(Data_From_Excel_Window().Excel_Binding_Use);
    EXPECT_TRUE(Data_From_Excel_Window().Excel_Source_Path.isEmpty());
    EXPECT_TRUE(find<QLineEdit>("excel_path_field")->text().isEmpty());
    // The spreadsheet entry must be removed, not merely deselected.
    EXPECT_EQ(find<QComboBox>("Data_source_type")->count(), 2);
    EXPECT_EQ(find<QComboBox>("Data_source_type")->currentIndex(), 0);
    EXPECT_TRUE(c->Project_File_Name.isEmpty());
    EXPECT_EQ(BAR_CTRL, 0);
    EXPECT_FLOAT_EQ(last_ctrl_X, 10);
    EXPECT_FLOAT_EQ(last_ctrl_Y, 10);
    EXPECT_FLOAT_EQ(last_ctrl_X_Exeed_Count, 2);
    EXPECT_FLOAT_EQ(last_ctrl_Y_Exeed_Count, 2);
    // Asserted before the cell is read, because a table returns a null item for a row that does
    // not exist.
    ASSERT_EQ(find<QTableWidget>("Fill_List_RHS")->rowCount(), 1);
    EXPECT_EQ(find<QTableWidget>("Fill_List_RHS")->item(0, 0)->text(), QStringLiteral("Label 1"));
    EXPECT_EQ(c->design.sett_tab->currentWidget()->objectName(), QStringLiteral("card_info_tab"));
    // The front side is selected: no batch objects of the old design, a label tab remembered.
    EXPECT_TRUE(c->Graphics_array_Batch.empty());
    ASSERT_NE(c->Last_Card_Sel_Tab, nullptr);
    EXPECT_EQ(c->design.sett_tab->indexOf(c->Last_Card_Sel_Tab), 0);
    // The canvas area waits for whoever starts the new label.
    EXPECT_TRUE(c->design.drawing_canvas_box->isHidden());
    EXPECT_TRUE(c->design.Right_Prop_Box->isHidden());
    EXPECT_FALSE(save_flag_des_mode);
    EXPECT_FALSE(Not_Draw_Only_Prop_Change);
    // The user's clipboard is not ours to clear.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copied elsewhere"));
    // The per-user folders exist and are the user's alone.
    for (const QString& folder : {Created_Resource_Path, Data_Folder_Path, print_profile_path, custom_label_path}) {
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir()) << folder.toStdString();
        // The mask fails on a single read or write bit for the group or for others. Execute bits
        // are not tested.
        EXPECT_FALSE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther))
            << folder.toStdString();
    }
}

// The full-edition window is destroyed before the flag changes, so it never runs under the QR-only
// flag. After the same reset the record table is empty here, while the full edition gets one row
// named "Label 1".
TEST_F(NewDesignTest, QrOnlyEditionHasNoRecordRow) {
    w.reset();
    ONLY_QR_MODE = 1;
    w = buildWindow(Edition::QrOnly);
    c = w->controller;
    c->New_Project_Setting_Reset(1);
    EXPECT_EQ(find<QTableWidget>("Fill_List_RHS")->rowCount(), 0);
    EXPECT_TRUE(c->binding().Fill_List_Data_RHS.isEmpty());
    // Put back by the test itself, since TearDown does not touch this flag.
    ONLY_QR_MODE = 0;
}

// Changes the barcode settings, calls New_Project_Barcode and compares the controls with the
// defaults. These settings have their own unit, file name and save flag, separate from those of
// the label design.
TEST_F(NewDesignTest, NewBarcodeSettingLeavesTheDefaults) {
    // SetUp leaves mode 1, while the barcode settings belong to mode 0.
    Barcode_Setting_Or_Designing_Mode = 0;
    // A dirty setting: values, switches, sizes, colours, inches, a logo, a value row.
    c->barcode.dataText->setText(QStringLiteral("999"));
    c->barcode.HeaderText->setText(QStringLiteral("H"));
    for (const char* box : {"hideHeaderCheckbox", "hideFooterCheckbox", "captionCheckbox", "showinTopCheckbox",
                            "transparent_bkgnd", "Use_Logo_chk"})
        find<QCheckBox>(box)->setChecked(true);
    // Entered through typeInto, so that the signals of an edit go out too and not only the field's
    // text changes.
    typeInto("HeightText", QStringLiteral("3"));
    typeInto("LR_mar_Text", QStringLiteral("2"));
    find<tw::ColorWell>("barcode_clr")->setColor(Qt::red);
    find<QComboBox>("DPI_ComboBox")->setCurrentIndex(2);
    // The unit and the remembered previous unit are changed together. Both must come back as 1,
    // the value that goes with the "(cm)" captions checked below.
    Measument_Unit_Is_Barcode = last_unit_val_Barcode = 0;
    c->USE_QR_LOGO = true;
    c->USE_QR_LOGO_PATH = QStringLiteral("/tmp/logo.png");
    // One row, so that the empty list and "Total Rows : 0" expected afterwards are a real change.
    c->valueListPanel().setListData_barcode({{QStringLiteral("1"), {}, {}, QStringLiteral("1")}});
    c->Project_File_Name_Barcode = QStringLiteral("/tmp/setting.zbs");
    save_flag_barcode_mode = true;

    c->New_Project_Barcode();

    EXPECT_TRUE(c->valueListPanel().ListData_barcode().isEmpty());
    EXPECT_EQ(find<QLabel>("tot_row_count")->text(), QStringLiteral("Total Rows : 0"));
    EXPECT_EQ(c->barcode.dataText->text(), QStringLiteral("123456789012"));
    EXPECT_EQ(c->barcode.dataText_2D->toPlainText(), QStringLiteral("123456789012"));
    EXPECT_EQ(c->barcode.HeaderText->text(), QStringLiteral("HEADER"));
    EXPECT_EQ(c->barcode.FooterText->text(), QStringLiteral("FOOTER"));
    for (const char* box : {"hideHeaderCheckbox", "hideFooterCheckbox", "captionCheckbox", "showinTopCheckbox",
                            "transparent_bkgnd", "Use_Logo_chk"})
        EXPECT_FALSE(find<QCheckBox>(box)->isChecked()) << box;
    EXPECT_EQ(c->barcode.align_hdr_combo->currentIndex(), 1);
    EXPECT_EQ(c->barcode.align_ftr_combo->currentIndex(), 1);
    // Compared as text and not as numbers, so the decimals shown are part of the expectation:
    // "1.00", "20.0" and "60" each belong to their own field.
    const struct {
        const char* field;
        const char* text;
    } fields[] = {{"HeightText", "1.00"},     {"widthText", "20.0"},        {"HeightText_2D", "60"},
                  {"pdf_HeightText_2D", "20"}, {"Pdf_widthText_2D", "100"}, {"pdf_ec_lvl_Text", "2"},
                  {"dm_moduleText_2D", "2"},   {"val_mar_Text", "0.10"},    {"hdr_mar_Text", "0.10"},
                  {"ftr_mar_Text", "0.10"},    {"LR_mar_Text", "0.10"},     {"TB_mar_Text", "0.10"}};
    for (const auto& f : fields)
        EXPECT_EQ(find<QLineEdit>(f.field)->text(), QLatin1String(f.text)) << f.field;
    for (const char* combo : {"qr_version_ComboBox", "qr_ec_lvl_ComboBox", "dm_format_ComboBox",
                              "dm_encoding_ComboBox", "DPI_ComboBox", "barcodeTypePopup"})
        EXPECT_EQ(find<QComboBox>(combo)->currentIndex(), 0) << combo;
    // Only the size at the end is compared, which leaves the font's name in front of it open.
    for (const char* font : {"value_font_value", "header_font_value", "footer_font_value"})
        EXPECT_TRUE(find<QLineEdit>(font)->text().endsWith(QStringLiteral(" ( 10.00 )"))) << font;
    for (const char* well : {"bar_hdr_clr", "bar_ftr_clr", "bar_val_clr", "barcode_clr"})
        EXPECT_EQ(find<tw::ColorWell>(well)->color(), QColor(Qt::black)) << well;
    EXPECT_EQ(find<tw::ColorWell>("bar_back_clr")->color(), QColor(Qt::white));
    EXPECT_TRUE(find<QRadioButton>("brcd_bk_clr_rd")->isChecked());
    EXPECT_EQ(Measument_Unit_Is_Barcode, 1);
    EXPECT_EQ(last_unit_val_Barcode, 1);
    EXPECT_EQ(find<QLabel>("barHeightLabel")->text(), QStringLiteral("Bar Height (cm):"));
    EXPECT_EQ(find<QGroupBox>("margin_box")->title(), QStringLiteral("Margins (cm)"));
    EXPECT_FALSE(c->USE_QR_LOGO);
    EXPECT_TRUE(c->USE_QR_LOGO_PATH.isEmpty());
    // The logo group is disabled along with its switch, Use_Logo_chk, which must be unchecked
    // above.
    EXPECT_FALSE(find<QGroupBox>("Use_logo_box")->isEnabled());
    EXPECT_TRUE(c->Project_File_Name_Barcode.isEmpty());
    // An untouched new setting does not ask to be saved, though its preview was made again.
    EXPECT_TRUE(c->barcodeSetting().previewHasImage());
    EXPECT_FALSE(save_flag_barcode_mode);
    EXPECT_FALSE(Not_Draw_Only_Prop_Change);
    EXPECT_FALSE(form_is_loading);
}

TEST_F(NewDesignTest, ApplySizeGivesTheCanvasTheFieldsInPoints) {
    typeInto("width_Text", QStringLiteral("100"));
    typeInto("height_Text", QStringLiteral("50"));
    c->Apply_Size_Clicked();
    EXPECT_NEAR(c->graphicView()->bounds().size.width, 283.46, 0.005);
    EXPECT_NEAR(c->graphicView()->bounds().size.height, 141.73, 0.005);
    EXPECT_DOUBLE_EQ(c->_zoomFactor, 1.0);

    // The unit switched to inches first: the fields are re-expressed, the size stays.
    c->setZoomFactor(2.0);
    // Unit 0 is inches. Only the current unit is changed here, so Apply_Size_Clicked finds it
    // different from last_unit_val, converts the fields and brings last_unit_val up to date. 100
    // mm / 25.4 = 3.937, shown as "3.94".
    Measument_Unit_Is = 0;
    c->Apply_Size_Clicked();
    EXPECT_EQ(find<QLineEdit>("width_Text")->text(), QStringLiteral("3.94"));
    EXPECT_EQ(last_unit_val, 0);
    // The tolerance is tight enough to show that the size does not come from the rounded text:
    // 3.94 * 72 would be 283.68. A size rebuilt from the fields would drift with each change of
    // unit.
    EXPECT_NEAR(c->graphicView()->bounds().size.width, 283.46, 0.005);
    EXPECT_NEAR(c->graphicView()->bounds().size.height, 141.73, 0.005);
    // Applying a size puts the zoom back from 2.0 to 1.0 even though the size itself is the same.
    EXPECT_DOUBLE_EQ(c->_zoomFactor, 1.0);
}

TEST_F(NewDesignTest, ApplySizeRefusesANonPositiveSize) {
    ScopedScriptedAlerts alerts;
    const tw::Size before = c->graphicView()->bounds().size;
    // "0" is accepted while typing and refused on applying, which makes one alert. "-5" is refused
    // while typing, and applying then meets the zero that stayed in the field, which makes two
    // more.
    for (const char* text : {"0", "-5"}) {
        typeInto("width_Text", QLatin1String(text));
        c->Apply_Size_Clicked();
        EXPECT_EQ(c->graphicView()->bounds().size.width, before.width) << text;
    }
    // Zero is refused when applied; a size below zero already when typed, and the zero stays.
    EXPECT_EQ(alerts->shown().size(), 3u);
    // Text that is no number is not taken: the field shows the value it had.
    typeInto("width_Text", QStringLiteral("abc"));
    // The value from before is the zero of the first round, because "-5" was never taken. It is
    // shown with the field's two decimals.
    EXPECT_EQ(find<QLineEdit>("width_Text")->text(), QStringLiteral("0.00"));
}

// A label size typed key by key, as the program's own routing of the fields sees it, is taken only
// inside the layout bounds: "-1e30" is neither read as -130 nor made the smallest size, but
// refused with the range, and the field, the size applied and the label keep the size from before.
// An exponent is read as one.
TEST_F(NewDesignTest, ALabelSizeOutsideTheBoundsIsRefusedWithTheRange) {
    ScopedScriptedAlerts alerts;
    c->Set_Text_Change_Notification(); // as the program's launch does
    // The expected messages give the range in millimetres, so the unit is made sure of before any
    // of them is compared.
    ASSERT_EQ(Measument_Unit_Is, Unit_Millimetre);
    const tw::Size before = c->graphicView()->bounds().size;
    const struct {
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"width_Text", "-1e30", "Width must be between 0 and 5080 mm."},
        {"height_Text", "1e30", "Height must be between 0 and 5080 mm."},
        {"width_Text", "9999999999", "Width must be between 0 and 5080 mm."},
        {"height_Text", "-5", "Height must be between 0 and 5080 mm."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.field) + " " + row.typed);
        auto* field = find<QLineEdit>(row.field);
        // Messages add up over the rows, so each row counts from its own start and expects exactly
        // one more.
        const qsizetype messages = alerts->messages().size();
        // Sent as keys and not set as a whole, so the field passes through unfinished texts such
        // as "1e" on the way to "1e30".
        typeKeysAndTab(field, QLatin1String(row.typed));
        ASSERT_EQ(alerts->messages().size(), messages + 1);
        EXPECT_EQ(alerts->messages().last().toStdString(), row.message);
        EXPECT_EQ(field->text().toStdString(), "100.00");
        c->Apply_Size_Clicked();
        // Applying after a refusal raises no second message, because the field is already back at
        // the valid "100.00".
        EXPECT_EQ(alerts->messages().size(), messages + 1);
        EXPECT_EQ(c->graphicView()->bounds().size, before);
    }
    // A number may carry its unit and an exponent: "1e2mm" is 100 and "0.5e2" is 50. Both come
    // back in the plain form with two decimals.
    typeKeysAndTab(find<QLineEdit>("width_Text"), QStringLiteral("1e2mm"));
    typeKeysAndTab(find<QLineEdit>("height_Text"), QStringLiteral("0.5e2"));
    EXPECT_EQ(find<QLineEdit>("width_Text")->text().toStdString(), "100.00");
    EXPECT_EQ(find<QLineEdit>("height_Text")->text().toStdString(), "50.00");
    c->Apply_Size_Clicked();
    // Only the height is checked, since the width is 100 mm as before. The height went from 100 mm
    // to 50 mm, which is 141.73 points.
    EXPECT_NEAR(c->graphicView()->bounds().size.height, 141.73, 0.005);
}

// Writes the controls to a record, resets them and reads the record back. Without the reset in
// between, the controls would still hold the values being checked and the test would show nothing
// about the record.
TEST_F(NewDesignTest, SettingRecordCarriesTheSettingControlsUnrounded) {
    // More decimals than the field shows, so a loss by rounding on the way through the record
    // would be noticed.
    typeInto("LR_mar_Text", QStringLiteral("0.123456"));
    find<QCheckBox>("captionCheckbox")->setChecked(true);
    find<tw::ColorWell>("bar_hdr_clr")->setColor(Qt::blue);
    BarcodeSettingRecord record;
    c->Setting_Controls_To_Record(record);
    c->New_Project_Barcode();
    c->Record_To_Setting_Controls(record);
    // Setting_Length gives the length kept behind the field and not its text. A record filled from
    // the text would bring back 0.12.
    EXPECT_DOUBLE_EQ(c->Setting_Length(QStringLiteral("LR_mar_Text")), 0.123456);
    EXPECT_EQ(find<QLineEdit>("LR_mar_Text")->text(), QStringLiteral("0.12"));
    EXPECT_TRUE(find<QCheckBox>("captionCheckbox")->isChecked());
    EXPECT_EQ(find<tw::ColorWell>("bar_hdr_clr")->color(), QColor(Qt::blue));
}

} // namespace
