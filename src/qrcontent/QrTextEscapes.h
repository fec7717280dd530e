#pragma once
// Escapes of the record formats that payloads are written in: the text values of vCard 3.0 and
// iCalendar, and the fields of the Wi-Fi login form. Their readers split a record at
// separators that are not escaped, so an escaped value never cuts a record.
#include <QString>
#include <QStringList>
#include <optional>

namespace qrcontent {

// "\" as "\\", ";" as "\;", "," as "\," and every line end ("\r\n", "\n", a lone "\r") as "\n".
QString escapeCardText(const QString& text);
// The reverse: "\n" and "\N" give a line feed, "\\", "\;", "\," and "\:" their character;
// a backslash before anything else stays as it is.
QString unescapeCardText(const QString& text);
// The value cut at every separator not preceded by an escaping backslash; parts stay escaped.
QStringList splitEscaped(const QString& value, QChar separator);

// "\", ";", ",", ":" and '"' each with a backslash in front.
QString escapeWifiText(const QString& text);
// A backslash takes the next character as it is.
QString unescapeWifiText(const QString& text);
// The unescaped value of a field ("S", "T", "P", "H") of a "WIFI:" payload; nothing when the
// payload is no Wi-Fi login or lacks the field.
std::optional<QString> wifiPayloadField(const QString& payload, const QString& key);

} // namespace qrcontent
