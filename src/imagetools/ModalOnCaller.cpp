#include "imagetools/ModalOnCaller.h"

#include "platform/ModalRunner.h"

#include <QDialog>

int Run_Modal_On_Caller(QDialog& window, QWidget* parent) {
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
