// Print, Export as PDF and Send by e-mail: the mode dispatch, the design backed up before an
// output window runs and rebuilt after it. The windows themselves are the output subsystem's.
#include "mainwindow/OutputHosts.h"
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/setting/BarcodeSettingMode.h"
#include "canvas/SnapshotUndo.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "output/OutputWindows.h"
#include "output/PrintHost.h"
#include "platform/ControlStandIns.h"

#include <QLabel>
#include <QTableWidget>
#include <exception>

namespace {
// Runs one command step; an exception is logged and ends the command.
template <typename Step> void logged(Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
} // namespace

bool SKTWindowController::Check_Valid_ADV_QR_Code() {
    if (advQr.QR_barcodeImage && advQr.ADV_QR_barcode_error_label->isHidden())
        return true;
    Show_MessageBox(QStringLiteral("Please generate QR Code."));
    return false;
}

void SKTWindowController::Set_Front_Back_Value_To_Print_Export_Mail() {
    if (Barcode_Setting_Or_Designing_Mode.load() != 1)
        return;
    Set_Logo_Item_List_EMPTY();
    const SnapshotUndo::GraphicList front = undo_->Get_Front_Controls_Array();
    Graphics_Backup = SnapshotUndo::snapshotOf(front);
    Graphics_array_Batch = front;
    Refresh_Canvas();
}

void SKTWindowController::Create_Card_Design_Again() {
    if (Barcode_Setting_Or_Designing_Mode.load() != 1)
        return;
    undo_->Fill_Undo_Redo_Control(Graphics_Backup);
}

void SKTWindowController::Set_Graphic_Array_According_Side() {
    if (Barcode_Setting_Or_Designing_Mode.load() != 1)
        return;
    Card_Value_In_Process = false;
    Graphics_array_Batch = undo_->Get_Front_Controls_Array();
}

namespace {
enum class Output { Print, Pdf };
} // namespace

static void runOutputMethod(SKTWindowController& w, Output output) {
    logged([&] {
        w.Set_Front_Back_Value_To_Print_Export_Mail();
        const PrintHostScope host(Make_Print_Host(w));
        if (output == Output::Print) {
            outputWindows().Open_Print_Wnd();
        } else {
            outputWindows().Open_Pdf_Export_Wnd();
            outputWindows().set_pdf_export_opt(0);
        }
        if (QWidget* target = w.myTargetView())
            target->show();
        w.Create_Card_Design_Again();
        w.Set_Graphic_Array_According_Side();
        w.Show_RHS_Properties(nullptr);
    });
}

void SKTWindowController::Print_method() {
    runOutputMethod(*this, Output::Print);
}

void SKTWindowController::PDF_Export_method() {
    runOutputMethod(*this, Output::Pdf);
}

void SKTWindowController::Barcode_Mail_Send() {
    logged([this] { Open_Mail_Window_With_Host(); });
}

// The dispatch Print and Export as PDF share; `gate` runs the barcode gate and the method.
static void dispatchOutput(SKTWindowController& w, void (BarcodeSettingMode::*gate)(),
                           void (SKTWindowController::*method)()) {
    w.Check_Series_Or_Excel_Use_or_not();
    switch (Barcode_Setting_Or_Designing_Mode.load()) {
    case 2:
        if (!w.Check_Valid_ADV_QR_Code() || !w.Panel_Logo_Ready())
            return;
        Type_draw_2d_flag = 0;
        w.Generate_Adv_QR_Thread_Function();
        (w.barcodeSetting().*gate)();
        return;
    case 1:
        (w.*method)();
        w.Check_Series_Or_Excel_Use_or_not();
        return;
    default:
        if (!w.Barcode_List_Has_Records() || !w.Panel_Logo_Ready())
            return;
        w.Draw_2d_barcode_again_for_manual();
        (w.barcodeSetting().*gate)();
        w.Check_Series_Or_Excel_Use_or_not();
        return;
    }
}

bool SKTWindowController::Barcode_List_Has_Records() {
    if (valueListPanel().Get_Barcode_Batch_Count() > 0)
        return true;
    Show_MessageBox(QStringLiteral("List is empty."));
    SetFocus(barcode.List);
    return false;
}

void SKTWindowController::Print_Button() {
    dispatchOutput(*this, &BarcodeSettingMode::Print_Barcode_Button, &SKTWindowController::Print_method);
}

void SKTWindowController::PDF_Export_Button() {
    dispatchOutput(*this, &BarcodeSettingMode::PDF_Export_method_Barcode_Button,
                   &SKTWindowController::PDF_Export_method);
}

void SKTWindowController::Mail_Button() {
    Check_Series_Or_Excel_Use_or_not();
    switch (Barcode_Setting_Or_Designing_Mode.load()) {
    case 2:
        if (Check_Valid_ADV_QR_Code() && Panel_Logo_Ready())
            Barcode_Mail_Send();
        return;
    case 1:
        logged([this] {
            Set_Front_Back_Value_To_Print_Export_Mail();
            Set_Graphic_Array_According_Side();
            Open_Mail_Window_With_Host();
            Create_Card_Design_Again();
            Set_Graphic_Array_According_Side();
            Show_RHS_Properties(nullptr);
            Check_Series_Or_Excel_Use_or_not();
        });
        return;
    default:
        if (!Panel_Logo_Ready())
            return;
        Draw_2d_barcode_again_for_manual();
        Barcode_Mail_Send();
        Check_Series_Or_Excel_Use_or_not();
        return;
    }
}
