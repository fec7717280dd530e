#pragma once
// A user typing into a field: the field emptied, then each character added to what the field
// shows at that moment (the program may have rewritten it after the last key) and announced as
// an edit, as a keystroke is; then Tab ends the edit.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>

inline void typeKeys(QLineEdit* field, const QString& text) {
    field->clear();
    for (const QChar key : text) {
        field->setText(field->text() + key);
        emit field->textEdited(field->text());
    }
}

inline void typeKeysAndTab(QLineEdit* field, const QString& text) {
    typeKeys(field, text);
    emit field->editingFinished();
}

// A user pasting `text` over what the field holds, as the Paste key does: through the clipboard.
inline void pasteInto(QLineEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->selectAll();
    field->paste();
}

// Texts no number field of the program takes: huge, tiny, not a number, infinite, beyond any
// count, below zero, and nothing at all.
inline QStringList numberFieldBadTexts() {
    return {QStringLiteral("1e30"),
            QStringLiteral("-1e30"),
            QStringLiteral("nan"),
            QStringLiteral("inf"),
            QStringLiteral("99999999999"),
            QStringLiteral("-5"),
            QString()};
}
