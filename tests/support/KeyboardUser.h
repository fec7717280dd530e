#pragma once
// A user at the keyboard of a shown window: keys go one by one to the control that has the
// keyboard, as a desktop sends them, and Tab or Return ends what was typed.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Shows `window` as the active one, so that focus, Tab and leaving a field behave as on a desktop.
inline bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Puts the keyboard in `field` as a click does, its text selected so that typing replaces it.
inline void clickInto(QWidget* field) {
    field->setFocus(Qt::MouseFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

// Each character of `text` to `control` as its own key, those beyond ASCII (a desktop's
// narrow no-break space) included.
inline void typeChars(QWidget* control, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(control, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &press);
        QApplication::sendEvent(control, &release);
    }
}

// Each character of `text` to the control that has the keyboard, then `end` (Tab, Return) to it.
inline void typeIntoFocus(const QString& text, Qt::Key end) {
    typeChars(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), end);
}
