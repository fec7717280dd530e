// The barcode setting mode's value list in the main window: the two primitives, the table
// `List` over the one list model, its count and selection, and the selected row (or series
// record) copied into the barcode fields.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/LoggedOperation.h"

#include "barcodegen/PanelCheck.h"
#include "export/ValueList.h"
#include "mainwindow/SettingControls.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/Alerts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QThread>

#include <algorithm>
#include <exception>

namespace {
// Keeps the table, its total, the selection and the barcode fields in step with the rows in
// valueList_. A change of selection reaches tableViewSelectionDidChange, which sets the buttons
// and has set_list_value_to_text_box copy the selected row into the fields, check the result and
// redraw the barcode. Use_Data_Sheet_Values gates that copying; it is a stored answer, worked out
// by Check_Data_Sheet_Value_Use_or_Not_Barcode from the tick boxes. The two Select_ methods show a
// given record from code and may be called from another thread, since they pass themselves to the
// GUI thread first. A missing control counts as not ticked.
bool ticked(const QAbstractButton* box) { return box && box->isChecked(); }

} // namespace

const QList<BarcodeValueRow>& SKTWindowController::ListData_barcode() const { return valueList_->rows(); }

void SKTWindowController::setListData_barcode(const QList<BarcodeValueRow>& rows) { valueList_->setRows(rows); }

bool SKTWindowController::Check_PQ_Number(const QString& text) { return ValueListModel::Check_PQ_Number(text); }

bool SKTWindowController::Create_Item_List(const QString& value, const QString& header, const QString& footer,
                                           const QString& pq, int index) {
    // Starts as Refused, so the method answers false if the model call ends before it assigns a
    // result.
    ValueListModel::Added added = ValueListModel::Added::Refused;
    Run_Logged("Create_Item_List", [&] { added = valueList_->Create_Item_List(value, header, footer, pq, index); });
    if (added == ValueListModel::Added::Refused)
        return false;
    Update_List_Count();
    // A first row changes what the buttons may do, so the view is refreshed here; for later rows
    // the reload is left to the caller, as addDefaultRow does.
    if (added == ValueListModel::Added::IntoEmptyList)
        Reload_List();
    return true;
}

// Failures go to the caller, which logs them at its own edge.
void SKTWindowController::Replace_Item_List(const QString& value, const QString& header, const QString& footer,
                                            const QString& pq, int index) {
    valueList_->Replace_Item_List(value, header, footer, pq, index);
}

// Only schedules a repaint and leaves the model alone, so selection and scroll position survive.
// The button states depend on the size and the selected row, so they are renewed along with it.
void SKTWindowController::Reload_List() {
    barcode.List->viewport()->update();
    List_Operation_Button_State();
}

// Reload_List does not touch the total, so a command that changes the number of rows has to call
// both.
void SKTWindowController::Update_List_Count() {
    settings_->tot_row_count->setText(QStringLiteral("Total Rows : %1").arg(valueList_->size()));
}

