#pragma once
// Dates and times written with Unicode date patterns ("M-d-yyyy", "hh:mm:ss a", "dd-MMM-yy").
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>

// Formats `moment` with a Unicode date pattern; text in single quotes is literal ('' is a quote).
QString Format_Date_Pattern(const QDateTime& moment, const QString& pattern,
                            const QLocale& locale = QLocale());

// Reads back a text that Format_Date_Pattern wrote with the same pattern and locale: numeric
// years, months, days, hours, minutes and seconds (y, M, MM, d, H, h, K, k, m, s), the am/pm
// marker (a, in any letter case) and literals; a space in the pattern matches any white space.
// What the pattern leaves out is 1 January 2000 at midnight in `zone`. Nothing when the text
// does not fit the pattern, names a day or time that does not exist, or the pattern holds a
// field not read here (names of months and days among them).
std::optional<QDateTime> Read_Date_Pattern(const QString& text, const QString& pattern,
                                           const QLocale& locale = QLocale(),
                                           const QTimeZone& zone = QTimeZone::systemTimeZone());

QString Get_date_Value(const QString& format);
QString Get_time_Value(const QString& format);

// The toolkit version number that callers compare with fixed values; this build answers
// a number above every threshold the program tests, so the newest paths are taken.
int Get_OS_Version();
