#pragma once
// printf-style formatting with the C locale, for numbers written into files: "%0.2f"
// always writes a dot, and ties round as the C library rounds them.
#include <QString>

namespace tw {

QString cFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The number a stored text starts with, after white space, as the original platform read
// numbers out of strings: "12.5mm" gives 12.5, "abc" and "" give 0. Never a failure by
// itself; a value too large for a double gives an infinity, which callers bound.
double leadingDouble(const QString& text);
// The same for a whole number: only the sign and digits count, so "3.9" gives 3; values
// beyond 64 bits saturate.
qint64 leadingInteger(const QString& text);

} // namespace tw
