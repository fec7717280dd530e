#include "datasources/SeriesGenerator.h"

#include <QMutex>
#include <QRandomGenerator>
#include <limits>

namespace {

// The digits of a counting field's text, with its sign; none when the text is not one integer.
struct ParsedInteger {
    bool ok = false;
    bool negative = false;
    QString digits;
};

ParsedInteger parse(const QString& text) {
    ParsedInteger parsed;
    qsizetype i = 0;
    const qsizetype end = text.size();
    while (i < end && text.at(i).isSpace())
        ++i;
    if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        parsed.negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    const qsizetype first = i;
    while (i < end && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
        ++i;
    if (i == first)
        return parsed;
    parsed.digits = text.mid(first, i - first);
    while (i < end && text.at(i).isSpace())
        ++i;
    parsed.ok = i == end;
    return parsed;
}

int64_t clampedValue(const QString& text, int64_t low, int64_t high) {
    const ParsedInteger parsed = parse(text);
    if (!parsed.ok)
        return 0;
    // Accumulated with a ceiling, so a long run of digits stays at the limit.
    const int64_t limit = parsed.negative ? -low : high;
    int64_t value = 0;
    for (QChar c : parsed.digits) {
        value = value * 10 + (c.unicode() - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return parsed.negative ? -value : value;
}

QMutex sourceGuard;
RandomSource& installedSource() {
    static RandomSource source;
    return source;
}

int64_t powerOfTen(int exponent) {
    int64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

} // namespace

int32_t Integer_Value_Of(const QString& text) {
    return int32_t(clampedValue(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t Long_Value_Of(const QString& text) {
    // The lower limit is one above int64's, so that its negation stays in range.
    return clampedValue(text, -std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max());
}

bool isPartialStringValid(const QString& text) {
    return text.isEmpty() || parse(text).ok;
}

QString PadZero(const QString& text, int length) {
    const bool signed_ = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
    const QString sign = signed_ ? text.left(1) : QString();
    const QString digits = signed_ ? text.mid(1) : text;
    if (digits.size() >= length)
        return text;
    return sign + QString(length - digits.size(), QLatin1Char('0')) + digits;
}

void Set_Random_Source(RandomSource source) {
    QMutexLocker lock(&sourceGuard);
    installedSource() = std::move(source);
}

uint32_t Next_Random() {
    RandomSource source;
    {
        QMutexLocker lock(&sourceGuard);
        source = installedSource();
    }
    return source ? source() : QRandomGenerator::system()->generate();
}

int32_t getRandomNumberBetweenMin(int32_t minimum, int32_t maximum) {
    const uint32_t span = uint32_t(maximum) - uint32_t(minimum) + 1u;
    const uint32_t r = Next_Random();
    // A span of 0 is the whole 32-bit range.
    return int32_t((span == 0 ? r : r % span) + uint32_t(minimum));
}

int Series_Pad_Length(const QString& fromText, const QString& toText) {
    return int(toText.size() > fromText.size() ? toText.size() : fromText.size());
}

int64_t Series_Value_Count(const SeriesRule& rule) {
    switch (rule.mode) {
    case SeriesRule::Mode::Sequential:
        return rule.to >= rule.from ? rule.to - rule.from + 1 : 0;
    case SeriesRule::Mode::Constant:
    case SeriesRule::Mode::Random:
        return rule.count > 0 ? rule.count : 0;
    }
    return 0;
}

QString Series_Value_At(const SeriesRule& rule, int64_t index) {
    switch (rule.mode) {
    case SeriesRule::Mode::Sequential: {
        const QString number = QString::number(rule.from + index);
        return rule.prefix + (rule.padLength > 0 ? PadZero(number, rule.padLength) : number) + rule.suffix;
    }
    case SeriesRule::Mode::Constant:
        return rule.constant;
    case SeriesRule::Mode::Random: {
        const int digits = rule.digits < 1 ? 1 : (rule.digits > 9 ? 9 : rule.digits);
        const int32_t low = int32_t(powerOfTen(digits - 1));
        const int32_t high = int32_t(powerOfTen(digits) - 1);
        return rule.prefix + QString::number(getRandomNumberBetweenMin(low, high)) + rule.suffix;
    }
    }
    return QString();
}
