// The data windows: the used-data viewer's sources and rows, the series viewer, the spreadsheet
// table window and the spreadsheet import window on workbooks openpyxl wrote, each window driven
// through its own controls by the scripted modal runner.
#include "DatasourcesTestSupport.h"
#include "support/FiringClock.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "datasources/DataViewers.h"
#include "datasources/Import_Excel.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetImport.h"
#include "datasources/SpreadsheetTable.h"
#include "datasources/SpreadsheetTableWindow.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTText.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Both functions sit in the global namespace, where QString lives, because googletest finds them
// through the argument's type; inside the unnamed namespace below they would not be found. This
// one writes the bare text for messages streamed after a check.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
// Used for the values of a failed comparison. The quotes make an empty string or a stray space
// visible.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Includes the heading of the first column, so callers that want only the data headings cut it off
// with mid(1). Each column must have a header item, since the pointer is used without a check.
QStringList headings(const QTableWidget* table) {
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << table->horizontalHeaderItem(c)->text();
    return out;
}

// Each row must hold an item in this column, even for an empty value, because the item is used
// without a check. A window that left blank cells without items would crash the test here instead
// of failing a comparison.
QStringList column(const QTableWidget* table, int c) {
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, c)->text();
    return out;
}

// The series folder of one test, put back afterwards.
struct SeriesFolder {
    QTemporaryDir dir;
    // Member initialisers run before the constructor's body, so this keeps the old path before the
    // body overwrites it. On the way out the destructor's body restores the path first, and only
    // then does the temporary folder go.
    QString saved = Data_Folder_Path;
    SeriesFolder() { Data_Folder_Path = dir.path(); }
    ~SeriesFolder() { Data_Folder_Path = saved; }
    // A failed ASSERT returns from this function only, not from the test that called it. The test
    // goes on with the failure recorded and without the file.
    void add(const QString& name, const QStringList& values) const {
        ASSERT_TRUE(Write_Series(dir.path(), name, values));
    }
};

// Source type 1 binds the object to a series by name. The default 0 for print_object means the
// object is printed; passing 1 takes it out of the design's used data.
std::shared_ptr<SKTGraphic> seriesText(const QString& name, int printed = 0) {
    auto text = std::make_shared<SKTText>();
    text->Set_Data_source_type(1);
    text->Set_Batch_List_Name(name);
    text->print_object = printed;
    return text;
}

// Source type 2 binds the object to a spreadsheet column. Columns count from 1, because index 0 of
// a design table is its "No." column; 0 and -1 therefore stand for no data column.
std::shared_ptr<SKTGraphic> columnText(int column) {
    auto text = std::make_shared<SKTText>();
    text->Set_Data_source_type(2);
    text->Set_Excel_binding_Index(column);
    return text;
}

// A design table of titled columns and rows of cells.
SpreadsheetTable tableOf(const QStringList& titles, const QList<QStringList>& rows) {
    SpreadsheetTable table;
    // The "No." title takes index 0, so the first title given becomes column 1. The rows carry no
    // cell for it, which is why the width passed for them is the number of titles without it.
    table.Set_Column_Titles(QStringList{QStringLiteral("No.")} + titles);
    for (const QStringList& cells : rows)
        table.Create_List_By_Array(cells, int(titles.size()));
    return table;
}

// Installs a table as the design's for the guard's lifetime.
struct DesignTable {
    // Holds a copy by value, taken before the constructor writes through the reference to the
    // design's table. Keeping a reference here would restore the test's table onto itself.
    SpreadsheetTable saved = Data_From_Excel_Window();
    explicit DesignTable(const SpreadsheetTable& table) { Data_From_Excel_Window() = table; }
    ~DesignTable() { Data_From_Excel_Window() = saved; }
};

// Reads the series values up front, as a request to the viewer expects them, so a series file that
// is removed later is missing from the folder but not from the request.
SeriesValueTable loaded(const QString& folder, const BoundGraphics& graphics) {
    return Create_Dataset_binding_table(folder, graphics);
}

} // namespace

