// The barcode setting record's items that have controls of their own: the text switches, the
// sizes, the margins (unrounded, in the setting's unit) and the colours.
#include "mainwindow/LengthFieldBinding.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "mainwindow/formats/BarcodeSettingRecord.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {
struct LengthItem {
    const char* field;
    BarcodeFieldText BarcodeSettingRecord::*item;
};
const LengthItem kLengthItems[] = {
    {"HeightText", &BarcodeSettingRecord::height},
    {"hdr_mar_Text", &BarcodeSettingRecord::headerMargin},
    {"ftr_mar_Text", &BarcodeSettingRecord::footerMargin},
    {"val_mar_Text", &BarcodeSettingRecord::valueMargin},
    {"TB_mar_Text", &BarcodeSettingRecord::topBottomMargin},
    {"LR_mar_Text", &BarcodeSettingRecord::leftRightMargin},
};

BarcodeFieldText numberText(double value) {
    return {QString::number(value, 'g', 12), value};
}

void setIntPair(QLineEdit* text, tw::Stepper* stepper, const BarcodeFieldText& item) {
    stepper->setValue(int(item.value));
    text->setText(item.text);
}
} // namespace

void SKTWindowController::Setting_Controls_To_Record(BarcodeSettingRecord& r) const {
    const SettingControls& s = *settings_;
    r.hideHeaderCheckbox = s.hideHeaderCheckbox->isChecked();
    r.hideFooterCheckbox = s.hideFooterCheckbox->isChecked();
    r.captionCheckbox = s.captionCheckbox->isChecked();
    r.showinTopCheckbox = s.showinTopCheckbox->isChecked();
    for (const LengthItem& item : kLengthItems)
        r.*item.item = numberText(Setting_Length(QLatin1String(item.field)));
    r.width = numberText(s.widthStepper->value());
    r.pdfHeight = numberText(s.pdf_HeightStepper_2D->value());
    r.pdfWidth = numberText(s.Pdf_widthStepper_2D->value());
    r.pdfLevel = numberText(s.pdf_ec_lvl_Stepper->value());
    r.dmModule = numberText(s.dm_moduleStepper_2D->value());
    r.headerColour = tw::Color::fromQColor(s.bar_hdr_clr->color());
    r.footerColour = tw::Color::fromQColor(s.bar_ftr_clr->color());
    r.valueColour = tw::Color::fromQColor(s.bar_val_clr->color());
    r.backgroundColour = tw::Color::fromQColor(s.bar_back_clr->color());
    r.barColour = tw::Color::fromQColor(s.barcode_clr->color());
    r.transparentBackground = s.transparent_bkgnd->isChecked();
}

void SKTWindowController::Record_To_Setting_Controls(const BarcodeSettingRecord& r) {
    SettingControls& s = *settings_;
    s.hideHeaderCheckbox->setChecked(r.hideHeaderCheckbox);
    s.hideFooterCheckbox->setChecked(r.hideFooterCheckbox);
    s.captionCheckbox->setChecked(r.captionCheckbox);
    s.showinTopCheckbox->setChecked(r.showinTopCheckbox);
    for (const LengthItem& item : kLengthItems)
        s.barcodeSettingBinding->setValue(QLatin1String(item.field), (r.*item.item).value);
    s.widthStepper->setValue(r.width.value);
    s.widthText->setText(r.width.text);
    setIntPair(s.pdf_HeightText_2D, s.pdf_HeightStepper_2D, r.pdfHeight);
    setIntPair(s.Pdf_widthText_2D, s.Pdf_widthStepper_2D, r.pdfWidth);
    setIntPair(s.pdf_ec_lvl_Text, s.pdf_ec_lvl_Stepper, r.pdfLevel);
    setIntPair(s.dm_moduleText_2D, s.dm_moduleStepper_2D, r.dmModule);
    s.bar_hdr_clr->setColor(r.headerColour.toQColor());
    s.bar_ftr_clr->setColor(r.footerColour.toQColor());
    s.bar_val_clr->setColor(r.valueColour.toQColor());
    s.bar_back_clr->setColor(r.backgroundColour.toQColor());
    s.barcode_clr->setColor(r.barColour.toQColor());
    const bool transparent = r.transparentBackground.value_or(false);
    s.transparent_bkgnd->setChecked(transparent);
    s.brcd_bk_clr_trnsp_rd->setChecked(transparent);
    s.brcd_bk_clr_rd->setChecked(!transparent);
}
