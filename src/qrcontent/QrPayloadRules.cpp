#include "qrcontent/QrPayloadRules.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrLinkEncoding.h"

namespace qrcontent {

namespace {

bool startsWithFolded(const QString& value, const QLatin1String& lowerPrefix) {
    return value.size() >= 5 && value.left(4).toLower() == lowerPrefix;
}

// Every space removed and the value trimmed, as links are written; done before the scheme is
// looked for, so that a blank typed in front of it cannot hide it.
QString withoutBlanks(const QString& value) {
    return Trim_Str(removeEvery(value, QStringLiteral(" ")));
}

QString withoutWebScheme(const QString& link) {
    for (const QLatin1String scheme : {QLatin1String("http://"), QLatin1String("https://")}) {
        if (link.startsWith(scheme, Qt::CaseInsensitive))
            return link.mid(scheme.size());
    }
    return link;
}

} // namespace

QString removeEvery(const QString& text, const QString& part) {
    return Replace_char_in_string(text, part, QString());
}

QString removeLeading(const QString& text, const QString& marker) {
    return text.startsWith(marker) ? text.mid(marker.size()) : text;
}

bool hasWebScheme(const QString& link) {
    return withoutWebScheme(link).size() != link.size();
}

QString webLinkRule(const QString& value) {
    const QString link = withoutBlanks(value);
    return encodeLink(hasWebScheme(link) ? link : QStringLiteral("https://") + link);
}

QString phoneRule(const QString& number) {
    const QString scheme = QStringLiteral("tel:");
    if (!startsWithFolded(number, QLatin1String("tel:")))
        return Trim_Str(scheme + number);
    return Trim_Str(scheme + number.mid(scheme.size()));
}

QString alternativeUrlRule(const QString& value) {
    const QString link = withoutBlanks(value);
    if (link.size() < 5)
        return encodeLink(QStringLiteral("https://www.") + link);
    return webLinkRule(link);
}

QString profileLinkRule(const QString& value, const QString& prefix) {
    const QString link = QStringLiteral("https://") + prefix + withoutWebScheme(withoutBlanks(value));
    return encodeLink(removeEvery(link, QStringLiteral("www.")));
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
