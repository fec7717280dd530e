#include "model/DateHelpers.h"

#include "platform/Clock.h"

#include <algorithm>
#include <functional>

namespace {

QString padded(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString field(QChar letter, int count, const QDateTime& moment, const QLocale& locale) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    switch (letter.unicode()) {
    case 'y':
    case 'u':
        if (count == 2)
            return padded(date.year() % 100, 2);
        return padded(date.year(), count);
    case 'M':
    case 'L':
        if (count >= 4)
            return locale.monthName(date.month(), QLocale::LongFormat);
        if (count == 3)
            return locale.monthName(date.month(), QLocale::ShortFormat);
        return padded(date.month(), count);
    case 'd':
        return padded(date.day(), count);
    case 'D':
        return padded(date.dayOfYear(), count);
    case 'E':
    case 'e':
    case 'c':
        if (count >= 4)
            return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
        if (letter != QLatin1Char('E') && count <= 2)
            return padded(date.dayOfWeek(), count);
        return locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    case 'a':
        return time.hour() < 12 ? locale.amText() : locale.pmText();
    case 'h': {
        const int h = time.hour() % 12;
        return padded(h == 0 ? 12 : h, count);
    }
    case 'H':
        return padded(time.hour(), count);
    case 'K':
        return padded(time.hour() % 12, count);
    case 'k':
        return padded(time.hour() == 0 ? 24 : time.hour(), count);
    case 'm':
        return padded(time.minute(), count);
    case 's':
        return padded(time.second(), count);
    case 'S': {
        QString ms = padded(time.msec(), 3);
        while (ms.size() < count)
            ms += QLatin1Char('0');
        return ms.left(count);
    }
    case 'G':
        return date.year() > 0 ? QStringLiteral("AD") : QStringLiteral("BC");
    default:
        return QString(count, letter);
    }
}

// Walks a Unicode date pattern in order: each literal character (quoted text unquoted, ''
// a quote) and each run of one pattern letter with its length. Stops at the first callback
// that answers false, and answers whether the walk reached the end.
bool walkDatePattern(const QString& pattern, const std::function<bool(QChar)>& literal,
                     const std::function<bool(QChar, int)>& field) {
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                if (!literal(c))
                    return false;
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < pattern.size()) {
                if (pattern[j] == QLatin1Char('\'')) {
                    if (j + 1 < pattern.size() && pattern[j + 1] == QLatin1Char('\'')) {
                        if (!literal(pattern[j]))
                            return false;
                        j += 2;
                        continue;
                    }
                    break;
                }
                if (!literal(pattern[j++]))
                    return false;
            }
            i = j + 1;
            continue;
        }
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            qsizetype j = i;
            while (j < pattern.size() && pattern[j] == c)
                ++j;
            if (!field(c, int(j - i)))
                return false;
            i = j;
            continue;
        }
        if (!literal(c))
            return false;
        ++i;
    }
    return true;
}

} // namespace

QString Format_Date_Pattern(const QDateTime& moment, const QString& pattern, const QLocale& locale) {
    QString out;
    walkDatePattern(
        pattern,
        [&](QChar c) {
            out += c;
            return true;
        },
        [&](QChar letter, int count) {
            out += field(letter, count, moment, locale);
            return true;
        });
    return out;
}

namespace {

struct ReadFields {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int hourStyle = 0; // 0 'H' (0-23), 1 'h' (1-12), 2 'K' (0-11), 3 'k' (1-24)
    bool pm = false;
};

bool readNumber(const QString& text, qsizetype& pos, int maxDigits, int& value) {
    qsizetype end = pos;
    while (end < text.size() && end - pos < maxDigits && text[end] >= QLatin1Char('0') &&
           text[end] <= QLatin1Char('9'))
        ++end;
    if (end == pos)
        return false;
    value = text.mid(pos, end - pos).toInt();
    pos = end;
    return true;
}

bool readMarker(const QString& text, qsizetype& pos, const QLocale& locale, bool& pm) {
    const QString am = locale.amText();
    const QString pmText = locale.pmText();
    // The longer marker first, in case one begins with the other.
    const bool pmFirst = pmText.size() >= am.size();
    for (int round = 0; round < 2; ++round) {
        const bool tryPm = (round == 0) == pmFirst;
        const QString& marker = tryPm ? pmText : am;
        if (!marker.isEmpty() && text.mid(pos, marker.size()).compare(marker, Qt::CaseInsensitive) == 0) {
            pm = tryPm;
            pos += marker.size();
            return true;
        }
    }
    return false;
}

bool readField(QChar letter, int count, const QString& text, qsizetype& pos, const QLocale& locale,
               ReadFields& f) {
    switch (letter.unicode()) {
    case 'y':
    case 'u':
        if (count == 2) {
            if (!readNumber(text, pos, 2, f.year))
                return false;
            f.year += 2000;
            return true;
        }
        return readNumber(text, pos, std::max(count, 4), f.year);
    case 'M':
    case 'L':
        return count <= 2 && readNumber(text, pos, 2, f.month);
    case 'd':
        return count <= 2 && readNumber(text, pos, 2, f.day);
    case 'H':
    case 'h':
    case 'K':
    case 'k':
        f.hourStyle = letter == QLatin1Char('H') ? 0 : letter == QLatin1Char('h') ? 1 : letter == QLatin1Char('K') ? 2 : 3;
        return count <= 2 && readNumber(text, pos, 2, f.hour);
    case 'm':
        return count <= 2 && readNumber(text, pos, 2, f.minute);
    case 's':
        return count <= 2 && readNumber(text, pos, 2, f.second);
    case 'a':
        return readMarker(text, pos, locale, f.pm);
    default:
        return false;
    }
}

bool isBlank(QChar c) {
    return c.isSpace();
}

// The hour of the day from the hour field as the pattern wrote it; -1 when out of its range.
int hourOfDay(const ReadFields& f) {
    switch (f.hourStyle) {
    case 1:
        if (f.hour < 1 || f.hour > 12)
            return -1;
        return f.hour % 12 + (f.pm ? 12 : 0);
    case 2:
        if (f.hour > 11)
            return -1;
        return f.hour + (f.pm ? 12 : 0);
    case 3:
        if (f.hour < 1 || f.hour > 24)
            return -1;
        return f.hour % 24;
    default:
        return f.hour <= 23 ? f.hour : -1;
    }
}

} // namespace

std::optional<QDateTime> Read_Date_Pattern(const QString& text, const QString& pattern,
                                           const QLocale& locale, const QTimeZone& zone) {
    ReadFields f;
    qsizetype pos = 0;
    const auto matchLiteral = [&](QChar c) {
        if (isBlank(c)) {
            while (pos < text.size() && isBlank(text[pos]))
                ++pos;
            return true;
        }
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    const bool fits = walkDatePattern(pattern, matchLiteral, [&](QChar letter, int count) {
        return readField(letter, count, text, pos, locale, f);
    });
    if (!fits)
        return std::nullopt;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos != text.size())
        return std::nullopt;
    const QDate date(f.year, f.month, f.day);
    const int hour = hourOfDay(f);
    const QTime time(hour, f.minute, f.second);
    if (!date.isValid() || hour < 0 || !time.isValid())
        return std::nullopt;
    const QDateTime moment(date, time, zone);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

QString Get_date_Value(const QString& format) {
    return Format_Date_Pattern(tw::currentClock().currentMoment(), format);
}

QString Get_time_Value(const QString& format) {
    return Format_Date_Pattern(tw::currentClock().currentMoment(), format);
}

int Get_OS_Version() {
    return 2487;
}
