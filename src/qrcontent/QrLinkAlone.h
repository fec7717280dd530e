#pragma once
// The link or address alone, out of what a sentence, a plain-text e-mail or a list writes round
// it: the words before it ("See https://…"), the words after a host ("https://example.co.il" and
// a right-to-left "click here"), the brackets, angle brackets and quotes it stands between, the
// bullet before it.
#include <QString>

namespace qrcontent {

// The link the value holds, without the words, brackets, quotes and bullet round it. Words that
// end in a label's colon and that the label rule leaves out ("Web: https://…") stay, for that
// rule to read. A value whose blanks are a link's own (in its path or query, around its scheme or
// host) or that holds no link at all comes back as it is.
QString linkAlone(const QString& value);

// The address of a mailbox written as mail readers show it, "Ann Lee <ann@example.com>"; any
// other value as it is. Quotes round a name before its "@" ("\"john doe\"@example.com") belong to
// the address and stay.
QString addressAlone(const QString& value);

} // namespace qrcontent
