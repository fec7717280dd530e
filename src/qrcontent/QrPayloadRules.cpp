#include "qrcontent/QrPayloadRules.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrLinkEncoding.h"
#include "qrcontent/QrPhoneNumbers.h"
#include "qrcontent/QrUriSchemes.h"

#include <QRegularExpression>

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

QString withoutLeadingWww(const QString& link) {
    return link.startsWith(QStringLiteral("www."), Qt::CaseInsensitive) ? link.mid(4) : link;
}

// The index of the first of the characters at or after `from`; the text's size when none is there.
qsizetype indexOfAny(const QString& text, const QString& characters, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (characters.contains(text[i]))
            return i;
    }
    return text.size();
}

// "name:password@host", perhaps with a port, then the path, query or fragment: the user info of
// a link typed without its scheme. The host is a name of dotted labels, an address, or an address
// in brackets. A second ":" before the "@" belongs to an opaque link ("spotify:user:x@y"). A name
// that is a URI scheme is one: many schemes write "scheme:someone@host" ("mailto:", "sip:",
// "lightning:", "skype:", "callto:"), or put a chain after "@" ("ethereum:0x…@1").
bool startsWithUserInfo(const QString& link) {
    static const QRegularExpression userInfo(QStringLiteral(
        "^([A-Za-z][A-Za-z0-9+.-]*):[^/?#@: ]*@(?:\\[[0-9A-Fa-f:.]+\\]|[\\p{L}\\p{N}-]+(?:\\.[\\p{L}\\p{N}-]+)*\\.?)"
        "(?::[0-9]{0,5})?(?:[/?#]|$)"));
    const QRegularExpressionMatch found = userInfo.match(link);
    return found.hasMatch() && !isUriScheme(found.captured(1));
}

// What follows a host's ":" when it is a port: up to five digits, no more than 65535, then the
// path, query or fragment; or nothing ("localhost:").
bool isPortAfterHost(const QString& rest) {
    static const QRegularExpression port(QStringLiteral("^(?:([0-9]{1,5})(?:[/?#]|$)|$)"));
    const QRegularExpressionMatch digits = port.match(rest);
    return digits.hasMatch() && digits.captured(1).toInt() <= 65535;
}

// Phone scanners know a scheme written in lower case or in capitals only ("tel:", "TEL:"), and
// open "Tel:111" as a web address; lower case is its canonical form. A web page's own scheme
// goes to a browser, which reads a scheme in any case, and is left as typed.
QString schemeInOneCase(const QString& scheme) {
    const bool mixed = scheme != scheme.toLower() && scheme != scheme.toUpper();
    return mixed && !scheme.startsWith(QStringLiteral("web+"), Qt::CaseInsensitive) ? scheme.toLower() : scheme;
}

struct Labelled {
    QString word;
    QString rest;
};

QString typedLink(const QString& value);

// Whether the text begins with a link of its own: a scheme that phones know, or a host name
// before its path.
bool beginsWithLink(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QString link = typedLink(text);
    if (hasTypedScheme(link))
        return hasWebScheme(link) || isUriScheme(scheme.match(link).captured(1));
    return isHostName(link.left(indexOfAny(link, QStringLiteral("/?#"), 0)));
}

// Whether the text is an address or a number, as a field that holds no link takes them.
bool isAddressOrNumber(const QString& text) {
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    const QString number = withAsciiDigits(text);
    return text.contains(QLatin1Char('@')) || (isPhoneNumber(number) && number.contains(digit));
}

