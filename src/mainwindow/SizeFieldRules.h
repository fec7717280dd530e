#pragma once
// The rules of the label's fields (width and height in the start wizard and the label panel,
// the text value): what typing leaves in a field, what ending the edit makes of it and how a
// size is shown. No widgets, so every owner of such a field applies the same rules.
#include <QString>
#include <optional>

// The longest text a size field keeps while typing.
constexpr int kSizeFieldMaxLength = 10;
// The smallest size a field accepts when editing ends; a size of zero becomes it.
constexpr double kSizeFieldMinimum = 0.1;

// While typing: letters, white space (line ends included) and illegal characters (unassigned
// code points, non-characters) are stripped from both ends, then the text is cut to its first
// ten characters. An "e" just typed after a digit stays: it may begin an exponent ("1e3"), and
// dropping it would make the next digits another number.
QString Size_Field_Typed_Text(const QString& text);

// When editing ends: the size the text reads (in the C locale, blanks around it allowed), a zero
// made 0.1; none when the text reads no number, or one below zero or above `largest`, which
// the field refuses.
std::optional<double> Size_Field_Ended_Value(const QString& text, double largest);

// A size as the fields show it: two decimals ("%.2f").
QString Size_Field_Text(double value);


// The longest value a text object takes from the value view.
constexpr int kTextValueMaxLength = 250;
// The text value cut to its first 250 characters, never inside a surrogate pair.
QString Text_Value_Cut(const QString& text);
