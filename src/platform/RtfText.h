#pragma once
// The plain text of an RTF document, every run of it: what a word processor's "save as text"
// gives. Groups are followed for the state they scope (the \uc skip, skipped destinations);
// \par, \line, \row and \sect become line feeds, \tab and \cell tabs; \'hh is read through the
// \ansicpg code page (Windows-1252 when none is named) and \uN gives its character and skips the
// \ucN replacement bytes after it. The font, colour and style tables, \info, pictures, objects,
// headers, footers, footnotes, the bullets and numbers before list items and every \*
// destination give nothing.
// Widget-free; any thread. The input is bounded by the caller (kMaxTextFileBytes for files).
#include <QByteArray>
#include <QString>
#include <optional>

namespace tw {

// None when the bytes are not an RTF document ("{\rtf" first, after blanks) or nest groups
// deeper than any word processor writes.
std::optional<QString> Rtf_Plain_Text(const QByteArray& rtf);

} // namespace tw
