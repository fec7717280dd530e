// The main window behind a modal window or a running job. Modality blocks a click, a key
// equivalent and the window's close button, but not an assistive tool's action on a covered
// control: such an action is refused here, as the click would be, rather than changing or closing
// the design that the open window or the job is working from. The window's working area is held
// as a whole (tw::setHeldArea), so a control added to it later is held too; the menus' and the
// toolbar's items, which stand outside it, pass connectCommand.
#include "mainwindow/SKTWindowController.h"

#include "model/Globals.h"
#include "model/Log.h"
#include "platform/DesignHold.h"
#include "progress/ProgressRunner.h"

#include <QAction>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>

namespace {
void logRefusal() {
    Show_NSLog_Message(QStringLiteral("A command was refused: an open window or a job holds the design"));
}
} // namespace

bool SKTWindowController::refusedWhileDesignHeld() {
    const bool jobRunning = Progress_Job_Running();
    if (!tw::refuseWhileDesignHeld() && !jobRunning)
        return false;
    logRefusal();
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

void SKTWindowController::holdWorkingAreaWithTheDesign() {
    tw::setHeldArea(modes.panel);
}

// A tab is switched even on a disabled tab bar: the tab of another mode than the window's, chosen
// while the design is held, is put back. The program's own switches set the mode first.
bool SKTWindowController::refusedModeTab(QWidget* page) {
    QWidget* modePage = nullptr;
    switch (Barcode_Setting_Or_Designing_Mode.load()) {
    case 0:
        modePage = kept.Barcode_setting_tab.page;
        break;
    case 1:
        modePage = kept.Barcode_Design_tab.page;
        break;
    default:
        modePage = kept.Barcode_ADV_QR_tab.page;
        break;
    }
    if (page == modePage || modes.Barcode_mode_tab->indexOf(modePage) < 0 || !refusedWhileDesignHeld())
        return false;
    const QSignalBlocker quiet(modes.Barcode_mode_tab);
    modes.Barcode_mode_tab->setCurrentWidget(modePage);
    return true;
}
