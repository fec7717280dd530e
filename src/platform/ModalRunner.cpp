#include "platform/ModalRunner.h"

#include <QDialog>
#include <QMutex>

namespace tw {

namespace {
QMutex& runnerMutex() {
    static QMutex m;
    return m;
}
ModalRunner& currentRunner() {
    static ModalRunner runner;
    return runner;
}
} // namespace

void setModalRunner(ModalRunner runner) {
    QMutexLocker lock(&runnerMutex());
    currentRunner() = std::move(runner);
}

int runModal(QDialog& dialog) {
    ModalRunner runner;
    {
        QMutexLocker lock(&runnerMutex());
        runner = currentRunner();
    }
    if (runner)
        return runner(dialog);
    return dialog.exec();
}

} // namespace tw
