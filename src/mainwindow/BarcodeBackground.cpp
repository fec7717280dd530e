// The background choices of the barcode setting and advanced QR modes. The setting mode's radios,
// transparency box and colour wells are the shared panel handlers' (they keep the hidden
// `transparent_bkgnd` box the drawing reads); the advanced QR box redraws its code.
#include "mainwindow/SKTWindowController.h"

#include "barcodepanel/BarcodePanelHandlers.h"
#include "platform/ButtonState.h"
#include "platform/ColorWell.h"

#include <QCheckBox>

void SKTWindowController::connectBackgroundChoices() {
    tw::onStateChange(advQr.ADV_QR_transp_bg_chk, this, [this] {
        if (!barcodeSetting().panelFillingGuard())
            ADV_QR_transp_bg_Checked();
    });
}

void SKTWindowController::Barcode_Back_Color_rd_clicked() { barcodePanel().Barcode_Back_Color_rd_clicked(); }

void SKTWindowController::Barcode_Back_Color_Transp_rd_clicked() {
    barcodePanel().Barcode_Back_Color_Transp_rd_clicked();
}

void SKTWindowController::Transparent_Bkngd_Clicked() { barcodePanel().Transparent_Bkngd_Clicked(); }

void SKTWindowController::Set_Font_Clr() { barcodePanel().Set_Font_Clr(); }

// The background well is in use only while the background is not transparent.
void SKTWindowController::ADV_QR_transp_bg_Checked() {
    advQr.ADV_QR_back_bg_clr->setEnabled(!advQr.ADV_QR_transp_bg_chk->isChecked());
    advancedQr().DRAW_ADV_QR_With_All_Init();
}
