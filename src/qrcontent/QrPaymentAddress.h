#pragma once
// The address of a payment link: the UPI ID of a UPI link, the wallet address of a coin link. A
// user often pastes the whole link a shop or a wallet gave, and the link would then hold its scheme
// twice, which no wallet opens.
#include <QString>

namespace qrcontent {

// How a payment link of the scheme begins, up to its address: "upi://pay?pa=" for "upi", the
// scheme word and ":" for a coin.
QString paymentLinkStart(const QString& scheme);

// The typed address trimmed, the link's own start (`paymentLinkStart`, in any case of letters)
// dropped when it begins with it, and what followed it decoded as the link held it. Anything else
// stays as typed.
QString paymentAddress(const QString& typed, const QString& scheme);

// Whether the address is one alone: no ":", "?", "&" or "#", which begin another scheme or the
// rest of a link (its amount, its name) and which no UPI ID or wallet address holds.
bool isAddressAlone(const QString& address);

} // namespace qrcontent
