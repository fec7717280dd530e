#pragma once
// The rules several content kinds share when they build a payload, and their read-back
// counterparts. Each is a pure function of its text.
#include <QString>
#include <QStringList>

namespace qrcontent {

// A value shorter than 5 characters, or not starting with "http" in any case, gets "https://" in
// front; then every space is removed and the result trimmed.
QString webLinkRule(const QString& value);
// A number shorter than 5 characters, or not starting with "tel:" in any case, gets "tel:" in
// front; then it is trimmed. Spaces inside stay.
QString phoneRule(const QString& number);
// The link form of the meeting and location kinds: a value shorter than 5 characters gets
// "https://www." in front, a longer one not starting with "http" gets "https://"; then every space
// is removed and the result trimmed.
QString alternativeUrlRule(const QString& value);
// A link to a profile: "https://" + prefix + the value without its scheme and "www.". The
// finished link holds no "www." and no space.
QString profileLinkRule(const QString& value, const QString& prefix);
// Trimmed, then line ends become "%0A", spaces "%20" and double quotes "%22"; nothing else.
QString escapeRule(const QString& text);
// "%20" back to a space, then "%22" to a double quote, then "%0A" to a line feed.
QString unescapeRule(const QString& text);

// A query parameter's value with "%", "&" and "#" percent-encoded, so that a reader neither
// ends the value nor the link at them; everything else as given.
QString encodeParameterValue(const QString& value);
// The reverse, in one pass: only "%25", "%26" and "%23" are decoded.
QString decodeParameterValue(const QString& value);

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

// The text without the marker it starts with; unchanged when it does not start with it.
QString removeLeading(const QString& text, const QString& marker);
// Every occurrence of the part removed, case-sensitively.
QString removeEvery(const QString& text, const QString& part);

} // namespace qrcontent
