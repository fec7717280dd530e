// The value list's editing commands: the table's menu, the buttons beside it and the row
// editor. The rows change in the list model; the commands add the questions, the messages,
// the please-wait sheet around the long loops and the selection afterwards.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/LoggedOperation.h"

#include "progress/PleaseWait.h"
#include "export/Update_List_Details.h"
#include "export/ValueList.h"
#include "mainwindow/SettingControls.h"
#include "model/Alerts.h"
#include "model/Log.h"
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
// The commands here share one path: they run inside Run_Logged under their own name, test the
// list, ask or refuse where needed, change the rows through valueList_ and only then bring the
// window in step. That last part has an order too. The rows change first, because
// Mark_List_New_Selection_barcode checks its index against the current size, and the barcode
// fields come last, because they are filled from the selected row. connectValueList ties the
// table, its menu, the buttons and the source radios to these commands, and needs the controls and
// the model to exist.
const QString kListIsEmpty = QStringLiteral("List is empty.");

// The please-wait sheet for the length of a loop, taken down however the loop ends.
class PleaseWaitSheet {
  public:
    // The commands declare the sheet after their questions, so a No returns before it is shown. It
    // stays up to the end of the enclosing scope, which means the reload and the refresh of the
    // fields also run under it.
    explicit PleaseWaitSheet(QWidget* window) { Show_Create_Modeless(window); }
    ~PleaseWaitSheet() { Hide_Destroy_Modeless(); }
};
} // namespace

// The empty-list answer every command shares: the message, and the table focused.
static bool listIsEmpty(SKTWindowController& w) {
    // True tells the caller to stop. Callers test this first in their conditions, so an empty list
    // gets this message and never the question that would follow.
    if (!w.valueList().isEmpty())
        return false;
    Show_MessageBox(kListIsEmpty);
    w.SetFocus(w.barcode.List);
    return true;
}

void SKTWindowController::Del_Sel_Row_Menu() {
    Run_Logged("Del_Sel_Row_Menu", [this] {
        if (listIsEmpty(*this))
            return;
        // The selection is read before anything is deleted, since row numbers taken afterwards
        // would belong to the shortened list. selectedListRows hands them over in ascending order.
        const QList<int> selected = selectedListRows();
        if (selected.isEmpty()) {
            Show_MessageBox(QStringLiteral("Please select at least one record from the list to continue."));
            SetFocus(barcode.List);
            return;
        }
        const int next = valueList_->Delete_Rows(selected);
        Reload_List();
        Update_List_Count();
        // An index outside the shortened list is ignored, so deleting the only row marks nothing.
        // The next call then finds no selected row and an empty list and, with the list as the
        // source in use, clears the barcode fields.
        Mark_List_New_Selection_barcode(next);
        set_list_value_to_text_box();
    });
}

void SKTWindowController::Del_Empty_Row_Menu() {
    Run_Logged("Del_Empty_Row_Menu", [this] {
        if (listIsEmpty(*this))
            return;
        // Asked ahead of the sheet, so that a list without blank rows gets the message alone and
        // is not touched.
        if (!valueList_->Has_Blank_Row()) {
            Show_MessageBox(QStringLiteral("There is no blank record in list."));
            return;
        }
        PleaseWaitSheet sheet(window());
        valueList_->Delete_Blank_Rows();
        Reload_List();
        Update_List_Count();
        // If every row was blank the list is now empty, and marking row 0 does nothing.
        Mark_List_New_Selection_barcode(0);
        bind_all();
    });
}

void SKTWindowController::Del_All_Row_Menu() {
    Run_Logged("Del_All_Row_Menu", [this] {
        if (listIsEmpty(*this))
            return;
        if (!Show_YES_NO_MessageBox(QStringLiteral("Do you want to delete all records?")))
            return;
        PleaseWaitSheet sheet(window());
        valueList_->Remove_All_Rows();
        Reload_List();
        Update_List_Count();
        // No row is left to mark, so the fields are refreshed directly: with no selection and an
        // empty list they are emptied instead of keeping the last record's texts.
        set_list_value_to_text_box();
    });
}

