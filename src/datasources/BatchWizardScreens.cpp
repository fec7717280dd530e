// The series wizard's two screens around its tables, their buttons, and the switching between
// them; the commands are in the files beside this one.
#include "datasources/BatchWizard.h"

#include "datasources/Update_Ex_Num.h"
#include "model/Alerts.h"
#include "model/FolderSetup.h"
#include "model/StringHelpers.h"
#include "platform/ModalRunner.h"
#include "platform/OneLineText.h"
#include "platform/ReturnKey.h"

#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <exception>

namespace {

// Puts the button in row index / perRow and column index % perRow: with four to a row, index 5
// lands in row 1, column 1. The button starts without a parent and gets one from the layout, so
// the grid must already belong to a widget, as the grids from buttonBox do.
QPushButton* addButton(QGridLayout* grid, int index, int perRow, const QString& title, const char* name) {
    auto* button = new QPushButton(title);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(title);
    grid->addWidget(button, index / perRow, index % perRow);
    return button;
}

// Returns the box and hands its layout back through grid. The box has no parent until
// Build_Screens puts it into the window's column.
QWidget* buttonBox(const char* name, QGridLayout** grid) {
    auto* box = new QWidget;
    box->setObjectName(QLatin1String(name));
    *grid = new QGridLayout(box);
    (*grid)->setContentsMargins(0, 0, 0, 0);
    return box;
}

// The list screen's and the screen switches' failures are shown; nothing else happens.
template <typename Work> void shown(Work&& work) {
    // Qt does not support exceptions that leave a slot and travel through its event loop, so they
    // end here. One not derived from std::exception still gets through.
    try {
        work();
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

} // namespace

// Needs window, its vertical layout and both table boxes to exist already, since the results of
// the casts are used unchecked. It is meant to run once per window: a second call would add a
// second set of buttons and connections.
void BatchWizard::Build_Screens() {
    window->resize(640, 480);
    auto* column = qobject_cast<QVBoxLayout*>(window->layout());

    QGridLayout* grid = nullptr;
    btn_box1 = buttonBox("btn_box1", &grid);
    new_btn = addButton(grid, 0, 7, QStringLiteral("New"), "AddNew_Btn_Clicked");
    open_btn = addButton(grid, 1, 7, QStringLiteral("Open"), "Update_Btn_Clicked");
    create_btn = addButton(grid, 2, 7, QStringLiteral("Create"), "CreateSeries_Btn_Clicked");
    import_btn = addButton(grid, 3, 7, QStringLiteral("Import"), "Import_Btn_Clicked");
    delete_list_btn = addButton(grid, 4, 7, QStringLiteral("Delete"), "Delete_List_Btn_Clicked");
    help_btn = addButton(grid, 5, 7, QStringLiteral("Help"), "Help_Btn_Clicked");
    close_btn = addButton(grid, 6, 7, QStringLiteral("Close"), "Close_Btn_Clicked");
    // Directly under the series table, whatever else the column holds below it.
    column->insertWidget(column->indexOf(avl_list_box) + 1, btn_box1);

    // The series name above the values, inside the value screen's box.
    auto* nameRow = new QFormLayout;
    batch_list_name = new QLineEdit;
    batch_list_name->setObjectName(QStringLiteral("batch_list_name"));
    batch_list_name->setAccessibleName(QStringLiteral("Series name"));
    tw::keepOneLine(batch_list_name);
    nameRow->addRow(QStringLiteral("Series name:"), batch_list_name);
    qobject_cast<QVBoxLayout*>(list_value_box->layout())->insertLayout(0, nameRow);
    // In no layout and never shown: it remembers the name the series was opened under. On_Update
    // fills it, the list screen and "New" empty it, and Save_Btn_Clicked compares it with the
    // typed name to tell a rename from a plain save. The explicit hide keeps it from appearing
    // along with its parent box.
    update_list_name = new QLineEdit(list_value_box);
    update_list_name->setObjectName(QStringLiteral("update_list_name"));
    update_list_name->setAccessibleName(QStringLiteral("Series name as opened"));
    update_list_name->hide();

    // The same grid variable now points to the second box, so the first box's buttons must all be
    // placed before this. Eight buttons at four to a row make two rows, with "Save" (index 4)
    // starting the second.
    btn_box2 = buttonBox("btn_box2", &grid);
    import_value_btn = addButton(grid, 0, 4, QStringLiteral("Import values"), "Import_Value_Btn_Clicked");
    series_value_btn = addButton(grid, 1, 4, QStringLiteral("Generate values"), "Series_Value_Btn_Clicked");
    delete_rows_btn = addButton(grid, 2, 4, QStringLiteral("Delete values"), "Delete_Rows_Btn_Clicked");
    export_btn = addButton(grid, 3, 4, QStringLiteral("Export"), "Export_Value_Btn_Clicked");
    save_btn = addButton(grid, 4, 4, QStringLiteral("Save"), "Save_Btn_Clicked");
    back_btn = addButton(grid, 5, 4, QStringLiteral("Back"), "Back_Btn_Clicked");
    help_2_btn = addButton(grid, 6, 4, QStringLiteral("Help"), "Help_2_Btn_Clicked");
    close_2_btn = addButton(grid, 7, 4, QStringLiteral("Close"), "Close_2_Btn_Clicked");
    column->addWidget(btn_box2);
    btn_box2->hide();

    // With window as the context object, the connections end when it is destroyed. The lambda
    // holds this, so the wizard must live as long as its window can send clicks.
    const auto on = [this](QPushButton* button, void (BatchWizard::*command)()) {
        QObject::connect(button, &QPushButton::clicked, window, [this, command] { (this->*command)(); });
    };
    on(new_btn, &BatchWizard::AddNew_Btn_Clicked);
    on(open_btn, &BatchWizard::Update_Btn_Clicked);
    on(create_btn, &BatchWizard::CreateSeries_Btn_Clicked);
    on(import_btn, &BatchWizard::Import_Btn_Clicked);
    on(delete_list_btn, &BatchWizard::Delete_List_Btn_Clicked);
    on(help_btn, &BatchWizard::Help_Btn_Clicked);
    on(close_btn, &BatchWizard::Close_Btn_Clicked);
    on(import_value_btn, &BatchWizard::Import_Value_Btn_Clicked);
    on(series_value_btn, &BatchWizard::Series_Value_Btn_Clicked);
    on(delete_rows_btn, &BatchWizard::Delete_Rows_Btn_Clicked);
    on(export_btn, &BatchWizard::Export_Value_Btn_Clicked);
    on(save_btn, &BatchWizard::Save_Btn_Clicked);
    on(back_btn, &BatchWizard::Back_Btn_Clicked);
    on(help_2_btn, &BatchWizard::Help_2_Btn_Clicked);
    on(close_2_btn, &BatchWizard::Close_2_Btn_Clicked);
    for (QTableView* table : {List, List_value})
        QObject::connect(table, &QTableView::doubleClicked, window, [this, table] { doubleClickInTable(table); });
    // Return in the series name ends the edit; it never presses "New", "Import values" or any
    // other command of the screens.
    tw::noDefaultButtons(*window);
}

// Returns the dialog's result code. 0 stands both for a window closed by its Close buttons and for
// a call that found it already running.
int BatchWizard::Open_Wnd() {
    // Opened again while it runs (its menu item and its toolbar button): brought to the front as it is.
    if (tw::raiseIfRunningModal(*window))
        return 0;
    Check_Path_And_Create_Files();
    showListScreen();
    Fill_List();
    // The window is kept between openings, so the result of an earlier run is cleared before the
    // next.
    window->setResult(0);
    const int code = tw::runModal(*window);
    window->hide();
    return code;
}

// isHidden tells whether the box itself was hidden, so the answer holds even while the whole
// window is off screen, where isVisible would say false.
bool BatchWizard::valueScreenShown() const {
    return !list_value_box->isHidden();
}

// Forgets the opened name but leaves the values and openedSeries_ as they are; "New" and On_Update
// set both again on the way to the value screen.
void BatchWizard::showListScreen() {
    list_value_box->hide();
    btn_box2->hide();
    avl_list_box->show();
    btn_box1->show();
    update_list_name->clear();
}

// Only switches the boxes. The callers fill in the name, the stamp and the values afterwards.
void BatchWizard::showValueScreen() {
    avl_list_box->hide();
    btn_box1->hide();
    list_value_box->show();
    btn_box2->show();
}

void BatchWizard::doubleClickInTable(QTableView* table) {
    shown([&] {
        // The selection decides, not the cell that was clicked, so a double click with several
        // rows selected is refused instead of picking one of them.
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        if (rows.isEmpty())
            return;
        if (rows.size() > 1)
            return Show_MessageBox(QStringLiteral("Please select only one record to update."));
        if (table == List)
            On_Update();
        else if (table == List_value)
            OnGetSelected();
    });
}

// Made at the first edit and reused, so its fields still hold the previous edit until
// OnGetSelected overwrites them.
Update_Ex_Num& BatchWizard::Update_Value_Wnd() {
    if (!valueEditor_)
        valueEditor_ = new Update_Ex_Num;
    return *valueEditor_;
}

void BatchWizard::OnGetSelected() {
    shown([&] {
        const QStringList& values = ListData_value();
        const QModelIndexList rows = List_value->selectionModel()->selectedRows();
        if (values.isEmpty() || rows.isEmpty())
            return;
        // Fixed before the editor opens, because the list may be different once it closes; that is
        // why the row is compared with the row count before it is selected again.
        const int row = rows.constLast().row();
        Update_Ex_Num& editor = Update_Value_Wnd();
        const QString value = Trim_Str(values.value(row));
        editor.m_ex_num_str->setText(value);
        editor.m_s_number->setText(value);
        // The row travels as text, counted from 0: the third value gives "2".
        editor.m_ex_num_index->setText(QString::number(row));
        editor.Open_Wnd();
        // The edited row stays the chosen one.
        if (row < List_value->model()->rowCount())
            List_value->selectRow(row);
    });
}
