#pragma once
// What an import makes of the value list, worked out aside: the rows the list would hold after
// taking a text, CSV or RTF file or the rows of a sheet, through the list's own add and replace
// rules. The list takes the answer in one step, so a cancelled, stopped or failed import leaves
// it as it was. Widget-free; any thread.
#include "datasources/ImportValues.h"
#include "model/BarcodeValueRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

// The parts of a row an import fills: Value, Header, Footer, PQ.
struct ValueListParts {
    bool value = false;
    bool header = false;
    bool footer = false;
    bool pq = false;
    bool any() const { return value || header || footer || pq; }
};

struct ValueListImport {
    QList<BarcodeValueRow> rows; // the list after the import
    bool success = false;        // false: the list is to stay as it was
    QString failure;             // the message when not a success
    QString notice;              // what the user is told after a success, when anything
};

// The longest value a line of a text file gives.
constexpr int kMaxTextListValue = 1000;

// A file's text into the list `old`. A CSV text gives a row for each field; any other is split
// at line feeds into records whose tab-separated cells fill the ticked parts, quoted cells read as
// spreadsheet programs write them unless the text is a document's (RTF). `atStart` writes from
// row 0 on, else after the last row. A print quantity is taken by the list's rule
// (PrintQuantityCheck.h): one that is no quantity fails the import, naming it; those over the most
// a row prints are that most and the notice says how many. A set `stop` ends the work early with
// no success.
ValueListImport Text_Into_Value_List(const QList<BarcodeValueRow>& old, const QString& text,
                                     ImportTextKind kind, const ValueListParts& parts, bool atStart,
                                     const std::atomic<uint8_t>* stop = nullptr);
// The same on the text's lines (split at each line end), which it consumes.
ValueListImport Text_Into_Value_List(const QList<BarcodeValueRow>& old, QStringList lines,
                                     ImportTextKind kind, const ValueListParts& parts, bool atStart,
                                     const std::atomic<uint8_t>* stop = nullptr);

// A text, CSV or RTF file read (its kind by its extension) and taken as above.
ValueListImport File_Into_Value_List(const QList<BarcodeValueRow>& old, const QString& path,
                                     const ValueListParts& parts, bool atStart,
                                     const std::atomic<uint8_t>* stop = nullptr);

// The sheet's columns for the four parts (-1: the part is not ticked).
struct ValueListSheetColumns {
    int value = -1;
    int header = -1;
    int footer = -1;
    int pq = -1;
};

// The rows of a sheet into the list `old`, from row 1 when the first holds headings; a row
// without cells is passed over, a row the list refuses takes no position. A print quantity is
// the whole number its cell shows ("1,200", "3.00"), kept within the most a row prints (the
// notice says how many were); a cell showing anything else fails the import, naming it.
ValueListImport Sheet_Into_Value_List(const QList<BarcodeValueRow>& old, const QList<QStringList>& sheet,
                                      bool headingRow, const ValueListSheetColumns& columns, bool atStart,
                                      const std::atomic<uint8_t>* stop = nullptr);
