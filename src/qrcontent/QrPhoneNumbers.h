#pragma once
// Phone numbers as people type them, and as the links of messaging services hold them.
#include <QString>

namespace qrcontent {

// Whether the trimmed text holds only digits, blanks and the punctuation phone numbers are written
// with: "+", "-", ".", "(" and ")". A blank is any white space, the no-break and thin spaces of a
// number copied from a web page included.
bool isPhoneNumber(const QString& text);

// The number as a click-to-chat link holds it: its digits alone. A number in international form,
// beginning with "+" (perhaps inside a bracket) or with the "00" dialled abroad, loses that start
// and the trunk "(0)" often written after its country code ("+44 (0)20 …"), which is never dialled
// from abroad. Any other number is its digits as typed.
QString internationalDigits(const QString& number);

// The number with every blank written as a plain space, as a text message's number is sent.
QString withPlainSpaces(const QString& number);

// Why a number typed for a chat cannot open one: no phone number (or no digit in it), or a number
// without its country code, whose digits begin with 0 as no country code does.
enum class ChatNumberFault { None, NotANumber, NoCountryCode };
ChatNumberFault chatNumberFault(const QString& number);

// The text with every decimal digit of another script ("４", "٤", "४") written as its ASCII digit,
// the fullwidth forms of "+", "-", ".", "(" and ")" as theirs, and every other dash (the
// non-breaking hyphen a word processor puts into numbers, the en dash, the minus sign) as "-": a
// number typed with an input method for Chinese or Japanese, in Arabic, or in a word processor,
// is the same number.
QString withAsciiDigits(const QString& text);

// The number without the trunk "(0)" written after the country code of a number in international
// form ("+44 (0)20 7946 0000" is "+44 20 7946 0000"): it is dialled only at home, and from a link
// a phone would dial "+44 0 20 …". A number in national form keeps it, as its zero is dialled.
QString withoutTrunkZero(const QString& number);

// Whether the text holds an invisible mark (a direction mark, a zero-width space or joiner), which
// a dialer cannot read as any digit.
bool holdsHiddenMark(const QString& text);

// Whether a dialer can take the number as it stands: it holds no letter, which a dialer would read
// as the digit of its key, and no invisible mark.
bool isDialable(const QString& number);

// Whether the number's first sign, past the blanks and brackets it may be written in, is "+".
bool startsWithPlus(const QString& text);

} // namespace qrcontent
