#pragma once
// A user at the keyboard of a shown window: keys go one by one to the control that has the
// keyboard, as a desktop sends them, and Tab or Return ends what was typed.
#include <QApplication>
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

// Each character of `text` to the control that has the keyboard, then `end` (Tab, Return) to it.
inline void typeIntoFocus(const QString& text, Qt::Key end) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), end);
}
