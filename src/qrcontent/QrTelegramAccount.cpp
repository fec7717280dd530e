/*
 * Sorts what was typed in a Telegram field into one of four roads by testing from the most certain
 * form to the least: a link to the service's host, a user name, another link, then a name that
 * cannot be one. What is left goes on as a number, to be judged by the caller.
 */
#include "qrcontent/QrTelegramAccount.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrLinkHosts.h"
#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrPhoneNumbers.h"

#include <QRegularExpression>

namespace qrcontent {

namespace {

const QString kKind = QStringLiteral("Telegram");

TelegramAccount road(TelegramAccount::Road road, const QString& text) {
    return TelegramAccount{road, text};
}

} // namespace

TelegramAccount telegramAccount(const QString& value) {
    static const QRegularExpression userName(QStringLiteral("^@?([A-Za-z][A-Za-z0-9_]*)$"));
    const QString typed = Trim_Str(value);
    const QString afterHost = withoutHostLink(typed, kKind);
    // A shorter text means that a host link was taken off the front.
    if (afterHost.size() != typed.size()) {
        // After the host, "+" begins a number or an invitation's code, which holds letters.
        const QString number = withAsciiDigits(afterHost);
        if (startsWithPlus(number) && isPhoneNumber(number))
            return road(TelegramAccount::Road::Number, number);
        return road(TelegramAccount::Road::Link, typed);
    }
    if (const QRegularExpressionMatch name = userName.match(typed); name.hasMatch())
        return road(TelegramAccount::Road::UserName, name.captured(1));
    if (isProfileLink(typed, linkHost(kKind)) || isAppLink(typed))
        return road(TelegramAccount::Road::Link, typed);
    const QString withoutAt = removeLeading(typed, QStringLiteral("@"));
    // isLetter accepts letters of any script, so "_bob" and "@élan" both end here.
    if (!withoutAt.isEmpty() && (withoutAt[0].isLetter() || withoutAt[0] == QLatin1Char('_')))
        return road(TelegramAccount::Road::Unreadable, typed);
    // An empty value also arrives here, as a number with empty text.
    return road(TelegramAccount::Road::Number, withAsciiDigits(typed));
}

} // namespace qrcontent
