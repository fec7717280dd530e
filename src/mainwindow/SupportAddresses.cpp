/*
 * Holds one set of support addresses for the whole program and builds the support mail link. The
 * set starts from the build's macros on first use, and a replacement is assigned in place, so
 * references handed out earlier see the new values.
 */
#include "mainwindow/SupportAddresses.h"

#include "model/StringHelpers.h"

namespace {
SupportAddresses& current() {
    static SupportAddresses addresses{QStringLiteral(TAGWRIGHT_SUPPORT_MAIL), QStringLiteral(TAGWRIGHT_WEBSITE),
                                      QStringLiteral(TAGWRIGHT_WEBSITE_2)};
    return addresses;
}
} // namespace

const SupportAddresses& supportAddresses() {
    return current();
}

void setSupportAddresses(const SupportAddresses& addresses) {
    current() = addresses;
}

QString Support_Mail_Link(const QString& address, const QString& appName) {
    QString text = QStringLiteral("mailto:") + address + QStringLiteral("?subject= Support Question: ") + appName +
                   QStringLiteral("&body=Dear Customer Support,%0d%0a%0d%0aI am having Difficulties in using ") +
                   appName +
                   QStringLiteral(".%0d%0a%0d%0aMy order ID is (required):%0d%0a%0d%0aOperating system of my "
                                  "Computer is:%0d%0a%0d%0aMore Details of problem with screenshot (if any):");
    text = Trim_Str(text);
    // The pair is replaced before the single line feed; the other way round, "\r\n" would become
    // "\r%0A" with a stray carriage return.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("%0A"));
    text.replace(QLatin1Char('\n'), QStringLiteral("%0A"));
    text.replace(QLatin1Char(' '), QStringLiteral("%20"));
    text.replace(QLatin1Char('"'), QStringLiteral("%22"));
    return text;
}
