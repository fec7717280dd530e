#pragma once
// How texts travel through the XML of a workbook.
#include <QString>

// True for a number written in canonical decimal form, -?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?,
// with at most 15 significant digits and not "-0": exactly the texts a spreadsheet shows back
// unchanged. Anything else ("007", "1.50", a 20-digit barcode) is kept as a string.
bool Is_Spreadsheet_Number(const QString& text);

// Characters XML 1.0 forbids (and a literal "_xHHHH_") written as "_xHHHH_".
QString Escape_Spreadsheet_Text(const QString& text);
// The reverse: every "_xHHHH_" becomes its character.
QString Unescape_Spreadsheet_Text(const QString& text);

// Integer value of a text: leading white space skipped, an optional sign, then decimal digits
// up to the first other character; 0 when there are none. Saturates at the int64 range.
long long Spreadsheet_Integer_Value(const QString& text);
// The number a whole text spells in the spreadsheet's own syntax ("." always); false when the
// text is anything else.
bool Spreadsheet_Number_Value(const QString& text, double& value);
