#include "platform/Alerts.h"

#include "platform/AlertBox.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QMutex>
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
    int present(const AlertRequest& request) override { return presentWithCheckBox(request).button; }
    AlertAnswer presentWithCheckBox(const AlertRequest& request) override { return AlertBox(request).run(); }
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

AlertAnswer runAlertWithCheckBox(const AlertRequest& request) {
    auto p = presenter();
    if (!p) {
        logLine(request.message);
        return AlertAnswer{0, request.checkBox.checked};
    }
    return p->presentWithCheckBox(request);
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
