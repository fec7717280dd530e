// The barcode setting mode's value list in the main window: the add primitive, the table `List`
// over the one list model, its count and selection, and the selected row (or series record)
// copied into the barcode fields.
#include "export/ValueListPanel.h"

#include "barcodegen/PanelCheck.h"
#include "export/ValueList.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/LoggedOperation.h"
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

namespace {
// A null box counts as not ticked.
bool ticked(const QAbstractButton* box) { return box && box->isChecked(); }

} // namespace

// Only the host and an empty model are set up here; the control pointers in c_ have to be filled
// before a method that touches the window is called.
ValueListPanel::ValueListPanel(ExportHost& host) : host_(host), model_(std::make_unique<ValueListModel>()) {}

// Defined in this file because destroying model_ needs the complete ValueListModel type.
ValueListPanel::~ValueListPanel() = default;

const QList<BarcodeValueRow>& ValueListPanel::ListData_barcode() const { return model_->rows(); }

// The rows alone are replaced here; the total and the buttons are brought up to date by
// Update_List_Count and Reload_List.
void ValueListPanel::setListData_barcode(const QList<BarcodeValueRow>& rows) { model_->setRows(rows); }

bool ValueListPanel::Create_Item_List(const QString& value, const QString& header, const QString& footer,
                                      const QString& pq, int index) {
    // Starts as Refused, so a run that ends without an answer from the model is reported as false.
    ValueListModel::Added added = ValueListModel::Added::Refused;
    Run_Logged("Create_Item_List", [&] { added = model_->Create_Item_List(value, header, footer, pq, index); });
    if (added == ValueListModel::Added::Refused)
        return false;
    Update_List_Count();
    // Only the first row of an empty list needs the reload, which also updates the state of the
    // buttons; later rows change just the total.
    if (added == ValueListModel::Added::IntoEmptyList)
        Reload_List();
    return true;
}

void ValueListPanel::Reload_List() {
    c_.List->viewport()->update();
    List_Operation_Button_State();
}

void ValueListPanel::Update_List_Count() {
    c_.tot_row_count->setText(QStringLiteral("Total Rows : %1").arg(model_->size()));
}