// --- Used sources ---------------------------------------------------------------------------

TEST(UsedData, SourcesAreListedOnceAndOnlyForPrintedObjects) {
    SeriesFolder folder;
    folder.add(QStringLiteral("A"), {QStringLiteral("a1")});
    folder.add(QStringLiteral("B"), {QStringLiteral("b1")});
    const SpreadsheetTable table = tableOf({QStringLiteral("City"), QStringLiteral("City"), QStringLiteral("Zip")}, {});
    // One object can use several series at once: value and header are both bound to A and the
    // footer to B. The expected list A, B shows that all three bindings are looked at and that a
    // repeated name is listed once.
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->Set_Data_source_type(1);
    barcode->Set_Batch_List_Name(QStringLiteral("A"));
    barcode->Set_Hdr_Batch_List_Name(QStringLiteral("A"));
    barcode->Set_Ftr_Batch_List_Name(QStringLiteral("B"));
    // The two "City" columns show how repeated titles are handled: the objects use columns 2, 1
    // and 3 in that order, so "City" is listed with number 2, the first one met, column 1 is
    // dropped as a repeat, and "Zip" follows with 3. Titles and numbers stay in step, entry by
    // entry.
    const struct {
        const char* name;
        BoundGraphics graphics;
        QStringList series, titles, numbers;
    } cases[] = {
        {"value and header of one series", {barcode}, {"A", "B"}, {}, {}},
        {"not printed adds nothing", {seriesText(QStringLiteral("A"), 1)}, {}, {}, {}},
        {"a missing series file", {seriesText(QStringLiteral("Gone"))}, {}, {}, {}},
        {"<--Select--> and blank", {seriesText(combo_first_Select), seriesText(QStringLiteral("  "))}, {}, {}, {}},
        {"two columns of one title list the first", {columnText(2), columnText(1), columnText(3)}, {}, {"City", "Zip"}, {"2", "3"}},
        {"column 0 and none", {columnText(0), columnText(-1)}, {}, {}, {}},
    };
    for (const auto& t : cases) {
        // Both kinds are switched on here, so an empty result in a case comes from the objects
        // themselves and not from a kind left out.
        const UsedSources used =
            Get_Used_Series_Excel_Column_In_Design(t.graphics, true, true, folder.dir.path(), table);
        EXPECT_EQ(used.Use_SER_Array, t.series) << t.name;
        EXPECT_EQ(used.Use_EXL_Array, t.titles) << t.name;
        EXPECT_EQ(used.Use_EXL_INDX_Array, t.numbers) << t.name;
    }
    // A source whose kind is not in use is not listed.
    const UsedSources none = Get_Used_Series_Excel_Column_In_Design({seriesText(QStringLiteral("A")), columnText(1)},
                                                                    false, false, folder.dir.path(), table);
    EXPECT_TRUE(none.Use_SER_Array.isEmpty());
    EXPECT_TRUE(none.Use_EXL_Array.isEmpty());
}

