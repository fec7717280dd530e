/*
 * Finishes the given work before returning, either in place or on a short-lived thread whose end
 * quits a local event loop.
 */
#include "output/mail/ServedWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <memory>

void Run_Serving_Events(const std::function<void()>& work) {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        return;
    }
    std::unique_ptr<QThread> thread(QThread::create(work));
    QEventLoop wait;
    // Connected before the start, so work that ends at once still leaves a quit for the loop.
    QObject::connect(thread.get(), &QThread::finished, &wait, &QEventLoop::quit);
    thread->start();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
}
