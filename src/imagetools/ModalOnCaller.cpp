#include "imagetools/ModalOnCaller.h"

#include "platform/ModalRunner.h"

#include <QDialog>

int Run_Modal_On_Caller(QDialog& window, QWidget* parent) {
    // Asked for again while its run is on (the caller then is the window itself): the open one
    // comes to the front. Hung on itself it would be its own transient parent.
    if (tw::raiseIfRunningModal(window))
        return 0;
    if (parent && (parent == &window || window.isAncestorOf(parent)))
        parent = nullptr;
    const Qt::WindowFlags flags = window.windowFlags();
    window.setParent(parent, flags);
    window.setResult(0);
    struct TakenOff {
        QDialog& window;
        Qt::WindowFlags flags;
        ~TakenOff() {
            window.hide();
            window.setParent(nullptr, flags);
        }
    } takenOff{window, flags};
    return tw::runModal(window);
}
