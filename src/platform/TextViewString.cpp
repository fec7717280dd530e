/*
 * Remembers both the string given and what the view made of it, so an unedited view answers the
 * original.
 */
#include "platform/TextViewString.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace {

// As much as a line field holds by default.
constexpr qsizetype kShownCharacters = 32767;

} // namespace

void TextViewString::show(QPlainTextEdit& view, const QString& text) {
    qsizetype shown = std::min(text.size(), kShownCharacters);
    // A cut here would leave half of a surrogate pair.
    if (shown < text.size() && text.at(shown - 1).isHighSurrogate())
        --shown;
    view.setPlainText(shown < text.size() ? text.first(shown) : text);
    kept_ = text;
    // Read back from the view, since its changed line ends would otherwise look like an edit.
    shown_ = view.toPlainText();
}

QString TextViewString::of(const QPlainTextEdit& view) const {
    const QString shown = view.toPlainText();
    return shown == shown_ ? kept_ : shown;
}
