#pragma once
// The spreadsheet binding a label design carries (items 37 to 40 of its file), as plain
// values: the window's spreadsheet table is made from them when the design is applied.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One row of the table: "Extension" (the row number) and "Column%d" for the chosen columns.
using SpreadsheetRow = QMap<QString, QString>;

struct SpreadsheetBinding {
    bool used = false;        // Excel_Binding_Use
    QString sourcePath;       // Excel_Source_Path
    QStringList titles;       // every column's title, the first column included
    QList<SpreadsheetRow> rows;

    friend bool operator==(const SpreadsheetBinding&, const SpreadsheetBinding&) = default;
};
