/*
 * Turns a range field's text into a count that is never below 1.
 */
#include "model/RangeFieldValue.h"

#include <algorithm>
#include <climits>

int Range_Field_Value(const QString& text, int bound, bool bounded) {
    bool ok = false;
    const qlonglong read = text.trimmed().toLongLong(&ok);
    // Limited before the cast: "3000000000" gives INT_MAX, but digits too many for qlonglong fail
    // to parse and give 1.
    int value = (!ok || read < 1) ? 1 : static_cast<int>(std::min<qlonglong>(read, INT_MAX));
    if (bounded && bound >= 1 && value > bound)
        value = bound;
    return value;
}
