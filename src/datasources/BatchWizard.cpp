/*
 * Builds the wizard's window from two tables, each with its own list model and a label that counts
 * its rows, and keeps those rows filled. The methods that take text pass it through
 * trimmedNonEmpty first, so blank entries do not become rows. The labels are not tied to the
 * models, so a change of rows has to be followed by the matching count update. The constructor
 * publishes the object in BatchWizard_Window as its last step.
 */
#include "datasources/BatchWizard.h"

#include "datasources/DataTableView.h"
#include "datasources/SeriesStore.h"
#include "datasources/WizardListModel.h"
#include "model/Globals.h"
#include "model/StringHelpers.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

BatchWizard* BatchWizard_Window = nullptr;

namespace {

// Order and duplicates are kept: " a ", an empty text and "a" give "a" twice.
QStringList trimmedNonEmpty(const QStringList& texts) {
    QStringList kept;
    kept.reserve(texts.size());
    for (const QString& text : texts) {
        const QString trimmed = Trim_Str(text);
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept;
}

// A view does not own its model, so the model needs an owner of its own. Cells cannot be edited in
// place, and Ctrl or Shift selects several whole rows.
QTableView* listTable(const char* name, const QString& accessibleName, WizardListModel* model) {
    auto* table = new QTableView;
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QLabel* countLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    return label;
}

// Table and count share one widget, so a screen can show or hide both with a single call.
QWidget* box(const char* name, QTableView* table, QLabel* count) {
    auto* widget = new QWidget;
    widget->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(table, 1);
    column->addWidget(count);
    return widget;
}

} // namespace

// Code run by the constructor must not call this, as entering the initialisation of a static again
// is undefined.
BatchWizard& BatchWizard::defaultInstance() {
    static BatchWizard* made = new BatchWizard;
    return *made;
}

BatchWizard::BatchWizard() {
    window = Make_Data_Window("BatchWizard", QStringLiteral("Batch Processing Series"));
    window->resize(520, 460);
    // The models come first because listTable attaches them to the views.
    listModel_ = new WizardListModel(QStringLiteral("Extension"), QStringLiteral("Series"), window);
    valueModel_ = new WizardListModel(QStringLiteral("Header"), QStringLiteral("Values"), window);

    List = listTable("List", QStringLiteral("Series"), listModel_);
    batch_list_count = countLabel("batch_list_count");
    avl_list_box = box("avl_list_box", List, batch_list_count);
    List_value = listTable("List_value", QStringLiteral("Values"), valueModel_);
    batch_value_count = countLabel("batch_value_count");
    list_value_box = box("list_value_box", List_value, batch_value_count);

    auto* column = new QVBoxLayout(window);
    column->addWidget(avl_list_box, 1);
    column->addWidget(list_value_box, 1);
    list_value_box->hide();

    // The labels have no text until their first update, which gives them a count of 0.
    Update_List_Count();
    Update_Value_Count();
    Build_Screens();
    // Set last, so a non-null pointer means that the window and both lists are built.
    BatchWizard_Window = this;
}

const QStringList& BatchWizard::ListData() const { return listModel_->rows(); }

void BatchWizard::setListData(const QStringList& names) {
    listModel_->setRows(trimmedNonEmpty(names));
    Update_List_Count();
}

const QStringList& BatchWizard::ListData_value() const { return valueModel_->rows(); }

void BatchWizard::setListData_value(const QStringList& values) {
    valueModel_->setRows(trimmedNonEmpty(values));
    Update_Value_Count();
}

// The explicit QStringList selects the overload for many values; passing the plain string would
// call this method again without end.
void BatchWizard::Create_Value_List(const QString& value) {
    Create_Value_List(QStringList{value});
}

void BatchWizard::Create_Value_List(const QStringList& values) {
    const QStringList kept = trimmedNonEmpty(values);
    if (kept.isEmpty())
        return;
    // Appended in one call, and only when something is left after trimming, so blank input leaves
    // the model alone.
    valueModel_->append(kept);
    Update_Value_Count();
}

void BatchWizard::Fill_List() {
    listModel_->setRows({});
    for (const QString& name : Get_datasheet_File_Name_Array(Data_Folder_Path))
        Create_Avail_List(name);
    // Needed for an empty folder: the loop then updates nothing, and the label would keep the old
    // count.
    Update_List_Count();
}

// Whether the name is already listed is not checked here.
void BatchWizard::Create_Avail_List(const QString& name) {
    const QStringList kept = trimmedNonEmpty({name});
    if (kept.isEmpty())
        return;
    listModel_->append(kept);
    Update_List_Count();
}

void BatchWizard::Update_List_Count() {
    batch_list_count->setText(QStringLiteral("Total List : %1").arg(listModel_->rowCount()));
}

void BatchWizard::Update_Value_Count() {
    batch_value_count->setText(QStringLiteral("Total Rows : %1").arg(valueModel_->rowCount()));
}
