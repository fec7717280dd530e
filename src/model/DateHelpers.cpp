#include "model/DateHelpers.h"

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

} // namespace

QString Format_Date_Pattern(const QDateTime& moment, const QString& pattern, const QLocale& locale) {
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                out += QLatin1Char('\'');
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < pattern.size()) {
                if (pattern[j] == QLatin1Char('\'')) {
                    if (j + 1 < pattern.size() && pattern[j + 1] == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                out += pattern[j++];
            }
            i = j + 1;
            continue;
        }
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            qsizetype j = i;
            while (j < pattern.size() && pattern[j] == c)
                ++j;
            out += field(c, int(j - i), moment, locale);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString Get_date_Value(const QString& format) {
    return Format_Date_Pattern(QDateTime::currentDateTime(), format);
}

QString Get_time_Value(const QString& format) {
    return Format_Date_Pattern(QDateTime::currentDateTime(), format);
}

int Get_OS_Version() {
    return 2487;
}
