#include "qrcontent/QrPayloadRules.h"

#include "model/StringHelpers.h"

namespace qrcontent {

namespace {

bool startsWithFolded(const QString& value, const QLatin1String& lowerPrefix) {
    return value.size() >= 5 && value.left(4).toLower() == lowerPrefix;
}

} // namespace

QString removeEvery(const QString& text, const QString& part) {
    return Replace_char_in_string(text, part, QString());
}

QString removeLeading(const QString& text, const QString& marker) {
    return text.startsWith(marker) ? text.mid(marker.size()) : text;
}

QString webLinkRule(const QString& value) {
    QString link = value;
    if (!startsWithFolded(value, QLatin1String("http")))
        link = QStringLiteral("https://") + value;
    return Trim_Str(removeEvery(link, QStringLiteral(" ")));
}

QString phoneRule(const QString& number) {
    if (!startsWithFolded(number, QLatin1String("tel:")))
        return Trim_Str(QStringLiteral("tel:") + number);
    return Trim_Str(number);
}

QString alternativeUrlRule(const QString& value) {
    QString link = value;
    if (value.size() < 5)
        link = QStringLiteral("https://www.") + value;
    else if (!startsWithFolded(value, QLatin1String("http")))
        link = QStringLiteral("https://") + value;
    return Trim_Str(removeEvery(link, QStringLiteral(" ")));
}

QString profileLinkRule(const QString& value, const QString& prefix) {
    const QString www = QStringLiteral("www.");
    QString rest = value;
    if (value.size() >= 5) {
        if (value.left(4).toLower() == QLatin1String("http")) {
            rest = removeEvery(rest, QStringLiteral("http://"));
            rest = removeEvery(rest, QStringLiteral("https://"));
        }
        rest = removeEvery(rest, www);
    }
    QString link = QStringLiteral("https://www.") + prefix + rest;
    link = removeEvery(link, www);
    return Trim_Str(removeEvery(link, QStringLiteral(" ")));
}

QString escapeRule(const QString& text) {
    QString out = Trim_Str(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("%0A"));
    out.replace(QLatin1Char('\n'), QStringLiteral("%0A"));
    out.replace(QLatin1Char(' '), QStringLiteral("%20"));
    out.replace(QLatin1Char('"'), QStringLiteral("%22"));
    return out;
}

QString unescapeRule(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("%20"), QStringLiteral(" "));
    out.replace(QStringLiteral("%22"), QStringLiteral("\""));
    out.replace(QStringLiteral("%0A"), QStringLiteral("\n"));
    return out;
}

QString encodeParameterValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == QLatin1Char('%'))
            out += QStringLiteral("%25");
        else if (c == QLatin1Char('&'))
            out += QStringLiteral("%26");
        else if (c == QLatin1Char('#'))
            out += QStringLiteral("%23");
        else
            out += c;
    }
    return out;
}

QString decodeParameterValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('%') && i + 2 < value.size() && value[i + 1] == QLatin1Char('2')) {
            const QChar code = value[i + 2];
            const char* decoded = code == QLatin1Char('5')   ? "%"
                                  : code == QLatin1Char('6') ? "&"
                                  : code == QLatin1Char('3') ? "#"
                                                             : nullptr;
            if (decoded) {
                out += QLatin1String(decoded);
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

QStringList splitByLabels(QString rest, const QStringList& labels) {
    QStringList parts;
    for (const QString& label : labels) {
        const SplitParts split = splitAt(rest, label);
        parts += Trim_Str(split.before);
        rest = Trim_Str(split.after);
    }
    parts += Trim_Str(rest);
    return parts;
}

SplitParts splitAt(const QString& text, const QString& separator) {
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at < 0)
        return {};
    return {text.left(at), text.mid(at + separator.size())};
}

} // namespace qrcontent
