// The value list's editing commands: the table's menu, the buttons beside it and the row
// editor. The rows change in the list model; the commands add the questions, the messages,
// the please-wait sheet around the long loops and the selection afterwards.
#include "export/ValueListPanel.h"

#include "barcodegen/BarcodeGenWindow.h"
#include "export/Update_List_Details.h"
#include "export/ValueList.h"
#include "model/Alerts.h"
#include "model/LoggedOperation.h"
#include "progress/PleaseWait.h"
#include "platform/ButtonState.h"
#include "platform/ModalRunner.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <exception>
#include <functional>
#include <memory>

namespace {
const QString kListIsEmpty = QStringLiteral("List is empty.");

// The please-wait sheet for the length of a loop, taken down however the loop ends.
class PleaseWaitSheet {
  public:
    explicit PleaseWaitSheet(QWidget* window) { Show_Create_Modeless(window); }
    ~PleaseWaitSheet() { Hide_Destroy_Modeless(); }
};
} // namespace

bool ValueListPanel::listIsEmpty() {
    if (!model_->isEmpty())
        return false;
    Show_MessageBox(kListIsEmpty);
    c_.List->setFocus(Qt::OtherFocusReason);
    return true;
}

void ValueListPanel::Del_Sel_Row_Menu() {
    Run_Logged("Del_Sel_Row_Menu", [this] {
        if (listIsEmpty())
            return;
        const QList<int> selected = selectedListRows();
        if (selected.isEmpty()) {
            Show_MessageBox(QStringLiteral("Please select at least one record from the list to continue."));
            c_.List->setFocus(Qt::OtherFocusReason);
            return;
        }
        const int next = model_->Delete_Rows(selected);
        Reload_List();
        Update_List_Count();
        Mark_List_New_Selection_barcode(next);
        set_list_value_to_text_box();
    });
}

void ValueListPanel::Del_Empty_Row_Menu() {
    Run_Logged("Del_Empty_Row_Menu", [this] {
        if (listIsEmpty())
            return;
        if (!model_->Has_Blank_Row()) {
            Show_MessageBox(QStringLiteral("There is no blank record in list."));
            return;
        }
        PleaseWaitSheet sheet(host_.window());
        model_->Delete_Blank_Rows();
        Reload_List();
        Update_List_Count();
        Mark_List_New_Selection_barcode(0);
        bind_all();
    });
}

void ValueListPanel::Del_All_Row_Menu() {
    Run_Logged("Del_All_Row_Menu", [this] {
        if (listIsEmpty())
            return;
        if (!Show_YES_NO_MessageBox(QStringLiteral("Do you want to delete all records?")))
            return;
        PleaseWaitSheet sheet(host_.window());
        model_->Remove_All_Rows();
        Reload_List();
        Update_List_Count();
        set_list_value_to_text_box();
    });
}

void ValueListPanel::addDefaultRow(int index, bool selectLast) {
    const BarcodeValueRow row = ValueListModel::Default_Row();
    Create_Item_List(row.value, row.header, row.footer, row.printQuantity, index);
    Reload_List();
    Mark_List_New_Selection_barcode(selectLast ? model_->size() - 1 : index);
    Change_List_Value_With_New_Selection();
}

void ValueListPanel::Add_Row_Top_Menu() {
    Run_Logged("Add_Row_Top_Menu", [this] { addDefaultRow(0, false); });
}

void ValueListPanel::Add_Row_Bottom_Menu() {
    Run_Logged("Add_Row_Bottom_Menu", [this] { addDefaultRow(model_->size(), true); });
}

void ValueListPanel::Add_Row_Selection_Menu() {
    Run_Logged("Add_Row_Selection_Menu", [this] { addDefaultRow(std::max(0, selectedListRow()), false); });
}

// One column emptied in every row after the question.
void ValueListPanel::clearColumn(int column, const QString& question) {
    if (listIsEmpty() || !Show_YES_NO_MessageBox(question))
        return;
    PleaseWaitSheet sheet(host_.window());
    model_->Clear_Column(column);
    Reload_List();
    set_list_value_to_text_box();
}

