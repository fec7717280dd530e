#pragma once
// The program's reader and writer of .xlsx workbooks. One shared instance holds what the last
// read or write left behind: the table, the shared strings and the cell formats.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// A table of texts: rows in file order, a row's texts by column. Rows are whole only up to
// their last cell present; a cell beyond a row's end reads as the empty text.
using SpreadsheetTable = QList<QStringList>;

// The answer of a read: its table, or a failure with the reason (and then an empty table).
struct SpreadsheetRead {
    SpreadsheetTable table;
    QString failure;
    bool ok() const { return failure.isEmpty(); }
};

class SpreadsheetWriter {
public:
    // Unpack mode (`only_col` true): unpacks the workbook into the work folder and reads its
    // shared strings and cell formats; the table answered is `data` as it was. Rows mode: reads
    // every row of worksheet part `Excel_Sheet_Number`.
    static SpreadsheetRead ReadWorkbook(const QString& path, bool only_col);
    // The sheet names of the unpacked workbook, in its order.
    static QStringList Read_Sheet_Name();
    // The heading row of worksheet part `Excel_Sheet_Number` ("Untitled Column %d" for an
    // empty cell); sets `Excel_Sheet_Columns`.
    static SpreadsheetRead ReadData_only_column();

    // Writes the table as a one-sheet workbook from the template "Template.xlsx". True when the
    // target was replaced by a complete package; on failure the target is left as it was.
    static bool WriteWorkbook(const QString& path, const SpreadsheetTable& table, bool hasTitleRow);
    // Column name from its 1-based number: 1 A, 26 Z, 27 AA, 703 AAA. Empty below 1.
    static QString ColumnIndexToName(int64_t n);

    // The shared instance, made on first use (it empties the work folder).
    static SpreadsheetWriter& instance();

    // Each answers an empty text on success, else the failure's description.
    QString ReadSharedStrings(const QString& path);
    QString Read_All_Styles(const QString& path);
    SpreadsheetRead ReadData(const QString& path);
    bool WriteWorksheetData(const QString& path);
    bool WriteSharedStringsXML(const QString& path);

    // The date pattern (Unicode date-pattern syntax) of a number format the workbook lists;
    // empty when it does not list it.
    QString Get_Date_Time_Format_String(int formatId) const;
    // A serial date number shown with the pattern (or the default patterns when it is empty).
    QString Excel_Xml_Date_To_String(const QString& value, const QString& pattern) const;

    SpreadsheetTable data;
    QStringList sharedStrings;
    QString tmpDir; // the work folder "ziptmp", with a trailing "/"
    QStringList Styles;
    QList<QPair<QString, QString>> Styles_Fmt_Code;

private:
    SpreadsheetWriter();
    SpreadsheetRead readSheet(const QString& path, bool headingOnly);
    // The date pattern of a cell format (empty: the default patterns), or none when values of
    // that format are not dates.
    std::optional<QString> datePatternOfStyle(const QString& styleText) const;
    bool unpacked_ = false;
};

// The shared instance; null until first used.
extern SpreadsheetWriter* spreadsheet;
// 1-based worksheet part that the reader reads, set by the import windows.
extern int32_t Excel_Sheet_Number;
// Column count of the sheet last read, set by the reader.
extern int32_t Excel_Sheet_Columns;
// The highest column a sheet may have (XFD).
constexpr int32_t kMaxSpreadsheetColumns = 16384;

// The work folder "ziptmp" in the process's private temporary folder, with a trailing "/".
QString Excel_Temp_Folder();

// Leading letters of a cell reference (the characters before the first digit 1 to 9).
QString Get_Column_Char_Str(const QString& reference);
// Column number of the letters less (base - 64): base 64 gives the number, 65 the 0-based
// index. -1 when the letters are not a column within the sheet's bounds.
int32_t Get_Col_index(const QString& letters, int32_t base);
// Low 8 bits of the first character's code; 0 for an empty text.
int32_t Asc_Val(const QString& text);