TEST(UsedData, ViewerShowsEverySourceRecordByRecord) {
    ScopedScriptedModalRunner runner;
    SeriesFolder folder;
    folder.add(QStringLiteral("A"), {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")});
    folder.add(QStringLiteral("B"), {QStringLiteral(" b1 "), QStringLiteral("b2")});
    // The sources differ in length on purpose: A has three values, B two and the spreadsheet four
    // rows. The longest sets the number of records, and the shorter ones must be filled up with
    // blanks.
    DesignTable design(tableOf({QStringLiteral("City")}, {{QStringLiteral("Oslo")}, {QStringLiteral("Rome")},
                                                          {QStringLiteral("Lima")}, {QStringLiteral("Kiev")}}));
    UsedDataRequest request;
    request.graphics = {seriesText(QStringLiteral("A")), seriesText(QStringLiteral("B")), columnText(1)};
    request.useSeries = request.useSpreadsheet = true;
    request.seriesValues = loaded(folder.dir.path(), request.graphics);
    request.excelTableRows = 4;
    // Four records against two values of B leave its rows 3 and 4 empty, as the column check below
    // expects. The first value of B also loses its surrounding spaces.
    request.records = 4;
    View_All_Used_Data& viewer = View_All_Used_Data::defaultInstance();
    // The viewer runs modally, so its OK button has to be pressed from inside the script. The
    // widgets keep their contents after it closes, which lets the test read the table once
    // Open_Wnd has returned.
    runner->script = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, viewer.window.data());
        dialog.findChild<QPushButton*>(QStringLiteral("OK_Click"))->click();
        return dialog.result();
    };
    EXPECT_EQ(viewer.Open_Wnd(request), 1);
    EXPECT_EQ(viewer.ColList->rowCount(), 4);
    EXPECT_EQ(headings(viewer.ColList).mid(1),
              (QStringList{QStringLiteral("A(Series)"), QStringLiteral("B(Series)"), QStringLiteral("City(Spreadsheet)")}));
    EXPECT_EQ(viewer.column_count->text(), QStringLiteral("3"));
    EXPECT_EQ(viewer.rows_count->text(), QStringLiteral("4"));
    // Counts the data columns only: A, B and City make 3, while the table itself has a fourth, the
    // record numbers at column 0.
    EXPECT_EQ(Table_Column, 3);
    EXPECT_EQ(column(viewer.ColList, 0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(viewer.ColList, 2), (QStringList{"b1", "b2", "", ""}));
    EXPECT_EQ(column(viewer.ColList, 3), (QStringList{"Oslo", "Rome", "Lima", "Kiev"}));

    // A series whose file goes after the sources were listed gets no column and no values: the
    // spreadsheet column keeps its own.
    const UsedSources used = Get_Used_Series_Excel_Column_In_Design(request.graphics, true, true,
                                                                    folder.dir.path(), Data_From_Excel_Window());
    // The file goes only after both the list of used sources and the series values were taken. The
    // list still names A, so the table builder has to notice by itself that the series is gone.
    ASSERT_TRUE(QFile::remove(Series_File_Path(folder.dir.path(), QStringLiteral("A"))));
    const UsedDataTable built = Build_Used_Data_Table(used, request, folder.dir.path(), Data_From_Excel_Window());
    // B and City remain, and the first record is "b1", "Oslo". If A lost its column but kept its
    // values, each later value would move one place and City would show the text of B. The record
    // number column is not part of this structure.
    ASSERT_EQ(built.columns.size(), 2);
    EXPECT_EQ(built.columns[1].title, QStringLiteral("City(Spreadsheet)"));
    EXPECT_EQ(built.values[0], (QStringList{"b1", "Oslo"}));
}

TEST(SeriesViewer, ShowsTheNonEmptyValuesAndTheirCount) {
    ScopedScriptedModalRunner runner;
    SeriesFolder folder;
    // The middle value is empty, so three stored values give two rows, and the label must count
    // the rows shown rather than the values stored.
    folder.add(QStringLiteral("Gappy"), {QStringLiteral("1"), QString(), QStringLiteral("3")});
    View_Data_Series& viewer = View_Data_Series::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("OK_Btn_Clicked"))->click();
        return dialog.result();
    };
    // The same viewer instance is opened twice. The second pass names a series without a file, so
    // it also proves that the rows of "Gappy" are cleared: the window still opens, with 0 rows.
    for (auto [name, rows, values] :
         {std::tuple{QStringLiteral("Gappy"), 2, QStringList{"1", "3"}},
          std::tuple{QStringLiteral("Missing"), 0, QStringList{}}}) {
        // Open_Wnd takes no argument; the series to show is read from this field, so it has to be
        // set before the call.
        viewer.file_name = name;
        EXPECT_EQ(viewer.Open_Wnd(), 1);
        EXPECT_EQ(viewer.series_name->text(), name);
        EXPECT_EQ(viewer.list_count->text(), QStringLiteral("Total Rows : %1").arg(rows));
        EXPECT_EQ(column(viewer.List, 0), values);
    }
}

