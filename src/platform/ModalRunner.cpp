#include "platform/ModalRunner.h"

#include "platform/DesignHold.h"
#include "platform/OnScreen.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>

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

struct Attached {
    const QDialog* dialog;
    QPointer<QWidget> window;
};

// The tool windows lent to a run, to be given back when it ends.
QList<Attached>& attached() {
    static QList<Attached> windows;
    return windows;
}

void giveBack(QWidget& window) {
    window.hide();
    window.setParent(nullptr, window.windowFlags());
}

// Closes and gives back the tool windows lent to `dialog`'s run.
void endAttachments(const QDialog* dialog) {
    QList<QPointer<QWidget>> lent;
    attached().removeIf([&](const Attached& a) {
        if (a.dialog != dialog)
            return false;
        lent.append(a.window);
        return true;
    });
    for (const QPointer<QWidget>& window : lent)
        if (window)
            giveBack(*window);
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
    // The design is held while the run is on.
    designHoldChanged();
    struct EndRun {
        QDialog* dialog;
        ~EndRun() {
            running().removeOne(dialog);
            endAttachments(dialog);
            designHoldChanged();
        }
    } endRun{&dialog};
    // A window that grows while it runs (a tool going on to its next screen) stays on the screen.
    const OnScreenKeeper onScreen(dialog);
    return runner->run(dialog);
}

bool isRunningModal(const QDialog& dialog) {
    return std::any_of(running().cbegin(), running().cend(), [&](const QDialog* d) { return d == &dialog; });
}

bool raiseIfRunningModal(QDialog& dialog) {
    if (!isRunningModal(dialog))
        return false;
    dialog.raise();
    dialog.activateWindow();
    return true;
}

bool modalRunOn() { return !running().isEmpty(); }

QDialog* innermostRunningModal() { return running().isEmpty() ? nullptr : running().last(); }

bool raiseInnermostRunningModal() {
    QDialog* innermost = innermostRunningModal();
    if (!innermost)
        return false;
    innermost->raise();
    innermost->activateWindow();
    return true;
}

QDialog* attachToRunningModal(QWidget& toolWindow) {
    QDialog* owner = innermostRunningModal();
    if (toolWindow.parentWidget() == owner)
        return owner;
    attached().removeIf([&](const Attached& a) { return a.window == &toolWindow; });
    // A new parent hides the window and keeps its type only when the flags are passed again.
    toolWindow.setParent(owner, toolWindow.windowFlags());
    if (owner)
        attached().append({owner, &toolWindow});
    // Lent to a run, a window kept with the design works for that window now.
    designHoldChanged();
    return owner;
}

std::shared_ptr<ModalRunner> makeExecModalRunner() { return std::make_shared<ExecModalRunner>(); }

} // namespace tw
