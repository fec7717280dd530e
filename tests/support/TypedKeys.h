#pragma once
// A user typing into a field: the field emptied, then each character added to what the field
// shows at that moment (the program may have rewritten it after the last key) and announced as
// an edit, as a keystroke is; then Tab ends the edit.
#include <QLineEdit>
#include <QString>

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