TEST(SpreadsheetTableWindow, ShowsTheRowAndColumnCounts) {
    ScopedScriptedModalRunner runner;
    QList<QStringList> rows;
    // Cell texts are built from their row number, so a wrong row or column shows up in the text
    // itself.
    for (int r = 1; r <= 12; ++r)
        rows << QStringList{QString::number(r), QStringLiteral("b%1").arg(r), QStringLiteral("c%1").arg(r)};
    DesignTable design(tableOf({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, rows));
    SpreadsheetTableWindow& window = SpreadsheetTableWindow::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("OK_Click"))->click();
        return dialog.result();
    };
    EXPECT_EQ(window.Open_Wnd(), 1);
    EXPECT_EQ(window.rows_count->text(), QStringLiteral("12"));
    EXPECT_EQ(window.column_count->text(), QStringLiteral("3"));
    EXPECT_EQ(window.ColList->rowCount(), 12);
    // Column 0 of the window shows the row number, so index 2 is the second data column, B, and
    // row 11 is the twelfth row: "b12". The count label leaves the number column out and says 3.
    EXPECT_EQ(window.ColList->item(11, 2)->text(), QStringLiteral("b12"));
}

// --- The import window ----------------------------------------------------------------------

class ImportWindow : public ::testing::Test {
  protected:
    // One folder of workbooks serves the whole suite, as making them means running three Python
    // scripts. It is a pointer so that the folder is created and removed at fixed points by the
    // suite's set-up and tear-down; tests only read from it.
    static QTemporaryDir* books;
    static void SetUpTestSuite() {
        books = new QTemporaryDir;
        QByteArray out;
        ASSERT_TRUE(dstest::runPython(QStringLiteral("make_openpyxl_workbooks.py"), {books->path()}, &out)) << out.data();
        ASSERT_TRUE(dstest::runPython(QStringLiteral("make_import_workbooks.py"), {books->path()}, &out)) << out.data();
        ASSERT_TRUE(dstest::runPython(QStringLiteral("make_sheet_order_workbooks.py"), {books->path()}, &out)) << out.data();
        // Has the extension of a workbook but plain text inside, so only reading the contents can
        // reveal that it is none.
        QFile notBook(books->filePath(QStringLiteral("not_a_book.xlsx")));
        ASSERT_TRUE(notBook.open(QIODevice::WriteOnly));
        notBook.write("This is plain text, not a workbook.");
    }
    static void TearDownTestSuite() {
        delete books;
        books = nullptr;
    }
    static QString book(const char* name) { return books->filePath(QLatin1String(name)); }

    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    ScopedFiringClock clock;
    // Each test starts with a table of one column "Old" and one row "kept" as the design's data.
    // An import that fails or is cancelled must leave exactly this, so a test can tell an
    // untouched table from an emptied one.
    DesignTable design{tableOf({QStringLiteral("Old")}, {{QStringLiteral("kept")}})};
    Import_Excel& window = *Import_Excel::defaultInstance();

    // Opens the window on `path` in mode "E", lets `act` work its controls, then waits for an
    // import OK started; answers the window's code.
    int import(const QString& path, const std::function<void(Import_Excel&)>& act) {
        // Captures act and window by reference, which holds because the script runs inside
        // Open_excel_Wnd, before this function returns. OK only starts the import, so the result
        // is read after the job has ended; reading it earlier would miss the import's outcome.
        runner->script = [&](QDialog& dialog) {
            EXPECT_EQ(&dialog, window.window.data());
            act(window);
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
            return dialog.result();
        };
        window.open_mode = QStringLiteral("E");
        return window.Open_excel_Wnd(path);
    }
    // Rows count from 0, one line for each column of the sheet, so row 1 ticks the second column.
    // The check state is set on the item directly, without a click.
    static void tick(Import_Excel& w, std::initializer_list<int> rows) {
        for (int row : rows)
            w.ColList->item(row, 0)->setCheckState(Qt::Checked);
    }
    // Reads the window's data rather than its table: Extension holds the column's heading, or
    // "Untitled Column n" where the sheet has none.
    static QStringList lines(const Import_Excel& w) {
        QStringList out;
        for (const ImportColumnLine& line : w.ListData_xl)
            out << line.Extension;
        return out;
    }
    static QStringList sheetItems(const Import_Excel& w) {
        QStringList out;
        for (int i = 0; i < w.Sheet_ComboBox->count(); ++i)
            out << w.Sheet_ComboBox->itemText(i);
        return out;
    }
};
QTemporaryDir* ImportWindow::books = nullptr;

