#pragma once
// Phone numbers as people type them, and as the links of messaging services hold them.
#include <QString>

namespace qrcontent {

// Whether the trimmed text holds only digits, blanks and the punctuation phone numbers are written
// with: "+", "-", ".", "(" and ")".
bool isPhoneNumber(const QString& text);

// Whether the text is a phone number in international form: it begins with "+" or with the "00"
// dialled abroad, and holds at least one digit more.
bool isInternationalNumber(const QString& text);

// The number as a click-to-chat link holds it: its digits alone. A number in international form,
// beginning with "+" or with the "00" dialled abroad, loses that start and the trunk "(0)" often
// written after its country code ("+44 (0)20 …"), which is never dialled from abroad. Any other
// number is its digits as typed.
QString internationalDigits(const QString& number);

} // namespace qrcontent
