#pragma once
// A check box or a radio button acts on its state, not on a click: a mouse click, the space
// bar, a screen reader's toggle action and the program all change the state, but only the
// mouse and the keyboard click. Handlers that follow the state are connected here, so every
// way of ticking acts alike. Fills that must not write back block the button's signals or run
// under the panels' filling flag, as before.
#include <QAbstractButton>
#include <QObject>
#include <QRadioButton>

namespace tw {

// Runs `act` each time `button` changes state; a radio button only when it becomes the chosen
// one, so that one choice runs one handler.
template <typename Act>
QMetaObject::Connection onStateChange(QAbstractButton* button, const QObject* context, Act act) {
    const bool choice = qobject_cast<QRadioButton*>(button) != nullptr;
    return QObject::connect(button, &QAbstractButton::toggled, context, [choice, act](bool on) {
        if (on || !choice)
            act();
    });
}

} // namespace tw
