#pragma once
// Numbers read from the text of a field or a file attribute the way the user's texts were
// always read: leading white space skipped, then the longest number at the start, the rest
// ignored; a text that does not start with a number reads 0.
#include <QString>
#include <cstdint>

namespace tw {

// "12.5mm" reads 12.5, "abc" 0, " -3e2" -300. The decimal separator is always a dot.
double textDoubleValue(QStringView text);
float textFloatValue(const QString& text);
// "12.7" reads 12, "-2" -2; values beyond the 32-bit range are held at its ends.
int32_t textIntValue(const QString& text);

} // namespace tw
