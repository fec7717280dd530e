#pragma once
// The rules several content kinds share when they build a payload, and their read-back
// counterparts. Each is a pure function of its text.
#include <QString>
#include <QStringList>
#include <optional>

namespace qrcontent {

// Whether the link begins with a scheme the profile links are written with: "http://" or
// "https://", in any case of letters, so that a host such as "httpd.example.org" is no scheme.
bool hasWebScheme(const QString& link);
// Whether the link begins with a scheme of any kind (a letter, then letters, digits, "+", "-" or
// ".", then ":"), as "ftp:", "spotify:", "market:" or "geo:" do. A host followed by a port
// ("localhost:3000/app", "example.com:8443") has none, nor has user info before a host
// ("admin:s3cret@router.example:8080/cfg"), unless the word is a URI scheme in its own right
// ("mailto:ann@example.com", "lightning:alice@getalby.com", "skype:", "ethereum:"; isUriScheme).
// A URI scheme is one whatever follows it, digits ("tel:111") or nothing ("geo:") included.
bool hasTypedScheme(const QString& link);
// The scheme typed with nothing after it but "/" ("geo:", "mailto:", "https://"), as the link
// rules read the value: a link that opens nothing. None when the value holds more, or no scheme.
std::optional<QString> bareScheme(const QString& value);

// Whether the value, as the link rules read it, names a host where it opens a web page (a web
// scheme, or none): a name of dotted labels of letters, digits, "-" and "_", or an address,
// perhaps with user info before it and a port after it. The brackets, quotes, bullets and words a
// paste brings round a link name none ("https://(https://…", "https://%3Chttps://…"), nor does
// a second scheme where the host should stand ("https://https://example.com"). A link of another
// scheme ("spotify:…", "tg://…") holds what its app reads, and names one.
bool namesWebHost(const QString& value);

// A host name as a link is written before its first "/": dotted labels of letters, digits and
// "-", the last holding a letter, and perhaps a port. A handle's "_" or "@" is no part of one.
bool isHostName(const QString& text);

// The word of a label pasted before a value ("Website: example.com", "Home page: example.com",
// "Follow us on: @jack", "Telegram:<tab>@john_doe"): one to five words of any script, perhaps
// shortened with a dot, then
// a colon and any blank or none, that is no app's own link ("tg://…"), no host before its port,
// and no user info before a host ("admin:s3cret@router"; a label has a blank after its colon,
// user info none). A scheme a phone knows (isUriScheme) is a label only with a blank after its
// colon and a link after that ("Info: www.example.com", "Spotify: https://…"). None when the
// value begins with no such word.
std::optional<QString> labelWord(const QString& value);
// The value after its label word, trimmed; the value itself when it begins with none.
QString withoutLabelWord(const QString& value);
// The same in a field that holds a number or an address, never a link: any word and colon before
// the value is a label ("Phone: 111", "Email:ann@example.com", "Тел.: +7 495 …"); one that is a
// scheme a phone knows only with a blank and an address or number after it ("Tel: +44 …").
QString withoutFieldLabel(const QString& value);
// The same where a link follows the label word: one with a scheme, or a host name before its
// path ("Web: www.example.com/menu"). Otherwise the value as it is, which the form refuses,
// naming the word.
QString withoutLinkLabel(const QString& value);

// The link as typed, without a label word before it (withoutLinkLabel), trimmed, the blanks
// around its scheme, user info, host and port removed ("https://my site.com" opens
// "https://mysite.com"), a scheme in mixed case in lower case; nothing put in front and nothing
// encoded, as a contact card holds its website.
QString linkAsTyped(const QString& value);
// The value trimmed and without a label word before its link (withoutLinkLabel), the blanks around
// its scheme, user info, host and port removed, a scheme in mixed case written in lower case
// ("Tel:111" is "tel:111"; one in capitals, or a web page's own "web+" scheme, stays as typed);
// "https://" in front unless it begins with a scheme; then made a valid link (encodeLink), so that
// a blank in the path, query or fragment is written "%20". In a link without a scheme or with a
// web or file scheme, a backslash before the query is "/", as browsers read it.
QString webLinkRule(const QString& value);
// The number trimmed and without a label before it (withoutFieldLabel); "tel:" in front unless it
// starts with "tel:" in any case and is 5 characters or longer; a "tel:" typed in another case is
// written in lower case, which is how scanners know the scheme. Spaces inside stay. A "#" (the end of a dial code) is written "%23": a URI parser
// takes everything after a bare "#" for a fragment, and the dialer would lose it.
QString phoneRule(const QString& number);
// The link form of the meeting and location kinds: a value shorter than 5 characters once a label
// word before its link (withoutLinkLabel) and the blanks around its host are removed gets
// "https://www." in front, unless it begins with a scheme; any other follows the web-link rule.
QString alternativeUrlRule(const QString& value);
// Whether the value, as the link rules read it, begins with a scheme other than the web's: an
// app's own link ("tg://resolve?domain=…", "fb://profile/…", "tel:…"). A label word is none.
bool isAppLink(const QString& value);
// Whether the value of a profile field is a link rather than a handle, told by its form: a web
// scheme, or a host name before its first "/" (or alone, when it is the site's own host). A handle
// that holds a dot or the site's name ("the_www.studio", "@bestyoutubetips") is no link.
bool isProfileLink(const QString& value, const QString& siteHost);
// A link to a profile: "https://" + prefix + the value without its web scheme and spaces, trimmed
// and made a valid link. Without a prefix the value is a link of its own, and a "www." that is the
// first label of its host goes; a "www." anywhere else is part of a name and stays.
QString profileLinkRule(const QString& value, const QString& prefix);

struct SplitParts {
    QString before;
    QString after;
};
// The text before and after the first occurrence of the separator; both empty when it does
// not occur.
SplitParts splitAt(const QString& text, const QString& separator);

// The text before the first label, then between each label and the next, then after the last,
// each trimmed; the rest is trimmed before each split. A missing label empties its part and all
// that follow it.
QStringList splitByLabels(QString rest, const QStringList& labels);

// A display text whose values follow their labels, each label as the text writes it (the line
// feed before it included). A value the payload holds is taken when the display text shows that
// same value between its label and the next one (or at its end), or when the display text lacks
// the label altogether; otherwise the value read from the display text counts. So a label word
// inside a value cannot move it, and a payload that an earlier version wrote without escapes,
// whose fields do not split cleanly, still reads back from its display text.
struct LabelledValues {
    QString display;
    QStringList labels;
    QString value(qsizetype label, const std::optional<QString>& fromPayload, const QString& fromDisplay) const;
};

// The text without the marker it starts with; unchanged when it does not start with it.
QString removeLeading(const QString& text, const QString& marker);
// Every occurrence of the part removed, case-sensitively.
QString removeEvery(const QString& text, const QString& part);

} // namespace qrcontent
