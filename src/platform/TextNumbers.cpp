/*
 * Finds where the number at the start of a text ends, then converts only that stretch. The skip
 * helpers return the index after what they matched, or the index they began at when nothing
 * matched, so they chain without a failure case. The float reading narrows the double one; the
 * integer reading gathers its own digits and knows no exponent, so "3e2" reads 3 there and 300 as
 * a double.
 */
#include "platform/TextNumbers.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <limits>

namespace tw {

namespace {

qsizetype skipSpace(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

// Takes ASCII digits alone: QChar's own digit test accepts other scripts, whose digits would not
// survive the narrowing to char.
qsizetype skipDigits(QStringView text, qsizetype i) {
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        ++i;
    return i;
}

qsizetype skipSign(QStringView text, qsizetype i) {
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    return i;
}

} // namespace

double textDoubleValue(QStringView text) {
    const qsizetype begin = skipSpace(text);
    qsizetype i = skipSign(text, begin);
    const qsizetype intStart = i;
    i = skipDigits(text, i);
    // Digits on both sides of the dot count together: "5." and ".5" are numbers, a lone "." or "-"
    // is not.
    qsizetype digits = i - intStart;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        const qsizetype fracEnd = skipDigits(text, i + 1);
        digits += fracEnd - (i + 1);
        i = fracEnd;
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it ("2e" reads 2).
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        const qsizetype expDigits = skipSign(text, i + 1);
        const qsizetype expEnd = skipDigits(text, expDigits);
        if (expEnd > expDigits)
            i = expEnd;
    }
    // The prefix is plain ASCII by now; from_chars reads it without the desktop's locale.
    const bool negative = text[begin] == QLatin1Char('-');
    // Short numbers (all that files hold) are copied onto the stack: reading a design reads
    // thousands of them.
    char shortNumber[64];
    QByteArray longNumber;
    // The sign stays out of the copy, because from_chars refuses a leading plus; a minus is
    // applied to the result instead.
    const qsizetype length = i - intStart;
    const char* number = shortNumber;
    if (length <= qsizetype(sizeof shortNumber)) {
        for (qsizetype k = 0; k < length; ++k)
            shortNumber[k] = char(text[intStart + k].unicode());
    } else {
        longNumber = text.mid(intStart, length).toLatin1();
        number = longNumber.constData();
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number, number + length, value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from zero reads 0; too large is held at the largest double.
        value = std::find(number, number + length, '-') != number + length ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

float textFloatValue(const QString& text) {
    const double value = textDoubleValue(text);
    const double most = std::numeric_limits<float>::max();
    // Held at the ends before the cast, as converting a double beyond float's range is undefined:
    // "1e39" gives the largest float.
    if (value > most)
        return std::numeric_limits<float>::max();
    if (value < -most)
        return -std::numeric_limits<float>::max();
    return float(value);
}

int32_t textIntValue(const QString& text) {
    qsizetype i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int64_t value = 0;
    // One above the largest int32_t, so that "-2147483648" is reached exactly while "2147483648"
    // comes down to 2147483647 at the return.
    const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Capped after each digit, so the next step stays below 22 thousand million and no run of
        // digits overflows the 64 bits.
        if (value > limit)
            value = limit;
    }
    if (negative)
        return int32_t(std::max<int64_t>(-value, std::numeric_limits<int32_t>::min()));
    return int32_t(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

} // namespace tw
