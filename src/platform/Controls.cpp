#include "platform/Controls.h"

#include <QWidget>

void SetObjEnabled(QWidget* control, bool flag) {
    if (!control)
        return;
    // Qt greys out the text of a disabled field and carries the state to every child widget,
    // which is what the per-class recolouring and the walk through boxes achieved.
    control->setEnabled(flag);
}
