#pragma once
// The captions that name the unit beside each length field, as pure functions of the unit
// (0 inch, 1 centimetre, any other value millimetre). Each answers the control's name and
// its text; the window sets them on the controls of those names.
#include <QString>
#include <utility>
#include <vector>

using UnitCaptions = std::vector<std::pair<QString, QString>>;

// "in", "cm" or "mm": anything but inch and centimetre counts as millimetres.
QString unitAbbreviation(int unit);

// Label design mode: object X and Y always in points; the label size box and the width
// and height captions in the designer unit.
UnitCaptions _setLabels(int unit);

// Barcode setting mode. A two-dimensional barcode names its height and width without a
// unit and leaves the margin captions as they are (they are not in the answer).
UnitCaptions _setLabels_Barcode(int unit, bool twoDimensional);

// Advanced QR mode's margin captions.
UnitCaptions Adv_QR_Unit_Captions(int unit);

// The caption of `control` in `captions`; a null string when it has none.
QString captionFor(const UnitCaptions& captions, const QString& control);
