#pragma once
// The amount of a payment link. The UPI link format and BIP 21 take a plain non-negative decimal
// with a point; a wallet refuses any other, drops the amount or reads another number. An amount is
// written as people type it on many keyboards and price tags, and made plain where that is sure.
// The link names no currency: the wallet pays the number in its own, so an amount typed in any
// other is refused, never paid in the link's.
#include <QString>
#include <optional>

namespace qrcontent {

// The sign of the currency a payment link of the scheme pays in: "₹" for "upi", "₿" for
// "bitcoin", "₮" for "usdt", "Ξ" for "ethereum", "Ł" for "litecoin", "Ð" for "dogecoin"; empty for
// a coin without a sign of its own.
QString ownCurrencySign(const QString& scheme);

// The typed amount as the link holds it: trimmed, the link's own currency sign (`ownSign`) at its
// start or end dropped, blanks between digit groups dropped, a decimal comma made the point. None
// when what is left is no plain decimal (another currency's sign or code included), or when a
// comma could as well part thousands ("1,000"); an empty amount stays empty.
std::optional<QString> plainAmount(const QString& typed, const QString& ownSign);

} // namespace qrcontent