// Adds the model's default row at index and selects it. The total is not updated here because
// Create_Item_List does that itself when the row is accepted.
static void addDefaultRow(SKTWindowController& w, int index, bool selectLast) {
    const BarcodeValueRow row = ValueListModel::Default_Row();
    w.Create_Item_List(row.value, row.header, row.footer, row.printQuantity, index);
    w.Reload_List();
    // The size is read after the insertion. Adding at the bottom of 3 rows passes index 3, and an
    // accepted row makes the size 4, so row 3 is marked; if the row is refused the size stays 3
    // and row 2 is marked, where index 3 would have been out of range.
    w.Mark_List_New_Selection_barcode(selectLast ? w.valueList().size() - 1 : index);
    // The selection model signals only a real change of selection, so the buttons and fields are
    // refreshed here even when the marked row was selected already.
    w.Change_List_Value_With_New_Selection();
}

void SKTWindowController::Add_Row_Top_Menu() {
    Run_Logged("Add_Row_Top_Menu", [this] { addDefaultRow(*this, 0, false); });
}

void SKTWindowController::Add_Row_Bottom_Menu() {
    Run_Logged("Add_Row_Bottom_Menu", [this] { addDefaultRow(*this, valueList_->size(), true); });
}

void SKTWindowController::Add_Row_Selection_Menu() {
    // selectedListRow answers -1 when nothing is selected; max turns that into 0, so the row is
    // then added at the top.
    Run_Logged("Add_Row_Selection_Menu", [this] { addDefaultRow(*this, std::max(0, selectedListRow()), false); });
}

// One column emptied in every row after the question.
static void clearColumn(SKTWindowController& w, int column, const QString& question) {
    // The order of the two tests matters: the question is put only when there are rows to clear.
    // The column numbers are those of the table: 0 value, 1 header, 2 footer.
    if (listIsEmpty(w) || !Show_YES_NO_MessageBox(question))
        return;
    PleaseWaitSheet sheet(w.window());
    w.valueList().Clear_Column(column);
    w.Reload_List();
    // Clearing moves no row, so the selection and the total stay as they are, and only the
    // selected row's texts need copying into the fields again.
    w.set_list_value_to_text_box();
}

void SKTWindowController::Clear_Bar_Value_Menu() {
    Run_Logged("Clear_Bar_Value_Menu",
           [this] { clearColumn(*this, 0, QStringLiteral("Do you want to clear all Barcode Value?")); });
}

void SKTWindowController::Clear_Bar_Hdr_Menu() {
    Run_Logged("Clear_Bar_Hdr_Menu",
           [this] { clearColumn(*this, 1, QStringLiteral("Do you want to clear all Barcode Header?")); });
}

void SKTWindowController::Clear_Bar_Ftr_Menu() {
    Run_Logged("Clear_Bar_Ftr_Menu",
           [this] { clearColumn(*this, 2, QStringLiteral("Do you want to clear all Barcode Footer?")); });
}

void SKTWindowController::Clear_Print_Qnt_Menu() {
    Run_Logged("Clear_Print_Qnt_Menu", [this] {
        if (listIsEmpty(*this) ||
            !Show_YES_NO_MessageBox(QStringLiteral("Do you want to clear all Barcode Print Quantity?")))
            return;
        PleaseWaitSheet sheet(window());
        // The quantities have a model method of their own, which is why this command does not go
        // through clearColumn.
        valueList_->Clear_Print_Quantities();
        Reload_List();
        set_list_value_to_text_box();
    });
}

