#pragma once
// Runs `work` on a worker thread while the GUI thread keeps its event loop turning, so that calls
// the worker hands to the GUI thread (alerts, boxes) are answered.
#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <functional>

inline void onWorker(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    QThread* worker = QThread::create([&] {
        work();
        done = true;
    });
    worker->start();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker->wait();
    delete worker;
}
