#pragma once
// Dates and times written with Unicode date patterns ("M-d-yyyy", "hh:mm:ss a", "dd-MMM-yy").
#include <QDateTime>
#include <QLocale>
#include <QString>

// Formats `moment` with a Unicode date pattern; text in single quotes is literal ('' is a quote).
QString Format_Date_Pattern(const QDateTime& moment, const QString& pattern,
                            const QLocale& locale = QLocale());

QString Get_date_Value(const QString& format);
QString Get_time_Value(const QString& format);

// The toolkit version number that callers compare with fixed values; this build answers
// a number above every threshold the program tests, so the newest paths are taken.
int Get_OS_Version();
