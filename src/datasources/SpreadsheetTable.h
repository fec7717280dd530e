#pragma once
// The spreadsheet a label design is bound to, as the spreadsheet window shows it: whether the
// design uses it, its path, the columns of its table and the rows. One table for the process,
// held here until the spreadsheet window that shows it exists.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct SpreadsheetColumn {
    QString identifier; // "Column%d" from 1; the first column's own identifier
    QString title;
    friend bool operator==(const SpreadsheetColumn&, const SpreadsheetColumn&) = default;
};

struct SpreadsheetTable {
    bool Excel_Binding_Use = false;
    QString Excel_Source_Path;
    // The first column is the record number and always stays.
    QList<SpreadsheetColumn> ColList{{QStringLiteral("Extension"), QStringLiteral("No.")}};
    QList<QMap<QString, QString>> ListData;

    // Keeps the first column and adds one per title after the first ("Column1" for the second
    // title); a list without titles leaves the columns as they are.
    void Set_Column_Titles(const QStringList& titles);
    QStringList Column_Titles() const;
};

// The process's spreadsheet table (the spreadsheet window's).
SpreadsheetTable& Data_From_Excel_Window();
