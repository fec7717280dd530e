/*
 * Builds the widgets that the data windows have in common and fills a table from separate column
 * and row lists. A caller makes the dialog and table once, places the table in a layout, and calls
 * Show_Table_Rows whenever its lists change, since each call rebuilds the whole table. The pause
 * is independent of the tables.
 */
#include "datasources/DataTableView.h"

#include "platform/Clock.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QEventLoop>
#include <QHeaderView>
#include <QTableWidget>

void Show_Table_Rows(QTableWidget& table, const QList<SpreadsheetColumn>& columns,
                     const QList<SpreadsheetTableRow>& rows) {
    table.setUpdatesEnabled(false);
    table.clear();
    // Both counts are set before any item is placed, because QTableWidget ignores an item outside
    // its current size.
    table.setColumnCount(int(columns.size()));
    table.setRowCount(int(rows.size()));
    for (int c = 0; c < columns.size(); ++c) {
        const SpreadsheetColumn& column = columns.at(c);
        auto* heading = new QTableWidgetItem(column.title);
        heading->setData(Qt::UserRole, column.identifier);
        heading->setTextAlignment(column.titleAlignedLeft ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        table.setHorizontalHeaderItem(c, heading);
        table.setColumnWidth(c, int(column.width));
        for (int r = 0; r < rows.size(); ++r) {
            auto* cell = new QTableWidgetItem(rows.at(r).value(column.identifier));
            // Leaving out Qt::ItemIsEditable keeps the cell read-only whatever edit triggers the
            // table has.
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table.setItem(r, c, cell);
        }
    }
    table.setUpdatesEnabled(true);
}

QTableWidget* Make_Read_Only_Table(const char* name, const QString& accessibleName) {
    // Made without a parent; the layout it is added to gives it one, and with that an owner.
    auto* table = new QTableWidget;
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QDialog* Make_Data_Window(const char* name, const QString& title) {
    auto* window = new QDialog(nullptr);
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(title);
    window->setAccessibleName(title);
    window->setModal(true);
    return window;
}

void Pause_Before_Running() {
    bool due = false;
    QEventLoop loop;
    tw::currentClock().startTimer(1.0, [&] {
        due = true;
        loop.quit();
    });
    // If the clock calls back inside startTimer, quit() comes before the loop runs and has no
    // effect; entering exec() then would wait with nothing left to end it.
    if (!due)
        loop.exec();
}
