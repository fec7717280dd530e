/*
 * Overrides three colour roles in a copy of the control's palette and sets it back, leaving the
 * other roles alone.
 */
#include "platform/FixedTextColours.h"

#include <QPalette>
#include <QWidget>

namespace tw {

void setFixedTextColours(QWidget* control) {
    if (!control)
        return;
    QPalette palette = control->palette();
    // Without all three groups, theme colours could return on losing focus or being disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Window, Qt::white);
    }
    control->setPalette(palette);
}

} // namespace tw
