#include "datasources/SpreadsheetDates.h"

#include "datasources/SpreadsheetText.h"
#include "model/DateHelpers.h"

#include <QDateTime>
#include <QList>

#include <cmath>

namespace {

enum class Kind { Literal, Year, MonthOrMinute, Minute, Month, Day, Hour, Second, AmPm, Fraction };

struct Token {
    Kind kind;
    int count = 0;
    QString text;         // literal text
    bool elapsed = false; // "[h]", "[mm]", "[s]": the whole count since the serial's zero
};

bool isLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The first section of a code: sections are split at ";" outside quotes, escapes and brackets.
QString firstSection(const QString& code) {
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != QLatin1Char('"');
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            ++bracket;
        } else if (c == QLatin1Char(']')) {
            bracket = bracket > 0 ? bracket - 1 : 0;
        } else if (c == QLatin1Char(';') && bracket == 0) {
            return code.left(i);
        }
    }
    return code;
}

qsizetype runLength(const QString& s, qsizetype i, QChar lower) {
    qsizetype j = i;
    while (j < s.size() && s[j].toLower() == lower)
        ++j;
    return j - i;
}

QList<Token> tokenize(const QString& section) {
    QList<Token> tokens;
    auto literal = [&](const QString& text) { tokens.append({Kind::Literal, 0, text}); };
    for (qsizetype i = 0; i < section.size();) {
        const QChar c = section[i];
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            literal(section.mid(i + 1, stop - i - 1));
            i = stop + 1;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < section.size())
                literal(QString(section[i + 1]));
            i += 2;
        } else if (c == QLatin1Char('_')) {
            literal(QStringLiteral(" ")); // padding the width of the next character
            i += 2;
        } else if (c == QLatin1Char('*')) {
            i += 2; // fill character
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = section.indexOf(QLatin1Char(']'), i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            const QString inside = section.mid(i + 1, stop - i - 1).toLower();
            // Elapsed hours, minutes and seconds; locales, colours and conditions are dropped.
            if (!inside.isEmpty() && inside.count(inside[0]) == inside.size()) {
                if (inside[0] == QLatin1Char('h'))
                    tokens.append({Kind::Hour, int(inside.size()), {}, true});
                else if (inside[0] == QLatin1Char('m'))
                    tokens.append({Kind::Minute, int(inside.size()), {}, true});
                else if (inside[0] == QLatin1Char('s'))
                    tokens.append({Kind::Second, int(inside.size()), {}, true});
            }
            i = stop + 1;
        } else if (section.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            tokens.append({Kind::AmPm, 0, {}});
            i += 5;
        } else if (section.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            tokens.append({Kind::AmPm, 0, {}});
            i += 3;
        } else if (lower == QLatin1Char('y') || lower == QLatin1Char('d') || lower == QLatin1Char('h') ||
                   lower == QLatin1Char('s') || lower == QLatin1Char('m')) {
            const qsizetype n = runLength(section, i, lower);
            const Kind kind = lower == QLatin1Char('y')   ? Kind::Year
                              : lower == QLatin1Char('d') ? Kind::Day
                              : lower == QLatin1Char('h') ? Kind::Hour
                              : lower == QLatin1Char('s') ? Kind::Second
                                                          : Kind::MonthOrMinute;
            tokens.append({kind, int(n), {}});
            i += n;
        } else if (c == QLatin1Char('e')) {
            tokens.append({Kind::Year, 4, {}});
            i += runLength(section, i, lower);
        } else if (lower == QLatin1Char('g') || c == QLatin1Char('@')) {
            ++i; // era and text placeholders show nothing in a date
        } else if (c == QLatin1Char('.') && !tokens.isEmpty() && tokens.last().kind == Kind::Second &&
                   i + 1 < section.size() && section[i + 1] == QLatin1Char('0')) {
            const qsizetype n = runLength(section, i + 1, QLatin1Char('0'));
            tokens.append({Kind::Literal, 0, QStringLiteral(".")});
            tokens.append({Kind::Fraction, int(n), {}});
            i += 1 + n;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return tokens;
}

// "m" and "mm" are minutes right after an hour (literals between) or right before seconds.
void resolveMinutes(QList<Token>& tokens) {
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.kind != Kind::MonthOrMinute)
            continue;
        if (t.count > 2) {
            t.kind = Kind::Month;
            continue;
        }
        Kind before = Kind::Literal;
        for (qsizetype k = i - 1; k >= 0 && before == Kind::Literal; --k)
            before = tokens[k].kind;
        Kind after = Kind::Literal;
        for (qsizetype k = i + 1; k < tokens.size() && after == Kind::Literal; ++k)
            after = tokens[k].kind;
        t.kind = (before == Kind::Hour || after == Kind::Second) ? Kind::Minute : Kind::Month;
    }
}

