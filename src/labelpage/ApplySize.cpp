/*
 * Turns the typed label size into points and applies it to the window. Pending unit changes are
 * settled first, then the size is checked, and the window is touched last. A refused size still
 * leaves the fields converted to the new unit.
 */
#include "labelpage/ApplySize.h"

#include "canvas/LayoutRange.h"
#include "canvas/Units.h"
#include "model/Globals.h"

#include <cmath>

double Label_Size_Field_In_Points(double value) {
    const double millimetres = value * Get_Unit_Convertor(Measument_Unit_Is, Unit_Millimetre);
    return MM_to_Points_Convert(static_cast<float>(millimetres));
}

bool Apply_Size_Clicked(LabelSizeWindow& window) {
    UnitFieldGroup& fields = window.labelSizeFields();
    // Recording the unit afterwards keeps a second click from converting the same values again.
    if (last_unit_val != Measument_Unit_Is) {
        Apply_unit_Chaneg_Values(fields);
        last_unit_val = Measument_Unit_Is;
        window.showLabelSizeFields();
    }
    const LengthField* width = fields.field(QStringLiteral("width_Text"));
    const LengthField* height = fields.field(QStringLiteral("height_Text"));
    const double w = width ? Label_Size_Field_In_Points(width->value) : 0;
    const double h = height ? Label_Size_Field_In_Points(height->value) : 0;
    // A missing field counts as 0 and ends here; the negated comparisons also catch NaN.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
        window.showSizeMessage(QStringLiteral("Please enter a label width and height greater than zero."));
        return false;
    }
    const LayoutRange range = Layout_Size_Range();
    // The range is compared with the field values, not with the points in w and h.
    if (!range.holds(width->value) || !range.holds(height->value)) {
        window.showSizeMessage(
            QStringLiteral("Please enter a label width and height of at most %1.").arg(range.highText()));
        return false;
    }
    window.Set_Canvas_to_100_percent();
    window.applyLabelSizeInPoints(w, h);
    window.refreshScrollView();
    window.Refresh_Canvas();
    return true;
}
