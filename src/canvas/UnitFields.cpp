/*
 * Keeps the length fields of the three modes in step with the unit chosen for each mode. A unit
 * change stores the new unit in the mode's global, replaces or merges the captions, multiplies the
 * values by the factor from the last unit to the new one, and only then records the new unit as
 * the last. Each mode has its own pair of globals, which must agree with the unit its group's
 * values are in.
 */
#include "canvas/UnitFields.h"

#include "canvas/Units.h"
#include "model/Globals.h"

namespace {

// Joins each prefix to both suffixes, so "width" gives width_Text and width_Stepper; the values
// start at 0.
UnitFieldGroup groupOf(std::initializer_list<const char*> prefixes, const char* textSuffix,
                       const char* stepperSuffix) {
    UnitFieldGroup group;
    for (const char* prefix : prefixes)
        group.fields.push_back({QString::fromLatin1(prefix) + QLatin1String(textSuffix),
                                QString::fromLatin1(prefix) + QLatin1String(stepperSuffix), 0});
    return group;
}

} // namespace

// Only the text is rounded: 3.937008 shows as 3.94, and a later unit change still starts from
// 3.937008.
QString LengthField::shownText() const { return QString::asprintf("%.2f", value); }

LengthField* UnitFieldGroup::field(const QString& textName) {
    for (LengthField& f : fields)
        if (f.textName == textName)
            return &f;
    return nullptr;
}

const LengthField* UnitFieldGroup::field(const QString& textName) const {
    return const_cast<UnitFieldGroup*>(this)->field(textName);
}

void UnitFieldGroup::reexpress(double factor) {
    for (LengthField& f : fields)
        f.value *= factor;
}

UnitFieldGroup makeLabelSizeFields() { return groupOf({"width", "height"}, "_Text", "_Stepper"); }

UnitFieldGroup makeBarcodeSettingFields() {
    UnitFieldGroup group = groupOf({"val_mar", "hdr_mar", "ftr_mar", "LR_mar", "TB_mar"}, "_Text", "_Stepper");
    // These two names have no underscore, so the suffixes shared by the margins cannot build them.
    group.fields.push_back({QStringLiteral("HeightText"), QStringLiteral("HeightStepper"), 0});
    return group;
}

UnitFieldGroup makeAdvQrFields() {
    return groupOf({"ADV_QR_hdr_mar", "ADV_QR_ftr_mar", "ADV_QR_LR_mar", "ADV_QR_TB_mar"}, "_Text", "_Stepper");
}

void Apply_unit_Chaneg_Values(UnitFieldGroup& labelSize) {
    // From the unrounded values: converting the two-decimal text would turn 100 mm shown
    // in inches back into 10.01 cm.
    labelSize.reexpress(Get_Unit_Convertor(last_unit_val, Measument_Unit_Is));
}

void Set_Card_Size_In_Control(UnitFieldGroup& labelSize, float widthMillimetres, float heightMillimetres) {
    if (LengthField* width = labelSize.field(QStringLiteral("width_Text")))
        width->value = widthMillimetres;
    if (LengthField* height = labelSize.field(QStringLiteral("height_Text")))
        height->value = heightMillimetres;
    // The values just stored are millimetres, so the last unit must say so before the conversion.
    // If it still said inches with inches in use, the factor would be 1 and 100 mm would stand as
    // 100 in instead of about 3.94.
    last_unit_val = Unit_Millimetre;
    Apply_unit_Chaneg_Values(labelSize);
    last_unit_val = Measument_Unit_Is;
}

bool On_OK_of_Unit_Panel(UnitFieldGroup& labelSize, int selectedUnit) {
    if (Barcode_Setting_Or_Designing_Mode != 1)
        return false;
    Measument_Unit_Is = selectedUnit;
    labelSize.captions = _setLabels(Measument_Unit_Is);
    // last_unit_val still names the old unit here. Were it updated first, the factor would be 1
    // and the old numbers would stand under the new captions.
    Apply_unit_Chaneg_Values(labelSize);
    last_unit_val = Measument_Unit_Is;
    return true;
}

bool OK_Unit_Change_For_Barcode(UnitFieldGroup& barcodeSetting, int selectedUnit, bool twoDimensional) {
    if (Barcode_Setting_Or_Designing_Mode != 0)
        return false;
    Measument_Unit_Is_Barcode = selectedUnit;
    // A two-dimensional barcode leaves the margin captions as they were.
    for (const auto& [name, text] : _setLabels_Barcode(Measument_Unit_Is_Barcode, twoDimensional)) {
        // Overwriting a caption in place keeps its name single in the list, so captionFor finds
        // the new text and not an old one before it.
        bool replaced = false;
        for (auto& caption : barcodeSetting.captions)
            if (caption.first == name) {
                caption.second = text;
                replaced = true;
            }
        if (!replaced)
            barcodeSetting.captions.emplace_back(name, text);
    }
    barcodeSetting.reexpress(Get_Unit_Convertor(last_unit_val_Barcode, Measument_Unit_Is_Barcode));
    last_unit_val_Barcode = Measument_Unit_Is_Barcode;
    return true;
}

bool OK_Unit_Change_For_ADV_QR(UnitFieldGroup& advQr, int selectedUnit) {
    if (Barcode_Setting_Or_Designing_Mode != 2)
        return false;
    Measument_Unit_Is_Adv_QR = selectedUnit;
    advQr.captions = Adv_QR_Unit_Captions(Measument_Unit_Is_Adv_QR);
    advQr.reexpress(Get_Unit_Convertor(last_unit_val_Adv_QR, Measument_Unit_Is_Adv_QR));
    last_unit_val_Adv_QR = Measument_Unit_Is_Adv_QR;
    return true;
}
