/*
 * Keeps one table from content kind to host and builds both the link prefixes and the prefix
 * removal from it through linkHost, so a link is written and read back with the same host.
 * linkHost turns the kind into its canonical name before the search, so the table has to hold
 * canonical names.
 */
#include "qrcontent/QrLinkHosts.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrKinds.h"

#include <QRegularExpression>

namespace qrcontent {

const QrLinkHost kQrLinkHosts[12] = {
    {"WhatsApp", "wa.me"},          {"Facebook", "facebook.com"},  {"Snapchat", "snapchat.com"},
    {"Threads", "threads.net"},     {"Instagram", "instagram.com"}, {"LinkedIn", "linkedin.com"},
    {"Quora", "quora.com"},         {"X(Twitter)", "x.com"},        {"YouTube", "youtube.com"},
    {"Telegram", "t.me"},           {"Zoom", "zoom.us"},            {"Location", "www.google.com"},
};

QString linkHost(const QString& kind) {
    const QString canonical = canonicalKind(kind);
    for (const QrLinkHost& entry : kQrLinkHosts) {
        if (canonical == QLatin1String(entry.kind))
            return QString::fromLatin1(entry.host);
    }
    return QString();
}

QString meetingLinkPrefix() {
    return QStringLiteral("https://") + linkHost(QStringLiteral("Zoom")) + QStringLiteral("/j/");
}

QString mapDirectionsPrefix() {
    return QStringLiteral("https://") + linkHost(QStringLiteral("Location")) +
           QStringLiteral("/maps/dir/");
}

QString messagingLinkPrefix() {
    return QStringLiteral("https://") + linkHost(QStringLiteral("WhatsApp")) + QStringLiteral("/");
}

QString withoutHostLink(const QString& text, const QString& kind) {
    const QRegularExpression link(QStringLiteral("^(?:https?://)?(?:www\\.)?") +
                                      QRegularExpression::escape(linkHost(kind)) + QStringLiteral("/"),
                                  QRegularExpression::CaseInsensitiveOption);
    return Trim_Str(Trim_Str(text).remove(link));
}

QString withoutMessagingLink(const QString& text) {
    return withoutHostLink(text, QStringLiteral("WhatsApp"));
}

} // namespace qrcontent
