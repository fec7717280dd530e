#include "platform/NumberFormat.h"

#include <charconv>
#include <clocale>
#include <limits>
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
    va_copy(copy, args);
    char small[256];
    const int needed = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    QString out;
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

namespace {

// The ASCII span of a leading number: white space skipped, then sign, digits, an optional
// fraction and, for doubles, an optional exponent.
QByteArray leadingNumberText(const QString& text, bool withFraction) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    QByteArray out;
    auto digitAt = [&](qsizetype k) { return k < n && text.at(k) >= u'0' && text.at(k) <= u'9'; };
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        out.append(char(text.at(i++).unicode()));
    qsizetype digits = 0;
    while (digitAt(i)) {
        out.append(char(text.at(i++).unicode()));
        ++digits;
    }
    if (withFraction && i < n && text.at(i) == u'.') {
        qsizetype k = i + 1;
        QByteArray fraction(".");
        while (digitAt(k)) {
            fraction.append(char(text.at(k++).unicode()));
            ++digits;
        }
        if (digits > 0) {
            out.append(fraction);
            i = k;
        }
    }
    if (digits == 0)
        return QByteArray();
    if (withFraction && i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype k = i + 1;
        QByteArray exponent("e");
        if (k < n && (text.at(k) == u'+' || text.at(k) == u'-'))
            exponent.append(char(text.at(k++).unicode()));
        if (digitAt(k)) {
            while (digitAt(k))
                exponent.append(char(text.at(k++).unicode()));
            out.append(exponent);
        }
    }
    return out;
}

} // namespace

double leadingDouble(const QString& text) {
    QByteArray number = leadingNumberText(text, true);
    if (number.isEmpty())
        return 0;
    if (number.startsWith('+'))
        number.remove(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.constData(), number.constData() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Overflow reads as an infinity, underflow as zero: the exponent's sign tells them apart.
        const qsizetype e = number.indexOf('e');
        const bool tiny = e >= 0 && number.indexOf('-', e) > e;
        if (tiny)
            return 0;
        return number.startsWith('-') ? -std::numeric_limits<double>::infinity()
                                      : std::numeric_limits<double>::infinity();
    }
    return value;
}

qint64 leadingInteger(const QString& text) {
    QByteArray number = leadingNumberText(text, false);
    if (number.isEmpty())
        return 0;
    if (number.startsWith('+'))
        number.remove(0, 1);
    qint64 value = 0;
    const auto [end, error] = std::from_chars(number.constData(), number.constData() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        return number.startsWith('-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return value;
}

} // namespace tw
