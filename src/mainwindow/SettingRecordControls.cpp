// The barcode setting record's items that have controls of their own: the text switches, the
// sizes, the margins (unrounded, in the setting's unit) and the colours.
#include "canvas/LayoutRange.h"
#include "canvas/TypedNumber.h"
#include "mainwindow/BarHeightRange.h"
#include "mainwindow/LengthFieldBinding.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "mainwindow/formats/BarcodeSettingRecord.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <cmath>
#include <vector>

namespace {
// Ties a field's name to a record item through a pointer to member, so reading, checking and
// writing the six lengths can each be one loop over the same table.
struct LengthItem {
    const char* field;
    BarcodeFieldText BarcodeSettingRecord::*item;
};
// The names are keys for Setting_Length and the length binding, and also the objectNames that
// findChild looks up, so a renamed widget must be renamed here too. When several lengths are out
// of range, the table's order decides which one is reported.
const LengthItem kLengthItems[] = {
    {"HeightText", &BarcodeSettingRecord::height},
    {"hdr_mar_Text", &BarcodeSettingRecord::headerMargin},
    {"ftr_mar_Text", &BarcodeSettingRecord::footerMargin},
    {"val_mar_Text", &BarcodeSettingRecord::valueMargin},
    {"TB_mar_Text", &BarcodeSettingRecord::topBottomMargin},
    {"LR_mar_Text", &BarcodeSettingRecord::leftRightMargin},
};

// The text keeps 12 significant digits while the value stays unrounded: 0.1 + 0.2 gives the text
// "0.3" beside the full double.
BarcodeFieldText numberText(double value) {
    return {QString::number(value, 'g', 12), value};
}

// A number of the record as the field that shows it names it, with the range that field takes.
struct RangedItem {
    const QLineEdit* field;
    double value;
    LayoutRange range;
    // Set for items whose control steps in integers; a fraction is then refused even inside the
    // range.
    bool whole;
};

QString refusedItemText(const RangedItem& item) {
    // The objectName stands in when a field has no accessible name, so the message can still say
    // which field is meant.
    const QString name =
        item.field->accessibleName().isEmpty() ? item.field->objectName() : item.field->accessibleName();
    return QStringLiteral("Its %1 is %2, and %1 must be %3%4.")
        .arg(name, QString::number(item.value, 'g', 12),
             item.whole ? QStringLiteral("a whole number ") : QString(), item.range.text());
}

// The int conversion drops any fraction, 2.7 becoming 2, which is why Record_Out_Of_Range demands
// whole numbers for these items. The text is set last, so the field ends with the record's own
// wording.
void setIntPair(QLineEdit* text, tw::Stepper* stepper, const BarcodeFieldText& item) {
    stepper->setValue(int(item.value));
    text->setText(item.text);
}
} // namespace

// Overwrites only the items handled here; the record's unit and its height2D keep what they held
// before. Texts are made anew from the numbers, not copied from the fields.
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

// Changes no control and returns the message for the first item that fails, or an empty string
// when all checked items pass. A length whose field is not found under the window is passed over
// unchecked.
QString SKTWindowController::Record_Out_Of_Range(const BarcodeSettingRecord& r) const {
    const SettingControls& s = *settings_;
    QWidget* root = window_.get();
    std::vector<RangedItem> items;
    // The lengths in the record's own unit, bounded as the fields bound them in that unit.
    for (const LengthItem& item : kLengthItems)
        if (const auto* field = root->findChild<QLineEdit*>(QLatin1String(item.field)))
            items.push_back({field, (r.*item.item).value,
                             field == s.HeightText ? Bar_Height_Range_In(r.unit) : Layout_Size_Range_In(r.unit),
                             false});
    // Unlike the table's lengths, the width is bounded in mils and the 2D sizes in pt, whatever
    // r.unit says.
    items.push_back(
        {s.widthText, r.width.value, Stepper_Range(s.widthStepper, QStringLiteral("mils")), false});
    items.push_back({barcode.HeightText_2D, r.height2D.value,
                     Stepper_Range(barcode.HeightStepper_2D, QStringLiteral("pt")), true});
    items.push_back({s.pdf_HeightText_2D, r.pdfHeight.value,
                     Stepper_Range(s.pdf_HeightStepper_2D, QStringLiteral("pt")), true});
    items.push_back({s.Pdf_widthText_2D, r.pdfWidth.value,
                     Stepper_Range(s.Pdf_widthStepper_2D, QStringLiteral("pt")), true});
    items.push_back({s.pdf_ec_lvl_Text, r.pdfLevel.value, Stepper_Range(s.pdf_ec_lvl_Stepper), true});
    items.push_back({s.dm_moduleText_2D, r.dmModule.value,
                     Stepper_Range(s.dm_moduleStepper_2D, QStringLiteral("pt")), true});
    // Comparing with the floor finds fractions: 3 equals its floor and passes, 3.5 does not equal
    // 3 and is refused.
    for (const RangedItem& item : items)
        if (!item.range.holds(item.value) || (item.whole && item.value != std::floor(item.value)))
            return refusedItemText(item);
    return {};
}

void SKTWindowController::Record_To_Setting_Controls(const BarcodeSettingRecord& r) {
    SettingControls& s = *settings_;
    s.hideHeaderCheckbox->setChecked(r.hideHeaderCheckbox);
    s.hideFooterCheckbox->setChecked(r.hideFooterCheckbox);
    s.captionCheckbox->setChecked(r.captionCheckbox);
    s.showinTopCheckbox->setChecked(r.showinTopCheckbox);
    // Lengths go in as unrounded numbers through the binding, without conversion from r.unit; the
    // record's texts for them are not used.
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
    // A record that doesn't state its background's transparency counts as opaque.
    const bool transparent = r.transparentBackground.value_or(false);
    s.transparent_bkgnd->setChecked(transparent);
    // Both radio buttons are set from the one flag, so they agree with the check box. Qt won't
    // uncheck the checked button of an exclusive group directly, so checking its partner is what
    // clears it.
    s.brcd_bk_clr_trnsp_rd->setChecked(transparent);
    s.brcd_bk_clr_rd->setChecked(!transparent);
}
