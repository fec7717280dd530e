// The menus' and the toolbar's commands behind a modal window or a running job. Modality blocks
// a click, a key equivalent and the window's close button, but not an assistive tool's action
// on a covered item: such a command is refused here, as the click would be, rather than changing
// or closing the design that the open window or the job is working from.
#include "mainwindow/SKTWindowController.h"

#include "model/Log.h"
#include "platform/ModalRunner.h"
#include "progress/ProgressRunner.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

bool SKTWindowController::refusedWhileDesignHeld() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!tw::raiseInnermostRunningModal() && !modal && !Progress_Job_Running())
        return false;
    // The window the command waits for comes to the front, where the user can finish with it.
    if (modal) {
        modal->raise();
        modal->activateWindow();
    }
    Show_NSLog_Message(QStringLiteral("A command was refused: an open window or a job holds the design"));
    return true;
}

void SKTWindowController::connectCommand(QAction* item, std::function<void()> command) {
    if (!item)
        return;
    connect(item, &QAction::triggered, this, [this, command = std::move(command)] {
        if (!refusedWhileDesignHeld())
            command();
    });
}
