#pragma once
// The 31 QR content kinds and the groups that share a form and a rule. Names compare exactly.
#include <QString>
#include <QStringList>

namespace qrcontent {

// Every kind, in the order the composer tests them.
const QStringList& qrContentKinds();

// "Twitter" is the older name of "X(Twitter)" and is handled as that kind everywhere.
QString canonicalKind(const QString& kind);

bool isWebLinkKind(const QString& kind); // "URL", "Review", "Meeting", "Mobile App", "File", "Spotify"
bool isProfileKind(const QString& kind);  // the ten social-service kinds, both Twitter names included
bool isMessageKind(const QString& kind);  // "Send SMS", "WhatsApp", "Coupon"
bool isEmailKind(const QString& kind);    // "Email", "Feedback"
bool isCoinKind(const QString& kind);     // "Bitcoin", "Crypto"

// The scheme word of the coin in a column of the coin choice (0 "usdt" to 7 "xrp"); empty for
// any other column. And the column of a scheme word, -1 for none.
QString coinScheme(int column);
int coinColumn(const QString& scheme);
// The scheme word of a payment kind's link: "upi" for "UPI", "bitcoin" for "Bitcoin", the coin of
// the column for "Crypto"; empty for any other kind.
QString paymentScheme(const QString& kind, int coinColumn);
// Whether the word, in lower case, is the scheme of a payment kind's link: "upi", "bitcoin" or a coin's.
bool isPaymentScheme(const QString& word);

} // namespace qrcontent
