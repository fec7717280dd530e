#pragma once
// The value list written to a file: a workbook with the heading row "Barcode Value", "Barcode
// Header", "Barcode Footer", "Print Quantity", or UTF-8 text of one tab-separated line a row.
// Both are written beside the target and renamed over it, so a failed write leaves the file that
// was there. Widget-free.
#include "model/BarcodeValueRow.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The text format: "value\theader\tfooter\tpq\n" per row, no heading, no byte-order mark.
QByteArray Value_List_Text(const QList<BarcodeValueRow>& rows);
// The workbook's table: the heading row, then the rows.
QList<QStringList> Value_List_Table(const QList<BarcodeValueRow>& rows);
// The path written for a chosen one: itself for ".xlsx" and ".txt" (any case), else with ".txt"
// appended.
QString Value_List_Export_Path(const QString& chosen);
// Writes the list to `path` in the format its extension names; false when it could not, with the
// reason in `error` when given.
bool Write_Value_List(const QString& path, const QList<BarcodeValueRow>& rows, QString* error = nullptr);
