#include "canvas/LayoutRange.h"

#include "canvas/UnitCaptions.h"
#include "canvas/Units.h"
#include "model/Globals.h"
#include "model/LayoutBounds.h"

#include <cmath>

namespace {

double twoDecimals(double value) { return std::round(value * 100.0) / 100.0; }

} // namespace

LayoutRange Layout_Position_Range() { return {-kMaxLayoutPoints, kMaxLayoutPoints, QStringLiteral("pt")}; }

LayoutRange Layout_Size_Range() {
    return Layout_Size_Range_In(Measument_Unit_Is);
}

LayoutRange Layout_Size_Range_In(int unit) {
    // The same conversion the fields are filled with, so the largest size shown is the bound.
    const double inUnit =
        Points_to_MM_Convert(float(kMaxLayoutPoints)) * Get_Unit_Convertor(Unit_Millimetre, unit);
    return {0, twoDecimals(inUnit), unitAbbreviation(unit)};
}
