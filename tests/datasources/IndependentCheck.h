#pragma once
// Comparing our reader's tables with what openpyxl reads from the same files.
#include "datasources/SpreadsheetWriter.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace dstest {

// openpyxl's reading of each file (dump_workbook.py), keyed by path; empty on failure.
QJsonObject dumpWithOpenpyxl(const QStringList& paths, QString* failure);
// The texts of one sheet of a dump, rows and trailing empty cells trimmed as our reader ends
// a row at its last cell.
SpreadsheetTable dumpedTexts(const QJsonObject& file, int sheet);
QStringList dumpedKinds(const QJsonObject& file, int sheet);
QStringList dumpedSheetNames(const QJsonObject& file);
// Trailing empty texts of each row, and trailing empty rows, removed.
SpreadsheetTable trimmed(const SpreadsheetTable& table);
// Equal texts, or numbers equal to 12 significant digits (the writers differ in how many
// digits they spell out). Answers the first difference, or an empty text.
QString difference(const SpreadsheetTable& ours, const SpreadsheetTable& theirs);

} // namespace dstest
