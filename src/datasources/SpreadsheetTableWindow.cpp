#include "datasources/SpreadsheetTableWindow.h"

#include "datasources/DataTableView.h"
#include "datasources/SpreadsheetTable.h"
#include "model/Log.h"
#include "platform/ModalRunner.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

namespace {
QLineEdit* countField(QFormLayout* form, const QString& caption, const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setMaximumWidth(90);
    field->setAccessibleName(QString(caption).remove(QLatin1Char(':')));
    form->addRow(caption, field);
    return field;
}
} // namespace

SpreadsheetTableWindow& SpreadsheetTableWindow::defaultInstance() {
    // Lives to the end of the program, as its window does.
    static SpreadsheetTableWindow* made = new SpreadsheetTableWindow;
    return *made;
}

SpreadsheetTableWindow::SpreadsheetTableWindow() {
    window = Make_Data_Window("Data_From_Excel", QStringLiteral("Spreadsheet Data"));
    window->resize(640, 420);
    auto* column = new QVBoxLayout(window);
    auto* counts = new QFormLayout;
    rows_count = countField(counts, QStringLiteral("Rows:"), "rows_count");
    column_count = countField(counts, QStringLiteral("Columns:"), "column_count");
    column->addLayout(counts);
    ColListsclview = new QWidget;
    ColListsclview->setObjectName(QStringLiteral("ColListsclview"));
    auto* around = new QVBoxLayout(ColListsclview);
    around->setContentsMargins(0, 0, 0, 0);
    ColList = Make_Read_Only_Table("ColList", QStringLiteral("Spreadsheet data"));
    around->addWidget(ColList);
    column->addWidget(ColListsclview, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OK_Click"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, window, [this] { OK_Click(); });
    buttons->addWidget(ok);
    column->addLayout(buttons);
}

int SpreadsheetTableWindow::Open_Wnd() {
    try {
        const SpreadsheetTable& table = Data_From_Excel_Window();
        Show_Table_Rows(*ColList, table.ColList, table.ListData);
        rows_count->setText(QString::number(table.ListData.size()));
        column_count->setText(QString::number(ColList->columnCount() - 1));
        const int code = tw::runModal(*window);
        window->hide();
        return code;
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        return 0;
    }
}

void SpreadsheetTableWindow::OK_Click() { window->done(1); }