void ValueListPanel::Clear_Bar_Value_Menu() {
    Run_Logged("Clear_Bar_Value_Menu",
           [this] { clearColumn(0, QStringLiteral("Do you want to clear all Barcode Value?")); });
}

void ValueListPanel::Clear_Bar_Hdr_Menu() {
    Run_Logged("Clear_Bar_Hdr_Menu",
           [this] { clearColumn(1, QStringLiteral("Do you want to clear all Barcode Header?")); });
}

void ValueListPanel::Clear_Bar_Ftr_Menu() {
    Run_Logged("Clear_Bar_Ftr_Menu",
           [this] { clearColumn(2, QStringLiteral("Do you want to clear all Barcode Footer?")); });
}

void ValueListPanel::Clear_Print_Qnt_Menu() {
    Run_Logged("Clear_Print_Qnt_Menu", [this] {
        if (listIsEmpty() ||
            !Show_YES_NO_MessageBox(QStringLiteral("Do you want to clear all Barcode Print Quantity?")))
            return;
        PleaseWaitSheet sheet(host_.window());
        model_->Clear_Print_Quantities();
        Reload_List();
        set_list_value_to_text_box();
    });
}

void ValueListPanel::Clear_All_Record_Menu() {
    Run_Logged("Clear_All_Record_Menu", [this] {
        if (listIsEmpty() || !Show_YES_NO_MessageBox(QStringLiteral("Do you want to clear all records?")))
            return;
        PleaseWaitSheet sheet(host_.window());
        model_->Clear_All_Records();
        Reload_List();
        set_list_value_to_text_box();
    });
}

void ValueListPanel::Move_And_Replace_List_Item(int from, int to) {
    model_->Move_And_Replace_List_Item(from, to);
    Reload_List();
    Mark_List_New_Selection_barcode(to);
}

void ValueListPanel::Move_Up_List_Button() {
    Run_Logged("Move_Up_List_Button", [this] {
        const int s = selectedListRow();
        if (s > 0 && s < model_->size())
            Move_And_Replace_List_Item(s, s - 1);
    });
}

void ValueListPanel::Move_Down_List_Button() {
    Run_Logged("Move_Down_List_Button", [this] {
        const int s = selectedListRow();
        if (s >= 0 && s + 1 < model_->size())
            Move_And_Replace_List_Item(s, s + 1);
    });
}

void ValueListPanel::Move_Top_List_Button() {
    Run_Logged("Move_Top_List_Button", [this] {
        const int s = selectedListRow();
        if (s < 0 || s >= model_->size() || !model_->Move_To_Top(s))
            return;
        Update_List_Count();
        Reload_List();
        Mark_List_New_Selection_barcode(0);
    });
}

void ValueListPanel::Move_Last_List_Button() {
    Run_Logged("Move_Last_List_Button", [this] {
        const int s = selectedListRow();
        if (s < 0 || s >= model_->size() || !model_->Move_To_Bottom(s))
            return;
        Update_List_Count();
        Reload_List();
        Mark_List_New_Selection_barcode(model_->size() - 1);
    });
}

void ValueListPanel::List_Operation_Button_State() {
    const ListButtonStates states = ::List_Operation_Button_State(model_->size(), selectedListRow());
    c_.delete_list_btn->setEnabled(states.remove);
    c_.move_top_list_btn->setEnabled(states.toTop);
    c_.move_up_list_btn->setEnabled(states.up);
    c_.move_down_list_btn->setEnabled(states.down);
    c_.move_last_list_btn->setEnabled(states.toBottom);
}

void ValueListPanel::Change_List_Value_With_New_Selection() {
    List_Operation_Button_State();
    set_list_value_to_text_box();
}

void ValueListPanel::OnGetSelected() {
    Run_Logged("OnGetSelected", [this] {
        if (model_->isEmpty())
            return;
        const int row = selectedListRow();
        if (row < 0)
            return;
        Update_List_Details editor(*model_, host_.window());
        editor.Load_Row(row);
        const int code = tw::runModal(editor);
        editor.hide();
        Reload_List();
        if (code == 1)
            bind_all();
    });
}