TEST_F(ImportWindow, TheRowCapTakesTheFirst10001Rows) {
    const QString notice = QStringLiteral("For Qualitative and Performance reasons, Data from the spreadsheet shows only "
                                          "first 10000 rows of your spreadsheet file.");
    // The cap counts sheet rows, the heading among them. With the heading ticked, 10001 rows give
    // 10000 of data; without it all 10001 are data. In "exact.xlsx" the heading and its 10000 rows
    // just fit, so nothing is cut off and no notice may appear.
    const struct {
        const char* book;
        bool heading;
        int rows;
        int notices;
    } cases[] = {
        {"big.xlsx", true, 10000, 1},
        {"big.xlsx", false, 10001, 1},
        {"exact.xlsx", true, 10000, 0},
    };
    for (const auto& t : cases) {
        // Alerts pile up over the passes of the loop. Remembering how many were there before lets
        // each pass count only its own notices.
        const size_t before = alerts->shown().size();
        const int code = import(book(t.book), [&](Import_Excel& w) {
            w.contains_header->setChecked(t.heading);
            w.select_all_btn->click();
            w.ok_btn->click();
        });
        EXPECT_EQ(code, 1) << t.book;
        EXPECT_EQ(Data_From_Excel_Window().Row_Count(), t.rows) << t.book << t.heading;
        const QStringList shown = alerts->messages().mid(qsizetype(before));
        EXPECT_EQ(int(shown.count(notice)), t.notices)
            << t.book << t.heading;
    }
    EXPECT_EQ(clock->pauses.back(), 1.0);
    // The last pass read "exact.xlsx" with its heading ticked, so the first table row must be the
    // first data row, not the heading. Cell counts rows from 0 but data columns from 1.
    EXPECT_EQ(Data_From_Excel_Window().Cell(0, 1), QStringLiteral("1"));
}

TEST_F(ImportWindow, SheetsAreTheWorksheetPartsInTheirNumbersOrder) {
    QStringList twelve;
    int sheetTen = -1;
    QStringList tenth;
    import(book("twelve_sheets.xlsx"), [&](Import_Excel& w) {
        twelve = sheetItems(w);
        // The item is found by its name instead of a fixed position, so the choice still lands on
        // sheet10 if the order is wrong; the order has its own check below.
        sheetTen = int(twelve.indexOf(QStringLiteral("sheet10")));
        w.Sheet_ComboBox->setCurrentIndex(sheetTen);
        tenth = lines(w);
    });
    QStringList expected;
    for (int n = 1; n <= 12; ++n)
        expected << QStringLiteral("sheet%1").arg(n);
    EXPECT_EQ(twelve, expected);
    // The global holds the number of the sheet's part, not the position in the box: sheet10 sits
    // at index 9. Sorting the names as text would have put it right after sheet1.
    EXPECT_EQ(Excel_Sheet_Number, 10);
    EXPECT_EQ(tenth.value(0), QStringLiteral("sheet 10"));

    // Another sheet unticks every line; the second sheet's rows come from part 2.
    bool untickedAfterSwitch = false;
    const int code = import(book("two_sheets.xlsx"), [&](Import_Excel& w) {
        w.select_all_btn->click();
        w.Sheet_ComboBox->setCurrentIndex(1);
        // Both halves are needed: an empty list has no ticked line either, so without the second
        // half a sheet that failed to load would pass as unticked.
        untickedAfterSwitch = !w.Check_For_One_Extension_Selection() && !w.ListData_xl.isEmpty();
        EXPECT_EQ(lines(w), (QStringList{"X", "Untitled Column 2", "Z", "W"}));
        tick(w, {0, 1});
        w.ok_btn->click();
    });
    EXPECT_TRUE(untickedAfterSwitch);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Excel_Sheet_Number, 2);
    const SpreadsheetTable& table = Data_From_Excel_Window();
    // Only the two ticked columns reach the table; Z and W stay behind. The column without a
    // heading keeps its "Untitled Column 2", as it is second in the sheet and also second among
    // the ticked ones.
    EXPECT_EQ(table.Column_Titles().mid(1), (QStringList{"X", "Untitled Column 2"}));
    ASSERT_EQ(table.Row_Count(), 2);
    EXPECT_EQ(table.Cell(0, 1), QStringLiteral("x1"));
    // A cell the sheet leaves empty stays empty in its row.
    EXPECT_EQ(table.Cell(1, 1), QString());
    EXPECT_EQ(table.Cell(1, 2), QStringLiteral("only B"));
}

