#include "qrcontent/QrKinds.h"

namespace qrcontent {

namespace {

const QStringList kWebLinkKinds = {QStringLiteral("URL"),        QStringLiteral("Review"),
                                   QStringLiteral("Meeting"),    QStringLiteral("Mobile App"),
                                   QStringLiteral("File"),       QStringLiteral("Spotify")};

const QStringList kProfileKinds = {
    QStringLiteral("Facebook"), QStringLiteral("Snapchat"),   QStringLiteral("Threads"),
    QStringLiteral("Instagram"), QStringLiteral("LinkedIn"),  QStringLiteral("Quora"),
    QStringLiteral("X(Twitter)"), QStringLiteral("Twitter"),  QStringLiteral("YouTube"),
    QStringLiteral("Telegram")};

const QStringList kCoinSchemes = {QStringLiteral("usdt"),        QStringLiteral("ethereum"),
                                  QStringLiteral("bitcoincash"), QStringLiteral("litecoin"),
                                  QStringLiteral("dash"),        QStringLiteral("dogecoin"),
                                  QStringLiteral("bnb"),         QStringLiteral("xrp")};

} // namespace

const QStringList& qrContentKinds() {
    static const QStringList kinds = QStringList{QStringLiteral("Text"), QStringLiteral("Call")} +
                                     kWebLinkKinds +
                                     QStringList{QStringLiteral("Send SMS"), QStringLiteral("WhatsApp"),
                                                 QStringLiteral("Coupon"), QStringLiteral("Contact")} +
                                     kProfileKinds +
                                     QStringList{QStringLiteral("Email"), QStringLiteral("Feedback"),
                                                 QStringLiteral("Zoom"), QStringLiteral("WIFI"),
                                                 QStringLiteral("Location"), QStringLiteral("Event"),
                                                 QStringLiteral("UPI"), QStringLiteral("Bitcoin"),
                                                 QStringLiteral("Crypto")};
    return kinds;
}

QString canonicalKind(const QString& kind) {
    return kind == QLatin1String("Twitter") ? QStringLiteral("X(Twitter)") : kind;
}

bool isWebLinkKind(const QString& kind) {
    return kWebLinkKinds.contains(kind);
}

bool isProfileKind(const QString& kind) {
    return kProfileKinds.contains(kind);
}

bool isMessageKind(const QString& kind) {
    return kind == QLatin1String("Send SMS") || kind == QLatin1String("WhatsApp") ||
           kind == QLatin1String("Coupon");
}

bool isEmailKind(const QString& kind) {
    return kind == QLatin1String("Email") || kind == QLatin1String("Feedback");
}

bool isCoinKind(const QString& kind) {
    return kind == QLatin1String("Bitcoin") || kind == QLatin1String("Crypto");
}

QString coinScheme(int column) {
    return kCoinSchemes.value(column);
}

int coinColumn(const QString& scheme) {
    return int(kCoinSchemes.indexOf(scheme));
}

QString paymentScheme(const QString& kind, int coinColumn) {
    if (kind == QLatin1String("UPI"))
        return QStringLiteral("upi");
    if (kind == QLatin1String("Bitcoin"))
        return QStringLiteral("bitcoin");
    return kind == QLatin1String("Crypto") ? coinScheme(coinColumn) : QString();
}

bool isPaymentScheme(const QString& word) {
    return word == paymentScheme(QStringLiteral("UPI"), 0) || word == paymentScheme(QStringLiteral("Bitcoin"), 0) ||
           coinColumn(word) >= 0;
}

} // namespace qrcontent
