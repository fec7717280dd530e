#pragma once
// Structural checks run on untrusted property-list bytes before the parser sees them.
// The parser recurses once per nesting level and expands every reference of a binary
// list into its own copy, so deep nesting or heavily shared objects would overflow the
// stack or exhaust memory; these checks refuse such input first.
#include <QByteArray>
#include <QString>
#include <vector>

namespace tw {

// A binary list ("bplist00") whose trailer, offset table, object headers and references
// all lie within the data, with no reference cycle, no nesting deeper than `maxDepth`
// and an expanded size linear in the input.
bool checkBinaryPlistShape(const QByteArray& data, int maxDepth, QString* error);

// An XML list whose elements nest no deeper than `maxDepth` and whose comments,
// processing instructions, declarations and tags are all closed and hold no '<' (so that
// the count cannot be misled by quotes or sections the parser reads differently; no
// property-list writer puts a '<' there).
// Given `rootArrayItems`, it also answers where each item of a root array lies (from its '<' to
// just past its '>'), when the list is laid out simply: one <plist> holding one <array>, whose
// items are elements with only white space around them, and only white space after the list.
// For any other layout (or a failed check) the spans are left empty.
struct XmlSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
};
bool checkXmlPlistShape(const QByteArray& data, int maxDepth, QString* error,
                        std::vector<XmlSpan>* rootArrayItems = nullptr);

} // namespace tw
