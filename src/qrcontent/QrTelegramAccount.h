#pragma once
// How a Telegram field names the account its link opens.
#include <QString>

namespace qrcontent {

// The road a Telegram value takes to its link:
// - UserName: ASCII letters, digits and "_", beginning with a letter, perhaps after an "@" as the
//   name is often written; the link holds the name alone.
// - Number: a phone number, given alone or after a link to the service's host and "+"; the link
//   holds "+" and its digits in international form, and a value that is no number the chat rule
//   reads is refused with that rule's message. Digits of other scripts count as theirs
//   (withAsciiDigits).
// - Link: any other link, to the service (an invitation "t.me/+AbCd…", "t.me/joinchat/…"), to
//   another site, or the app's own ("tg://resolve?domain=…"), written as the link rules write it.
// - Unreadable: a value that begins as a name does (a letter or "_") but is no user name, which no
//   link to the service opens.
// Anything else is read as a number, so that no value is written after the service's host as it
// stands.
struct TelegramAccount {
    enum class Road { UserName, Number, Link, Unreadable };
    Road road = Road::Link;
    QString text; // the user name without its "@", the number with ASCII digits, or the value trimmed
};

TelegramAccount telegramAccount(const QString& value);

} // namespace qrcontent
