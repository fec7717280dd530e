// The design mode's data-source section through the real main window: binding the selection,
// browsing for the design's spreadsheet through the real import window, the record list and its
// viewers, end to end as a user does it.
#include "BoundDesign.h"
#include "EdgeBarcodeDesign.h"
#include "FormattedNumbersWorkbook.h"
#include "support/PdfReadBack.h"
#include "support/FixedFileChooser.h"
#include "MainWindowFixture.h"
#include "support/FiringClock.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "datasources/Backup_Restore.h"
#include "datasources/DataViewers.h"
#include "datasources/SeriesBackup.h"
#include "datasources/Import_Excel.h"
#include "datasources/SpreadsheetTableWindow.h"
#include "mainwindow/SettingControls.h"
#include "output/PDF_Export.h"
#include "output/PrintInfo.h"
#include "model/SKTImage.h"
#include "progress/ProgressRunner.h"
#include "platform/FileChooser.h"
#include "platform/IndexSet.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QStringList items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

using Chooser = QueuedChooser;

// A workbook written by openpyxl: a heading row and data rows.
bool writeWorkbook(const QString& path, const QList<QStringList>& rows) {
    QString script = QStringLiteral("import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\n");
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row)
            cells << QStringLiteral("'%1'").arg(cell);
        script += QStringLiteral("ws.append([%1])\n").arg(cells.join(QLatin1Char(',')));
    }
    script += QStringLiteral("wb.save(sys.argv[1])\n");
    QProcess python;
    python.start(QStringLiteral(TAGWRIGHT_PYTHON), {QStringLiteral("-c"), script, path});
    return python.waitForFinished(60000) && python.exitCode() == 0;
}

struct BindingWindow : ::testing::Test {
    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->applicationDidFinishLaunching();
        folder = std::make_unique<SeriesFolderGuard>();
        Data_From_Excel_Window() = SpreadsheetTable{};
        c->Designing_Mode_Select();
        chooser = std::make_shared<Chooser>();
        tw::setFileChooser(chooser);
    }
    void TearDown() override {
        tw::setFileChooser(nullptr);
        folder.reset();
        w.reset();
        Data_From_Excel_Window() = SpreadsheetTable{};
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
        Stop_Processing_Now = 0;
        save_flag_des_mode = save_flag_barcode_mode = false;
    }

    // Selects the graphics as a click selects: the first one is the current object.
    void select(const std::vector<std::shared_ptr<SKTGraphic>>& picked) {
        const auto all = c->graphicView()->graphics();
        tw::IndexSet indexes;
        for (const auto& g : picked)
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i] == g)
                    indexes.add(int(i));
        c->graphicView()->changeSelectionIndexes(indexes);
        c->canvasCommands()->Set_Selected_Graphic(picked.empty() ? nullptr : picked.front().get());
    }
    std::shared_ptr<SKTImage> addPicture() {
        auto picture = std::make_shared<SKTImage>();
        picture->setBounds(tw::Rect(10, 80, 40, 40));
        picture->Set_text_value(QStringLiteral("/pictures/logo.png"));
        picture->Set_Control_File_path(QStringLiteral("/pictures/logo.png"));
        w->document->addInGraphics(picture);
        return picture;
    }
    QComboBox* type() const { return c->settings().Data_source_type; }
    QComboBox* series() const { return c->settings().Batch_Series; }
    QString textOf(const std::shared_ptr<SKTGraphic>& g) const { return g->Text_contents().string(); }

    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    std::unique_ptr<SeriesFolderGuard> folder;
    std::shared_ptr<Chooser> chooser;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ScopedFiringClock clock;
};

} // namespace

