#pragma once
// Reading and writing property lists in the XML form (the layout that design files,
// print profiles and settings files have always had: XML declaration, the plist 1.0
// document type, tab indentation, sorted dictionary keys) and in the binary form.
// Input is untrusted: it is size-limited and checked for depth and for objects that a
// binary list shares so often that expanding them would exhaust memory, before it is
// parsed. Writers refuse what the readers could not read back.
#include "platform/PlistValue.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tw {

enum class PlistFormat { Xml, Binary };

// Inputs larger than this are refused, and writers never produce larger output.
constexpr qsizetype kMaxPlistBytes = 256 * 1024 * 1024;
// Deepest nesting of arrays and dictionaries accepted or written.
constexpr int kMaxPlistDepth = 512;

// Parses either form (told apart by the binary header). Nothing when the data is not a
// readable property list; `error` then says why.
std::optional<PlistValue> plistFromData(const QByteArray& data, QString* error = nullptr);
// Reads a whole file with plistFromData; a missing, unreadable or oversized file gives nothing.
std::optional<PlistValue> plistFromFile(const QString& path, QString* error = nullptr);

// The serialised list; empty when it cannot be written (an empty value anywhere, a string
// holding a NUL character, a date more than 68 years from 2001, too deep or too large).
QByteArray plistToData(const PlistValue& value, PlistFormat format, QString* error = nullptr);

} // namespace tw
