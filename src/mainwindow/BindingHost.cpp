// The window's answers to its design binding, and the record recount, which each mode makes in
// its own way: the design mode from its bindings, the barcode setting mode from its value list or
// series, the advanced QR mode always one record.
#include "mainwindow/SKTWindowController.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"
#include "panels/ObjectPanels.h"

#include <exception>

void SKTWindowController::Check_Series_Or_Excel_Use_or_not() {
    try {
        switch (Barcode_Setting_Or_Designing_Mode.load()) {
        case 2:
            Use_Data_Sheet_Values = false;
            Use_Excel_Binding_Values = false;
            Total_Batch_Excel_Card = 1;
            Total_Label = 1;
            Total_Barcode_Label_wd_Batch = 1;
            return;
        case 0:
            Use_Excel_Binding_Values = false;
            valueListPanel().Get_Barcode_Batch_Count();
            return;
        default:
            break;
        }
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
        return;
    }
    binding_->Check_Series_Or_Excel_Use_or_not();
}

void SKTWindowController::Update_Object_Panel_Graphics(GraphicKind kind) {
    objectPanels().Update_Graphics(kind == GraphicKind::Image ? ObjectPanels::Panel::Image : ObjectPanels::Panel::Text);
}
