#include "qrcontent/QrPayloadRules.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrLinkEncoding.h"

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
    return encodeLink(Trim_Str(removeEvery(link, QStringLiteral(" "))));
}

QString phoneRule(const QString& number) {
    const QString scheme = QStringLiteral("tel:");
    if (!startsWithFolded(number, QLatin1String("tel:")))
        return Trim_Str(scheme + number);
    return Trim_Str(scheme + number.mid(scheme.size()));
}

QString alternativeUrlRule(const QString& value) {
    QString link = value;
    if (value.size() < 5)
        link = QStringLiteral("https://www.") + value;
    else if (!startsWithFolded(value, QLatin1String("http")))
        link = QStringLiteral("https://") + value;
    return encodeLink(Trim_Str(removeEvery(link, QStringLiteral(" "))));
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
    return encodeLink(Trim_Str(removeEvery(link, QStringLiteral(" "))));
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

QString LabelledValues::value(qsizetype label, const std::optional<QString>& fromPayload,
                              const QString& fromDisplay) const {
    if (!fromPayload)
        return fromDisplay;
    if (!display.contains(labels[label]))
        return *fromPayload;
    const QString shown = labels[label] + *fromPayload;
    const bool last = label + 1 == labels.size();
    const bool same = last ? Trim_Str(display).endsWith(Trim_Str(shown)) : display.contains(shown + labels[label + 1]);
    return same ? *fromPayload : fromDisplay;
}

SplitParts splitAt(const QString& text, const QString& separator) {
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at < 0)
        return {};
    return {text.left(at), text.mid(at + separator.size())};
}

} // namespace qrcontent