// A literal run is quoted whole when it holds letters, quotes or brackets, which the pattern
// would otherwise read as fields (brackets as elapsed fields).
QString quoteLiteral(const QString& text) {
    bool needsQuotes = false;
    for (QChar c : text)
        needsQuotes = needsQuotes || isLetter(c) || c == QLatin1Char('\'') || c == QLatin1Char('[') ||
                      c == QLatin1Char(']');
    if (!needsQuotes)
        return text;
    QString inner = text;
    inner.replace(QLatin1String("'"), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

} // namespace

SpreadsheetDateFormat Translate_Spreadsheet_Format_Code(const QString& code) {
    const QString section = firstSection(code);
    if (section.trimmed().compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return {};
    QList<Token> tokens = tokenize(section);
    resolveMinutes(tokens);
    bool twelveHour = false;
    for (const Token& t : tokens)
        twelveHour = twelveHour || t.kind == Kind::AmPm;

    SpreadsheetDateFormat result;
    QString literal;
    for (const Token& t : tokens) {
        if (t.kind == Kind::Literal) {
            literal += t.text;
            continue;
        }
        result.pattern += quoteLiteral(literal);
        literal.clear();
        result.isDate = true;
        if (t.elapsed) {
            const QChar unit = t.kind == Kind::Hour     ? QLatin1Char('h')
                               : t.kind == Kind::Minute ? QLatin1Char('m')
                                                        : QLatin1Char('s');
            result.pattern += QLatin1Char('[') + QString(t.count, unit) + QLatin1Char(']');
            continue;
        }
        switch (t.kind) {
        case Kind::Year:
            result.pattern += t.count <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case Kind::Month:
            result.pattern += QString(qMin(t.count, 4), QLatin1Char('M'));
            break;
        case Kind::Minute:
            result.pattern += t.count == 1 ? QStringLiteral("m") : QStringLiteral("mm");
            break;
        case Kind::Day:
            result.pattern += t.count == 1   ? QStringLiteral("d")
                              : t.count == 2 ? QStringLiteral("dd")
                              : t.count == 3 ? QStringLiteral("EEE")
                                             : QStringLiteral("EEEE");
            break;
        case Kind::Hour:
            result.pattern += QString(t.count == 1 ? 1 : 2, twelveHour ? QLatin1Char('h') : QLatin1Char('H'));
            break;
        case Kind::Second:
            result.pattern += t.count == 1 ? QStringLiteral("s") : QStringLiteral("ss");
            break;
        case Kind::AmPm:
            result.pattern += QLatin1Char('a');
            break;
        case Kind::Fraction:
            result.pattern += QString(qMin(t.count, 3), QLatin1Char('S'));
            break;
        default:
            break;
        }
    }
    result.pattern += quoteLiteral(literal);
    return result;
}

QString Spreadsheet_Builtin_Time_Code(long long formatId) {
    switch (formatId) {
    case 18: return QStringLiteral("h:mm AM/PM");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mmss.0");
    default: return QString();
    }
}

bool Spreadsheet_Builtin_Date_Id(long long formatId) {
    return (formatId >= 14 && formatId <= 17) || (formatId >= 19 && formatId <= 22) ||
           (formatId >= 27 && formatId <= 31) || (formatId >= 50 && formatId <= 55) || formatId == 57 ||
           formatId == 58;
}

bool Pattern_Has_Date_Fields(const QString& pattern) {
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && isLetter(c))
            return true;
    }
    return false;
}