TEST_F(BindingWindow, BindingTheSelectionFollowsTheSourceAndTheObject) {
    writeSeries(QStringLiteral("Names"), 3, QStringLiteral("n"));
    Data_From_Excel_Window().Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Code"), QStringLiteral("Blank")});
    Data_From_Excel_Window().Create_List_By_Array({QStringLiteral("c1"), QString()}, 2);
    c->binding().Add_Excel_Col_Name_In_Combo(type());

    // "Manual" keeps a series-bound text's text and clears its fields.
    auto bound = addSeriesText(*w, QStringLiteral("Names"));
    select({bound});
    c->binding().Change_Data_Source_To_selected_Control(0, QString(), -1);
    EXPECT_EQ(bound->data_source_type, 0);
    EXPECT_EQ(bound->batch_list_name, QString());
    EXPECT_EQ(textOf(bound), QStringLiteral("fixed"));

    // A column whose first cell is empty gives a single space; index -1 only the fields.
    c->binding().Change_Data_Source_To_selected_Control(2, QStringLiteral("Code"), -1);
    EXPECT_EQ(bound->data_source_type, 2);
    EXPECT_EQ(bound->excel_col_indx, -1);
    EXPECT_EQ(textOf(bound), QStringLiteral("fixed"));
    c->binding().Change_Data_Source_To_selected_Control(2, QStringLiteral("Blank"), 2);
    EXPECT_EQ(textOf(bound), QStringLiteral(" "));
    // A series shows its first value, in the object and in the panel's text.
    c->binding().Change_Data_Source_To_selected_Control(1, QStringLiteral("Names"), 1);
    EXPECT_EQ(textOf(bound), QStringLiteral("n1"));
    EXPECT_EQ(c->label.Text_value_Edit->toPlainText(), QStringLiteral("n1"));

    // A locked text stays unbound.
    auto locked = addSeriesText(*w, QString());
    locked->data_source_type = 0;
    locked->ctrl_is_locked = true;
    select({locked});
    c->binding().Change_Data_Source_To_selected_Control(1, QStringLiteral("Names"), 1);
    EXPECT_EQ(locked->data_source_type, 0);
    EXPECT_EQ(textOf(locked), QStringLiteral("fixed"));

    // A picture switched to the spreadsheet stores column 0 and keeps its picture.
    auto picture = addPicture();
    select({picture});
    c->binding().Change_Data_Source_To_selected_Control(2, QString(), -1);
    EXPECT_EQ(picture->data_source_type, 2);
    EXPECT_EQ(picture->excel_col_indx, 0);
    EXPECT_EQ(picture->FilePath(), QStringLiteral("/pictures/logo.png"));

    // Two pictures with a series: the message, and nothing bound.
    auto second = addPicture();
    select({second, picture});
    c->binding().Change_Data_Source_To_selected_Control(1, QStringLiteral("Names"), 1);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Please select only one image control to 'Select Image'."));
    EXPECT_EQ(second->data_source_type, 0);
    EXPECT_EQ(picture->data_source_type, 2);

    // Through the choosers: "<--Select-->" binds nothing, a column binds by its item.
    select({bound});
    bound->Set_Data_source_type(0);
    type()->setCurrentIndex(2);
    ASSERT_EQ(items(series()), (QStringList{"<--Select-->", "Code", "Blank"}));
    series()->setCurrentIndex(0);
    EXPECT_EQ(bound->excel_col_indx, -1);
    series()->setCurrentIndex(1);
    EXPECT_EQ(bound->data_source_type, 2);
    EXPECT_EQ(bound->excel_col_indx, 1);
    EXPECT_EQ(textOf(bound), QStringLiteral("c1"));
}

TEST_F(BindingWindow, AfterARestoreTheColumnListStillPicksColumns) {
    // More series than columns, so a list refilled with series names would be longer too.
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"})
        writeSeries(QString::fromLatin1(name), 2);
    Data_From_Excel_Window().Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Code"), QStringLiteral("City")});
    Data_From_Excel_Window().Create_List_By_Array({QStringLiteral("c1"), QStringLiteral("Oslo")}, 2);
    c->binding().Add_Excel_Col_Name_In_Combo(type());
    auto bound = addColumnText(*w, 1);
    select({bound});
    type()->setCurrentIndex(2);
    series()->setCurrentIndex(series()->findText(QStringLiteral("Code")));
    ASSERT_EQ(bound->excel_col_indx, 1);

    // A backup of one more series, added through the backup window from the main window's menu.
    QTemporaryDir place;
    const QString backup = QDir(place.path()).filePath(Backup_Folder_name);
    QDir().mkpath(backup);
    QFile added(QDir(backup).filePath(QStringLiteral("Epsilon.txt")));
    ASSERT_TRUE(added.open(QIODevice::WriteOnly));
    added.write("e1\n");
    added.close();
    chooser->answers.push_back(place.path());
    Backup_Restore& b = Backup_Restore::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        if (&dialog != b.window.data())
            return 0;
        b.Restore_Radio->click();
        b.Restore_Append_Radio->click();
        b.Restore_Browse->click();
        b.OK_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(30000));
        return dialog.result();
    };
    w->find<QAction>("Backup_menu_item")->trigger();
    ASSERT_EQ(alerts->messages().last(), QStringLiteral("Data has been restored successfully."));

    // The restore leaves nothing selected; the text is picked again, then another column.
    select({bound});
    EXPECT_EQ(items(series()), (QStringList{"<--Select-->", "Code", "City"}));
    series()->setCurrentIndex(series()->findText(QStringLiteral("City")));
    EXPECT_EQ(bound->data_source_type, 2);
    EXPECT_EQ(bound->excel_col_indx, 2);
    EXPECT_EQ(textOf(bound), QStringLiteral("Oslo"));
}

