#pragma once
// Structural checks run on untrusted property-list bytes before the parser sees them.
// The parser recurses once per nesting level and expands every reference of a binary
// list into its own copy, so deep nesting or heavily shared objects would overflow the
// stack or exhaust memory; these checks refuse such input first.
#include <QByteArray>
#include <QString>

namespace tw {

// A binary list ("bplist00") whose trailer, offset table, object headers and references
// all lie within the data, with no reference cycle, no nesting deeper than `maxDepth`
// and an expanded size linear in the input.
bool checkBinaryPlistShape(const QByteArray& data, int maxDepth, QString* error);

// An XML list whose elements nest no deeper than `maxDepth` and whose comments,
// processing instructions, declarations and tags are all closed and hold no '<' (so that
// the count cannot be misled by quotes or sections the parser reads differently; no
// property-list writer puts a '<' there).
bool checkXmlPlistShape(const QByteArray& data, int maxDepth, QString* error);

} // namespace tw
