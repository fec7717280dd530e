#pragma once
// The amount of a payment link. The UPI link format and BIP 21 take a plain non-negative decimal
// with a point; a wallet refuses any other, drops the amount or reads another number. An amount is
// written as people type it on many keyboards and price tags, and made plain where that is sure.
#include <QString>
#include <optional>

namespace qrcontent {

// The typed amount as the link holds it: trimmed, one currency sign at its start or end dropped,
// blanks between digit groups dropped, a decimal comma made the point. None when what is left is
// no plain decimal, or when a comma could as well part thousands ("1,000"); an empty amount stays
// empty.
std::optional<QString> plainAmount(const QString& typed);

} // namespace qrcontent
