#pragma once
// Percent-encoding of the links that payloads are, so that a scanner's URI parser takes them as
// links and gives back each value as it was typed. Scanners decode query values form-style, so a
// "+" in a value is written "%2B"; a wallet or a payment app refuses a link with a blank or a
// letter beyond ASCII in it.
#include <QString>
#include <optional>

namespace qrcontent {

// A link as the user typed it, made a valid URI: every character a URI may not hold becomes the
// percent-encoded bytes of its UTF-8 form, a "%" that starts no escape becomes "%25", and a host
// with letters beyond ASCII is written in its ASCII form. Reserved characters and escapes already
// in the link stay as they are.
QString encodeLink(const QString& link);
// The same for a piece of a link typed into its own field (a meeting ID, a coordinate): no host.
QString encodeLinkText(const QString& text);
// A value of a query parameter: everything but letters, digits and "-._~!$'()*,;:@/" encoded,
// "&", "=", "?", "#", "%" and "+" included, so the value neither ends nor changes at them.
QString encodeQueryValue(const QString& value);
// Every valid escape decoded as UTF-8. A "%" that starts no escape stays, so that a value stored
// before values were encoded reads back as it was stored.
QString decodePercent(const QString& text);
// The decoded value of the first parameter named `key` in the link's query; none when the link
// has no such parameter.
std::optional<QString> queryValue(const QString& link, const QString& key);

} // namespace qrcontent
