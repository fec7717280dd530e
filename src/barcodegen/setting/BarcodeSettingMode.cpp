#include "barcodegen/setting/BarcodeSettingMode.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/PanelCheck.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/ValueFault.h"
#include "barcodegen/setting/BarcodeSettingControls.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "model/Alerts.h"
#include "model/BarcodeValueRow.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/ControlStandIns.h"
#include "platform/TabItem.h"
#include "platform/TextNumbers.h"
#include "symbology/NKDBarcode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <exception>
#include <string>

BarcodeSettingMode::BarcodeSettingMode(BarcodeWindowHost& host, const BarcodeSettingParts& parts)
    : host_(host), parts_(parts), c_(parts.controls) {}

BarcodeSettingMode::~BarcodeSettingMode() = default;

// ---- Preview ----

void BarcodeSettingMode::goButtonActionPerformed() {
    if (Barcode_Setting_Or_Designing_Mode.load() != 0)
        return;
    try {
        const BarcodeGenSettings s = barcodePanelSettings();
        parts_.liner_or_2D_font = s.liner_or_2D_font;
        const BarcodeBuild build =
            Generate_Barcode_Variable(s, 1, Barcode_Panel_Value(s), s.header, s.footer, false, this);
        if (!build.guarded) {
            testBarcode_ = build.barcode;
            previewBuild_ = std::make_shared<const BarcodeBuild>(build);
        }
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

BarcodeGenSettings BarcodeSettingMode::barcodePanelSettings() const {
    BarcodeGenSettings s;
    s.mode = 0;
    s.barcodeWindow = false;
    s.title = c_.barcodeTypePopup->currentText();
    s.liner_or_2D_font = Barcode_Symbology_Is_2D(s.title);
    s.value = c_.dataText->text();
    s.value2D = Get_Two_D_Value_From_Field();
    s.header = c_.HeaderText->text();
    s.footer = c_.FooterText->text();
    s.value_font = parts_.value_font;
    s.header_font = parts_.header_font;
    s.footer_font = parts_.footer_font;
    s.align_hdr = c_.align_hdr_combo->currentText();
    s.align_ftr = c_.align_ftr_combo->currentText();
    s.HeightText_2D = tw::textIntValue(c_.HeightText_2D->text());
    host_.Capture_Setting_Controls(s);
    s.qr_ec_index = std::max(0, c_.qr_ec_lvl_ComboBox->currentIndex());
    s.qr_version_index = std::max(0, c_.qr_version_ComboBox->currentIndex());
    s.dm_format = c_.dm_format_ComboBox->currentText();
    s.dm_encoding = c_.dm_encoding_ComboBox->currentText();
    s.unit = Measument_Unit_Is_Barcode;
    s.USED_DPI_VALUE = USED_DPI_VALUE.load();
    return s;
}

void BarcodeSettingMode::redrawKeptBarcode(bool withHeight) {
    if (!testBarcode_ || panelFillingGuard())
        return;
    const BarcodeGenSettings s = barcodePanelSettings();
    Restyle_Linear_Barcode(*testBarcode_, s, s.header, s.footer, withHeight);
    Get_Image_From_Barcode(*testBarcode_, s, true, false, this);
}

void BarcodeSettingMode::Get_2d_barcode_from_image(bool draw) {
    if (panelFillingGuard())
        return;
    if (!previewBuild_ || previewBuild_->image_2d.isNull()) {
        Set_Blank_Image();
        return;
    }
    const BarcodeGenSettings s = barcodePanelSettings();
    // A logo switched on or off changes the symbol's level: the value is encoded again.
    if (Two_D_Build_Needs_Encoding(*previewBuild_, s)) {
        goButtonActionPerformed();
        return;
    }
    auto again = std::make_shared<const BarcodeBuild>(Recompose_Two_D_Build(*previewBuild_, s, s.header, s.footer));
    previewBuild_ = again;
    if (draw)
        Set_Barcode_On_Panel(Two_D_Picture_Of_Build(*again));
    Set_Barcode_Mode_Save_Flag_TRUE();
}

bool BarcodeSettingMode::panelFillingGuard() const {
    return Not_Draw_Only_Prop_Change;
}

void BarcodeSettingMode::clearPreview() {
    barcodePreviewPicture = tw::Picture();
    shown().show(tw::Picture());
}

void BarcodeSettingMode::hideErrorNotice() {
    if (c_.barcode_error_label)
        c_.barcode_error_label->hide();
}

void BarcodeSettingMode::Set_Blank_Image() {
    barcodePreviewPicture = tw::Picture();
    testBarcode_.reset();
    previewBuild_.reset();
    shown().show(tw::Picture());
    if (c_.barcode_error_label)
        c_.barcode_error_label->show();
}

void BarcodeSettingMode::Set_Barcode_On_Panel(const tw::Picture& picture) {
    barcodePreviewPicture = picture;
    shown().show(picture);
}

bool BarcodeSettingMode::previewHasImage() const {
    return shown_ ? shown_->hasPicture() : !c_.barcodeImage->image().isNull();
}

PausedPreview& BarcodeSettingMode::shown() {
    if (!shown_)
        shown_ = std::make_unique<PausedPreview>(c_.barcodeImage);
    return *shown_;
}

void BarcodeSettingMode::Set_Barcode_Mode_Save_Flag_TRUE() {
    if (!form_is_loading)
        save_flag_barcode_mode = true;
}

// ---- Value fields ----

QString BarcodeSettingMode::Get_Two_D_Value_From_Field() const {
    return twoDValue_.of(*c_.dataText_2D);
}

void BarcodeSettingMode::Set_Two_D_Value_in_Field(const QString& value) {
    twoDValue_.show(*c_.dataText_2D, value);
}

void BarcodeSettingMode::Set_Linear_Value_in_Field(const QString& value) {
    try {
        c_.dataText->setText(value);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

// ---- QR logo tab and the quick barcode button ----

void BarcodeSettingMode::Add_Qr_Logo_Tab_Setting_Mode() {
    QTabWidget* tabs = c_.sett_tab_barcode;
    if (tabs->indexOf(parts_.qrLogoTab.page) >= 0)
        return;
    tabs->addTab(parts_.qrLogoTab.page, parts_.qrLogoTab.label);
}

void BarcodeSettingMode::Remove_Qr_Logo_Tab_Setting_Mode() {
    QTabWidget* tabs = c_.sett_tab_barcode;
    const int index = tabs->indexOf(parts_.qrLogoTab.page);
    if (index >= 0)
        tabs->removeTab(index);
}

void BarcodeSettingMode::Use_Quick_Barcode_in_Design_Mode_Btn_Clicked() {
    if (Check_And_Validat_Barcode(barcodePanelSettings(), true, true, this))
        host_.placeIntoDesign(QStringLiteral("PASS_BAR"));
}

// ---- The value checks before printing and PDF export ----

bool BarcodeSettingMode::seriesSupplyValue() const {
    return Use_Data_Sheet_Values.load() && c_.barcode_value_chk->isChecked();
}

// The records come from the value list unless the series are chosen.
bool BarcodeSettingMode::customSheet() const {
    const QRadioButton* radio = parts_.Custom_Sheet_RD;
    return !radio || radio->isChecked();
}

// Record `index`'s text of one part: the fixed field's when the part's from-data box is off, else
// the value list row's or item `index` of the part's series values ("" past their end).
QString BarcodeSettingMode::recordPart(int index, const QCheckBox* fromData, const QComboBox* seriesValues,
                                       const QString& rowText, const QString& fixed) const {
    if (!fromData || !fromData->isChecked())
        return Trim_Str(fixed);
    if (customSheet())
        return Trim_Str(rowText);
    return seriesValues && index >= 0 && index < seriesValues->count() ? Trim_Str(seriesValues->itemText(index))
                                                                        : QString();
}

QString BarcodeSettingMode::Get_Barcode_List_Combo_Value(int index) const {
    return recordPart(index, c_.barcode_value_chk, parts_.val_combo_value, host_.valueListRow(index).value,
                      parts_.liner_or_2D_font == 1 ? Get_Two_D_Value_From_Field() : c_.dataText->text());
}

QString BarcodeSettingMode::Get_Barcode_List_Combo_Header(int index) const {
    return recordPart(index, c_.barcode_header_chk, parts_.hdr_combo_value, host_.valueListRow(index).header,
                      c_.HeaderText->text());
}

QString BarcodeSettingMode::Get_Barcode_List_Combo_Footer(int index) const {
    return recordPart(index, c_.barcode_footer_chk, parts_.ftr_combo_value, host_.valueListRow(index).footer,
                      c_.FooterText->text());
}

bool BarcodeSettingMode::Check_Barcode_Value_is_Valid_in_Series(int index) {
    const QString value = Get_Barcode_List_Combo_Value(index);
    if (value.isEmpty())
        return false;
    const BarcodeGenSettings settings = barcodePanelSettings();
    if (settings.liner_or_2D_font == 0) {
        std::string bytes;
        if (!Barcode_ASCII_Bytes(value, bytes))
            return false;
        const BarcodeBuild build = Generate_Barcode_Variable(settings, 0, value, settings.header, settings.footer);
        return build.barcode && build.barcode->isContentValid();
    }
    static const QStringList kTwoD = {QStringLiteral("QR Code"), QStringLiteral("PDF417"), QStringLiteral("DataMatrix")};
    if (!kTwoD.contains(settings.title))
        return false;
    const BarcodeBuild build = Generate_Barcode_Variable(settings, 0, value, settings.header, settings.footer);
    return build.image_2d.isValid();
}

bool BarcodeSettingMode::Find_Valid_Barcode_Value_For_Batch_Processing() {
    if (!seriesSupplyValue())
        return true;
    parts_.liner_or_2D_font = Barcode_Symbology_Is_2D(c_.barcodeTypePopup->currentText());
    const int rememberedIndex = Last_Selected_Index;
    const int rememberedRow = host_.selectedListRow();
    for (int i = 0; i < parts_.Total_Barcode_Label_wd_Batch; ++i) {
        host_.Select_Valid_Value_For_Barcode_Setting_Mode(i);
        if (Check_Barcode_Value_is_Valid_in_Series(i))
            return true;
    }
    host_.Select_Valid_Value_For_Barcode_Setting_Mode(customSheet() ? rememberedRow : rememberedIndex);
    // No value of the list can be drawn: the first one's reason shows what the list has wrong.
    const QString first = Get_Barcode_List_Combo_Value(0);
    const QString reason = Barcode_Value_Fault(barcodePanelSettings(), first);
    Show_Invalid_Barcode_Message(reason.isEmpty() ? reason
                                                  : QStringLiteral("Value 1 \u201C%1\u201D: %2").arg(first, reason));
    return false;
}

// Mode 0 checks the value, mode 2 passes; then the output runs.
void BarcodeSettingMode::barcodeGate(void (BarcodeWindowHost::*output)()) {
    try {
        if (Barcode_Setting_Or_Designing_Mode.load() == 0) {
            if (!seriesSupplyValue() && !Check_And_Validat_Barcode(barcodePanelSettings(), true, true, this))
                return;
            if (!Find_Valid_Barcode_Value_For_Batch_Processing())
                return;
        }
        (host_.*output)();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void BarcodeSettingMode::Print_Barcode_Button() {
    barcodeGate(&BarcodeWindowHost::Print_method);
}

void BarcodeSettingMode::PDF_Export_method_Barcode_Button() {
    barcodeGate(&BarcodeWindowHost::PDF_Export_method);
}