void ValueListPanel::connectValueList(const ValueListControls& controls) {
    c_ = controls;
    QTableView* table = c_.List;
    table->setModel(model_.get());
    // The value takes the room; the texts and the quantity keep what their content needs.
    QHeaderView* header = table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {1, 2})
        header->resizeSection(column, 110);
    header->resizeSection(3, 70);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tableViewSelectionDidChange(); });
    connect(table, &QTableView::doubleClicked, this, [this] { doubleClickInTable(); });
    connect(table, &QTableView::clicked, this, [this] { clickTable(); });
    // A cell edited in place is a change of the setting.
    connect(table->itemDelegate(), &QAbstractItemDelegate::commitData, this,
            [this] { host_.barcodeGenWindow()->Set_Barcode_Mode_Save_Flag_TRUE(); });
    const std::pair<const char*, void (ValueListPanel::*)()> menu[] = {
        {"Delete Selected Rows", &ValueListPanel::Del_Sel_Row_Menu},
        {"Delete Blank Rows", &ValueListPanel::Del_Empty_Row_Menu},
        {"Delete All Rows", &ValueListPanel::Del_All_Row_Menu},
        {nullptr, nullptr},
        {"Add Row at Top", &ValueListPanel::Add_Row_Top_Menu},
        {"Add Row at Bottom", &ValueListPanel::Add_Row_Bottom_Menu},
        {"Add Row at Selection", &ValueListPanel::Add_Row_Selection_Menu},
        {nullptr, nullptr},
        {"Clear All Values", &ValueListPanel::Clear_Bar_Value_Menu},
        {"Clear All Headers", &ValueListPanel::Clear_Bar_Hdr_Menu},
        {"Clear All Footers", &ValueListPanel::Clear_Bar_Ftr_Menu},
        {"Clear All Print Quantities", &ValueListPanel::Clear_Print_Qnt_Menu},
        {"Clear All Records", &ValueListPanel::Clear_All_Record_Menu},
    };
    for (const auto& [title, command] : menu) {
        auto* action = new QAction(title ? QLatin1String(title) : QString(), table);
        if (!title) {
            action->setSeparator(true);
        } else {
            connect(action, &QAction::triggered, this, [this, command = command] { (this->*command)(); });
        }
        table->addAction(action);
    }
    const std::pair<QPushButton*, void (ValueListPanel::*)()> buttons[] = {
        {c_.add_list_btn, &ValueListPanel::Add_List_Button},
        {c_.delete_list_btn, &ValueListPanel::Delete_List_Button},
        {c_.move_top_list_btn, &ValueListPanel::Move_Top_List_Button},
        {c_.move_up_list_btn, &ValueListPanel::Move_Up_List_Button},
        {c_.move_down_list_btn, &ValueListPanel::Move_Down_List_Button},
        {c_.move_last_list_btn, &ValueListPanel::Move_Last_List_Button},
        {c_.import_list_btn, &ValueListPanel::Import_List_Button},
        {c_.excel_list_btn, &ValueListPanel::Excel_List_Button},
        {c_.export_list_btn, &ValueListPanel::Export_List_Button},
        {c_.create_list_btn, &ValueListPanel::Create_List_Button},
    };
    for (const auto& [button, command] : buttons)
        connect(button, &QPushButton::clicked, this, [this, command = command] { (this->*command)(); });
    // A source radio acts when the source switches to it, however it is chosen; the panel's
    // fills set the source themselves.
    const std::pair<QRadioButton*, void (ValueListPanel::*)()> sources[] = {
        {c_.Custom_Sheet_RD, &ValueListPanel::Custom_Sheet_Check},
        {c_.Data_Set_Sheet_RD, &ValueListPanel::Data_Set_Sheet_Check}};
    for (const auto& [radio, action] : sources)
        tw::onStateChange(radio, this, [this, action = action] {
            if (!host_.barcodeGenWindow()->panelFillingGuard())
                (this->*action)();
        });
    List_Operation_Button_State();
}
