/*
 * Replaces only the low bound of the unit's general length range.
 */
#include "mainwindow/BarHeightRange.h"

#include "barcodegen/SmallestSymbol.h"

LayoutRange Bar_Height_Range_In(int unit) {
    LayoutRange range = Layout_Size_Range_In(unit);
    range.low = Smallest_Bar_Height_In(unit);
    return range;
}
