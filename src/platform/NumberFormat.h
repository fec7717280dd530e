#pragma once
// printf-style formatting with the C locale, for numbers written into files: "%0.2f"
// always writes a dot, and ties round as the C library rounds them.
#include <QString>

namespace tw {

QString cFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace tw