TEST_F(ImportWindow, TheSheetPickedIsTheSheetRead) {
    // Workbooks whose tabs are not kept in parts numbered in tab order: an item stands for a tab,
    // is named by that tab's part and carries the tab's name, and picking it reads that tab. A
    // workbook part that names no sheet, or cannot be read, lists the parts by their numbers, and
    // each item reads the part it names.
    const struct {
        const char* book;
        QStringList items;
        QStringList tabs;  // the items' tool tips
        QStringList reads; // the sheets' own texts, where they differ from the tabs
    } cases[] = {
        {"moved.xlsx", {"sheet2", "sheet1"}, {"First", "Second"}, {}},
        {"gap.xlsx", {"sheet3", "sheet1"}, {"First", "Second"}, {}},
        {"data.xlsx", {"data"}, {"Data"}, {}},
        {"damaged_workbook.xlsx", {"sheet1", "sheet2"}, {"", ""}, {"Second", "First"}},
        {"unnamed.xlsx", {"sheet2", "sheet5"}, {"", ""}, {"Two", "Five"}},
    };
    for (const auto& t : cases) {
        // The workbook is opened afresh for each item, because a successful OK closes the window.
        // Each item is thus followed all the way from the box through the listed heading to the
        // imported cell.
        for (int item = 0; item < t.items.size(); ++item) {
            // The sheets' own cells begin with this text, so it tells which sheet was really read.
            // In "damaged_workbook.xlsx" the items have no tab names, and the item "sheet1" must
            // read "Second heading" and "Second value", since that is what part 1 contains.
            const QString tab = (t.reads.isEmpty() ? t.tabs : t.reads).at(item);
            const int code = import(book(t.book), [&](Import_Excel& w) {
                EXPECT_EQ(sheetItems(w), t.items) << t.book;
                EXPECT_EQ(w.Sheet_ComboBox->itemData(item, Qt::ToolTipRole).toString(), t.tabs.at(item)) << t.book;
                w.Sheet_ComboBox->setCurrentIndex(item);
                EXPECT_EQ(lines(w), QStringList{tab + QStringLiteral(" heading")}) << t.book << item;
                w.select_all_btn->click();
                w.ok_btn->click();
            });
            EXPECT_EQ(code, 1) << t.book << item;
            EXPECT_EQ(Data_From_Excel_Window().Cell(0, 1), tab + QStringLiteral(" value")) << t.book << item;
        }
    }
}

