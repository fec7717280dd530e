/*
 * Clears auto-default on push buttons at any depth below the window, except a current default.
 */
#include "platform/ReturnKey.h"

#include <QPushButton>
#include <QWidget>

namespace tw {

void noDefaultButtons(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (!button->isDefault())
            button->setAutoDefault(false);
}

} // namespace tw
