/*
 * Writes and undoes the backslash escapes of card, event and Wi-Fi payloads. Readers call
 * splitEscaped first, which leaves the escapes in its parts, and unescape each part afterwards;
 * wifiPayloadField does both for one field. The card and Wi-Fi pairs are not interchangeable, as
 * only the card pair turns line ends into an escape.
 */
#include "qrcontent/QrTextEscapes.h"

namespace qrcontent {

QString escapeCardText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\\n");
            // Passes over the line feed of "\r\n", so that the pair gives one escape and not two.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString unescapeCardText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[i + 1];
        if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
            out += QLatin1Char('\n');
        } else if (next == QLatin1Char('\\') || next == QLatin1Char(';') || next == QLatin1Char(',') ||
                   next == QLatin1Char(':')) {
            out += next;
        } else {
            out += c;
            out += next;
        }
        // Both characters are used up. Otherwise the second backslash of an escaped pair would
        // start an escape of its own, and a backslash followed by the letter n would come back as
        // a line feed.
        ++i;
    }
    return out;
}

QStringList splitEscaped(const QString& value, QChar separator) {
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            // The pair is copied whole, so "a\;b;c" cut at ";" gives "a\;b" and "c".
            part += c;
            part += value[++i];
        } else if (c == separator) {
            parts += part;
            part.clear();
        } else {
            part += c;
        }
    }
    // Added even when empty, so the result has at least one part.
    parts += part;
    return parts;
}

QString escapeWifiText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',') ||
            c == QLatin1Char(':') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString unescapeWifiText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone backslash at the end fails the second test and is copied as itself.
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

std::optional<QString> wifiPayloadField(const QString& payload, const QString& key) {
    const QString scheme = QStringLiteral("WIFI:");
    if (!payload.startsWith(scheme))
        return std::nullopt;
    const QString wanted = key + QLatin1Char(':');
    // The first field with the key wins, and the key must open its field, so "S:" inside a
    // password is not taken for the name.
    for (const QString& field : splitEscaped(payload.mid(scheme.size()), QLatin1Char(';'))) {
        if (field.startsWith(wanted))
            return unescapeWifiText(field.mid(wanted.size()));
    }
    return std::nullopt;
}

} // namespace qrcontent
