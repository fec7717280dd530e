#pragma once
// The read-only table views of the data windows (the spreadsheet table, the used-data and the
// series viewers): one column per table column, each cell the row's entry under the column's
// identifier, nothing editable.
#include "datasources/SpreadsheetTable.h"

class QDialog;
class QTableWidget;

// Makes `table` show `rows` under `columns` (the row-number column first).
void Show_Table_Rows(QTableWidget& table, const QList<SpreadsheetColumn>& columns,
                     const QList<SpreadsheetTableRow>& rows);
// A read-only table named `name`, every row selectable.
QTableWidget* Make_Read_Only_Table(const char* name, const QString& accessibleName);
// A data window of the program: titled, named, modal, its controls named for screen readers.
QDialog* Make_Data_Window(const char* name, const QString& title);
// The 1.0 s a window waits between loading its file and running, on the program's clock.
void Pause_Before_Running();
