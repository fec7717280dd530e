#pragma once
// Selections of the series wizard's tables.
#include <QList>

class QTableView;

// The selected rows, in ascending order.
QList<int> Selected_Rows_Ascending(const QTableView& table);
// After rows were removed, the largest of which was `largestRemoved` (counted before): that
// index again when it still exists, else the first row when any is left. The row is scrolled
// into view and the table takes the focus.
void Select_Row_After_Deletion(QTableView& table, int largestRemoved);
