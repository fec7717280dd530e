#include "platform/TextViewString.h"

#include <QPlainTextEdit>

void TextViewString::show(QPlainTextEdit& view, const QString& text) {
    view.setPlainText(text);
    kept_ = text;
    shown_ = view.toPlainText();
}

QString TextViewString::of(const QPlainTextEdit& view) const {
    const QString shown = view.toPlainText();
    return shown == shown_ ? kept_ : shown;
}
