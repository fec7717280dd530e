#pragma once
// Which series and spreadsheet columns the printed objects of a design use, and the table of
// their values record by record, as the used-data viewer shows it. Widget-free.
#include "datasources/RecordBinding.h"
#include "datasources/SpreadsheetTable.h"

#include <QString>
#include <QStringList>

struct UsedSources {
    QStringList Use_SER_Array;      // series names, without repeats
    QStringList Use_EXL_Array;      // spreadsheet column titles, without repeats
    QStringList Use_EXL_INDX_Array; // the column number of each title, "%d"
};

// YES when the trimmed text is empty, is "<--Select-->" or is already listed (case-sensitively):
// such a text is not listed again.
bool Check_List_Name_Exist_In_Used_Ser(const QStringList& listed, const QString& name);
bool Check_Column_Name_Exist_In_Used_Excel(const QStringList& listed, const QString& title);

// The sources of the printed texts, pictures and barcodes in order: series (whose file exists in
// `folder`) while `useSeries`, columns of `table` while `useSpreadsheet`; a barcode's header and
// footer sources too. Two columns of one title are listed once, with the first one's number.
UsedSources Get_Used_Series_Excel_Column_In_Design(const BoundGraphics& graphics, bool useSeries,
                                                   bool useSpreadsheet, const QString& folder,
                                                   const SpreadsheetTable& table);

// What the viewer shows: the source columns ("Column%d" from 1, titled "<name>(Series)" and
// "<title>(Spreadsheet)", 120 points wide) and each record's trimmed values, one per column.
struct UsedDataTable {
    QList<SpreadsheetColumn> columns;
    QList<QStringList> values;
};

// What the window knows of the design when the viewer opens.
struct UsedDataRequest {
    BoundGraphics graphics;
    bool useSeries = false;
    bool useSpreadsheet = false;
    SeriesValueTable seriesValues; // the value table of the last recompute
    int excelTableRows = 0;
    int records = 1; // Total_Batch_Excel_Card
};

// The columns and the rows come from one list of sources, filtered once: a series whose file
// has gone since it was listed gets neither a column nor values, so later columns keep theirs.
UsedDataTable Build_Used_Data_Table(const UsedSources& used, const UsedDataRequest& request, const QString& folder,
                                    const SpreadsheetTable& table);
