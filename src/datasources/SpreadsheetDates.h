#pragma once
// Number formats of a workbook read as dates and times.
#include <QDate>
#include <QString>
#include <QTime>

// The day a workbook's serial 0 stands for. Workbooks count from 30 December 1899 (so that
// serials from 61 on fall on the days spreadsheet programs show), or, when the workbook says so
// (as old Mac workbooks do), from 1 January 1904.
enum class SpreadsheetDateSystem { From1900, From1904 };

struct SpreadsheetDateFormat {
    QString pattern;     // Unicode date pattern (UTS #35), elapsed fields kept as "[h]", "[mm]", "[s]"
    bool isDate = false; // the code shows a date or a time
};

// Turns a number format code into a date pattern, by the format language's own rules: the
// first section only, quoted and escaped literals kept, bracketed parts ([$-409], [Red])
// dropped, "m"/"mm" after an hour or before seconds a minute (else a month), hours without
// AM/PM on the 24-hour clock, "ddd" and "dddd" the day's name, "[h]", "[m]" and "[s]" the
// elapsed hours, minutes and seconds.
SpreadsheetDateFormat Translate_Spreadsheet_Format_Code(const QString& code);

// The code a built-in time format id stands for when the workbook does not list it (18, 45, 46
// and 47, which spreadsheet programs show by their codes); empty for any other id.
QString Spreadsheet_Builtin_Time_Code(long long formatId);

// True for a built-in date or date-time format id that a workbook names without its code: 14 to
// 17 and 19 to 22 in every edition, and 27 to 31, 50 to 55, 57 and 58, which East-Asian
// editions write for dates and lay out by their locale. Such a cell shows the default date
// layout. (Ids 32 to 36 and 56 are dates in some editions and times in others.)
bool Spreadsheet_Builtin_Date_Id(long long formatId);

// True when the pattern has at least one date or time field outside quotes.
bool Pattern_Has_Date_Fields(const QString& pattern);

// Shows a serial date number (days since the date system's day 0, the fraction the time of day)
// with the pattern; an empty pattern shows "dd-MM-yyyy", with " hh:mm:ss a" when there is a
// time, or "hh:mm:ss a" alone when the whole days are 0 in the 1900 system (whose day 0 is no
// real date; the 1904 system's is 1 January 1904). The time is rounded to the fraction of
// a second the pattern shows; an elapsed field shows the whole count since day 0. A text that
// is not a number, or a serial before day 0 or in the year 10000 or later, comes back unchanged.
QString Spreadsheet_Serial_To_String(const QString& value, const QString& pattern,
                                     SpreadsheetDateSystem system);

// The same for a moment already known (ISO date cells).
QString Spreadsheet_Moment_To_String(const QDate& date, const QTime& time, const QString& pattern,
                                     SpreadsheetDateSystem system);
