#pragma once
// The layout bounds (model/LayoutBounds.h) as a field shows them: positions in points, sizes (an
// object's or the label's) in the designer's unit, rounded to the two decimals the fields show,
// and the words that tell a user the range.
#include <QString>

struct LayoutRange {
    double low = 0;
    double high = 0;
    QString unit; // "pt", "in", "cm", "mm", "mils", or empty for a plain count

    bool holds(double value) const { return value >= low && value <= high; }
    // "between -14400 and 14400 pt"
    QString text() const;
    // "14400 pt"
    QString highText() const;
};

// X and Y of an object: ±kMaxLayoutPoints, in points.
LayoutRange Layout_Position_Range();
// A width or height, of an object or of the label: 0 to kMaxLayoutPoints, in the designer unit
// (Measument_Unit_Is).
LayoutRange Layout_Size_Range();
// The same bound in another unit (0 inch, 1 centimetre, else millimetre): the lengths of the
// barcode setting and advanced QR modes, whose units are their own.
LayoutRange Layout_Size_Range_In(int unit);