// One to five words of any script (each after one blank), perhaps shortened with a dot, then a
// colon, pasted with the value from a signature, a page or an invitation ("Website: example.com",
// "Home page: example.com", "Our new website: example.com", "Follow us on: @jack",
// "Тел.: +7 495 123-45-67", "Telegram:<tab>@john_doe"). Any blank, a tab or line break
// included, and any direction mark, counts as the blank after the colon.
std::optional<Labelled> labelled(const QString& value, bool linkField = true) {
    static const QRegularExpression label(
        QStringLiteral("^(\\p{L}[\\p{L}\\p{M}\\p{N}-]*(?: \\p{L}[\\p{L}\\p{M}\\p{N}-]*){0,4})(\\.?)\\s*:"
                       "([\\s\\p{Cf}]*)(\\S.*)$"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::UseUnicodePropertiesOption);
    const QString typed = Trim_Str(value);
    const QRegularExpressionMatch found = label.match(typed);
    if (!found.hasMatch())
        return std::nullopt;
    const QString word = found.captured(1);
    const QString rest = found.captured(4);
    const bool blankAfterColon = !found.captured(3).isEmpty();
    if (isUriScheme(word) && found.captured(2).isEmpty()) {
        // A word that is a scheme phones know is a label only when a blank and a value of the
        // field's own kind follow it ("Info: www.example.com", "Spotify: https://…"): a scheme
        // is written before its value with no blank ("spotify:track:…", "tel:111"). Shortened
        // with a dot ("Tel.:"), it is no scheme: no scheme is written with one.
        if (!blankAfterColon)
            return std::nullopt;
        if (linkField ? !beginsWithLink(rest) : !isAddressOrNumber(rest))
            return std::nullopt;
        return Labelled{word, Trim_Str(rest)};
    }
    // A word with a dot inside or a "+" is a host or a scheme's name, never a label. In a field
    // that holds links it is no app's own link ("tg://…", "fb://profile/…"), no host before its
    // port ("localhost: 3000/app"), and no user info before a host ("admin:s3cret@router"), which
    // holds no blank after its colon as a label does; a number or an address field holds none of
    // these.
    if (linkField && (rest.startsWith(QLatin1Char('/')) || isPortAfterHost(withoutBlanks(rest)) ||
                      (!blankAfterColon && startsWithUserInfo(typed))))
        return std::nullopt;
    return Labelled{word, Trim_Str(rest)};
}

// A link as typed, made what its reader takes: trimmed; blanks around the scheme, user info, host
// and port removed, where they are slips of a paste ("https:// example.com"); blanks in the path,
// query and fragment kept, for encodeLink to write as "%20"; a scheme in mixed case written in
// lower case (schemeInOneCase). In a link without a scheme, or with a web or file scheme, a
// backslash before the query is read as "/", as browsers read it.
QString typedLink(const QString& value) {
    static const QRegularExpression hierarchical(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*) *: */ */"));
    static const QRegularExpression opaque(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*) *: *"));
    static const QStringList backslashSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                                 QStringLiteral("ftp"),  QStringLiteral("ws"),
                                                 QStringLiteral("wss"),  QStringLiteral("file")};
    QString link = Trim_Str(value);
    const QRegularExpressionMatch withAuthority = hierarchical.match(link);
    const QRegularExpressionMatch withPath = opaque.match(link);
    const bool opaqueScheme = !withAuthority.hasMatch() && withPath.hasMatch() && hasTypedScheme(withoutBlanks(link));
    const QString scheme = withAuthority.hasMatch() ? withAuthority.captured(1)
                           : opaqueScheme           ? withPath.captured(1)
                                                    : QString();
    if (scheme.isEmpty() || backslashSchemes.contains(scheme, Qt::CaseInsensitive)) {
        const qsizetype queryStart = indexOfAny(link, QStringLiteral("?#"), 0);
        for (qsizetype i = 0; i < queryStart; ++i) {
            if (link[i] == QLatin1Char('\\'))
                link[i] = QLatin1Char('/');
        }
    }
    link.replace(0, scheme.size(), schemeInOneCase(scheme));
    const QString pathMarks = QStringLiteral("/?#");
    const qsizetype pathStart = withAuthority.hasMatch() ? indexOfAny(link, pathMarks, withAuthority.capturedEnd())
                                : opaqueScheme           ? withPath.capturedEnd()
                                                         : indexOfAny(link, pathMarks, 0);
    return removeEvery(link.left(pathStart), QStringLiteral(" ")) + link.mid(pathStart);
}

} // namespace

QString removeEvery(const QString& text, const QString& part) {
    return Replace_char_in_string(text, part, QString());
}

QString removeLeading(const QString& text, const QString& marker) {
    return text.startsWith(marker) ? text.mid(marker.size()) : text;
}

bool isHostName(const QString& text) {
    static const QRegularExpression host(
        QStringLiteral("^([\\p{L}\\p{N}-]+\\.)+[\\p{L}\\p{N}-]*\\p{L}[\\p{L}\\p{N}-]*\\.?(:[0-9]*)?$"));
    return host.match(text).hasMatch();
}

bool hasWebScheme(const QString& link) {
    return withoutWebScheme(link).size() != link.size();
}