TEST_F(ImportWindow, ASheetThatCannotBeReadSaysWhyAndChangesNothing) {
    // A copy, not a reference: comparing the design's table with itself would hold even after a
    // change.
    const SpreadsheetTable before = Data_From_Excel_Window();
    const struct {
        const char* book;
        const char* reason;
    } cases[] = {
        {"bomb.xlsx", "xl/worksheets/sheet2.xml is larger than allowed"},
        {"bad_crc.xlsx", "checksum mismatch in xl/worksheets/sheet2.xml"},
    };
    for (const auto& t : cases) {
        // A guard for each pass, in place of the fixture's, so that the count of messages starts
        // from none for each workbook.
        ScopedScriptedAlerts seen;
        const int code = import(book(t.book), [&](Import_Excel& w) {
            w.Sheet_ComboBox->setCurrentIndex(1);
            // The failed sheet must leave no columns on show. Otherwise the headings of the sheet
            // picked before would stand under the name of this one and could be ticked.
            EXPECT_TRUE(w.ListData_xl.isEmpty()) << t.book;
            w.ok_btn->click();
            w.cancel_btn->click();
        });
        EXPECT_EQ(code, 0) << t.book;
        // One message covers both the change of sheet and the click on OK that follows. That click
        // does not close the window either, so the script has to cancel it and the code is 0.
        ASSERT_EQ(seen->messages().size(), 1) << t.book;
        EXPECT_TRUE(seen->messages().front().contains(QLatin1String(t.reason))) << seen->messages().front();
        EXPECT_EQ(Data_From_Excel_Window().ListData, before.ListData) << t.book;
    }
}

TEST_F(ImportWindow, TitlesAndRowsOfTheTickedColumns) {
    // Heading unticked: the first row titles the columns and is the first data row too.
    EXPECT_EQ(import(book("two_sheets.xlsx"), [](Import_Excel& w) {
                  // Ticks the second column only, whose first row is "B". With the heading box
                  // unticked that row gives the title and is also row 0 of the data, which moves
                  // "2" down to row 1.
                  w.contains_header->setChecked(false);
                  tick(w, {1});
                  w.ok_btn->click();
              }),
              1);
    EXPECT_EQ(Data_From_Excel_Window().Column_Titles().mid(1), QStringList{"B"});
    EXPECT_EQ(Data_From_Excel_Window().Cell(0, 1), QStringLiteral("B"));
    EXPECT_EQ(Data_From_Excel_Window().Cell(1, 1), QStringLiteral("2"));

    // Ticked columns 2 and 5 with empty headings: the list names them by the sheet's numbers,
    // the table by the count of ticked columns.
    QStringList shown;
    EXPECT_EQ(import(book("gaps.xlsx"), [&](Import_Excel& w) {
                  shown = lines(w);
                  // Lines count from 0, so these are sheet columns 2 and 5. Column 5 is listed as
                  // "Untitled Column 5" but becomes "Untitled Column 2" in the table, being the
                  // second one ticked.
                  tick(w, {1, 4});
                  w.ok_btn->click();
              }),
              1);
    EXPECT_EQ(shown.value(1), QStringLiteral("Untitled Column 2"));
    EXPECT_EQ(shown.value(4), QStringLiteral("Untitled Column 5"));
    const SpreadsheetTable& table = Data_From_Excel_Window();
    // The two ticked columns come after the number column at index 0. Their identifiers are
    // numbered by position in the table as well, Column1 and Column2, and the rows use these as
    // keys.
    ASSERT_EQ(table.ColList.size(), 3);
    EXPECT_EQ(table.ColList[1].identifier, QStringLiteral("Column1"));
    EXPECT_EQ(table.ColList[2].identifier, QStringLiteral("Column2"));
    EXPECT_EQ(table.Column_Titles().mid(1), (QStringList{"Untitled Column 1", "Untitled Column 2"}));
    // The second row carries its own number, "2", under "Extension". Its empty cell is kept as an
    // entry with empty text, so each row has the same keys whatever the sheet left out.
    EXPECT_EQ(table.ListData[1], (SpreadsheetTableRow{{"Extension", "2"}, {"Column1", ""}, {"Column2", "e2"}}));

    // A heading-only sheet: the columns, no rows, and no message.
    const size_t before = alerts->shown().size();
    EXPECT_EQ(import(book("heading_only.xlsx"), [](Import_Excel& w) {
                  w.select_all_btn->click();
                  w.ok_btn->click();
              }),
              1);
    EXPECT_EQ(alerts->shown().size(), before);
    EXPECT_EQ(Data_From_Excel_Window().Column_Titles().mid(1), (QStringList{"Name", "City"}));
    EXPECT_EQ(Data_From_Excel_Window().Row_Count(), 0);
}

