/*
 * Runs two modal viewers, each a single instance whose dialog is built once and refilled at every
 * opening. The used-data viewer finds the design's sources, rebuilds its columns and rows from
 * them and then shows the table; the series viewer empties its list, loads the file named by
 * file_name and shows the values with their count. Both keep their rows in member lists that
 * Show_Table_Rows copies into the widget, so a change to a list is visible only after that call.
 * Exceptions are logged here and do not reach the caller.
 */
#include "datasources/DataViewers.h"

#include "datasources/DataTableView.h"
#include "datasources/SeriesStore.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "progress/PleaseWait.h"
#include "model/Alerts.h"
#include "platform/Alerts.h"
#include "platform/ModalRunner.h"

#include <QDialog>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

int Table_Column = 0;

namespace {

QLineEdit* readOnlyField(QFormLayout* form, const QString& caption, const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    // The caption serves as the accessible name without its colon: "Records:" is announced as
    // "Records".
    field->setAccessibleName(QString(caption).remove(QLatin1Char(':')));
    form->addRow(caption, field);
    return field;
}

QWidget* around(QTableWidget* table, const char* name) {
    auto* view = new QWidget;
    view->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    return view;
}

template <typename Action> void addOkRow(QVBoxLayout* column, QDialog* window, const char* name, Action action) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QLatin1String(name));
    ok->setDefault(true);
    // The window is the connection's context object, so the action can no longer be called once
    // the dialog is destroyed.
    QObject::connect(ok, &QPushButton::clicked, window, action);
    buttons->addWidget(ok);
    column->addLayout(buttons);
}

int runAndPutAway(QDialog& window) {
    const int code = tw::runModal(window);
    // The dialog is hidden and not deleted, because the same one is run again at the next opening.
    window.hide();
    return code;
}

// The identifier must equal the key that Create_Avail_List stores under, or the cells would not
// find their values.
const QList<SpreadsheetColumn> kValueColumn{{QStringLiteral("Extension"), QStringLiteral("Value"), 240}};

} // namespace

// --- The used-data viewer -------------------------------------------------------------------

View_All_Used_Data& View_All_Used_Data::defaultInstance() {
    // Made on first use, when the QApplication must already exist because the constructor builds
    // widgets. It is never deleted, so the pointer captured by the OK button's action stays valid.
    static View_All_Used_Data* made = new View_All_Used_Data;
    return *made;
}

View_All_Used_Data::View_All_Used_Data() {
    // The record-number column is the fixed first entry; source columns are added after it and
    // removed again without touching it.
    data.ColList = {{QStringLiteral("Extension"), QStringLiteral("Record"), 60}};
    window = Make_Data_Window("View_Data_Window", QStringLiteral("Data Used by the Label"));
    window->resize(640, 420);
    auto* column = new QVBoxLayout(window);
    auto* counts = new QFormLayout;
    rows_count = readOnlyField(counts, QStringLiteral("Records:"), "rows_count");
    column_count = readOnlyField(counts, QStringLiteral("Sources:"), "column_count");
    rows_count->setMaximumWidth(90);
    column_count->setMaximumWidth(90);
    column->addLayout(counts);
    ColList = Make_Read_Only_Table("ColList", QStringLiteral("Data used by the label"));
    ColListsclview = around(ColList, "ColListsclview");
    column->addWidget(ColListsclview, 1);
    addOkRow(column, window, "OK_Click", [this] { OK_Click(); });
}

void View_All_Used_Data::Get_Used_Series_Excel_Column_In_Design(const UsedDataRequest& request) {
    // The leading :: selects the free function; the bare name would find this member, which takes
    // only the request.
    const UsedSources used = ::Get_Used_Series_Excel_Column_In_Design(
        request.graphics, request.useSeries, request.useSpreadsheet, Data_Folder_Path, Data_From_Excel_Window());
    Use_SER_Array = used.Use_SER_Array;
    Use_EXL_Array = used.Use_EXL_Array;
    Use_EXL_INDX_Array = used.Use_EXL_INDX_Array;
}

void View_All_Used_Data::Remove_All_Columns() {
    data.ListData.clear();
    // Stops at one column so that the record-number column survives. With three sources the list
    // holds four entries and the last three go.
    while (data.ColList.size() > 1)
        data.ColList.removeLast();
}

void View_All_Used_Data::Insert_Columns(const UsedDataTable& built) {
    data.ColList.append(built.columns);
    // Counts the source columns only: three sources give 3 here, while data.ColList then holds 4
    // columns.
    Table_Column = int(built.columns.size());
}

void View_All_Used_Data::Create_ALL_DATA_List_By_Array(const QStringList& values, int count) {
    data.Create_List_By_Array(values, count);
}

