#include "platform/ModalRunner.h"

#include <QDialog>

namespace tw {

namespace {

class ExecModalRunner : public ModalRunner {
  public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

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
    if (!installed())
        installed() = makeExecModalRunner();
    // Hold the runner for the whole run: a dialog may install another one meanwhile.
    std::shared_ptr<ModalRunner> runner = installed();
    return runner->run(dialog);
}

std::shared_ptr<ModalRunner> makeExecModalRunner() { return std::make_shared<ExecModalRunner>(); }

} // namespace tw