void SKTWindowController::Mark_List_New_Selection_barcode(int index) {
    // Out-of-range indices are ignored in silence, which lets callers pass 0 or size - 1 without
    // first asking whether the list is empty.
    if (valueList_->isEmpty() || index < 0 || index >= valueList_->size())
        return;
    QTableView* table = barcode.List;
    const QModelIndex at = valueList_->index(index, 0);
    // Replaces a multiple selection with this one whole row and makes it the current one, which
    // selectedListRow prefers. If the selection changes, the connected handler has filled the
    // fields before this call returns.
    table->selectionModel()->setCurrentIndex(
        at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollTo(at);
    table->setFocus();
}

QList<int> SKTWindowController::selectedListRows() const {
    QList<int> rows;
    if (QItemSelectionModel* selection = barcode.List->selectionModel())
        for (const QModelIndex& index : selection->selectedRows())
            rows.append(index.row());
    // Qt promises no order for selectedRows; the sort lets selectedListRow take the last entry as
    // the lowest row in the table.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int SKTWindowController::selectedListRow() const {
    const QList<int> rows = selectedListRows();
    if (rows.isEmpty())
        return -1;
    const int current = barcode.List->selectionModel()->currentIndex().row();
    // The current cell can lie outside the selection, for example after a Ctrl+click that
    // deselects it. With rows 2, 5 and 7 selected, a current row of 5 gives 5, while a current row
    // of 3 gives 7.
    return rows.contains(current) ? current : rows.last();
}

void SKTWindowController::set_list_value_to_text_box() {
    if (!Use_Data_Sheet_Values.load())
        return;
    // Binding a record is not an edit of the setting: the fields' change handlers stay quiet.
    const QSignalBlocker value(barcode.dataText), value2D(barcode.dataText_2D), header(barcode.HeaderText),
        footer(barcode.FooterText);
    // With the data set as the source this block is skipped: the fields are taken as they stand
    // and only checked and redrawn below.
    if (!ticked(settings_->Data_Set_Sheet_RD)) {
        const int row = selectedListRow();
        if (row < 0) {
            // No selection in a list that has rows keeps the fields as they are; only an empty
            // list clears them and redraws.
            if (!valueList_->isEmpty())
                return;
            barcodeSetting().Set_Linear_Value_in_Field(QString());
            barcodeSetting().Set_Two_D_Value_in_Field(QString());
            barcode.HeaderText->clear();
            barcode.FooterText->clear();
            barcodeSetting().goButtonActionPerformed();
            return;
        }
        const BarcodeValueRow r = valueList_->row(row);
        // What was typed is read before the fields are overwritten, from the 2D or the linear
        // field according to the kind in use. It is kept when the value box is unticked, so a row
        // can supply the header alone.
        const QString typedValue =
            liner_or_2D_font != 0 ? barcodeSetting().Get_Two_D_Value_From_Field() : barcode.dataText->text();
        const QString text = Trim_Str(ticked(barcode.barcode_value_chk) ? r.value : typedValue);
        const QString head = Trim_Str(ticked(barcode.barcode_header_chk) ? r.header : barcode.HeaderText->text());
        const QString foot = Trim_Str(ticked(barcode.barcode_footer_chk) ? r.footer : barcode.FooterText->text());
        // Both value fields get the same text, so linear and 2D hold the same record whichever is
        // in use.
        barcodeSetting().Set_Linear_Value_in_Field(text);
        barcodeSetting().Set_Two_D_Value_in_Field(text);
        barcode.HeaderText->setText(head);
        barcode.FooterText->setText(foot);
    }
    // Runs after the fields are filled because it checks the panel's settings as they now stand;
    // the barcode is redrawn only if the check passes.
    if (Check_And_Validat_Barcode(barcodeSetting().barcodePanelSettings(), false, false, &barcodeSetting()))
        barcodeSetting().goButtonActionPerformed();
}

void SKTWindowController::Select_First_Value_For_Barcode_Setting_Mode() {
    // Widgets may be touched only on the GUI thread. The call repeats itself there and waits, and
    // the second pass finds the threads equal and goes on.
    if (QThread::currentThread() != thread()) {
        tw::runOnGuiThreadAndWait([this] { Select_First_Value_For_Barcode_Setting_Mode(); });
        return;
    }
    if (Barcode_Setting_Or_Designing_Mode.load() == 1 || !Use_Data_Sheet_Values.load())
        return;
    Run_Logged("Select_First_Value_For_Barcode_Setting_Mode", [this] {
        if (ticked(settings_->Custom_Sheet_RD)) {
            Mark_List_New_Selection_barcode(0);
            bind_all();
            return;
        }
        Last_Selected_Index = 0;
        for (QComboBox* values : {settings_->val_combo_value, settings_->hdr_combo_value, settings_->ftr_combo_value})
            if (values->count() > 0) {
                // The combos move with their signals blocked, so Combo_Selection_Change runs once,
                // by hand, after all three agree, and not in between with only some of them moved.
                const QSignalBlocker quiet(values);
                values->setCurrentIndex(0);
            }
        Combo_Selection_Change(0);
        bind_all();
    });
}

void SKTWindowController::Select_Valid_Value_For_Barcode_Setting_Mode(int index) {
    if (QThread::currentThread() != thread()) {
        tw::runOnGuiThreadAndWait([this, index] { Select_Valid_Value_For_Barcode_Setting_Mode(index); });
        return;
    }
    if (!Use_Data_Sheet_Values.load())
        return;
    Run_Logged("Select_Valid_Value_For_Barcode_Setting_Mode", [this, index] {
        if (ticked(settings_->Custom_Sheet_RD)) {
            Mark_List_New_Selection_barcode(index);
            bind_all();
            return;
        }
        // Every record shown, not only the first, is the one the three combos keep to: with the
        // last pick left in place, record k would show the header and footer of that pick.
        Last_Selected_Index = index;
        // A combo with too few entries keeps its pick: index 4 needs at least 5 entries, as 4 > 4
        // fails.
        for (QComboBox* values : {settings_->val_combo_value, settings_->hdr_combo_value, settings_->ftr_combo_value})
            if (values->count() > index) {
                const QSignalBlocker quiet(values);
                values->setCurrentIndex(index);
            }
        Combo_Selection_Change(0);
        bind_all();
    });
}

void SKTWindowController::Check_Data_Sheet_Value_Use_or_Not_Barcode() {
    // The source box alone is not enough; at least one of value, header or footer must be ticked
    // as well. Run this again after any of the four boxes changes, or the binding goes on with the
    // old answer.
    Use_Data_Sheet_Values = ticked(settings_->data_source_chkbox) &&
                            (ticked(barcode.barcode_value_chk) || ticked(barcode.barcode_header_chk) ||
                             ticked(barcode.barcode_footer_chk));
}

void SKTWindowController::tableViewSelectionDidChange() {
    Run_Logged("tableViewSelectionDidChange", [this] {
        List_Operation_Button_State();
        set_list_value_to_text_box();
    });
}

void SKTWindowController::doubleClickInTable() {
    const QList<int> rows = selectedListRows();
    if (rows.isEmpty())
        return;
    // The editor loads a single row, so a multiple selection is turned away here; OnGetSelected by
    // itself would take the one selectedListRow picks.
    if (rows.size() > 1) {
        Show_MessageBox(QStringLiteral("Please select only one record."));
        return;
    }
    OnGetSelected();
}
