#include "qrcontent/QrEmailAddress.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrLinkEncoding.h"
#include "qrcontent/QrPayloadRules.h"

namespace qrcontent {

namespace {

const QString kMailScheme = QStringLiteral("mailto:");

bool startsWithMailScheme(const QString& trimmed) {
    return trimmed.startsWith(kMailScheme, Qt::CaseInsensitive);
}

} // namespace

QString emailRecipient(const QString& typed) {
    const QString trimmed = Trim_Str(typed);
    if (startsWithMailScheme(trimmed))
        return Trim_Str(decodePercent(trimmed.mid(kMailScheme.size())));
    const QString unlabelled = withoutFieldLabel(trimmed);
    return unlabelled.size() != trimmed.size() ? unlabelled : typed;
}

bool hasLinkQuery(const QString& typed) {
    const QString trimmed = Trim_Str(typed);
    if (startsWithMailScheme(trimmed))
        return trimmed.contains(QLatin1Char('?'));
    const qsizetype at = trimmed.lastIndexOf(QLatin1Char('@'));
    return at >= 0 && trimmed.indexOf(QLatin1Char('?'), at) >= 0;
}

bool hasQuotedComma(const QString& address) {
    bool quoted = false;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address[i];
        if (quoted && c == QLatin1Char('\\'))
            ++i; // the quoted pair's second character is taken as it is
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted && c == QLatin1Char(','))
            return true;
    }
    return false;
}

} // namespace qrcontent
