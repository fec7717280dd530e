#include "qrcontent/QrLinkEncoding.h"

#include <QUrl>

namespace qrcontent {

namespace {

// Besides letters, digits and "-._~", which are never encoded: the reserved characters a typed
// link uses for its parts.
const QByteArray kLinkCharacters = QByteArrayLiteral("!#$&'()*+,/:;=?@");
// What a query value may hold unencoded without a reader taking it for a separator.
const QByteArray kValueCharacters = QByteArrayLiteral("!$'()*,;:@/");

bool isHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool isEscapeAt(const QString& text, qsizetype i) {
    return text[i] == QLatin1Char('%') && i + 2 < text.size() && isHexDigit(text[i + 1]) &&
           isHexDigit(text[i + 2]);
}

// The text percent-encoded but for `kept` and the escapes already in it, which stay as they are.
QString encodeKeepingEscapes(const QString& text, const QByteArray& kept) {
    QString out;
    QString plain;
    const auto flush = [&] {
        out += QString::fromLatin1(QUrl::toPercentEncoding(plain, kept));
        plain.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isEscapeAt(text, i)) {
            flush();
            out += text.mid(i, 3);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    flush();
    return out;
}

// Every "%" that starts no escape written as "%25".
QString escapeLonePercent(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && !isEscapeAt(text, i))
            out += QStringLiteral("%25");
        else
            out += text[i];
    }
    return out;
}

bool isAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

// Resolvers look a host up by its ASCII form; the brackets of an address host stay.
QString encodeAuthority(const QString& authority) {
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    const QString userInfo = authority.left(at + 1);
    QString host = authority.mid(at + 1);
    QString port;
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0 && !host.mid(colon).contains(QLatin1Char(']'))) {
        port = host.mid(colon);
        host.truncate(colon);
    }
    if (!isAscii(host)) {
        const QByteArray ascii = QUrl::toAce(host);
        if (!ascii.isEmpty())
            host = QString::fromLatin1(ascii);
    }
    return encodeLinkText(userInfo) + encodeKeepingEscapes(host, kLinkCharacters + "[]") +
           encodeLinkText(port);
}

} // namespace

QString encodeLinkText(const QString& text) {
    return encodeKeepingEscapes(text, kLinkCharacters);
}

QString encodeLink(const QString& link) {
    const qsizetype scheme = link.indexOf(QStringLiteral("://"));
    if (scheme < 0)
        return encodeLinkText(link);
    const qsizetype start = scheme + 3;
    qsizetype end = start;
    while (end < link.size() && !QStringLiteral("/?#").contains(link[end]))
        ++end;
    return encodeLinkText(link.left(start)) + encodeAuthority(link.mid(start, end - start)) +
           encodeLinkText(link.mid(end));
}

QString encodeQueryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, kValueCharacters));
}

QString decodePercent(const QString& text) {
    return QUrl::fromPercentEncoding(escapeLonePercent(text).toUtf8());
}

std::optional<QString> queryValue(const QString& link, const QString& key) {
    const qsizetype query = link.indexOf(QLatin1Char('?'));
    if (query < 0)
        return std::nullopt;
    for (const QString& parameter : link.mid(query + 1).split(QLatin1Char('&'))) {
        const qsizetype equals = parameter.indexOf(QLatin1Char('='));
        if (equals >= 0 && parameter.left(equals) == key)
            return decodePercent(parameter.mid(equals + 1));
    }
    return std::nullopt;
}

} // namespace qrcontent
