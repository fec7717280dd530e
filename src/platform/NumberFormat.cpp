/*
 * Formats printf-style text while the calling thread is switched to the C locale, then puts its
 * former locale back. A first pass writes into a stack buffer and measures the result; a longer
 * one is formatted again on the heap.
 */
#include "platform/NumberFormat.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <vector>

namespace tw {

namespace {
locale_t cLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}
} // namespace

QString cFormat(const char* format, ...) {
    // The desktop's locale may use a decimal comma; files never do.
    const locale_t previous = uselocale(cLocale());
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(copy, args);
    char small[256];
    const int needed = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    QString out;
    // The count leaves out the closing zero: 255 characters fit here, 256 take the second pass.
    if (needed >= 0 && size_t(needed) < sizeof small) {
        out = QString::fromUtf8(small, needed);
    } else if (needed >= 0) {
        std::vector<char> big(size_t(needed) + 1);
        std::vsnprintf(big.data(), big.size(), format, copy);
        out = QString::fromUtf8(big.data(), needed);
    }
    va_end(copy);
    uselocale(previous);
    return out;
}

} // namespace tw
