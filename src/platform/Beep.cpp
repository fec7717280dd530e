#include "platform/Beep.h"

#include <QApplication>

namespace tw {

void systemBeep() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

} // namespace tw