bool hasTypedScheme(const QString& link) {
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch found = scheme.match(link);
    if (!found.hasMatch() || startsWithUserInfo(link))
        return false;
    // A scheme in its own right is one whatever follows it: "tel:111" calls a short number, and no
    // browser finds a host named "tel".
    if (isUriScheme(found.captured(1)))
        return true;
    return !isPortAfterHost(link.mid(found.capturedEnd()));
}

std::optional<QString> labelWord(const QString& value) {
    if (const std::optional<Labelled> found = labelled(value))
        return found->word;
    return std::nullopt;
}

QString withoutLabelWord(const QString& value) {
    const std::optional<Labelled> found = labelled(value);
    return found ? found->rest : value;
}

QString withoutFieldLabel(const QString& value) {
    const std::optional<Labelled> found = labelled(value, false);
    return found ? found->rest : value;
}

QString withoutLinkLabel(const QString& value) {
    const std::optional<Labelled> found = labelled(value);
    if (!found)
        return value;
    const QString link = typedLink(found->rest);
    const bool linkFollows = hasTypedScheme(link) ? !labelled(found->rest)
                                                  : isHostName(link.left(indexOfAny(link, QStringLiteral("/?#"), 0)));
    return linkFollows ? found->rest : value;
}

std::optional<QString> bareScheme(const QString& value) {
    static const QRegularExpression schemeAlone(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:/*$"));
    const QString link = typedLink(value);
    if (hasTypedScheme(link) && schemeAlone.match(link).hasMatch())
        return link;
    return std::nullopt;
}

bool namesWebHost(const QString& value) {
    static const QRegularExpression schemeAtHost(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:/"));
    static const QRegularExpression host(
        QStringLiteral("^(?:\\[[0-9A-Fa-f:.]+\\]|[\\p{L}\\p{M}\\p{N}_-]+(?:\\.[\\p{L}\\p{M}\\p{N}_-]+)*\\.?)(?::[0-9]*)?$"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QString link = typedLink(withoutLinkLabel(value));
    if (hasTypedScheme(link) && !hasWebScheme(link))
        return true;
    const QString rest = withoutWebScheme(link);
    if (schemeAtHost.match(rest).hasMatch())
        return false;
    const QString authority = rest.left(indexOfAny(rest, QStringLiteral("/?#"), 0));
    if (rest.mid(authority.size()).startsWith(QStringLiteral("//")))
        return false;
    return host.match(authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1)).hasMatch();
}

bool isAppLink(const QString& value) {
    const QString link = typedLink(value);
    return hasTypedScheme(link) && !hasWebScheme(link) && !labelled(value);
}

QString linkAsTyped(const QString& value) {
    return typedLink(withoutLinkLabel(value));
}

QString webLinkRule(const QString& value) {
    const QString link = typedLink(withoutLinkLabel(value));
    return encodeLink(hasTypedScheme(link) ? link : QStringLiteral("https://") + link);
}

QString phoneRule(const QString& number) {
    const QString scheme = QStringLiteral("tel:");
    // A label pasted before the number ("Phone: +44 …") would reach the dialer as digits of its keys.
    const QString typed = withoutFieldLabel(Trim_Str(number));
    const QString digits =
        startsWithFolded(typed, QLatin1String("tel:")) ? Trim_Str(typed.mid(scheme.size())) : typed;
    return scheme + QString(digits).replace(QLatin1Char('#'), QStringLiteral("%23"));
}

QString alternativeUrlRule(const QString& value) {
    const QString link = typedLink(withoutLinkLabel(value));
    if (link.size() < 5 && !hasTypedScheme(link))
        return encodeLink(QStringLiteral("https://www.") + link);
    return webLinkRule(link);
}

bool isProfileLink(const QString& value, const QString& siteHost) {
    const QString link = withoutBlanks(value);
    if (hasWebScheme(link))
        return true;
    const qsizetype slash = link.indexOf(QLatin1Char('/'));
    const QString host = slash < 0 ? link : link.left(slash);
    if (!isHostName(host))
        return false;
    return slash >= 0 || withoutLeadingWww(host).compare(siteHost, Qt::CaseInsensitive) == 0;
}

QString profileLinkRule(const QString& value, const QString& prefix) {
    QString typed = withoutWebScheme(withoutBlanks(value));
    if (prefix.isEmpty())
        typed = withoutLeadingWww(typed);
    return encodeLink(QStringLiteral("https://") + prefix + typed);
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
