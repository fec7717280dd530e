// The design mode's export sheet on the real window: its opening state and the lists of the
// sources the design uses.
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "export/ExportCommands.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/TypedKeys.h"

#include "datasources/SpreadsheetTable.h"
#include "export/ExportWindow.h"
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The design mode with `records` records from a text bound to a series and, with `excel`, a text
// bound to a column of the spreadsheet table; the sheet prepared.
ExportWindow& preparedSheet(BuiltWindow& w, bool series, bool excel, int records) {
    static QTemporaryDir folder;
    Data_Folder_Path = folder.path();
    Barcode_Setting_Or_Designing_Mode = 1;
    if (series) {
        writeSeries(QStringLiteral("Records"), records);
        addSeriesText(w, QStringLiteral("Records"));
    }
    if (excel) {
        fillTable(records);
        addColumnText(w, 1);
    }
    SKTWindowController& c = *w.controller;
    c.Check_Series_Or_Excel_Use_or_not();
    c.exportCommands().Prepare_Export_Sheet();
    return c.exportCommands().exportSheet();
}

// The total's own field is hidden in this sheet, so the stepper beside its caption must show
// the number itself: a stepper of arrows only left "Total:" with nothing to read.
TEST(ExportSheet, TotalShowsItsNumber) {
    auto w = buildWindow(Edition::Full);
    ExportWindow& s = preparedSheet(*w, true, false, 123);
    ASSERT_TRUE(s.Total_Text->isHidden());
    s.show();
    QCoreApplication::processEvents();
    auto* edit = s.Total_Stepper->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("123"));
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("999999")));
    s.hide();
    Barcode_Setting_Or_Designing_Mode = 0;
    Use_Data_Sheet_Values = false;
}

