#pragma once
// Answers alerts from a script and records what was shown.
#include "platform/Alerts.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <deque>
#include <vector>

class ScriptedAlerts : public tw::AlertPresenter {
  public:
    struct Shown {
        tw::AlertRequest request;
        bool onGuiThread = false;
    };

    // Queues the index of the button to press for the next alert; unscripted alerts press the first.
    void answer(int buttonIndex) {
        QMutexLocker lock(&mutex_);
        answers_.push_back(buttonIndex);
    }

    int present(const tw::AlertRequest& request) override {
        QMutexLocker lock(&mutex_);
        shown_.push_back(
            Shown{request, (QThread::currentThread() == QCoreApplication::instance()->thread())});
        if (answers_.empty())
            return 0;
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }

    std::vector<Shown> shown() const {
        QMutexLocker lock(&mutex_);
        return shown_;
    }

  private:
    mutable QMutex mutex_;
    std::deque<int> answers_;
    std::vector<Shown> shown_;
};

// Installs a scripted presenter for the lifetime of a test.
class ScopedScriptedAlerts {
  public:
    ScopedScriptedAlerts() : alerts_(std::make_shared<ScriptedAlerts>()) {
        previous_ = tw::setAlertPresenter(alerts_);
    }
    ~ScopedScriptedAlerts() { tw::setAlertPresenter(previous_); }
    ScriptedAlerts& operator*() { return *alerts_; }
    ScriptedAlerts* operator->() { return alerts_.get(); }

  private:
    std::shared_ptr<ScriptedAlerts> alerts_;
    std::shared_ptr<tw::AlertPresenter> previous_;
};
