#pragma once
// The layout bounds (model/LayoutBounds.h) as a field shows them: positions in points, sizes (an
// object's or the label's) in the designer's unit, rounded to the two decimals the fields show,
// and the words that tell a user the range.
#include "platform/TypedNumberText.h"

using LayoutRange = NumberRange;

// X and Y of an object: ±kMaxLayoutPoints, in points.
LayoutRange Layout_Position_Range();
// A width or height, of an object or of the label: 0 to kMaxLayoutPoints, in the designer unit
// (Measument_Unit_Is).
LayoutRange Layout_Size_Range();
// The same bound in another unit (0 inch, 1 centimetre, else millimetre): the lengths of the
// barcode setting and advanced QR modes, whose units are their own.
LayoutRange Layout_Size_Range_In(int unit);
