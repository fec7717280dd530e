#include "qrcontent/QrEmailAddress.h"

#include "model/StringHelpers.h"

namespace qrcontent {

QString emailRecipient(const QString& typed) {
    const QString scheme = QStringLiteral("mailto:");
    const QString trimmed = Trim_Str(typed);
    return trimmed.startsWith(scheme, Qt::CaseInsensitive) ? trimmed.mid(scheme.size()) : typed;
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
