// Series, the spreadsheet table and record binding through the real main window: the choosers,
// the recompute and record list, record N on the design and on batch workers, and a bound design
// saved, opened, edited and exported through the window's own commands.
#include "BoundDesign.h"
#include "support/FixedFileChooser.h"
#include "MainWindowFixture.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "datasources/RecordJob.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesStore.h"
#include "export/ExportWindow.h"
#include "mainwindow/SettingControls.h"
#include "model/SKTBarcode.h"
#include "platform/FileChooser.h"
#include "platform/IndexSet.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QThread>
#include <atomic>
#include <deque>
#include <gtest/gtest.h>
#include <ostream>

// Readable failures.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QStringList items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QStringList listRows(const QTableWidget* list) {
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i)
        out << (list->item(i, 0) ? list->item(i, 0)->text() : QString());
    return out;
}

QStringList labels(int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("Label %1").arg(i);
    return out;
}

using Chooser = QueuedChooser;

// A barcode bound to column 1 of the spreadsheet table, laid out at `frame`.
std::shared_ptr<SKTBarcode> addColumnBarcode(BuiltWindow& w, const tw::Rect& frame) {
    auto code = std::make_shared<SKTBarcode>();
    code->setBounds(frame);
    code->Set_Barcode_image_control_bounds();
    code->data_source_type = 2;
    code->excel_col_indx = 1;
    code->batch_hdr_list_index = -1;
    code->batch_ftr_list_index = -1;
    w.document->addInGraphics(code);
    return code;
}

struct SeriesWindow : ::testing::Test {
    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->applicationDidFinishLaunching();
        folder = std::make_unique<SeriesFolderGuard>();
        Data_From_Excel_Window() = SpreadsheetTable{};
        c->Designing_Mode_Select();
    }
    void TearDown() override {
        folder.reset();
        w.reset();
        Data_From_Excel_Window() = SpreadsheetTable{};
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
        save_flag_des_mode = save_flag_barcode_mode = false;
    }

    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    std::unique_ptr<SeriesFolderGuard> folder;
};

} // namespace

TEST_F(SeriesWindow, NameCombosRefreshByName) {
    writeSeries(QStringLiteral("Alpha"), 2);
    writeSeries(QStringLiteral("Beta"), 2);
    QComboBox* names = c->settings().val_combo_list;
    c->binding().Fill_Data_Set_File_Name_In_Combo(names);
    EXPECT_EQ(items(names), (QStringList{"<--Select-->", "Alpha", "Beta"}));
    names->setCurrentIndex(2);
    // A new series before the chosen one: the choice follows its name.
    writeSeries(QStringLiteral("Aaron"), 1);
    c->binding().Refresh_Data_Set_File_Name_In_Combo(names, QString());
    EXPECT_EQ(names->currentText(), QStringLiteral("Beta"));
    // A new name given is selected.
    c->binding().Refresh_Data_Set_File_Name_In_Combo(names, QStringLiteral("alpha"));
    EXPECT_EQ(names->currentText(), QStringLiteral("Alpha"));
    // The chosen series deleted: the placeholder.
    QFile::remove(Series_File_Path(Data_Folder_Path, QStringLiteral("Alpha")));
    c->binding().Refresh_Data_Set_File_Name_In_Combo(names, QString());
    EXPECT_EQ(names->currentIndex(), 0);
    EXPECT_EQ(items(names), (QStringList{"<--Select-->", "Aaron", "Beta"}));
    // The side panel's chooser has no placeholder when filled by name.
    c->binding().Fill_Data_Set_File_Name_In_Combo(c->settings().Batch_Series);
    EXPECT_EQ(items(c->settings().Batch_Series), (QStringList{"Aaron", "Beta"}));
}

TEST_F(SeriesWindow, ValueCombosOfAMissingSeries) {
    writeSeries(QStringLiteral("Codes"), 3, QStringLiteral("c"));
    QComboBox* values = c->settings().val_combo_value;
    QComboBox* other = c->settings().Batch_Series;
    for (QComboBox* combo : {values, other}) {
        c->binding().Fille_Data_Set_Values_In_Combo(combo, QStringLiteral("CODES"));
        EXPECT_EQ(items(combo), (QStringList{"c1", "c2", "c3"}));
        EXPECT_EQ(combo->currentIndex(), 0);
    }
    for (QComboBox* combo : {values, other})
        c->binding().Fille_Data_Set_Values_In_Combo(combo, QStringLiteral("Gone"));
    EXPECT_EQ(values->count(), 0); // the barcode mode's value list empties
    EXPECT_EQ(other->count(), 3);  // any other keeps its items
}

