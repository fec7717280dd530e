// The advanced QR mode's commands: placing the symbol into the design and resetting the mode.
#include "qrcontent/forms/AdvancedQrMode.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/FontNames.h"
#include "qrcontent/QrMemory.h"
#include "qrcontent/forms/AdvancedQrControls.h"
#include "qrcontent/forms/AdvancedQrHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

void AdvancedQrMode::connectAdvancedQrCommands() {
    connect(advQr.ADV_QR_Copy_Btn, &QPushButton::clicked, this, [this] { host_.Copy_QR_Code_Clicked(); });
    connect(advQr.ADV_QR_Use_In_Design_Btn, &QPushButton::clicked, this,
            [this] { Use_ADV_QR_in_Design_Mode_Btn_Clicked(); });
    connect(advQr.ADV_QR_Reset_All_Btn, &QPushButton::clicked, this, [this] { ADV_QR_Reset_All_Clicked(); });
}

void AdvancedQrMode::Use_ADV_QR_in_Design_Mode_Btn_Clicked() {
    if (host_.Check_Valid_ADV_QR_Code())
        host_.placeIntoDesign(QStringLiteral("PASS_QR"), true);
}

void AdvancedQrMode::ADV_QR_Reset_All_Clicked() {
    if (!Show_YES_NO_MessageBox(QStringLiteral("Do you want to reset all QR code settings to default?")))
        return;
    // The controls are set quietly; the mode draws once at the end.
    const QSignalBlocker quietCombos[] = {QSignalBlocker(advQr.ADV_QR_enc_mode_ComboBox),
                                          QSignalBlocker(advQr.ADV_QR_version_ComboBox),
                                          QSignalBlocker(advQr.ADV_QR_ec_lvl_ComboBox),
                                          QSignalBlocker(advQr.ADV_QR_align_hdr_combo),
                                          QSignalBlocker(advQr.ADV_QR_align_ftr_combo)};
    // 1. Fonts.
    look_.headerFont = look_.footerFont = tw::Font{Text_Ctrl_Font, 20.0};
    advQr.ADV_QR_header_font_value->setText(Font_Field_Text(look_.headerFont));
    advQr.ADV_QR_footer_font_value->setText(Font_Field_Text(look_.footerFont));
    // 2. Size and symbology; the version's minimum, then the size again.
    auto setSize = [this](int size) {
        const QSignalBlocker quiet(advQr.ADV_QR_HeightStepper_2D);
        advQr.ADV_QR_HeightStepper_2D->setValue(size);
        advQr.ADV_QR_HeightText_2D->setText(QString::number(size));
    };
    setSize(120);
    for (QComboBox* combo : {advQr.ADV_QR_enc_mode_ComboBox, advQr.ADV_QR_version_ComboBox, advQr.ADV_QR_ec_lvl_ComboBox})
        combo->setCurrentIndex(0);
    ADV_QR_Version_Val = advQr.ADV_QR_version_ComboBox->currentIndex();
    host_.Check_And_Set_QR_size_Acc_Version(ADV_QR_Version_Val.load());
    setSize(120);
    // 3. Logo box, alignments, margins.
    SetObjEnabled(advQr.ADV_QR_Use_logo_box, false);
    advQr.ADV_QR_align_hdr_combo->setCurrentIndex(1);
    advQr.ADV_QR_align_ftr_combo->setCurrentIndex(1);
    for (const char* margin : {"ADV_QR_hdr_mar_Text", "ADV_QR_ftr_mar_Text", "ADV_QR_TB_mar_Text", "ADV_QR_LR_mar_Text"})
        host_.Set_Setting_Length(QLatin1String(margin), 0.1);
    // 4. Texts and their switches.
    advQr.ADV_QR_HeaderText->setText(QStringLiteral("My QR Code"));
    advQr.ADV_QR_FooterText->setText(QStringLiteral("SCAN ME"));
    advQr.ADV_QR_hideHeaderCheckbox->setChecked(false);
    advQr.ADV_QR_hideFooterCheckbox->setChecked(false);
    SetObjEnabled(advQr.ADV_QR_hdr_box, true);
    SetObjEnabled(advQr.ADV_QR_ftr_box, true);
    // 5. Colours.
    for (tw::ColorWell* well : {advQr.ADV_QR_bar_hdr_clr, advQr.ADV_QR_bar_ftr_clr, advQr.ADV_QR_barcode_clr})
        well->setColor(Qt::black);
    advQr.ADV_QR_back_bg_clr->setColor(Qt::white);
    advQr.ADV_QR_back_bg_clr->setEnabled(true);
    advQr.ADV_QR_transp_bg_chk->setChecked(false);
    // 6. No logo.
    advQr.ADV_QR_Use_Logo_chk->setChecked(false);
    advQr.ADV_QR_Use_logo_path->clear();
    advQr.ADV_QR_Use_Logo_Image_View->setImage(QImage());
    look_.useLogo = false;
    look_.logoPath.clear();
    look_.logo = tw::Picture();
    // 7 to 9. Every form emptied and the memory back to its start, then the text kind shown,
    // composed and drawn once.
    Reset_All_ADV_QR_Fields();
    advancedQrForm = qrcontent::Qr_Memory_Start();
    QR_Text_Clicked(QStringLiteral("Text"));
}
