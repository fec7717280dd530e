#pragma once
// The reading side of the spreadsheet import windows: the worksheets a workbook holds, a sheet's
// heading row, all its rows within the row cap, and the rows of the chosen columns. Widget-free;
// the rows are read on the import's worker while the window waits, one import at a time.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The 1-based worksheet the reader reads (the reader's own global, named here for the windows).
extern int32_t Excel_Sheet_Number;

// The most rows of a sheet one import takes, the first row included whether or not it holds
// headings (so 10000 data rows remain under a heading row).
constexpr int MAX_EXCEL_ROWS = 10001;
constexpr bool CHECK_MAX_EXCEL_ROWS = true;

// The rows to take of `rows` read: all of them, or MAX_EXCEL_ROWS after the notice when there
// are more. Any thread (the notice is shown on the GUI thread).
int Check_Max_Excel_Row_Count(int rows);

// A worksheet of a workbook as the import windows list it.
struct WorkbookSheet {
    int key = 0;   // the 1-based sheet in the workbook's order: what the reads below take
    QString part;  // its part's file name without the extension ("sheet3", "data")
    QString name;  // its name in the workbook (the tab's), empty when the workbook gives none
};

// Opens the workbook for the reads below and answers its worksheets in the workbook's order,
// each with the part the reads below read for it; a workbook that names no sheet offers its
// parts "xl/worksheets/sheet<N>.xml" by number. Chart sheets are left out; a worksheet whose
// part the package lacks is offered, and its reads name the part. None for a file that is not a
// workbook or holds no worksheet (`failure` then says why).
QList<WorkbookSheet> Open_Workbook_Sheets(const QString& path, QString* failure = nullptr);
// The heading row of worksheet `sheet` of the open workbook ("Untitled Column %d" for an empty
// cell); none when the sheet has no column, or when it could not be read (`failure` then says
// why).
QStringList Read_Heading_Row(int sheet, QString* failure = nullptr);
// Every row of worksheet `sheet` of the open workbook; a failure leaves `failure` set.
QList<QStringList> Read_Sheet_Rows(int sheet, QString* failure = nullptr);

// The texts of the ticked columns of one row, left to right, each trimmed; a ticked column past
// the row's end gives an empty text, so no row loses a column.
QStringList Ticked_Cells(const QStringList& row, const std::vector<bool>& ticked);
// The design table's titles from the first row's ticked cells: the trimmed text, or
// "Untitled Column %d" counted among the ticked columns.
QStringList Ticked_Column_Titles(const QStringList& firstRow, const std::vector<bool>& ticked);