// An index outside the list is ignored and the old selection stays. Otherwise the row becomes both
// the current and the only selected one, which is what selectedListRow looks for.
void ValueListPanel::Mark_List_New_Selection_barcode(int index) {
    if (model_->isEmpty() || index < 0 || index >= model_->size())
        return;
    QTableView* table = c_.List;
    const QModelIndex at = model_->index(index, 0);
    table->selectionModel()->setCurrentIndex(
        at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollTo(at);
    table->setFocus();
}

QList<int> ValueListPanel::selectedListRows() const {
    QList<int> rows;
    if (QItemSelectionModel* selection = c_.List->selectionModel())
        for (const QModelIndex& index : selection->selectedRows())
            rows.append(index.row());
    // Qt does not promise an order for selectedRows, so the rows are sorted; selectedListRow
    // relies on the last being the lowest in the table.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The row that stands for the selection, or -1 for none. The current row counts only if it is
// selected: with rows 2, 5 and 7 selected, current row 5 gives 5, but current row 3 gives 7.
int ValueListPanel::selectedListRow() const {
    const QList<int> rows = selectedListRows();
    if (rows.isEmpty())
        return -1;
    const int current = c_.List->selectionModel()->currentIndex().row();
    return rows.contains(current) ? current : rows.last();
}

// Copies the selected row into the barcode fields, then redraws if the settings pass the check. In
// the series source the copying is skipped, as bindPartToSeries has already filled the fields.
// With batch data off nothing happens.
void ValueListPanel::set_list_value_to_text_box() {
    if (!Use_Data_Sheet_Values.load())
        return;
    // Binding a record is not an edit of the setting: the fields' change handlers stay quiet.
    const QSignalBlocker value(c_.dataText), value2D(c_.dataText_2D), header(c_.HeaderText),
        footer(c_.FooterText);
    if (!ticked(c_.Data_Set_Sheet_RD)) {
        const int row = selectedListRow();
        // No selection in a filled list leaves the fields as they are; an empty list has no record
        // to show, so the fields are cleared.
        if (row < 0) {
            if (!model_->isEmpty())
                return;
            host_.setLinearValue(QString());
            host_.setTwoDValue(QString());
            c_.HeaderText->clear();
            c_.FooterText->clear();
            host_.redrawPreview();
            return;
        }
        const BarcodeValueRow r = model_->row(row);
        // An unticked value keeps what was typed. It is read from the editor that fits the current
        // barcode and written to both below, so the linear and two-dimensional editors agree.
        const QString typedValue =
            host_.previewIsTwoDimensional() ? host_.twoDValue() : c_.dataText->text();
        const QString text = Trim_Str(ticked(c_.barcode_value_chk) ? r.value : typedValue);
        const QString head = Trim_Str(ticked(c_.barcode_header_chk) ? r.header : c_.HeaderText->text());
        const QString foot = Trim_Str(ticked(c_.barcode_footer_chk) ? r.footer : c_.FooterText->text());
        host_.setLinearValue(text);
        host_.setTwoDValue(text);
        c_.HeaderText->setText(head);
        c_.FooterText->setText(foot);
    }
    if (Check_And_Validat_Barcode(host_.barcodePanelSettings(), false, false, host_.barcodeGenWindow()))
        host_.redrawPreview();
}

void ValueListPanel::Select_First_Value_For_Barcode_Setting_Mode() {
    // Widgets may be touched only on the GUI thread, so a call from a worker repeats itself there
    // and waits until the record is in place.
    if (QThread::currentThread() != thread()) {
        tw::runOnGuiThreadAndWait([this] { Select_First_Value_For_Barcode_Setting_Mode(); });
        return;
    }
    if (Barcode_Setting_Or_Designing_Mode.load() == 1 || !Use_Data_Sheet_Values.load())
        return;
    Run_Logged("Select_First_Value_For_Barcode_Setting_Mode", [this] {
        if (ticked(c_.Custom_Sheet_RD)) {
            Mark_List_New_Selection_barcode(0);
            bind_all();
            return;
        }
        // Stored before Combo_Selection_Change, which prefers this index to the combo's own.
        Last_Selected_Index = 0;
        for (QComboBox* values : {c_.val_combo_value, c_.hdr_combo_value, c_.ftr_combo_value})
            if (values->count() > 0) {
                const QSignalBlocker quiet(values);
                values->setCurrentIndex(0);
            }
        Combo_Selection_Change(0);
        bind_all();
    });
}

// Shows record `index` of the batch. In the value list, an index out of range leaves the selection
// alone and binds it again.
void ValueListPanel::Select_Valid_Value_For_Barcode_Setting_Mode(int index) {
    if (QThread::currentThread() != thread()) {
        tw::runOnGuiThreadAndWait([this, index] { Select_Valid_Value_For_Barcode_Setting_Mode(index); });
        return;
    }
    if (!Use_Data_Sheet_Values.load())
        return;
    Run_Logged("Select_Valid_Value_For_Barcode_Setting_Mode", [this, index] {
        if (ticked(c_.Custom_Sheet_RD)) {
            Mark_List_New_Selection_barcode(index);
            bind_all();
            return;
        }
        // Every record shown, not only the first, is the one the three combos keep to: with the
        // last pick left in place, record k would show the header and footer of that pick.
        Last_Selected_Index = index;
        for (QComboBox* values : {c_.val_combo_value, c_.hdr_combo_value, c_.ftr_combo_value})
            if (values->count() > index) {
                const QSignalBlocker quiet(values);
                values->setCurrentIndex(index);
            }
        Combo_Selection_Change(0);
        bind_all();
    });
}

// The batch switch alone is not enough: with all three parts unticked every record would be the
// same, so the flag goes false and Get_Barcode_Batch_Count gives 1.
void ValueListPanel::Check_Data_Sheet_Value_Use_or_Not_Barcode() {
    Use_Data_Sheet_Values = ticked(c_.data_source_chkbox) &&
                            (ticked(c_.barcode_value_chk) || ticked(c_.barcode_header_chk) ||
                             ticked(c_.barcode_footer_chk));
}

// With several rows selected, the fields take the one that selectedListRow picks.
void ValueListPanel::tableViewSelectionDidChange() {
    Run_Logged("tableViewSelectionDidChange", [this] {
        List_Operation_Button_State();
        set_list_value_to_text_box();
    });
}

void ValueListPanel::doubleClickInTable() {
    const QList<int> rows = selectedListRows();
    if (rows.isEmpty())
        return;
    if (rows.size() > 1) {
        Show_MessageBox(QStringLiteral("Please select only one record."));
        return;
    }
    OnGetSelected();
}
