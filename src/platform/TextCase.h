#pragma once
// Letter-case changes applied to a text before it is drawn.
#include <QString>

namespace tw {

enum class TextCase {
    Unchanged = 0,
    Upper = 1,
    Lower = 2,
    CapitalizedWords = 3, // first letter of each word upper, the rest lower
};

// The stored case code as a case change; any code outside 1 to 3 leaves the text alone.
TextCase textCaseFromCode(int code);

// A word is a run of characters between white space or line ends, so "don't" becomes
// "Don't" and "jean-luc" becomes "Jean-luc".
QString applyTextCase(const QString& text, TextCase textCase);

} // namespace tw
