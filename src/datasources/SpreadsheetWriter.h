#pragma once
// The program's reader and writer of .xlsx workbooks. One shared instance holds what the last
// read or write left behind: the table, the shared strings and the cell formats.
#include "datasources/SpreadsheetDates.h"
#include "datasources/SpreadsheetNumberFormat.h"
#include "datasources/SpreadsheetPackage.h"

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
    // Open mode (`only_col` true): opens the workbook and reads its workbook part, the
    // relationships that lead to it and from it, its shared strings and cell formats straight
    // from the package (SpreadsheetPackage.h says where each is found); a part it names that is
    // missing or damaged fails the open, naming it. Each part is read within a size cap; nothing
    // is unpacked to disk and no other part is inflated. The table answered is `data` as it was.
    // Rows mode: reads every row of the worksheet of sheet `Excel_Sheet_Number`, straight from
    // the package too; a formula whose result the file does not hold, or any formula of a
    // workbook that asks to be recalculated when opened, fails the read, naming the sheet and
    // the cells.
    static SpreadsheetRead ReadWorkbook(const QString& path, bool only_col);
    // The sheet names of the open workbook, in its order.
    static QStringList Read_Sheet_Name();
    // The sheets of the open workbook, in its order, with the parts that hold them.
    static QList<WorkbookSheetPart> Workbook_Sheets();
    // The name of the part that holds the 1-based sheet `number` of the open workbook: the one
    // every read of that sheet takes.
    static QString Sheet_Part_Name(int number);
    // The heading row of the worksheet of sheet `Excel_Sheet_Number` ("Untitled Column %d" for
    // an empty cell); sets `Excel_Sheet_Columns` to the width of the widest row holding a cell.
    static SpreadsheetRead ReadData_only_column();

    // Writes the table as a one-sheet workbook from the template "Template.xlsx". True when the
    // target was replaced by a complete package; on failure the target is left as it was, and
    // `error` (when given) holds the reason.
    static bool WriteWorkbook(const QString& path, const SpreadsheetTable& table, bool hasTitleRow,
                              QString* error = nullptr);
    // Column name from its 1-based number: 1 A, 26 Z, 27 AA, 703 AAA. Empty below 1.
    static QString ColumnIndexToName(int64_t n);

    // The shared instance, made on first use (it empties the work folder).
    static SpreadsheetWriter& instance();

    // Each answers an empty text on success, else the failure's description. The two lists
    // are read from their parts' bytes.
    QString ReadSharedStrings(const QByteArray& part);
    QString Read_All_Styles(const QByteArray& part);
    // Every row of the worksheet part of that name in the open workbook.
    SpreadsheetRead ReadData(const QString& partName);
    // A worksheet part's bytes read as its rows, or as its heading row alone (which sets
    // `Excel_Sheet_Columns`), with the shared strings and cell formats held; `name` names the
    // part in failures.
    SpreadsheetRead ReadSheetPart(const QByteArray& part, const QString& name, bool headingOnly);
    bool WriteWorksheetData(const QString& path);
    bool WriteSharedStringsXML(const QString& path);

    // The date pattern (Unicode date-pattern syntax) of a number format the workbook lists;
    // empty when it does not list it.
    QString Get_Date_Time_Format_String(int formatId) const;
    // A serial date number of the open workbook's date system shown with the pattern (or the
    // default patterns when it is empty).
    QString Excel_Xml_Date_To_String(const QString& value, const QString& pattern) const;

    SpreadsheetTable data;
    QStringList sharedStrings;
    QString tmpDir; // the work folder "ziptmp", with a trailing "/"
    QStringList Styles;
    QList<QPair<QString, QString>> Styles_Fmt_Code;
    // The day the open workbook's serial dates count from, as its workbook part says.
    SpreadsheetDateSystem dateSystem = SpreadsheetDateSystem::From1900;

private:
    SpreadsheetWriter();
    SpreadsheetRead readSheet(const QString& partName, bool headingOnly);
    // The worksheet part of the 1-based sheet: the workbook's relationship for it, or
    // "xl/worksheets/sheet<number>.xml" when the workbook does not say.
    QString sheetPartName(int number) const;
    // How a cell format shows a number: as a date with its pattern (empty: the default
    // patterns), or else through its number format.
    struct CellFormat {
        std::optional<QString> datePattern;
        SpreadsheetNumberFormat number;
    };
    CellFormat cellFormatOfStyle(const QString& styleText) const;
    // The sheet's name for messages: the tab's, else its part's.
    QString sheetTitle(const QString& partName) const;
    // The open workbook: its package, where its parts are, and its sheets in workbook order.
    bool readable_ = false;
    QString workbookPath_;
    WorkbookPackage package_;
    QList<WorkbookSheetPart> sheets_;
    // The workbook asks to be recalculated when opened: the results it holds may be stale.
    bool recalculatesOnLoad_ = false;
};

// The shared instance; null until first used.
extern SpreadsheetWriter* spreadsheet;
// The 1-based sheet, in the workbook's order, that the reader reads; set by the import windows.
extern int32_t Excel_Sheet_Number;
// Column count of the sheet last read, set by the reader.
extern int32_t Excel_Sheet_Columns;
// The highest column a sheet may have (XFD).
constexpr int32_t kMaxSpreadsheetColumns = 16384;

// The most one part of a workbook may inflate to when it is read.
constexpr int64_t kMaxSpreadsheetPartBytes = int64_t(256) << 20;

// The work folder "ziptmp" in the process's private temporary folder, with a trailing "/".
QString Excel_Temp_Folder();

// Leading letters of a cell reference (the characters before the first digit 1 to 9).
QString Get_Column_Char_Str(const QString& reference);
// Column number of the letters less (base - 64): base 64 gives the number, 65 the 0-based
// index. -1 when the letters are not a column within the sheet's bounds.
int32_t Get_Col_index(const QString& letters, int32_t base);
// Low 8 bits of the first character's code; 0 for an empty text.
int32_t Asc_Val(const QString& text);