void SKTWindowController::Clear_All_Record_Menu() {
    Run_Logged("Clear_All_Record_Menu", [this] {
        if (listIsEmpty(*this) || !Show_YES_NO_MessageBox(QStringLiteral("Do you want to clear all records?")))
            return;
        PleaseWaitSheet sheet(window());
        // The total is not rewritten afterwards, unlike in Del_All_Row_Menu, so the label stays
        // right only while this model call keeps the number of rows.
        valueList_->Clear_All_Records();
        Reload_List();
        set_list_value_to_text_box();
    });
}

// Does no range check of its own; both indices must be valid rows, which the two callers below
// ensure. The selection goes on to the target row, so pressing Move Up repeatedly from row 3 works
// on 3, then 2, then 1.
void SKTWindowController::Move_And_Replace_List_Item(int from, int to) {
    valueList_->Move_And_Replace_List_Item(from, to);
    Reload_List();
    Mark_List_New_Selection_barcode(to);
}

void SKTWindowController::Move_Up_List_Button() {
    Run_Logged("Move_Up_List_Button", [this] {
        const int s = selectedListRow();
        // Row 0 has nothing above it and -1 means no selection; s > 0 turns both away.
        if (s > 0 && s < valueList_->size())
            Move_And_Replace_List_Item(s, s - 1);
    });
}

void SKTWindowController::Move_Down_List_Button() {
    Run_Logged("Move_Down_List_Button", [this] {
        const int s = selectedListRow();
        // With 5 rows, row 3 may still move down (4 < 5) but row 4 may not (5 < 5 fails).
        if (s >= 0 && s + 1 < valueList_->size())
            Move_And_Replace_List_Item(s, s + 1);
    });
}

void SKTWindowController::Move_Top_List_Button() {
    Run_Logged("Move_Top_List_Button", [this] {
        const int s = selectedListRow();
        // The range tests stand before the model call, so the model is never handed -1. When it
        // answers false, the view and selection are left alone.
        if (s < 0 || s >= valueList_->size() || !valueList_->Move_To_Top(s))
            return;
        Update_List_Count();
        Reload_List();
        Mark_List_New_Selection_barcode(0);
    });
}

void SKTWindowController::Move_Last_List_Button() {
    Run_Logged("Move_Last_List_Button", [this] {
        const int s = selectedListRow();
        if (s < 0 || s >= valueList_->size() || !valueList_->Move_To_Bottom(s))
            return;
        Update_List_Count();
        Reload_List();
        Mark_List_New_Selection_barcode(valueList_->size() - 1);
    });
}

void SKTWindowController::List_Operation_Button_State() {
    // The leading :: picks the free function of the same name, which works out the states from the
    // size and the selected row. Without it the lookup would find this member, which takes no
    // arguments.
    const ListButtonStates states = ::List_Operation_Button_State(valueList_->size(), selectedListRow());
    barcode.delete_list_btn->setEnabled(states.remove);
    barcode.move_top_list_btn->setEnabled(states.toTop);
    barcode.move_up_list_btn->setEnabled(states.up);
    barcode.move_down_list_btn->setEnabled(states.down);
    barcode.move_last_list_btn->setEnabled(states.toBottom);
}

void SKTWindowController::Change_List_Value_With_New_Selection() {
    List_Operation_Button_State();
    set_list_value_to_text_box();
}

void SKTWindowController::OnGetSelected() {
    Run_Logged("OnGetSelected", [this] {
        if (valueList_->isEmpty())
            return;
        const int row = selectedListRow();
        if (row < 0)
            return;
        Update_List_Details editor(*valueList_, window());
        editor.Load_Row(row);
        const int code = tw::runModal(editor);
        // The editor is a local that lives until the lambda ends, so it is hidden here to be off
        // the screen while the list and the bindings are refreshed.
        editor.hide();
        // The repaint happens however the editor was closed; the bindings are renewed only for the
        // result 1.
        Reload_List();
        if (code == 1)
            bind_all();
    });
}

