#include "platform/Alerts.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QThread>

namespace tw {

namespace {

QMutex& presenterMutex() {
    static QMutex m;
    return m;
}
std::shared_ptr<AlertPresenter>& currentPresenter() {
    static std::shared_ptr<AlertPresenter> p;
    return p;
}

std::shared_ptr<AlertPresenter> presenter() {
    QMutexLocker lock(&presenterMutex());
    return currentPresenter();
}

class MessageBoxPresenter : public AlertPresenter {
  public:
    int present(const AlertRequest& request) override {
        QMessageBox box(request.style == AlertStyle::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                        QCoreApplication::applicationName(), request.message);
        box.setInformativeText(request.informativeText);
        box.setWindowModality(Qt::ApplicationModal);
        QList<QAbstractButton*> buttons;
        const QStringList titles =
            request.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : request.buttons;
        for (int i = 0; i < titles.size(); ++i) {
            const auto role = i == 0 ? QMessageBox::AcceptRole
                                     : (i == 1 ? QMessageBox::RejectRole : QMessageBox::DestructiveRole);
            buttons.append(box.addButton(titles[i], role));
        }
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
        // Escape, and closing the box, answer the last button: "No" of a yes-no question, but
        // "Cancel" of a three-button one, never the "No" that would go on without saving.
        box.setEscapeButton(buttons.last());
        box.exec();
        const int index = buttons.indexOf(box.clickedButton());
        return index >= 0 ? index : int(buttons.size()) - 1;
    }
};

} // namespace

std::shared_ptr<AlertPresenter> setAlertPresenter(std::shared_ptr<AlertPresenter> p) {
    QMutexLocker lock(&presenterMutex());
    auto previous = std::move(currentPresenter());
    currentPresenter() = std::move(p);
    return previous;
}

int runAlert(const AlertRequest& request) {
    auto p = presenter();
    if (!p) {
        logLine(request.message);
        return kAlertFirstButton;
    }
    return kAlertFirstButton + p->present(request);
}

void runOnGuiThreadAndWait(const std::function<void()>& work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(app, work, Qt::BlockingQueuedConnection);
}

int runAlertOnGuiThread(const AlertRequest& request) {
    int result = kAlertFirstButton;
    runOnGuiThreadAndWait([&] { result = runAlert(request); });
    return result;
}

std::shared_ptr<AlertPresenter> makeMessageBoxPresenter() {
    return std::make_shared<MessageBoxPresenter>();
}

} // namespace tw
