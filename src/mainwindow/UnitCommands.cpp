// The unit command of each mode: the unit window runs modally, and only its OK applies the unit
// chosen, in the mode in force.
#include "canvas/UnitPrefWindow.h"
#include "mainwindow/LengthFieldBinding.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "model/Globals.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

void SKTWindowController::doPreferences() {
    // Asked for again while it is open: the open one comes to the front, as it was.
    if (tw::raiseIfRunningModal(*unitWindow_))
        return;
    const int mode = Barcode_Setting_Or_Designing_Mode.load();
    int unit = 0;
    switch (mode) {
    case 0: unit = Measument_Unit_Is_Barcode; break;
    case 1: unit = Measument_Unit_Is; break;
    case 2: unit = Measument_Unit_Is_Adv_QR; break;
    default: return;
    }
    unitWindow_->unit_matrix->selectRow(unit);
    const int answer = tw::runModal(*unitWindow_);
    unitWindow_->hide();
    // Only OK applies; Cancel or closing the window changes nothing.
    if (answer != 1)
        return;
    switch (mode) {
    case 0: OK_Unit_Change_For_Barcode(); break;
    case 1: On_OK_of_Unit_Panel(); break;
    default: OK_Unit_Change_For_ADV_QR(); break;
    }
}

void SKTWindowController::prefsOkay() {
    unitWindow_->hide();
    unitWindow_->done(1);
    if (Barcode_Setting_Or_Designing_Mode.load() == 1)
        Show_RHS_Properties(nullptr);
}

void SKTWindowController::On_OK_of_Unit_Panel() {
    if (!::On_OK_of_Unit_Panel(settings_->labelSize, unitWindow_->unit_matrix->selectedRow()))
        return;
    settings_->labelSizeBinding->show();
    Show_RHS_Properties(nullptr);
}

void SKTWindowController::OK_Unit_Change_For_Barcode() {
    if (!::OK_Unit_Change_For_Barcode(settings_->barcodeSetting, unitWindow_->unit_matrix->selectedRow(),
                                      liner_or_2D_font != 0))
        return;
    settings_->barcodeSettingBinding->show();
    // The preview in the new unit: the engine's one road checks the value, sizes a linear
    // barcode's height and draws it, or draws the two-dimensional symbol.
    barcodeSetting().goButtonActionPerformed();
}

void SKTWindowController::OK_Unit_Change_For_ADV_QR() {
    if (!::OK_Unit_Change_For_ADV_QR(settings_->advQr, unitWindow_->unit_matrix->selectedRow()))
        return;
    settings_->advQrBinding->show();
    advancedQr().DRAW_ADV_QR_With_All_Init();
}
