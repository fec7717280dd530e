#pragma once
// The rule of the range fields (number of labels, from, to) that the export, print and PDF
// windows share. No widgets.
#include <QString>

// A range field after a change: a text that reads no number above zero becomes 1; when
// `bounded`, a number above `bound` becomes `bound` (a bound below 1 is no bound: the field
// never holds 0).
int Range_Field_Value(const QString& text, int bound, bool bounded);
