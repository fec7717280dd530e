// The advanced QR mode's preview: the page's settings captured into the render engine's value,
// the picture shown in the mode's image view.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/PausedPreview.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/ValueFault.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/TextNumbers.h"
#include "qrcontent/forms/AdvancedQrNotices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

BarcodeGenSettings SKTWindowController::advancedQrSettings() const {
    BarcodeGenSettings s;
    s.mode = 2;
    s.barcodeWindow = false;
    s.title = QStringLiteral("QR Code");
    s.liner_or_2D_font = 1;
    s.header_font = ADV_QR_header_font;
    s.footer_font = ADV_QR_footer_font;
    s.align_hdr = advQr.ADV_QR_align_hdr_combo->currentText();
    s.align_ftr = advQr.ADV_QR_align_ftr_combo->currentText();
    s.HeightText_2D = tw::textIntValue(advQr.ADV_QR_HeightText_2D->text());
    s.hideHeaderCheckbox = advQr.ADV_QR_hideHeaderCheckbox->isChecked() ? 1 : 0;
    s.hideFooterCheckbox = advQr.ADV_QR_hideFooterCheckbox->isChecked() ? 1 : 0;
    s.transparent_bkgnd = advQr.ADV_QR_transp_bg_chk->isChecked() ? 1 : 0;
    s.barcode_clr = tw::Color::fromQColor(advQr.ADV_QR_barcode_clr->color());
    s.bar_back_clr = tw::Color::fromQColor(advQr.ADV_QR_back_bg_clr->color());
    s.bar_hdr_clr = tw::Color::fromQColor(advQr.ADV_QR_bar_hdr_clr->color());
    s.bar_ftr_clr = tw::Color::fromQColor(advQr.ADV_QR_bar_ftr_clr->color());
    s.use_qr_logo = ADV_QR_USE_QR_LOGO;
    s.logo_path = ADV_QR_USE_QR_LOGO_PATH;
    s.logo = ADV_QR_USE_QR_LOGO_IMG;
    s.qr_ec_index = std::max(0, advQr.ADV_QR_ec_lvl_ComboBox->currentIndex());
    s.qr_version_index = std::max(0, advQr.ADV_QR_version_ComboBox->currentIndex());
    s.unit = Measument_Unit_Is_Adv_QR;
    s.hdr_mar_Text = Setting_Length(QStringLiteral("ADV_QR_hdr_mar_Text"));
    s.ftr_mar_Text = Setting_Length(QStringLiteral("ADV_QR_ftr_mar_Text"));
    s.LR_mar_Text = Setting_Length(QStringLiteral("ADV_QR_LR_mar_Text"));
    s.TB_mar_Text = Setting_Length(QStringLiteral("ADV_QR_TB_mar_Text"));
    return s;
}

void SKTWindowController::Generate_Adv_QR_Thread_Function() {
    const QString payload = advancedQr().Get_Adv_QR_Final_Str_Value();
    const std::optional<QString> unwritable = advancedQr().unwritableFormValue();
    const BarcodeGenSettings s = advancedQrSettings();
    advancedBuild_.reset();
    if (!payload.isEmpty() && !unwritable)
        advancedBuild_ = std::make_shared<const BarcodeBuild>(Generate_Barcode_Variable(
            s, 0, payload, advQr.ADV_QR_HeaderText->text(), advQr.ADV_QR_FooterText->text()));
    // Nothing to encode, a value a scanner would read as another, or a content the symbol cannot
    // hold (too long for the chosen version, or for any): the notice in place of the symbol, so
    // that nothing blank or misread is copied or placed.
    const bool drawn = advancedBuild_ && advancedBuild_->image_2d.isValid();
    // The fault is asked for only where no symbol was drawn: asking encodes the payload again.
    advQr.ADV_QR_barcode_error_label->setText(
        payload.isEmpty() ? Advanced_Qr_Nothing_To_Encode_Notice()
        : unwritable      ? *unwritable
        : drawn           ? QString()
                          : Advanced_Qr_Cannot_Encode_Notice(::Barcode_Value_Fault(s, payload)));
    advQr.ADV_QR_barcode_error_label->setVisible(!drawn);
    Get_ADV_QR_barcode_from_image(true);
    Type_draw_2d_flag = 0;
}

// The symbol kept from the last encoding, composed again with the present texts, fonts,
// colours, margins and logo; none gives the blank preview.
tw::Picture SKTWindowController::Get_ADV_QR_barcode_from_image(bool draw) {
    tw::Picture picture;
    // A logo switched on or off changes the symbol's level: the payload is encoded again (which
    // shows its preview).
    if (advancedBuild_ && Two_D_Build_Needs_Encoding(*advancedBuild_, advancedQrSettings())) {
        Generate_Adv_QR_Thread_Function();
        return advancedQrPreviewPicture;
    }
    if (advancedBuild_ && advancedBuild_->image_2d.isValid()) {
        const BarcodeGenSettings s = advancedQrSettings();
        auto again = std::make_shared<const BarcodeBuild>(Recompose_Two_D_Build(
            *advancedBuild_, s, advQr.ADV_QR_HeaderText->text(), advQr.ADV_QR_FooterText->text()));
        advancedBuild_ = again;
        picture = Two_D_Picture_Of_Build(*again);
    }
    if (draw || !picture.isValid()) {
        advancedQrPreviewPicture = picture;
        advancedShown().show(picture);
    }
    return picture;
}

PausedPreview& SKTWindowController::advancedShown() {
    if (!advancedShown_)
        advancedShown_ = std::make_unique<PausedPreview>(advQr.QR_barcodeImage);
    return *advancedShown_;
}
