#pragma once
// Every modal window of the program runs through one replaceable runner: the dialog's own
// event loop in the program, a scripted runner in tests that fills and clicks the dialog's
// controls and answers a code, so that nothing waits on a user. GUI thread only.
#include <memory>

class QDialog;
class QWidget;

namespace tw {

class ModalRunner {
  public:
    virtual ~ModalRunner() = default;
    // Runs the dialog modally; answers the code it ended with.
    virtual int run(QDialog& dialog) = 0;
};

// Installs the runner; returns the previous one. With none installed the program's runner is used.
std::shared_ptr<ModalRunner> setModalRunner(std::shared_ptr<ModalRunner> runner);

// Runs `dialog` through the installed runner, keeping it on its screen whenever it grows meanwhile
// (OnScreenKeeper). A dialog whose run is still on is raised and not run again: the answer is
// QDialog::Rejected.
int runModal(QDialog& dialog);

// Whether `dialog`'s run has begun and not yet returned.
bool isRunningModal(const QDialog& dialog);

// When `dialog`'s run is on, brings it to the front and answers true. A window that resets its
// fields before its run asks this first, so a second opening keeps what the user entered.
bool raiseIfRunningModal(QDialog& dialog);

// Whether any modal run is on.
bool modalRunOn();

// When any modal run is on, brings the innermost one's window to the front and answers true: the
// window that a command behind it waits for.
bool raiseInnermostRunningModal();

// The dialog of the innermost run that is on; null with none.
QDialog* innermostRunningModal();

// A modal window blocks input to every window but its own. A shared tool window (the font panel)
// opened while a run is on becomes a tool window of the innermost running dialog, so that it
// takes input; when that run ends it is closed and left parentless again. With no run on it is
// left parentless. Answers the dialog it now belongs to, or null.
QDialog* attachToRunningModal(QWidget& toolWindow);

// The program's runner: QDialog::exec.
std::shared_ptr<ModalRunner> makeExecModalRunner();

} // namespace tw
