#include "platform/ModalRunner.h"

#include "platform/OnScreen.h"

#include <QDialog>
#include <QList>

namespace tw {

namespace {

class ExecModalRunner : public ModalRunner {
  public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

// The dialogs whose run has begun and not yet returned, innermost last.
QList<QDialog*>& running() {
    static QList<QDialog*> dialogs;
    return dialogs;
}

std::shared_ptr<ModalRunner>& installed() {
    static std::shared_ptr<ModalRunner> runner;
    return runner;
}

} // namespace

std::shared_ptr<ModalRunner> setModalRunner(std::shared_ptr<ModalRunner> runner) {
    auto previous = std::move(installed());
    installed() = std::move(runner);
    return previous;
}

int runModal(QDialog& dialog) {
    // A window asked for again while its run is on (a menu item and a toolbar button that open the
    // same window, an assistive client's action that modality does not block) is brought to the
    // front, not run a second time inside its own run.
    if (raiseIfRunningModal(dialog))
        return QDialog::Rejected;
    if (!installed())
        installed() = makeExecModalRunner();
    // Hold the runner for the whole run: a dialog may install another one meanwhile.
    std::shared_ptr<ModalRunner> runner = installed();
    running().append(&dialog);
    struct EndRun {
        QDialog* dialog;
        ~EndRun() { running().removeOne(dialog); }
    } endRun{&dialog};
    // A window that grows while it runs (a tool going on to its next screen) stays on the screen.
    const OnScreenKeeper onScreen(dialog);
    return runner->run(dialog);
}

bool isRunningModal(const QDialog& dialog) { return running().contains(const_cast<QDialog*>(&dialog)); }

bool raiseIfRunningModal(QDialog& dialog) {
    if (!isRunningModal(dialog))
        return false;
    dialog.raise();
    dialog.activateWindow();
    return true;
}

bool raiseInnermostRunningModal() {
    if (running().isEmpty())
        return false;
    QDialog* innermost = running().last();
    innermost->raise();
    innermost->activateWindow();
    return true;
}

std::shared_ptr<ModalRunner> makeExecModalRunner() { return std::make_shared<ExecModalRunner>(); }

} // namespace tw
