#pragma once
// The recipient of an e-mail link ("Email", "Feedback"), as the link holds it.
#include <QString>

namespace qrcontent {

// The address as typed, without a "mailto:" (in any case, blanks around it too) typed in front of
// it: the link writes its own. An address after a "mailto:" was copied from a link, which holds it
// escaped ("ann%2Btips@…"), and is decoded. A label pasted before the address ("Email:
// ann@example.com"; withoutFieldLabel) goes too.
QString emailRecipient(const QString& typed);
// Whether the address holds a comma inside quotes ("doe, john"@example.com). Mail apps split an
// e-mail link's recipients at commas after decoding it, so the one address would reach them as
// two, whatever the escape.
bool hasQuotedComma(const QString& address);
// Whether the address holds the query of an e-mail link pasted whole: a "?" after a "mailto:",
// or after the host of its last address ("ann@example.com?subject=Hi"), where no address has one.
// Written as the address, the subject and body would reach the mail app as part of the recipient.
bool hasLinkQuery(const QString& typed);

} // namespace qrcontent
