#include "datasources/WizardSelection.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

QList<int> Selected_Rows_Ascending(const QTableView& table) {
    QList<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void Select_Row_After_Deletion(QTableView& table, int largestRemoved) {
    const int count = table.model()->rowCount();
    table.clearSelection();
    if (count == 0)
        return;
    const int row = largestRemoved >= 0 && largestRemoved < count ? largestRemoved : 0;
    table.selectRow(row);
    table.scrollTo(table.model()->index(row, 0));
    table.setFocus();
}