TEST_F(BindingWindow, ViewAndHelpButtonsOfTheSection) {
    auto* viewTable = w->find<QPushButton>("view_excel_btn");
    auto* viewSeries = w->find<QPushButton>("view_series_btn");
    ASSERT_NE(viewTable, nullptr);
    ASSERT_NE(w->find<QPushButton>("excel_browse_btn"), nullptr);
    EXPECT_FALSE(viewTable->isEnabled()) << "no table yet";
    c->binding().View_Excel_Btn_Clicked();
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("There is no spreadsheet data to view."));

    // "Series" without a chosen series asks for one; with one its viewer opens.
    writeSeries(QStringLiteral("Names"), 2);
    auto text = addSeriesText(*w, QStringLiteral("Names"));
    select({text});
    type()->setCurrentIndex(1);
    series()->setCurrentIndex(0);
    viewSeries->click();
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Please select the series."));
    QString shown;
    runner->script = [&](QDialog& dialog) {
        if (auto* count = dialog.findChild<QLabel*>(QStringLiteral("list_count")))
            shown = count->text();
        return 1;
    };
    series()->setCurrentIndex(1);
    viewSeries->click();
    EXPECT_EQ(shown, QStringLiteral("Total Rows : 2"));

    // The help box.
    QString help;
    runner->script = [&](QDialog& dialog) {
        if (auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("_Msg_Val")))
            help = text->toPlainText();
        return 1;
    };
    w->find<QPushButton>("Data_Source_Help_Button")->click();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Select Data Source as 'Manual' to enter value manually."))) << help;
}