TEST_F(SeriesWindow, AValueComboOfASeriesOverTheBoundNamesTheFileAndKeepsItsItems) {
    writeSeries(QStringLiteral("Codes"), 3, QStringLiteral("c"));
    QByteArray lines;
    for (qsizetype i = 0; i <= kMaxSeriesValues; ++i)
        lines += "v\n";
    const QString huge = Series_File_Path(Data_Folder_Path, QStringLiteral("Huge"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }
    QComboBox* values = c->settings().val_combo_value;
    c->binding().Fille_Data_Set_Values_In_Combo(values, QStringLiteral("Codes"));
    ScopedScriptedAlerts alerts;
    c->binding().Fille_Data_Set_Values_In_Combo(values, QStringLiteral("Huge"));
    // Not an empty series: the user is told which file, and the list keeps what it showed.
    EXPECT_EQ(alerts->messages(), QStringList{Series_Too_Large_Message(huge)});
    EXPECT_EQ(items(values), (QStringList{"c1", "c2", "c3"}));
}

TEST_F(SeriesWindow, RefreshAllTouchesTheSideChooserOnlyForSeries) {
    writeSeries(QStringLiteral("Alpha"), 1);
    QComboBox* type = c->settings().Data_source_type;
    QComboBox* side = c->settings().Batch_Series;
    type->setCurrentIndex(0);
    side->clear();
    c->binding().Refresh_All_Series_Combobox();
    EXPECT_EQ(side->count(), 0);
    EXPECT_EQ(items(c->settings().hdr_combo_list), (QStringList{"<--Select-->", "Alpha"}));
    {
        const QSignalBlocker quiet(type);
        type->setCurrentIndex(1);
    }
    c->binding().Refresh_All_Series_Combobox();
    EXPECT_EQ(items(side), (QStringList{"<--Select-->", "Alpha"}));
}

TEST_F(SeriesWindow, TableChoosersAndReaders) {
    fillTable(5);
    QComboBox* columns = c->settings().Batch_Series;
    c->binding().Fill_Excel_Col_Name_In_Combo(columns);
    EXPECT_EQ(items(columns), (QStringList{"<--Select-->", "Code"}));
    EXPECT_EQ(columns->currentIndex(), -1);
    EXPECT_EQ(c->binding().Calculate_Excel_table_rows(), 5);
    EXPECT_EQ(c->binding().Get_sel_row_col_value_of_Excel(4, 1), QStringLiteral("R5"));
    EXPECT_EQ(c->binding().Get_sel_row_col_value_of_Excel(5, 1), QString());
    EXPECT_EQ(c->binding().Get_sel_row_col_value_of_Excel(2, 0), QStringLiteral("3"));
    EXPECT_EQ(c->binding().Get_First_Value_Of_Excel_Binding(1), QStringLiteral("R1"));
    QComboBox* type = c->settings().Data_source_type;
    const int before = type->count();
    c->binding().Add_Excel_Col_Name_In_Combo(type);
    c->binding().Add_Excel_Col_Name_In_Combo(type);
    EXPECT_EQ(type->count(), before == 2 ? 3 : before);
    c->binding().Remove_Excel_Col_Name_In_Combo(type);
    c->binding().Remove_Excel_Col_Name_In_Combo(type);
    EXPECT_EQ(type->count(), 2);
}

TEST_F(SeriesWindow, RecordNOnTheDesignAndTheListAsTheRecomputeLeavesIt) {
    writeSeries(QStringLiteral("Three"), 3, QStringLiteral("t"));
    writeSeries(QStringLiteral("Seven"), 7, QStringLiteral("s"));
    fillTable(5);
    auto first = addSeriesText(*w, QStringLiteral("Three"));
    auto second = addSeriesText(*w, QStringLiteral("Seven"), tw::Rect(10, 40, 120, 24));
    auto column = addColumnText(*w, 1, tw::Rect(10, 70, 120, 24));
    c->Check_Series_Or_Excel_Use_or_not();
    EXPECT_EQ(Total_Batch_Excel_Card.load(), 7);
    EXPECT_EQ(listRows(c->design.Fill_List_RHS), labels(7));

    ASSERT_TRUE(c->binding().Set_data_table_value_to_card(-1, QStringLiteral("F"), 0)); // row -1 is row 0
    EXPECT_EQ(first->Text_Value, QStringLiteral("t1"));
    ASSERT_TRUE(c->binding().Set_data_table_value_to_card(6, QStringLiteral("F"), 0));
    EXPECT_EQ(first->Text_Value, QString());
    EXPECT_EQ(second->Text_Value, QStringLiteral("s7"));
    EXPECT_EQ(column->Text_Value, QString());

    // A list that already has as many entries keeps its selection.
    c->design.Fill_List_RHS->selectRow(3);
    c->Check_Series_Or_Excel_Use_or_not();
    EXPECT_EQ(c->design.Fill_List_RHS->currentRow(), 3);
    // A series object that is not printed does not count.
    second->print_object = 1;
    first->print_object = 1;
    c->Check_Series_Or_Excel_Use_or_not();
    EXPECT_FALSE(Use_Data_Sheet_Values.load());
    EXPECT_EQ(Total_Batch_Excel_Card.load(), 5);
}

// Records 0 to 49 on four workers at once equal, pixel for pixel, the same records put on the
// design one by one on the GUI thread, and the workers leave the design's objects alone.
TEST_F(SeriesWindow, WorkersMakeTheSameLabelsAsTheDesign) {
    QStringList names;
    for (int i = 0; i < 50; ++i)
        names << QStringLiteral("Guest %1").arg(i);
    Write_Series(Data_Folder_Path, QStringLiteral("Guests"), names);
    fillTable(40);
    addSeriesText(*w, QStringLiteral("Guests"));
    addColumnBarcode(*w, tw::Rect(20, 60, 160, 80));
    c->Front_card_Prop.setCard_border_chk(true);
    c->Front_card_Prop.setCard_bor_Stepper(2);
    c->Check_Series_Or_Excel_Use_or_not();
    ASSERT_EQ(Total_Batch_Excel_Card.load(), 50);

    const std::shared_ptr<const RecordJob> job = c->binding().Make_Record_Job();
    const Snapshot before = SnapshotUndo::snapshotOf(c->snapshotUndo()->Get_Front_Controls_Array());
    constexpr int kRecords = 50, kWorkers = 4;
    std::vector<QImage> made(kRecords);
    std::vector<QThread*> workers;
    for (int t = 0; t < kWorkers; ++t) {
        workers.push_back(QThread::create([&made, job, t] {
            RecordLabelMaker maker(job);
            for (int row = t; row < kRecords; row += kWorkers) {
                const std::optional<tw::Picture> label = maker.labelOf(row);
                if (label)
                    made[size_t(row)] = label->renderAtResolution(144);
            }
        }));
        workers.back()->start();
    }
    for (QThread* worker : workers) {
        worker->wait();
        delete worker;
    }
    EXPECT_EQ(SnapshotUndo::snapshotOf(c->snapshotUndo()->Get_Front_Controls_Array()), before);

    // Past the column's 40 rows the barcode has no value: neither road makes those labels.
    for (int row = 0; row < kRecords; ++row) {
        const std::optional<tw::Picture> label = c->binding().Set_data_table_value_to_card(row, QStringLiteral("F"), 0);
        if (row >= 40) {
            EXPECT_FALSE(label) << row;
            EXPECT_TRUE(made[size_t(row)].isNull()) << row;
            continue;
        }
        ASSERT_TRUE(label) << row;
        const QImage onDesign = label->renderAtResolution(144);
        ASSERT_FALSE(made[size_t(row)].isNull()) << row;
        EXPECT_TRUE(onDesign == made[size_t(row)]) << "record " << row;
    }
}

TEST_F(SeriesWindow, ABoundDesignThroughTheWindowsCommands) {
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    auto chooser = std::make_shared<Chooser>();
    tw::setFileChooser(chooser);
    QTemporaryDir files;

    writeSeries(QStringLiteral("Guests"), 7, QStringLiteral("g"));
    writeSeries(QStringLiteral("Alpha"), 1);
    fillTable(5);
    addSeriesText(*w, QStringLiteral("Guests"));
    addColumnBarcode(*w, tw::Rect(20, 60, 160, 80));
    chooser->answers.push_back(files.filePath(QStringLiteral("guests")));
    w->find<QAction>("Save_As_menu_item")->trigger();
    const QString file = files.filePath(QStringLiteral("guests.zbs"));
    ASSERT_TRUE(QFile::exists(file));

    // Opened into a window that has forgotten the design and its table.
    c->graphicView()->delete_all_control();
    Data_From_Excel_Window() = SpreadsheetTable{};
    c->Check_Series_Or_Excel_Use_or_not();
    EXPECT_EQ(listRows(c->design.Fill_List_RHS), labels(1));
    chooser->answers.push_back(file);
    w->find<QAction>("Open_menu_item")->trigger();
    EXPECT_EQ(listRows(c->design.Fill_List_RHS), labels(7));
    EXPECT_EQ(c->design.Fill_List_RHS->accessibleName(), QStringLiteral("Labels"));

    // Edit ▸ Delete of the bound text leaves the table's five records; Undo brings back seven.
    const auto graphics = c->graphicView()->graphics();
    int textIndex = -1;
    for (size_t i = 0; i < graphics.size(); ++i)
        if (graphics[i]->kind() == GraphicKind::Text)
            textIndex = int(i);
    ASSERT_GE(textIndex, 0);
    // Selected as a click selects it: the object's panel shows and enables the editing commands.
    c->graphicView()->changeSelectionIndexes(tw::IndexSet{textIndex});
    c->Show_RHS_Properties(graphics[size_t(textIndex)].get());
    ASSERT_TRUE(w->find<QAction>("Delete_menu_item")->isEnabled());
    w->find<QAction>("Delete_menu_item")->trigger();
    EXPECT_EQ(listRows(c->design.Fill_List_RHS), labels(5));
    w->find<QAction>("undo_menu")->trigger();
    EXPECT_EQ(listRows(c->design.Fill_List_RHS), labels(7));

    // Export opens its sheet with the range running to 7.
    QString to;
    runner->script = [&to](QDialog& dialog) {
        if (auto* sheet = dynamic_cast<ExportWindow*>(&dialog))
            to = sheet->To_Text->text();
        return 0;
    };
    w->find<QAction>("Export_Toolbar_Item")->trigger();
    EXPECT_EQ(to, QStringLiteral("7"));

    // The data-source chooser's "Series" lists the placeholder and the sorted series.
    QComboBox* type = c->settings().Data_source_type;
    EXPECT_EQ(type->accessibleName(), QStringLiteral("Data source"));
    type->setCurrentIndex(0);
    type->setCurrentIndex(1);
    EXPECT_EQ(items(c->settings().Batch_Series), (QStringList{"<--Select-->", "Alpha", "Guests"}));
    tw::setFileChooser(nullptr);
}

// The recompute after an undo, paste or delete: a design bound to three series of 100,000 values
// whose record list is already as long as the batch.
TEST_F(SeriesWindow, RecomputeOfThreeLongSeries) {
    for (const char* name : {"One", "Two", "Three"}) {
        writeSeries(QLatin1String(name), 100000, QStringLiteral("value-"));
        addSeriesText(*w, QLatin1String(name));
    }
    QElapsedTimer first;
    first.start();
    c->Check_Series_Or_Excel_Use_or_not();
    const qint64 firstMs = first.elapsed();
    ASSERT_EQ(Total_Batch_Excel_Card.load(), 100000);
    QElapsedTimer again;
    again.start();
    c->Check_Series_Or_Excel_Use_or_not();
    const qint64 againMs = again.elapsed();
    std::cout << "[ recompute ] first " << firstMs << " ms (record list built), again " << againMs << " ms\n";
    EXPECT_EQ(c->design.Fill_List_RHS->rowCount(), 100000);
}