namespace {

QDate serialZero(SpreadsheetDateSystem system) {
    return system == SpreadsheetDateSystem::From1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
}

// A time alone is shown on the 1900 system's day 0, which is no day a sheet shows as a date; the
// 1904 system's day 0 is 1 January 1904, a date like any other.
bool isTimeAlone(SpreadsheetDateSystem system, long long wholeDays) {
    return system == SpreadsheetDateSystem::From1900 && wholeDays == 0;
}

// The elapsed fields of a pattern ("[h]", "[mm]", "[s]"), outside quotes, as the whole hours,
// minutes or seconds since the serial's zero, padded to the field's width: a duration of 1.5
// days under "[h]:mm" shows 36:00, where an hour field would show the time of day.
QString withElapsedFields(const QString& pattern, const QDate& date, const QTime& time, const QDate& zero) {
    if (!pattern.contains(QLatin1Char('[')))
        return pattern;
    const long long msecs = zero.daysTo(date) * 86400000LL + time.msecsSinceStartOfDay();
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            const QString inside = close < 0 ? QString() : pattern.mid(i + 1, close - i - 1);
            long long unit = 0; // milliseconds
            if (!inside.isEmpty() && inside.count(inside[0]) == inside.size())
                unit = inside[0] == QLatin1Char('h')   ? 3600000
                       : inside[0] == QLatin1Char('m') ? 60000
                       : inside[0] == QLatin1Char('s') ? 1000
                                                       : 0;
            if (unit > 0) {
                const QString count = QString::number(msecs / unit);
                out += QLatin1Char('\'') + count.rightJustified(inside.size(), QLatin1Char('0')) + QLatin1Char('\'');
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The digits of a second's fraction the pattern shows (its longest "S" run outside quotes, at
// most 3): the time is rounded to them, as the sheet rounds it.
int fractionDigits(const QString& pattern) {
    int longest = 0;
    int run = 0;
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        run = !quoted && c == QLatin1Char('S') ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    return qMin(longest, 3);
}

// The default patterns: a time alone on day 0, a date with its time when the value has one.
QString formatMoment(const QDate& date, const QTime& time, const QString& pattern, const QDate& zero,
                     bool timeOnly, bool withTime) {
    QString used = withElapsedFields(pattern, date, time, zero);
    if (used.isEmpty()) {
        if (timeOnly)
            used = QStringLiteral("hh:mm:ss a");
        else if (withTime)
            used = QStringLiteral("dd-MM-yyyy hh:mm:ss a");
        else
            used = QStringLiteral("dd-MM-yyyy");
    }
    // The cell holds a wall-clock reading: it is shown as it stands, so that no daylight-saving
    // gap of the user's time zone can move it.
    const QDateTime moment(date, time, Qt::UTC);
    return Format_Date_Pattern(moment, used, QLocale());
}

} // namespace

QString Spreadsheet_Moment_To_String(const QDate& date, const QTime& time, const QString& pattern,
                                     SpreadsheetDateSystem system) {
    const QDate zero = serialZero(system);
    return formatMoment(date, time, pattern, zero, isTimeAlone(system, zero.daysTo(date)), time != QTime(0, 0));
}

QString Spreadsheet_Serial_To_String(const QString& value, const QString& pattern,
                                     SpreadsheetDateSystem system) {
    if (!pattern.isEmpty() && !Pattern_Has_Date_Fields(pattern))
        return value;
    double serial = 0;
    // Beyond 31 December 9999 a serial is shown as the number it is.
    const QDate zero = serialZero(system);
    const double lastDay = double(zero.daysTo(QDate(9999, 12, 31)));
    if (!Spreadsheet_Number_Value(value, serial) || serial < 0 || serial >= lastDay + 1)
        return value;
    const long long wholeDays = static_cast<long long>(std::floor(serial));
    long long days = wholeDays;
    // The time of day in the smallest step the pattern shows: whole seconds, or tenths to
    // thousandths under "ss.0" to "ss.000".
    const int digits = fractionDigits(pattern);
    const long long perSecond = digits == 0 ? 1 : digits == 1 ? 10 : digits == 2 ? 100 : 1000;
    const long long perDay = 86400 * perSecond;
    long long steps = std::llround((serial - double(days)) * double(perDay));
    // Steps that round up to a whole day carry into the date; a value with a time of day
    // still shows one (midnight), and a time alone stays a time.
    const bool withTime = serial != double(wholeDays);
    if (steps >= perDay) {
        ++days;
        steps -= perDay;
    }
    const long long seconds = steps / perSecond;
    const QDate date = zero.addDays(days);
    const QTime time(int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60),
                     int(steps % perSecond * (1000 / perSecond)));
    return formatMoment(date, time, pattern, zero, isTimeAlone(system, wholeDays), withTime);
}
