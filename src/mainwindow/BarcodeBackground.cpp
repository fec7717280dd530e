// The background choices of the barcode setting and advanced QR modes: the coloured or
// transparent background radios, the hidden transparency box the drawing reads, and the
// advanced QR code's transparency box.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"

#include "model/Globals.h"
#include "platform/ColorWell.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

void SKTWindowController::connectBackgroundChoices() {
    SettingControls& s = *settings_;
    connect(s.brcd_bk_clr_rd, &QRadioButton::clicked, this, [this] { Barcode_Back_Color_rd_clicked(); });
    connect(s.brcd_bk_clr_trnsp_rd, &QRadioButton::clicked, this, [this] { Barcode_Back_Color_Transp_rd_clicked(); });
    connect(advQr.ADV_QR_transp_bg_chk, &QCheckBox::clicked, this, [this] { ADV_QR_transp_bg_Checked(); });
}

void SKTWindowController::Barcode_Back_Color_rd_clicked() { chooseBarcodeBackground(false); }

void SKTWindowController::Barcode_Back_Color_Transp_rd_clicked() { chooseBarcodeBackground(true); }

void SKTWindowController::chooseBarcodeBackground(bool transparent) {
    SettingControls& s = *settings_;
    s.transparent_bkgnd->setChecked(transparent);
    s.brcd_bk_clr_rd->setChecked(!transparent);
    s.brcd_bk_clr_trnsp_rd->setChecked(transparent);
    s.bar_back_clr->setEnabled(!transparent);
    s.bar_back_clr->setColor(Qt::white);
    Set_Font_Clr();
    Transparent_Bkngd_Clicked();
}

// The drawing takes the transparency from `transparent_bkgnd` whenever it renders, so the
// engine's flag follows the box at the redraw.
void SKTWindowController::Transparent_Bkngd_Clicked() {
    SettingControls& s = *settings_;
    const bool transparent = s.transparent_bkgnd->isChecked();
    s.bar_bk_clr_label->setEnabled(!transparent);
    s.bar_back_clr->setEnabled(!transparent);
    Set_Font_Clr();
}

// A colour or background change redraws the mode's symbol: the advanced QR code in its mode,
// otherwise the barcode setting preview, rebuilt from the panel's controls.
void SKTWindowController::Set_Font_Clr() {
    if (Barcode_Setting_Or_Designing_Mode.load() == 2)
        Draw_Advanced_QR_Preview();
    else
        goButtonActionPerformed();
}

void SKTWindowController::ADV_QR_transp_bg_Checked() { Draw_Advanced_QR_Preview(); }
