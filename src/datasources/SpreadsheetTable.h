#pragma once
// The design's spreadsheet table: the chosen columns and rows of the spreadsheet a label design
// is bound to, copied in by the import and saved with the design. Rows are keyed "Extension"
// (the 1-based row number) and "Column%d" for the chosen columns; a binding names column k from
// 1. One table for the process (`Data_From_Excel::defaultInstance`); its window shows it and
// every reader below reads it. Widget-free.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

using SpreadsheetTableRow = QMap<QString, QString>;

// A column of the table's view. Column 0 is the row-number column and always stays; the
// others are read-only, 100 points wide, their titles aligned left.
struct SpreadsheetColumn {
    QString identifier; // "Column%d" from 1; the row-number column's "Extension"
    QString title;
    double width = 100;
    bool editable = false;
    bool titleAlignedLeft = true;
    friend bool operator==(const SpreadsheetColumn&, const SpreadsheetColumn&) = default;
};

class SpreadsheetTable {
  public:
    // The process's one table.
    static SpreadsheetTable& defaultInstance();

    bool Excel_Binding_Use = false;
    QString Excel_Source_Path;
    QList<SpreadsheetColumn> ColList{{QStringLiteral("Extension"), QStringLiteral("No.")}};
    QList<SpreadsheetTableRow> ListData;

    const QList<SpreadsheetTableRow>& listData() const { return ListData; }
    void setListData(const QList<SpreadsheetTableRow>& rows) { ListData = rows; }
    const QList<SpreadsheetColumn>& colList() const { return ColList; }
    void setColList(const QList<SpreadsheetColumn>& columns) { ColList = columns; }

    // Appends one row: "Extension" the row count before it plus 1, then "Column1" to
    // "Column<count>" from the first `count` values, each trimmed. Fewer values append nothing
    // (logged). Answers whether a row was appended.
    bool Create_List_By_Array(const QStringList& values, int count);
    // Keeps the row-number column and adds one per title after the first ("Column1" for the
    // second title); a list without titles leaves the columns as they are.
    void Set_Column_Titles(const QStringList& titles);
    // The title a column gets from its header cell: the cell trimmed, or "Untitled Column %d".
    static QString Column_Title_For_Header(const QString& header, int column);
    // Every column's title, the row-number column's first.
    QStringList Column_Titles() const;

    int Row_Count() const { return int(ListData.size()); }
    // Removes the rows; the columns stay for the next binding.
    void Clear_Rows() { ListData.clear(); }
    // The cell of `row` (0-based) in column k: k = 0 gives the row number; "" for a row
    // outside the table and for a row without an entry for k.
    QString Cell(int row, int column) const;
    // The first row's cell in column k, an empty cell answered as " "; "" without rows.
    QString First_Value(int column) const { return First_Value_Of_Column(ListData, column); }
    static QString First_Value_Of_Column(const QList<SpreadsheetTableRow>& rows, int column);
    // A chooser's items for the columns: "<--Select-->" then the titles of columns 1 to K, so
    // item k is column k.
    QStringList Column_Chooser_Items() const;
};

// The spreadsheet window's controller is the table's owner by the program's names.
using Data_From_Excel = SpreadsheetTable;
// The process's table, as every other part reaches it.
SpreadsheetTable& Data_From_Excel_Window();

// The spreadsheet item of a data-source chooser, third by position after the fixed value and the
// series: added when the chooser holds exactly two items and removed (the third item, whatever
// its title) when it holds exactly three. Whether it changed. Choosers are read by position.
const QString& Spreadsheet_Source_Item();
bool Add_Excel_Col_Name_In_List(QStringList& entries);
bool Remove_Excel_Col_Name_In_List(QStringList& entries);
