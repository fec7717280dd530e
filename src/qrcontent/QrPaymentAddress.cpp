#include "qrcontent/QrPaymentAddress.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrLinkEncoding.h"

namespace qrcontent {

QString paymentLinkStart(const QString& scheme) {
    return scheme == QLatin1String("upi") ? QStringLiteral("upi://pay?pa=") : scheme + QLatin1Char(':');
}

QString paymentAddress(const QString& typed, const QString& scheme) {
    const QString address = Trim_Str(typed);
    const QString start = paymentLinkStart(scheme);
    if (!address.startsWith(start, Qt::CaseInsensitive))
        return address;
    QString rest = address.mid(start.size());
    // Some wallets write a coin link as "bitcoin://address".
    if (rest.startsWith(QStringLiteral("//")))
        rest = rest.mid(2);
    return decodePercent(Trim_Str(rest));
}

bool isAddressAlone(const QString& address) {
    for (const QChar c : address) {
        if (QStringLiteral(":?&#").contains(c))
            return false;
    }
    return true;
}

} // namespace qrcontent