// Failing to find the sources is only logged and the build still goes ahead, whereas a failure in
// the build returns 0 without showing the dialog.
int View_All_Used_Data::Open_Wnd(const UsedDataRequest& request) {
    try {
        Get_Used_Series_Excel_Column_In_Design(request);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
    try {
        // Has to come before Insert_Columns, which appends: otherwise the columns and rows of the
        // previous opening would remain in front of the new ones.
        Remove_All_Columns();
        UsedSources used{Use_SER_Array, Use_EXL_Array, Use_EXL_INDX_Array};
        const UsedDataTable built = Build_Used_Data_Table(used, request, Data_Folder_Path, Data_From_Excel_Window());
        Insert_Columns(built);
        for (const QStringList& values : built.values)
            Create_ALL_DATA_List_By_Array(values, Table_Column);
        Show_Table_Rows(*ColList, data.ColList, data.ListData);
        rows_count->setText(QString::number(data.ListData.size()));
        // One is taken off for the record-number column, so a table of four columns reports 3
        // sources.
        column_count->setText(QString::number(ColList->columnCount() - 1));
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        return 0;
    }
    return runAndPutAway(*window);
}

// The 1 becomes the dialog's result and so what Open_Wnd returns, distinct from the 0 of a failed
// build.
void View_All_Used_Data::OK_Click() { window->done(1); }

// --- The series viewer ----------------------------------------------------------------------

View_Data_Series& View_Data_Series::defaultInstance() {
    static View_Data_Series* made = new View_Data_Series;
    return *made;
}

View_Data_Series::View_Data_Series() {
    window = Make_Data_Window("View_Data_Series", QStringLiteral("Series Values"));
    window->resize(360, 420);
    auto* column = new QVBoxLayout(window);
    auto* name = new QFormLayout;
    series_name = readOnlyField(name, QStringLiteral("Series:"), "series_name");
    column->addLayout(name);
    List = Make_Read_Only_Table("List", QStringLiteral("Series values"));
    Listsclview = around(List, "Listsclview");
    column->addWidget(Listsclview, 1);
    list_count = new QLabel;
    list_count->setObjectName(QStringLiteral("list_count"));
    column->addWidget(list_count);
    addOkRow(column, window, "OK_Btn_Clicked", [this] { OK_Btn_Clicked(); });
}

int View_Data_Series::Open_Wnd() {
    try {
        series_name->setText(file_name);
        // The list is emptied and redrawn before loading, so the values of the series shown last
        // do not stand under the new name while the file is read.
        ListData.clear();
        Show_Table_Rows(*List, kValueColumn, ListData);
        // Returns only when the load is finished, so the rows and count are in place before the
        // dialog runs.
        Load_Val_Thread(Series_File_Path(Data_Folder_Path, file_name));
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
    return runAndPutAway(*window);
}

void View_Data_Series::Load_Val_Thread(const QString& path) {
    tw::runOnGuiThreadAndWait([this, path] { Load_file_Func(path); });
}

void View_Data_Series::Load_file_Func(const QString& path) {
    Show_Create_Modeless();
    try {
        // A missing file shows no values; one not UTF-8 or over the bound is named.
        const SeriesRead read = Read_Series_File(path);
        if (!read.failure.isEmpty())
            Show_MessageBox(read.failure);
        // Without values the loop runs over an empty list, and the window opens with a count of 0.
        for (const QString& value : read.values.value_or(QStringList{}))
            Create_Avail_List(value);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
    // These two calls stand after the catch so that they run even when reading throws: the table
    // then shows the rows gathered so far, and the wait window is still taken down.
    Update_batch_List_Count();
    Hide_Destroy_Modeless();
}

void View_Data_Series::Create_Avail_List(const QString& value) {
    // Blank entries are dropped and so do not count, while duplicates are kept: "A1", "  ", " A1 "
    // become two rows, both "A1".
    const QString trimmed = Trim_Str(value);
    if (!trimmed.isEmpty())
        ListData.append({{QStringLiteral("Extension"), trimmed}});
}

void View_Data_Series::Update_batch_List_Count() {
    Show_Table_Rows(*List, kValueColumn, ListData);
    list_count->setText(QStringLiteral("Total Rows : %1").arg(ListData.size()));
}

// The :: matters in both wrappers: without it the first would not compile, as the member takes no
// argument, and the second would call itself without end.
void View_Data_Series::Show_Create_Modeless() { ::Show_Create_Modeless(window); }
void View_Data_Series::Hide_Destroy_Modeless() { ::Hide_Destroy_Modeless(); }

void View_Data_Series::OK_Btn_Clicked() { window->done(1); }
