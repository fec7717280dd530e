#pragma once
// What a paste brings into a one-line field whose text becomes a file name, a line of a
// one-value-a-line file or a name in a store: a cell copied from a spreadsheet ends in a line
// break ("\r\n" from Windows programs), a heading wrapped in its cell holds one, a copied pair of
// cells holds a tab. The field shows each of them as a blank; the text the program keeps is the
// text the field shows, so a value never becomes two and a name never holds a tab.
#include <QString>

class QLineEdit;

namespace tw {

// Whether `c` breaks a line or moves to the next column: tab, line feed, vertical tab, form feed,
// carriage return, next line, line and paragraph separators.
bool isLineBreakOrTab(QChar c);

// `text` on one line: a run of tabs and line breaks inside it is one blank, and a run at either
// end goes. Blanks typed stay as typed. When `cursor` is given, it is moved to the same place in
// the answer.
QString oneLineText(const QString& text, int* cursor = nullptr);

// The field keeps its text on one line as it is typed, pasted, dropped or set: what it shows is
// what it holds. For fields without a validator of their own.
void keepOneLine(QLineEdit* field);

} // namespace tw