TEST(ExportSheet, OpeningStateByTheDataInUse) {
    struct Case {
        const char* name;
        bool series;
        bool excel;
    };
    for (const Case& k : {Case{"no per-record data", false, false}, Case{"series", true, false},
                          Case{"spreadsheet", false, true}}) {
        SCOPED_TRACE(k.name);
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        // A sheet used before opens reset all the same.
        ExportWindow& used = c.exportCommands().exportSheet();
        used.exp_rad_cus->setChecked(true);
        used.ex_bar_image_type_combo->setCurrentIndex(3);
        used.prefix_suffix_chk_box->setChecked(true);
        used.ex_bar_prefix->setText(QStringLiteral("old"));
        used.Used_Seres_In_Design->addItem(QStringLiteral("Stale"));
        used.Used_Excel_Col_Index->addItem(QStringLiteral("7"));
        used.Sel_Print_RD_Clicked();
        ExportWindow& s = preparedSheet(*w, k.series, k.excel, 12);
        const bool data = k.series || k.excel;
        EXPECT_EQ(&s, c.window()->findChild<ExportWindow*>(QStringLiteral("ExportWindow")));

        // Lists and their buttons.
        // Each lists the one source the design uses of its kind.
        for (const auto& [name, used] : {std::pair{"Used_Seres_In_Design", k.series}, std::pair{"Used_Excel_Col_In_Design", k.excel}}) {
            auto* list = s.findChild<QComboBox*>(QLatin1String(name));
            ASSERT_NE(list, nullptr) << name;
            EXPECT_EQ(list->count(), used ? 1 : 0) << name;
            EXPECT_FALSE(list->isEnabled()) << name;
            EXPECT_TRUE(list->isHidden()) << name;
        }
        EXPECT_EQ(s.findChild<QComboBox*>(QStringLiteral("Used_Excel_Col_Index"))->count(), k.excel ? 1 : 0);
        for (const char* name : {"Used_Seres_Label", "View_export_Series_btn", "View_export_Exl_Col_btn"}) {
            auto* w2 = s.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(w2, nullptr) << name;
            EXPECT_FALSE(w2->isEnabled()) << name;
            EXPECT_TRUE(w2->isHidden()) << name;
        }
        // Naming: the first radio on; rows 1-3 with series, 5 with a spreadsheet.
        const char* radios[] = {"exp_rad_def", "exp_rad_sn", "exp_rad_sv", "exp_rad_snv", "exp_rad_cus", "exp_rad_exl_col"};
        for (int row = 0; row < 6; ++row) {
            auto* r = s.findChild<QRadioButton*>(QLatin1String(radios[row]));
            ASSERT_NE(r, nullptr) << radios[row];
            EXPECT_EQ(r->isChecked(), row == 0) << radios[row];
            const bool enabled = row == 0 || row == 4 || (row >= 1 && row <= 3 && k.series) || (row == 5 && k.excel);
            EXPECT_EQ(r->isEnabled(), enabled) << radios[row];
        }
        EXPECT_EQ(s.ex_bar_matrix_file_name->selectedRow(), 0);
        EXPECT_EQ(s.findChild<QGroupBox*>(QStringLiteral("series_radio_box"))->isEnabled(), k.series);
        EXPECT_EQ(s.findChild<QGroupBox*>(QStringLiteral("excel_radio_box"))->isEnabled(), k.excel);
        EXPECT_EQ(s.findChild<QComboBox*>(QStringLiteral("ex_bar_image_type_combo"))->currentIndex(), 0);
        EXPECT_EQ(s.imageType(), QStringLiteral("jpg"));
        EXPECT_FALSE(s.findChild<QCheckBox*>(QStringLiteral("prefix_suffix_chk_box"))->isChecked());
        EXPECT_TRUE(s.findChild<QLineEdit*>(QStringLiteral("ex_bar_prefix"))->text().isEmpty());
        EXPECT_TRUE(s.findChild<QLineEdit*>(QStringLiteral("ex_bar_suffix"))->text().isEmpty());
        EXPECT_FALSE(s.findChild<QGroupBox*>(QStringLiteral("prefix_sufix_box"))->isEnabled());
        EXPECT_FALSE(s.ex_bar_prefix->isEnabled());
        auto* custom = s.findChild<QLineEdit*>(QStringLiteral("ex_bar_cus_name"));
        EXPECT_TRUE(custom->text().isEmpty());
        EXPECT_FALSE(custom->isEnabled());
        EXPECT_TRUE(custom->isHidden());
        for (const char* name : {"export_combined_image_chk", "combined_image_H_or_V_chk"}) {
            auto* box = s.findChild<QCheckBox*>(QLatin1String(name));
            EXPECT_FALSE(box->isChecked()) << name;
            EXPECT_FALSE(box->isEnabled()) << name;
        }
        EXPECT_EQ(s.matrix_export_card_side->selectedRow(), 1);
        EXPECT_FALSE(s.matrix_export_card_side->cellAtRow(0)->isEnabled());
        EXPECT_TRUE(s.matrix_export_card_side->cellAtRow(1)->isEnabled());
        EXPECT_FALSE(s.matrix_export_card_side->cellAtRow(2)->isEnabled());
        // Range: all records; with data the box is live, without it the whole box is off.
        EXPECT_TRUE(s.findChild<QRadioButton*>(QStringLiteral("All_print_rd"))->isChecked());
        EXPECT_FALSE(s.findChild<QRadioButton*>(QStringLiteral("Sel_print_rd"))->isChecked());
        auto* total = s.findChild<QLineEdit*>(QStringLiteral("Total_Text"));
        EXPECT_TRUE(total->isHidden());
        EXPECT_EQ(total->isEnabled(), data);
        EXPECT_EQ(s.findChild<QSpinBox*>(QStringLiteral("Total_Stepper"))->isEnabled(), data);
        EXPECT_EQ(s.findChild<QLabel*>(QStringLiteral("tot_label"))->isEnabled(), data);
        EXPECT_EQ(s.from_Text->text(), QStringLiteral("1"));
        EXPECT_EQ(s.from_Stepper->value(), 1);
        for (const char* name : {"from_Text", "from_Stepper", "from_label", "To_Text", "To_Stepper", "to_label"})
            EXPECT_FALSE(s.findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
        // Range fields: the record count bounds them with data; without, one label of 999999.
        // Without per-record data the design is one record.
        const int records = data ? 12 : 1;
        EXPECT_EQ(c.Total_Label, records);
        EXPECT_EQ(s.Total_Stepper->value(), records);
        EXPECT_EQ(s.To_Text->text(), QString::number(records));
        EXPECT_EQ(s.To_Stepper->value(), s.Total_Stepper->value());
        EXPECT_EQ(s.Total_Stepper->maximum(), data ? 12 : 999999);
        auto* batch = s.findChild<QCheckBox*>(QStringLiteral("Export_with_batch_chk"));
        EXPECT_EQ(batch->isEnabled(), data);
        EXPECT_EQ(batch->isChecked(), data);
        EXPECT_EQ(batch->isHidden(), !data);
        EXPECT_EQ(s.export_range_box->isHidden(), !data);
        auto* excelBox = s.findChild<QCheckBox*>(QStringLiteral("Export_with_excel_chk"));
        EXPECT_TRUE(excelBox->isHidden());
        EXPECT_EQ(excelBox->isEnabled(), k.excel);
        EXPECT_EQ(excelBox->isChecked(), k.excel);
        EXPECT_NE(s.findChild<QPushButton*>(QStringLiteral("export_btn_on_export_image")), nullptr);
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
        Data_From_Excel_Window() = SpreadsheetTable{};
    }
}

std::shared_ptr<SKTGraphic> boundTo(std::shared_ptr<SKTGraphic> g, int type, const QString& series, int column,
                                    int print = 0) {
    g->data_source_type = type;
    g->batch_list_name = series;
    g->excel_col_indx = column;
    g->print_object = print;
    return g;
}

TEST(ExportSheet, UsedSourcesListedOnceAndOnlyWhenTheyCount) {
    QTemporaryDir data;
    for (const char* name : {"Alpha", "Beta", "Hidden", "Head", "Foot", "<--Select-->"}) {
        QFile f(data.filePath(QString::fromLatin1(name) + QStringLiteral(".txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\n");
    }
    const SpreadsheetTable savedTable = Data_From_Excel_Window();
    Data_From_Excel_Window().Set_Column_Titles(
        {QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Code")});

    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // The window's start-up points the data folder at the user's; this design's series live here.
    const QString savedFolder = Data_Folder_Path;
    Data_Folder_Path = data.path();
    SKTDocument* d = c.document();
    d->addInGraphics(boundTo(std::make_shared<SKTText>(), 1, QStringLiteral("Alpha"), -1));
    d->addInGraphics(boundTo(std::make_shared<SKTImage>(), 1, QStringLiteral("Alpha"), -1));
    d->addInGraphics(boundTo(std::make_shared<SKTText>(), 1, QStringLiteral("Hidden"), -1, 1));
    d->addInGraphics(boundTo(std::make_shared<SKTText>(), 1, QStringLiteral("Missing"), -1));
    d->addInGraphics(boundTo(std::make_shared<SKTText>(), 1, QString(), -1));
    d->addInGraphics(boundTo(std::make_shared<SKTText>(), 1, QStringLiteral("<--Select-->"), -1));
    auto seriesBarcode = boundTo(std::make_shared<SKTBarcode>(), 1, QStringLiteral("Beta"), -1);
    seriesBarcode->batch_hdr_list_name = QStringLiteral("Head");
    seriesBarcode->batch_ftr_list_name = QStringLiteral("Foot");
    d->addInGraphics(seriesBarcode);
    auto columnBarcode = boundTo(std::make_shared<SKTBarcode>(), 2, QString(), 0);
    columnBarcode->batch_hdr_list_index = 3;
    columnBarcode->batch_ftr_list_index = 3;
    d->addInGraphics(columnBarcode);

    for (int row = 0; row < 3; ++row)
        Data_From_Excel_Window().Create_List_By_Array({QStringLiteral("n"), QStringLiteral("c"), QStringLiteral("k")}, 3);
    Barcode_Setting_Or_Designing_Mode = 1;
    c.Check_Series_Or_Excel_Use_or_not();
    c.exportCommands().Prepare_Export_Sheet();
    ExportWindow& s = c.exportCommands().exportSheet();
    EXPECT_EQ(items(s.Used_Seres_In_Design),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Head"), QStringLiteral("Foot")}));
    EXPECT_EQ(items(s.Used_Excel_Col_In_Design), QStringList{QStringLiteral("Code")});
    EXPECT_EQ(items(s.Used_Excel_Col_Index), QStringList{QStringLiteral("3")});

    // Only the kind of data in use is looked at.
    s.Reset_Export_Controls(false, false);
    // A table without rows is not in use.
    c.binding().Clear_Delete_Excel_table_rows();
    c.Check_Series_Or_Excel_Use_or_not();
    c.exportCommands().Prepare_Export_Sheet();
    ExportWindow& seriesOnly = c.exportCommands().exportSheet();
    EXPECT_EQ(seriesOnly.Used_Seres_In_Design->count(), 4);
    EXPECT_EQ(seriesOnly.Used_Excel_Col_In_Design->count(), 0);

    Data_From_Excel_Window() = savedTable;
    Data_Folder_Path = savedFolder;
    Barcode_Setting_Or_Designing_Mode = 0;
    Use_Data_Sheet_Values = false;
    Use_Excel_Binding_Values = false;
}

// The batch box off and on again: the switches cleared and set back as the design uses them, the
// range counted again each time.
TEST(ExportSheet, BatchBoxOffAndOnRestoresSwitchesAndTotals) {
    auto w = buildWindow(Edition::Full);
    ExportWindow& s = preparedSheet(*w, true, true, 6);
    ASSERT_TRUE(s.Export_with_batch_chk->isChecked());
    s.Sel_print_rd->click();
    s.Export_with_batch_chk->click();
    EXPECT_FALSE(Use_Data_Sheet_Values.load());
    EXPECT_FALSE(Use_Excel_Binding_Values.load());
    EXPECT_EQ(s.To_Text->text(), QStringLiteral("1"));
    EXPECT_EQ(s.from_Text->text(), QStringLiteral("1"));
    EXPECT_FALSE(s.export_range_box->isEnabled());
    s.Export_with_batch_chk->click();
    EXPECT_TRUE(Use_Data_Sheet_Values.load());
    EXPECT_TRUE(Use_Excel_Binding_Values.load());
    EXPECT_EQ(Total_Batch_Excel_Card.load(), 6);
    EXPECT_EQ(s.To_Text->text(), QStringLiteral("6"));
    EXPECT_EQ(s.Total_Stepper->value(), 6);
    EXPECT_EQ(s.To_Stepper->maximum(), 6);
    EXPECT_TRUE(s.export_range_box->isEnabled());
    EXPECT_TRUE(s.from_Text->isEnabled()); // Selected is applied again
    Barcode_Setting_Or_Designing_Mode = 0;
    Use_Data_Sheet_Values = false;
    Use_Excel_Binding_Values = false;
}

// Typing in the sheet's own range fields: 0, nothing or a number above the records is refused
// with the range and the field shows its number again; From above To is refused on Export.
TEST(ExportSheet, TypedRangeIsBoundedAndCheckedOnExport) {
    ScopedScriptedAlerts alerts;
    auto w = buildWindow(Edition::Full);
    ExportWindow& s = preparedSheet(*w, true, false, 8);
    s.Sel_print_rd->click();
    const struct {
        QLineEdit* field;
        const char* typed;
        const char* shown;
        bool refused;
    } cases[] = {{s.from_Text, "0", "1", true},
                 {s.from_Text, "", "1", true},
                 {s.To_Text, "12", "8", true},
                 {s.from_Text, "5", "5", false},
                 {s.To_Text, "3", "3", false}};
    for (const auto& k : cases) {
        const qsizetype told = alerts->messages().size();
        typeKeysAndTab(k.field, QLatin1String(k.typed));
        EXPECT_EQ(k.field->text(), QLatin1String(k.shown)) << k.typed;
        EXPECT_EQ(alerts->messages().size(), told + (k.refused ? 1 : 0)) << k.typed;
    }
    EXPECT_EQ(s.from_Stepper->value(), 5);
    EXPECT_EQ(s.To_Stepper->value(), 3);
    // Keys as the keyboard sends them: a field emptied and Return pressed is refused as well,
    // not left empty for Export to read as record 0.
    const qsizetype typed = alerts->messages().size();
    s.from_Text->selectAll();
    for (const int key : {int(Qt::Key_Backspace), int(Qt::Key_Return)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(s.from_Text, &press);
    }
    EXPECT_EQ(s.from_Text->text(), QStringLiteral("5"));
    EXPECT_EQ(alerts->messages().size(), typed + 1);
    const qsizetype told = alerts->messages().size();
    s.Export_Dest_Path->setPlainText(QStringLiteral("/tmp"));
    EXPECT_FALSE(s.exportOkay());
    EXPECT_EQ(alerts->messages().mid(told), QStringList{QStringLiteral("Please select valid range.")});
    Barcode_Setting_Or_Designing_Mode = 0;
    Use_Data_Sheet_Values = false;
}

// The checks come in their order: with every choice missing, the series is asked for first,
// then (series chosen) the custom name's emptiness is not reached, the affixes, the range and
// the destination follow.
TEST(ExportSheet, ChecksComeInOrder) {
    ScopedScriptedAlerts alerts;
    auto w = buildWindow(Edition::Full);
    ExportWindow& s = preparedSheet(*w, true, false, 8);
    s.exp_rad_sv->click();
    s.Used_Seres_In_Design->setCurrentIndex(-1);
    s.prefix_suffix_chk_box->setChecked(true);
    s.Sel_print_rd->click();
    s.from_Text->setText(QStringLiteral("5"));
    s.To_Text->setText(QStringLiteral("2"));
    s.Export_Dest_Path->clear();
    const std::function<void()> mend[] = {
        [&] { s.Used_Seres_In_Design->setCurrentText(QStringLiteral("Records")); },
        [&] { s.ex_bar_suffix->setText(QStringLiteral("s")); },
        [&] { s.To_Text->setText(QStringLiteral("5")); },
        [&] { s.Export_Dest_Path->setPlainText(QStringLiteral("/tmp")); },
    };
    for (const auto& next : mend) {
        EXPECT_FALSE(s.exportOkay());
        next();
    }
    EXPECT_TRUE(s.exportOkay());
    EXPECT_EQ(alerts->messages(),
              (QStringList{"Please select series name.", "Please enter prefix or suffix value.",
                           "Please select valid range.", "Please select destination path."}));
    EXPECT_EQ(s.chosen.naming.file_prefix_exported, QString());
    EXPECT_EQ(s.chosen.naming.file_sufix_exported, QStringLiteral("s"));
    EXPECT_EQ(s.chosen.range.Print_Start, 4);
    EXPECT_EQ(s.chosen.range.Print_End, 5);
    Barcode_Setting_Or_Designing_Mode = 0;
    Use_Data_Sheet_Values = false;
}

// Naming files by a spreadsheet column with no column chosen: the message speaks of the
// spreadsheet as every other message of the program does.
TEST(ExportSheet, ASpreadsheetColumnIsAskedForByThatName) {
    ScopedScriptedAlerts alerts;
    auto w = buildWindow(Edition::Full);
    ExportWindow& s = preparedSheet(*w, false, true, 3);
    s.exp_rad_exl_col->click();
    s.Used_Excel_Col_In_Design->setCurrentIndex(-1);
    s.Export_Dest_Path->setPlainText(QStringLiteral("/tmp"));
    EXPECT_FALSE(s.exportOkay());
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("Please select spreadsheet column.")});
    Barcode_Setting_Or_Designing_Mode = 0;
    Use_Data_Sheet_Values = false;
    Use_Excel_Binding_Values = false;
}

// The view buttons: the chosen series' viewer, the table window, or what is missing; Cancel
// empties the choices it hands back; the side rows set the side.
TEST(ExportSheet, ViewButtonsSideAndCancel) {
    ScopedScriptedAlerts alerts;
    ScopedDataSourceWindows sources;
    auto w = buildWindow(Edition::Full);
    ExportWindow& s = preparedSheet(*w, true, false, 4);
    s.exp_rad_sn->click();
    s.Used_Seres_In_Design->setCurrentIndex(-1);
    s.View_export_Series_btn->click();
    s.Used_Seres_In_Design->setCurrentText(QStringLiteral("Records"));
    s.View_export_Series_btn->click();
    // The column's button shows only with spreadsheet columns in use; its action alone here.
    Data_From_Excel_Window() = SpreadsheetTable{};
    s.View_Export_Panel_Column_Clicked();
    fillTable(2);
    s.View_Export_Panel_Column_Clicked();
    EXPECT_EQ(alerts->messages(),
              (QStringList{"Please select the series.", "There is no spreadsheet data to view."}));
    EXPECT_EQ(sources->opened, (QStringList{"series Records", "table"}));

    s.chosen.naming.file_name_exported = QStringLiteral("<SN>");
    s.chosen.naming.file_prefix_exported = QStringLiteral("p");
    s.chosen.file_path_ext = QStringLiteral("png");
    s.cancel_btn_on_export_image->click();
    EXPECT_EQ(s.result(), 0);
    EXPECT_TRUE(s.chosen.naming.file_name_exported.isEmpty());
    EXPECT_TRUE(s.chosen.naming.file_prefix_exported.isEmpty());
    EXPECT_TRUE(s.chosen.file_path_ext.isEmpty());

    EXPECT_EQ(s.export_card_side, QStringLiteral("F"));
    s.matrix_export_card_side->cellAtRow(0)->setEnabled(true);
    s.matrix_export_card_side->cellAtRow(0)->click();
    EXPECT_EQ(s.export_card_side, QStringLiteral("BOTH"));
    EXPECT_TRUE(s.export_combined_image_chk->isEnabled());
    s.matrix_export_card_side->cellAtRow(1)->click();
    EXPECT_EQ(s.export_card_side, QStringLiteral("F"));
    EXPECT_FALSE(s.export_combined_image_chk->isEnabled());
    Data_From_Excel_Window() = SpreadsheetTable{};
    Barcode_Setting_Or_Designing_Mode = 0;
    Use_Data_Sheet_Values = false;
}

} // namespace