TEST_F(ImportWindow, ChecksCancelStopAndABrokenFileChangeNothing) {
    const SpreadsheetTable before = Data_From_Excel_Window();
    // Rows and columns are compared separately, because an import that broke off halfway could
    // have replaced the titles and left the rows, or the other way round.
    auto unchanged = [&] {
        EXPECT_EQ(Data_From_Excel_Window().ListData, before.ListData);
        EXPECT_EQ(Data_From_Excel_Window().ColList, before.ColList);
    };
    // Not a workbook: no sheet, no column, and OK says why and keeps the window open.
    EXPECT_EQ(import(book("not_a_book.xlsx"), [&](Import_Excel& w) {
                  EXPECT_EQ(w.Sheet_ComboBox->count(), 0);
                  w.ok_btn->click();
              }),
              0);
    // Only the start of the message is checked; the reason after the colon comes from the reader.
    EXPECT_TRUE(alerts->messages().last().startsWith(QStringLiteral("The file is not a workbook that can be read: ")))
        << alerts->messages().last().toStdString();
    // OK without a ticked column gives a message and does not import. The script ends there, so
    // the window's code stays 0, as it does for a cancel.
    EXPECT_EQ(import(book("two_sheets.xlsx"), [](Import_Excel& w) { w.ok_btn->click(); }), 0);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("No column is selected."));
    EXPECT_EQ(import(book("two_sheets.xlsx"), [](Import_Excel& w) {
                  w.select_all_btn->click();
                  w.cancel_btn->click();
              }),
              0);
    unchanged();
    // Stop during the import: the panel showed over the window, and the table stays as it was.
    EXPECT_EQ(import(book("big.xlsx"), [](Import_Excel& w) {
                  w.select_all_btn->click();
                  w.ok_btn->click();
                  // OK has returned by now while the import goes on as a job, so the flag is set
                  // before import() waits for it to end. The job must see the flag and give up
                  // without handing over any rows, and the window must not report success.
                  Stop_Processing_Now = 1;
              }),
              0);
    unchanged();
    ASSERT_NE(Send_Modeless::defaultInstance(), nullptr);
    // The progress panel has to belong to the import window; with another parent it could open
    // behind that modal window, out of the user's reach.
    EXPECT_EQ(Send_Modeless::defaultInstance()->parentWidget(), window.window.data());
    // Clear All unticks every line.
    import(book("two_sheets.xlsx"), [](Import_Excel& w) {
        w.select_all_btn->click();
        w.clear_all_btn->click();
        EXPECT_FALSE(w.Check_For_One_Extension_Selection());
        // Asks for one line as well as for the whole list, so the two ways of reading the ticks
        // must agree after Clear All.
        EXPECT_FALSE(w.Get_Selection_State(0));
    });
}

// --- Every control named --------------------------------------------------------------------

TEST(DataWindows, EveryControlHasAnAccessibleName) {
    const std::vector<QDialog*> windows = {
        SpreadsheetTableWindow::defaultInstance().window, View_All_Used_Data::defaultInstance().window,
        View_Data_Series::defaultInstance().window, Import_Excel::defaultInstance()->window};
    for (QDialog* window : windows) {
        // Stops the test at a missing window, since the checks that follow use the pointer.
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->accessibleName().isEmpty()) << window->objectName();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Controls that cannot take the keyboard focus are left out, as are the parts Qt
            // builds inside its own widgets, whose object names start with "qt_".
            if (control->focusPolicy() == Qt::NoFocus || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Asks Qt's accessibility interface, not the accessibleName property, so a name that
            // Qt derives, such as a button's text, counts too. A control without an interface
            // yields an empty name and fails the check.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
            EXPECT_FALSE(name.isEmpty()) << window->objectName() << " " << control->metaObject()->className() << " "
                                         << control->objectName();
        }
    }
}