void SKTWindowController::connectValueList() {
    QTableView* table = barcode.List;
    // The model goes in first: setModel gives the table a new selection model, to which the
    // connection below must belong, and the header has columns to size only once a model supplies
    // them.
    table->setModel(valueList_.get());
    // The value takes the room; the texts and the quantity keep what their content needs.
    QHeaderView* header = table->horizontalHeader();
    // Left on, this would stretch the quantity column as well and override the width of 70 set for
    // it.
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
            [this] { barcodeSetting().Set_Barcode_Mode_Save_Flag_TRUE(); });
    // The entries appear in this order, and a pair of null pointers stands for a separator.
    const std::pair<const char*, void (SKTWindowController::*)()> menu[] = {
        {"Delete Selected Rows", &SKTWindowController::Del_Sel_Row_Menu},
        {"Delete Blank Rows", &SKTWindowController::Del_Empty_Row_Menu},
        {"Delete All Rows", &SKTWindowController::Del_All_Row_Menu},
        {nullptr, nullptr},
        {"Add Row at Top", &SKTWindowController::Add_Row_Top_Menu},
        {"Add Row at Bottom", &SKTWindowController::Add_Row_Bottom_Menu},
        {"Add Row at Selection", &SKTWindowController::Add_Row_Selection_Menu},
        {nullptr, nullptr},
        {"Clear All Values", &SKTWindowController::Clear_Bar_Value_Menu},
        {"Clear All Headers", &SKTWindowController::Clear_Bar_Hdr_Menu},
        {"Clear All Footers", &SKTWindowController::Clear_Bar_Ftr_Menu},
        {"Clear All Print Quantities", &SKTWindowController::Clear_Print_Qnt_Menu},
        {"Clear All Records", &SKTWindowController::Clear_All_Record_Menu},
    };
    for (const auto& [title, command] : menu) {
        auto* action = new QAction(title ? QLatin1String(title) : QString(), table);
        if (!title) {
            action->setSeparator(true);
        } else {
            // The command is captured by a named copy, because a lambda could not capture a
            // structured binding directly before C++20; the copy also outlives the local array.
            connect(action, &QAction::triggered, this, [this, command = command] { (this->*command)(); });
        }
        table->addAction(action);
    }
    const std::pair<QPushButton*, void (SKTWindowController::*)()> buttons[] = {
        {barcode.add_list_btn, &SKTWindowController::Add_List_Button},
        {barcode.delete_list_btn, &SKTWindowController::Delete_List_Button},
        {barcode.move_top_list_btn, &SKTWindowController::Move_Top_List_Button},
        {barcode.move_up_list_btn, &SKTWindowController::Move_Up_List_Button},
        {barcode.move_down_list_btn, &SKTWindowController::Move_Down_List_Button},
        {barcode.move_last_list_btn, &SKTWindowController::Move_Last_List_Button},
        {barcode.import_list_btn, &SKTWindowController::Import_List_Button},
        {barcode.excel_list_btn, &SKTWindowController::Excel_List_Button},
        {barcode.export_list_btn, &SKTWindowController::Export_List_Button},
        {barcode.create_list_btn, &SKTWindowController::Create_List_Button},
    };
    for (const auto& [button, command] : buttons)
        connect(button, &QPushButton::clicked, this, [this, command = command] { (this->*command)(); });
    // A source radio acts when the source switches to it, however it is chosen; the panel's
    // fills set the source themselves.
    const std::pair<QRadioButton*, void (SKTWindowController::*)()> sources[] = {
        {settings().Custom_Sheet_RD, &SKTWindowController::Custom_Sheet_Check},
        {settings().Data_Set_Sheet_RD, &SKTWindowController::Data_Set_Sheet_Check}};
    for (const auto& [radio, action] : sources)
        tw::onStateChange(radio, this, [this, action = action] {
            // The guard is read when the radio changes, not when it is connected, so a radio
            // switched during a fill starts no action while the same radio works normally
            // afterwards.
            if (!barcodeSetting().panelFillingGuard())
                (this->*action)();
        });
    // Sets the buttons for the starting state, since no selection signal has come yet to do it.
    List_Operation_Button_State();
}
