// The previews of the barcode setting and advanced QR modes: the window's settings captured
// into the render engine's value, the picture shown in the mode's image view.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/SymbologyMenu.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/TextNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

namespace {
// The previews show the picture at two pixels per point: narrow bars of a point and a half
// would blur into grey at one.
QImage previewImage(const tw::Picture& picture) {
    // Sizes are rounded up, so a part pixel at the edge is not lost: a width of 70.3 points gives
    // 140.6 and thus 141 pixels.
    const tw::Size size = picture.size();
    return picture.render(int(std::ceil(size.width * 2)), int(std::ceil(size.height * 2)));
}
} // namespace

// Redraws the setting mode's preview from the panel as it stands. In any other mode it does
// nothing, so a caller that is switching modes has to set the mode to 0 first.
void SKTWindowController::goButtonActionPerformed() {
    if (Barcode_Setting_Or_Designing_Mode.load() != 0)
        return;
    try {
        const BarcodeGenSettings s = barcodePanelSettings();
        // The member follows the symbology just read, because other methods, such as the record
        // checks before printing, read it without asking the popup.
        liner_or_2D_font = s.liner_or_2D_font;
        const BarcodeBuild build =
            Generate_Barcode_Variable(s, 1, Barcode_Panel_Value(s), s.header, s.footer, false, this);
        // A guarded build is not kept, so the barcode and build of the last preview stay. The two
        // members are replaced together here and dropped together in Set_Blank_Image, which keeps
        // them describing the same barcode.
        if (!build.guarded) {
            testBarcode_ = build.barcode;
            previewBuild_ = std::make_shared<const BarcodeBuild>(build);
        }
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

// Copies the panel into a plain value, so that the render engine works on one consistent set of
// settings and needs no access to the controls.
BarcodeGenSettings SKTWindowController::barcodePanelSettings() const {
    BarcodeGenSettings s;
    s.mode = 0;
    s.barcodeWindow = false;
    s.title = barcode.barcodeTypePopup->currentText();
    s.liner_or_2D_font = Barcode_Symbology_Is_2D(s.title);
    s.value = barcode.dataText->text();
    // Both value fields are captured whatever the symbology; goButtonActionPerformed gets the one
    // to encode from Barcode_Panel_Value.
    s.value2D = Get_Two_D_Value_From_Field();
    s.header = barcode.HeaderText->text();
    s.footer = barcode.FooterText->text();
    s.value_font = value_font;
    s.header_font = header_font;
    s.footer_font = footer_font;
    s.align_hdr = barcode.align_hdr_combo->currentText();
    s.align_ftr = barcode.align_ftr_combo->currentText();
    s.HeightText_2D = tw::textIntValue(barcode.HeightText_2D->text());
    // Fills further fields of s in place. The assignments after it win if both write the same
    // field, so their order matters.
    Capture_Setting_Controls(s);
    // A combo box with nothing selected reports -1, which is raised to 0, the first entry.
    s.qr_ec_index = std::max(0, barcode.qr_ec_lvl_ComboBox->currentIndex());
    s.qr_version_index = std::max(0, barcode.qr_version_ComboBox->currentIndex());
    s.dm_format = barcode.dm_format_ComboBox->currentText();
    s.dm_encoding = barcode.dm_encoding_ComboBox->currentText();
    s.unit = Measument_Unit_Is_Barcode;
    s.USED_DPI_VALUE = USED_DPI_VALUE.load();
    return s;
}

// The advanced mode's counterpart of barcodePanelSettings. Title and 2D flag are constants, as
// this mode draws QR codes only, and no value is captured: the payload and both texts are handed
// to the engine separately.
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
    // The margins are looked up by control name, so a misspelt name is not caught when compiling.
    s.hdr_mar_Text = Setting_Length(QStringLiteral("ADV_QR_hdr_mar_Text"));
    s.ftr_mar_Text = Setting_Length(QStringLiteral("ADV_QR_ftr_mar_Text"));
    s.LR_mar_Text = Setting_Length(QStringLiteral("ADV_QR_LR_mar_Text"));
    s.TB_mar_Text = Setting_Length(QStringLiteral("ADV_QR_TB_mar_Text"));
    return s;
}

// Encodes the payload anew, whereas Get_ADV_QR_barcode_from_image only redresses the symbol
// already encoded. A change of content, version or level needs this method.
void SKTWindowController::Generate_Adv_QR_Thread_Function() {
    const QString payload = advancedQr().Get_Adv_QR_Final_Str_Value();
    const BarcodeGenSettings s = advancedQrSettings();
    // Nothing to encode: the notice in place of the symbol.
    advQr.ADV_QR_barcode_error_label->setVisible(payload.isEmpty());
    // Dropped before the payload is tested, so that an empty payload leaves no earlier symbol
    // behind for the call below to show.
    advancedBuild_.reset();
    if (!payload.isEmpty())
        advancedBuild_ = std::make_shared<const BarcodeBuild>(Generate_Barcode_Variable(
            s, 0, payload, advQr.ADV_QR_HeaderText->text(), advQr.ADV_QR_FooterText->text()));
    // True makes the result visible in either case; without a build it clears the view.
    Get_ADV_QR_barcode_from_image(true);
    Type_draw_2d_flag = 0;
}

// The symbol kept from the last encoding, composed again with the present texts, fonts,
// colours, margins and logo; none gives the blank preview.
tw::Picture SKTWindowController::Get_ADV_QR_barcode_from_image(bool draw) {
    tw::Picture picture;
    if (advancedBuild_ && advancedBuild_->image_2d.isValid()) {
        const BarcodeGenSettings s = advancedQrSettings();
        // Starts from the kept build, so the payload is not encoded again. The result replaces the
        // kept pointer and the old build is left unchanged for anyone still sharing it.
        auto again = std::make_shared<const BarcodeBuild>(Recompose_Two_D_Build(
            *advancedBuild_, s, advQr.ADV_QR_HeaderText->text(), advQr.ADV_QR_FooterText->text()));
        advancedBuild_ = again;
        picture = Two_D_Picture_Of_Build(*again);
    }
    // With draw false a valid picture is only returned, and the view and the stored preview stay
    // as they are. An invalid one is always shown, so an outdated symbol does not linger.
    if (draw || !picture.isValid()) {
        advancedQrPreviewPicture = picture;
        advQr.QR_barcodeImage->setImage(picture.isValid() ? previewImage(picture) : QImage());
    }
    return picture;
}

// Reading and writing the 2D value both go through twoDValue_; code that uses the text box
// directly bypasses it.
QString SKTWindowController::Get_Two_D_Value_From_Field() const {
    return twoDValue_.of(*barcode.dataText_2D);
}

void SKTWindowController::Set_Two_D_Value_in_Field(const QString& value) {
    twoDValue_.show(*barcode.dataText_2D, value);
}

bool SKTWindowController::panelFillingGuard() const {
    return Not_Draw_Only_Prop_Change;
}

// Empties the picture only. The barcode and build of the last preview are kept, unlike in
// Set_Blank_Image.
void SKTWindowController::clearPreview() {
    barcodePreviewPicture = tw::Picture();
    barcode.barcodeImage->setImage(QImage());
}

// The stronger reset for a value that gives no barcode: the kept barcode and build go too, and the
// error label appears.
void SKTWindowController::Set_Blank_Image() {
    barcodePreviewPicture = tw::Picture();
    testBarcode_.reset();
    previewBuild_.reset();
    barcode.barcodeImage->setImage(QImage());
    if (barcode.barcode_error_label)
        barcode.barcode_error_label->show();
}

// An invalid picture is stored as well and empties the view. The error label is not touched here.
void SKTWindowController::Set_Barcode_On_Panel(const tw::Picture& picture) {
    barcodePreviewPicture = picture;
    barcode.barcodeImage->setImage(picture.isValid() ? previewImage(picture) : QImage());
}

// Asks the view itself, so it tells what is on screen and not what was last built.
bool SKTWindowController::previewHasImage() const {
    return !barcode.barcodeImage->image().isNull();
}

// While a form is loading, the controls change without the user, and such changes must not mark
// the setting as unsaved.
void SKTWindowController::Set_Barcode_Mode_Save_Flag_TRUE() {
    if (!form_is_loading)
        save_flag_barcode_mode = true;
}
