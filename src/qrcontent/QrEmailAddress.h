#pragma once
// The recipient of an e-mail link ("Email", "Feedback"), as the link holds it.
#include <QString>

namespace qrcontent {

// The address as typed, without a "mailto:" (in any case, blanks before it too) typed in front of
// it: the link writes its own.
QString emailRecipient(const QString& typed);
// Whether the address holds a comma inside quotes ("doe, john"@example.com). Mail apps split an
// e-mail link's recipients at commas after decoding it, so the one address would reach them as
// two, whatever the escape.
bool hasQuotedComma(const QString& address);

} // namespace qrcontent
