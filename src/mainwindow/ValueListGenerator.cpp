// The value list's Create List command: the generator window writes into the list, then the
// first row is shown and the bindings follow it.
#include "mainwindow/LoggedOperation.h"
#include "mainwindow/SKTWindowController.h"

#include "export/Generate_List_Barcode.h"
#include "export/ValueList.h"

void SKTWindowController::Create_List_Button() {
    Run_Logged("Create_List_Button", [this] {
        const QList<BarcodeValueRow> before = valueList_->rows();
        Generate_List_Barcode::defaultInstance()->Open_Wnd(*valueList_);
        Reload_List();
        Update_List_Count();
        if (valueList_->rows() != before)
            barcodeSetting().Set_Barcode_Mode_Save_Flag_TRUE();
        if (!valueList_->isEmpty())
            Mark_List_New_Selection_barcode(0);
        bind_all();
    });
}
