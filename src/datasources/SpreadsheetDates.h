#pragma once
// Number formats of a workbook read as dates and times.
#include <QDate>
#include <QString>
#include <QTime>

struct SpreadsheetDateFormat {
    QString pattern;     // Unicode date pattern (UTS #35)
    bool isDate = false; // the code shows a date or a time
};

// Turns a number format code into a date pattern, by the format language's own rules: the
// first section only, quoted and escaped literals kept, bracketed parts ([$-409], [Red])
// dropped, "m"/"mm" after an hour or before seconds a minute (else a month), hours without
// AM/PM on the 24-hour clock, "ddd" and "dddd" the day's name.
SpreadsheetDateFormat Translate_Spreadsheet_Format_Code(const QString& code);

// True when the pattern has at least one date or time field outside quotes.
bool Pattern_Has_Date_Fields(const QString& pattern);

// Shows a serial date number (days since 30 December 1899, the fraction the time of day) with
// the pattern; an empty pattern shows "dd-MM-yyyy", with " hh:mm:ss a" when there is a time,
// or "hh:mm:ss a" alone when the whole days are 0. A text that is not a number, or a serial
// outside years 1899 to 9999, comes back unchanged.
QString Spreadsheet_Serial_To_String(const QString& value, const QString& pattern);

// The same for a moment already known (ISO date cells).
QString Spreadsheet_Moment_To_String(const QDate& date, const QTime& time, const QString& pattern);