TEST_F(BindingWindow, BrowsingReplacesTheTableOnlyWhenAnImportFinishes) {
    QTemporaryDir books;
    const QString first = books.filePath(QStringLiteral("first.xlsx"));
    const QString second = books.filePath(QStringLiteral("second.xlsx"));
    const QString headingOnly = books.filePath(QStringLiteral("heading.xlsx"));
    const QString broken = books.filePath(QStringLiteral("broken.xlsx"));
    ASSERT_TRUE(writeWorkbook(first, {{"Name", "City"}, {"Ann", "Oslo"}, {"Bob", "Rome"}}));
    ASSERT_TRUE(writeWorkbook(second, {{"Code"}, {"X1"}}));
    ASSERT_TRUE(writeWorkbook(headingOnly, {{"Code"}}));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a workbook");
    file.close();

    // The import window is answered by ticking every column and pressing OK, or by Cancel.
    bool cancel = false;
    bool stop = false;
    runner->script = [&](QDialog& dialog) {
        auto* window = Import_Excel::defaultInstance();
        if (&dialog != window->window.data())
            return 1;
        window->select_all_btn->click();
        (cancel ? window->cancel_btn : window->ok_btn)->click();
        if (stop)
            Stop_Processing_Now = 1;
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        return dialog.result();
    };
    auto browse = [&](const QString& path) {
        chooser->answers.push_back(path);
        w->find<QPushButton>("excel_browse_btn")->click();
    };
    browse(first);
    const SpreadsheetTable& table = Data_From_Excel_Window();
    ASSERT_EQ(table.Row_Count(), 2);
    EXPECT_EQ(items(type()).value(2), QStringLiteral("Spreadsheet"));
    EXPECT_TRUE(w->find<QPushButton>("view_excel_btn")->isEnabled());
    EXPECT_EQ(c->settings().excel_path_field->text(), first);
    EXPECT_TRUE(table.Excel_Binding_Use);
    EXPECT_TRUE(c->designUnsaved()) << "the design's file does not hold the workbook yet";

    auto boundText = addColumnText(*w, 2);
    auto keptText = addColumnText(*w, 1);
    keptText->control_ID = QStringLiteral("Fup_kept");
    const SpreadsheetTable imported = table;
    auto unchanged = [&](const char* why) {
        EXPECT_EQ(table.ListData, imported.ListData) << why;
        EXPECT_EQ(boundText->data_source_type, 2) << why;
        EXPECT_EQ(c->settings().excel_path_field->text(), first) << why;
    };
    // A second browse asks first: No changes nothing.
    alerts->answer(1);
    browse(second);
    EXPECT_TRUE(alerts->messages().last().startsWith(QStringLiteral("You have already selected the spreadsheet file")));
    unchanged("No");
    // Cancel, Stop and a broken file change nothing.
    cancel = true;
    browse(second);
    unchanged("Cancel");
    cancel = false;
    stop = true;
    browse(second);
    unchanged("Stop");
    stop = false;
    browse(broken);
    unchanged("broken file");
    // The message says why the file could not be read.
    EXPECT_TRUE(alerts->messages().last().startsWith(QStringLiteral("The file is not a workbook that can be read: ")))
        << alerts->messages().last().toStdString();

    // Yes and an import: every spreadsheet binding goes but the "Fup_" one.
    browse(second);
    EXPECT_EQ(table.Row_Count(), 1);
    EXPECT_EQ(table.Cell(0, 1), QStringLiteral("X1"));
    EXPECT_EQ(boundText->data_source_type, 0);
    EXPECT_EQ(boundText->excel_col_indx, -1);
    EXPECT_EQ(keptText->data_source_type, 2);
    EXPECT_EQ(c->settings().excel_path_field->text(), second);

    // An import that leaves the table empty takes the chooser's item away, keeping the flag and path.
    browse(headingOnly);
    EXPECT_EQ(table.Row_Count(), 0);
    EXPECT_EQ(type()->count(), 2);
    EXPECT_FALSE(w->find<QPushButton>("view_excel_btn")->isEnabled());
    EXPECT_TRUE(table.Excel_Binding_Use);
    EXPECT_EQ(table.Excel_Source_Path, second);
}

// The import window's tick cells as a screen reader meets them: each named after the column it
// takes, reported as a tick box, and checked exactly when the column is taken, whichever way it
// was ticked (Select All, Clear All, a single tick).
TEST_F(BindingWindow, TheImportWindowsTickCellsAreNamedAndReportTheirState) {
    QTemporaryDir books;
    const QString book = books.filePath(QStringLiteral("names.xlsx"));
    ASSERT_TRUE(writeWorkbook(book, {{"Name", "City"}, {"Ann", "Oslo"}}));
    struct Seen {
        QString name;
        bool checkable = false, checked = false;
    };
    QList<QList<Seen>> seen; // per step, per row
    runner->script = [&](QDialog& dialog) {
        auto* window = Import_Excel::defaultInstance();
        if (&dialog != window->window.data())
            return 0;
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(window->ColList)->tableInterface();
        auto look = [&] {
            QList<Seen> rows;
            for (int row = 0; row < window->ColList->rowCount(); ++row) {
                QAccessibleInterface* cell = table ? table->cellAt(row, 0) : nullptr;
                if (!cell)
                    continue;
                rows << Seen{cell->text(QAccessible::Name), bool(cell->state().checkable), bool(cell->state().checked)};
            }
            seen << rows;
        };
        look();
        window->select_all_btn->click();
        look();
        window->clear_all_btn->click();
        window->ColList->item(1, 0)->setCheckState(Qt::Checked);
        look();
        EXPECT_FALSE(window->Get_Selection_State(0));
        EXPECT_TRUE(window->Get_Selection_State(1));
        window->cancel_btn->click();
        return dialog.result();
    };
    chooser->answers.push_back(book);
    w->find<QPushButton>("excel_browse_btn")->click();
    const bool expected[3][2] = {{false, false}, {true, true}, {false, true}};
    ASSERT_EQ(seen.size(), 3);
    for (int step = 0; step < 3; ++step) {
        ASSERT_EQ(seen[step].size(), 2) << step;
        for (int row = 0; row < 2; ++row) {
            const Seen& cell = seen[step][row];
            EXPECT_EQ(cell.name, row == 0 ? QStringLiteral("Take Name") : QStringLiteral("Take City"));
            EXPECT_TRUE(cell.checkable) << step << " " << row;
            EXPECT_EQ(cell.checked, expected[step][row]) << step << " " << row;
        }
    }
}

