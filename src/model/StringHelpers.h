#pragma once
// String helpers. Lengths and indices are UTF-16 code units.
#include <QString>
#include <cstdint>
#include <functional>

// `s` without the characters at either end for which `inSet` holds.
QString Trimmed_By(const QString& s, const std::function<bool(QChar)>& inSet);
// Whitespace and newlines trimmed from both ends, then control characters (one pass each).
QString Trim_Str(const QString& s);
// Trim_Str's rule at the end of the text only; the start stays as it is.
QString Trim_Str_End(const QString& s);
// True for a character Trim_Str may remove (white space, line ends, control and format characters).
bool Is_Trim_Character(QChar c);
// The first `length` code units of `s`, one fewer when the cut would split a surrogate pair.
QString Left_At_Character_Boundary(const QString& s, qsizetype length);
QString Replace_Char_For_Valid(const QString& s);
QString Replace_Char_For_valid(const QString& s);
QString Replace_char_in_string(const QString& s, const QString& find, const QString& repl);
// Every character of `set` replaced by `repl`, in one left-to-right pass.
QString stringByReplaceCharacterSet(const QString& s, const QString& set, const QString& repl);
bool Find_Str(const QString& s, const QString& sub);
bool Find_Str_Case_Insensitive(const QString& s, const QString& sub);
QString Left_Str_substringToIndex(const QString& s, int32_t n);
QString Right_Str_substringFromIndex(const QString& s, int32_t n);
QString Read_Str_FromIndex(const QString& s, int32_t i);
QString Read_Str_Upto_Index(const QString& s, int32_t i);
// A name safe to use as a file name: reserved characters trimmed from the ends, "." and "/" made "_".
QString Remove_Reserve_Char_In_File_Name(const QString& s);
// A name typed or pasted for what the program files under it (a series, a custom label stock, a
// print profile, a template): a tab or line break inside is a blank (tw::oneLineText), then the
// name is made safe as Remove_Reserve_Char_In_File_Name makes it.
QString Typed_File_Name(const QString& typed);

// The characters a file name may not begin or end with.
extern const QString kReservedFileNameCharacters;
