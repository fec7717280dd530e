#pragma once
// The length fields of each main-window mode as a model without widgets: each field keeps
// its value unrounded in the unit it was last expressed in, so that switching units back
// and forth never drifts by the two decimals the label size fields show. The window binds
// these to its text fields and steppers by their names.
#include "canvas/UnitCaptions.h"

#include <QString>
#include <vector>

struct LengthField {
    QString textName;    // the text field
    QString stepperName; // the stepper beside it
    double value = 0;    // unrounded, in the unit the group was last expressed in

    // "%.2f", as the label size fields show it.
    QString shownText() const;
};

struct UnitFieldGroup {
    std::vector<LengthField> fields; // in the order a unit change converts them
    UnitCaptions captions;           // the captions the last unit change gave

    // The field whose text field is named `textName`; null when there is none.
    LengthField* field(const QString& textName);
    const LengthField* field(const QString& textName) const;
    // Multiplies every field by `factor`.
    void reexpress(double factor);
};

// Label design: width_Text/width_Stepper, height_Text/height_Stepper.
UnitFieldGroup makeLabelSizeFields();
// Barcode setting: value-line, header, footer, left-and-right, top-and-bottom margins and
// the bar height, in that order.
UnitFieldGroup makeBarcodeSettingFields();
// Advanced QR: header, footer, left-and-right and top-and-bottom margins.
UnitFieldGroup makeAdvQrFields();

// Re-expresses the label size from last_unit_val into Measument_Unit_Is.
void Apply_unit_Chaneg_Values(UnitFieldGroup& labelSize);
// Puts a size in millimetres into the label size fields, expressed in the designer unit.
void Set_Card_Size_In_Control(UnitFieldGroup& labelSize, float widthMillimetres, float heightMillimetres);

// The unit window's OK for each mode: takes `selectedUnit`, sets the captions, re-expresses
// the fields and records the unit they are now in. Each acts only in its own mode
// (Barcode_Setting_Or_Designing_Mode 1, 0 and 2) and answers whether it did.
bool On_OK_of_Unit_Panel(UnitFieldGroup& labelSize, int selectedUnit);
bool OK_Unit_Change_For_Barcode(UnitFieldGroup& barcodeSetting, int selectedUnit, bool twoDimensional);
bool OK_Unit_Change_For_ADV_QR(UnitFieldGroup& advQr, int selectedUnit);