TEST_F(BindingWindow, RecordListShowsTheChosenRecordAndItsData) {
    ScopedDataSourceWindows sources;
    QTableWidget* list = c->design.Fill_List_RHS;
    // Without per-record data the one record has nothing to show.
    c->Check_Series_Or_Excel_Use_or_not();
    list->selectRow(0);
    emit list->cellDoubleClicked(0, 0);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("No series or spreadsheet data used."));

    writeSeries(QStringLiteral("Names"), 5, QStringLiteral("n"));
    auto text = addSeriesText(*w, QStringLiteral("Names"));
    c->Check_Series_Or_Excel_Use_or_not();
    ASSERT_EQ(list->rowCount(), 5);
    // Choosing row 3 puts record 3 on the label.
    list->selectRow(2);
    EXPECT_EQ(textOf(text), QStringLiteral("n3"));
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list->currentRow(), 2);
    // A recompute that keeps the count keeps the list and its selection.
    c->Check_Series_Or_Excel_Use_or_not();
    EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 2);
    // A double click on one record opens the used-data viewer; on two it asks for one.
    emit list->cellDoubleClicked(2, 0);
    EXPECT_EQ(sources->opened, QStringList{QStringLiteral("used data")});
    EXPECT_EQ(sources->usedData.records, 5);
    list->selectionModel()->select(list->model()->index(4, 0), QItemSelectionModel::Select);
    emit list->cellDoubleClicked(4, 0);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Please select only one record."));
    EXPECT_EQ(sources->opened.size(), 1);
}

TEST_F(BindingWindow, EndToEndAsAUserBindsATextToASpreadsheetAndASeries) {
    QTemporaryDir books;
    const QString book = books.filePath(QStringLiteral("guests.xlsx"));
    ASSERT_TRUE(writeWorkbook(book, {{"Name", "City", "Note"}, {"Ann", "Oslo", "a"}, {"Bob", "Rome", "b"},
                                     {"Cid", "Lima", "c"}, {"Dee", "Kiev", "d"}}));
    // A text drawn with the Text tool is the current object.
    c->design.Text_Tool_btn->click();
    SKTGraphic* current = c->canvasCommands()->Get_Selected_Graphic();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->kind(), GraphicKind::Text);

    QStringList ran;
    QString tableRows, tableColumns, usedColumns;
    runner->script = [&](QDialog& dialog) {
        ran << dialog.objectName();
        if (auto* window = Import_Excel::defaultInstance(); &dialog == window->window.data()) {
            window->ColList->item(0, 0)->setCheckState(Qt::Checked);
            window->ColList->item(1, 0)->setCheckState(Qt::Checked);
            window->ok_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        } else if (&dialog == SpreadsheetTableWindow::defaultInstance().window.data()) {
            tableRows = SpreadsheetTableWindow::defaultInstance().rows_count->text();
            tableColumns = SpreadsheetTableWindow::defaultInstance().column_count->text();
        } else if (&dialog == View_All_Used_Data::defaultInstance().window.data()) {
            usedColumns = View_All_Used_Data::defaultInstance().column_count->text();
        }
        return dialog.result();
    };
    chooser->answers.push_back(book);
    w->find<QPushButton>("excel_browse_btn")->click();
    ASSERT_EQ(ran, QStringList{QStringLiteral("Import_Excel")});
    ASSERT_EQ(items(type()).value(2), QStringLiteral("Spreadsheet"));

    // The spreadsheet and its second column: the text shows the first cell.
    c->graphicView()->changeSelectionIndexes(tw::IndexSet{0});
    c->canvasCommands()->Set_Selected_Graphic(current);
    type()->setCurrentIndex(2);
    series()->setCurrentIndex(2);
    EXPECT_EQ(current->Text_contents().string(), QStringLiteral("Oslo"));
    QTableWidget* list = c->design.Fill_List_RHS;
    ASSERT_EQ(list->rowCount(), 4);
    list->selectRow(2);
    EXPECT_EQ(current->Text_contents().string(), QStringLiteral("Lima"));

    w->find<QPushButton>("view_excel_btn")->click();
    EXPECT_EQ(tableRows, QStringLiteral("4"));
    EXPECT_EQ(tableColumns, QStringLiteral("2"));
    emit list->cellDoubleClicked(2, 0);
    EXPECT_EQ(ran.value(2), QStringLiteral("View_Data_Window"));
    EXPECT_EQ(usedColumns, QStringLiteral("1"));

    // A series file, "Series" and the series: the first value, and the series viewer.
    writeSeries(QStringLiteral("Guests"), 3, QStringLiteral("g"));
    type()->setCurrentIndex(1);
    ASSERT_EQ(items(series()), (QStringList{"<--Select-->", "Guests"}));
    series()->setCurrentIndex(1);
    EXPECT_EQ(current->Text_contents().string(), QStringLiteral("g1"));
    EXPECT_EQ(list->rowCount(), 3);
    w->find<QPushButton>("view_series_btn")->click();
    EXPECT_EQ(ran.last(), QStringLiteral("View_Data_Series"));
}

