#pragma once
// The link, handle or address alone, out of what a sentence, a plain-text e-mail, a chat or a list
// writes round it: the words before it ("See https://…"), the words after it, the brackets, angle
// brackets and quotes it stands between, the bullet before it, the text a chat shows for it.
#include <QString>
#include <optional>

namespace qrcontent {

// The link the value holds, without the words, brackets, quotes and bullet round it. Words that
// end in a label's colon and that the label rule leaves out ("Web: https://…") stay, for that
// rule to read. Words before a link are left out where it begins with its scheme or "www.", or
// where they are bullets or of another script than its host; before a host typed without either
// they may be pieces of it ("my site.com"), and the value comes back as it is, for the link rules
// to join. Words after a link are left out after a host alone, where the words before were a
// sentence's, or where they are a remark by their form: after a comma, a bullet, an arrow or a
// dash, in brackets to the end ("(our menu)"), or right-to-left words after the link. A chat's
// "<link|text shown>" is the link. A value whose blanks are a link's own (in its path or query,
// around its scheme or host) or that holds no link at all comes back as it is.
QString linkAlone(const QString& value);

// The words before a host typed without its scheme or "www." that linkAlone keeps as pieces of
// the host, when they are more than one: "See the menu at" in "See the menu at example.com",
// which joined to the host would name another. None for one word ("my site.com", a host typed
// with a blank), and where linkAlone leaves the words before out.
std::optional<QString> wordsBeforeHost(const QString& value);

// The same in a profile field, which holds a link or a handle: a handle ("@john_doe", "john.doe")
// loses the bullet, dash, brackets and quotes round it and a remark after it as a link does
// ("• @john_doe", "(@john_doe)", "@examplecafe (new videos every Friday)"). A label before it
// stays, for the label rule to read.
QString handleAlone(const QString& value);

// The address of a mailbox written as mail readers show it, "Ann Lee <ann@example.com>", or as
// chat programs copy it, "<mailto:ann@example.com|ann@example.com>"; any other value as it is.
// Quotes round a name before its "@" ("\"john doe\"@example.com") belong to the address and stay.
QString addressAlone(const QString& value);

} // namespace qrcontent