// Product codes typed as numbers under a zero-padding format, and prices stored with 17 digits:
// the design's table, the label and every PDF label's EAN-13 carry the digits the sheet shows.
TEST_F(BindingWindow, WorkbookNumbersReachTheTableAndTheBarcodesAsTheSheetShowsThem) {
    QTemporaryDir books;
    const QString book = books.filePath(QStringLiteral("codes.xlsx"));
    ASSERT_TRUE(writeFormattedNumbersWorkbook(book));
    setPrintInfo(sharedPrintInfo());

    QList<QStringList> shown;
    QStringList ran;
    runner->script = [&](QDialog& dialog) {
        ran << dialog.objectName();
        if (auto* window = Import_Excel::defaultInstance(); &dialog == window->window.data()) {
            for (int row = 0; row < window->ColList->rowCount(); ++row)
                window->ColList->item(row, 0)->setCheckState(Qt::Checked);
            window->ok_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        } else if (SpreadsheetTableWindow& table = SpreadsheetTableWindow::defaultInstance();
                   &dialog == table.window.data()) {
            for (int row = 0; row < table.ColList->rowCount(); ++row) {
                QStringList cells;
                for (int column = 1; column < table.ColList->columnCount(); ++column)
                    cells << (table.ColList->item(row, column) ? table.ColList->item(row, column)->text() : QString());
                shown.append(cells);
            }
        } else if (auto* pdf = dynamic_cast<PDF_Export*>(&dialog)) {
            pdf->ok_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(120000));
            return 0;
        }
        return dialog.result();
    };
    chooser->answers.push_back(book);
    w->find<QPushButton>("excel_browse_btn")->click();
    ASSERT_EQ(ran, QStringList{QStringLiteral("Import_Excel")});
    w->find<QPushButton>("view_excel_btn")->click();
    EXPECT_EQ(shown, kFormattedRowsShown);

    // A text bound to the price through the choosers, and an EAN-13 bound to the code.
    auto code = designEan13Barcode(*w, {QStringLiteral("590123412345")});
    code->data_source_type = 2;
    code->excel_col_indx = 1;
    auto price = addColumnText(*w, 0, tw::Rect(10, 5, 120, 24));
    select({price});
    type()->setCurrentIndex(2);
    ASSERT_EQ(items(series()).mid(1), kFormattedHeadings);
    series()->setCurrentIndex(3);
    ASSERT_EQ(price->excel_col_indx, 3);
    c->Check_Series_Or_Excel_Use_or_not();
    EXPECT_EQ(textOf(price), QStringLiteral("2.05"));
    c->design.Fill_List_RHS->selectRow(1);
    EXPECT_EQ(textOf(price), QStringLiteral("0.58"));

    // Every record's label in one PDF: each barcode reads as its code in the sheet.
    QTemporaryDir out;
    chooser->answers.push_back(out.path());
    w->find<QAction>("PDF_Toolbar_Item")->trigger();
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();
    const QString pdf = QDir(out.path()).filePath(QStringLiteral("Zelk PDF Label/ZelkLabel.PDF"));
    ASSERT_EQ(pdfreadback::pageCount(pdf), 2);
    EXPECT_EQ(pdfreadback::valuesOnPage(pdf, 1, out.path()), QStringList{kFormattedRowsShown[0][0]});
    EXPECT_EQ(pdfreadback::valuesOnPage(pdf, 2, out.path()), QStringList{kFormattedRowsShown[1][0]});
}
