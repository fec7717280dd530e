#pragma once
// Answers alerts from a script and records what was shown.
#include "platform/Alerts.h"

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <deque>
#include <optional>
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
        answers_.push_back(Scripted{buttonIndex, std::nullopt});
    }
    // The same, setting the alert's check box first; a hidden check box cannot be clicked, so it
    // keeps the state it opened with.
    void answer(int buttonIndex, bool tickCheckBox) {
        QMutexLocker lock(&mutex_);
        answers_.push_back(Scripted{buttonIndex, tickCheckBox});
    }

    int present(const tw::AlertRequest& request) override { return presentWithCheckBox(request).button; }

    tw::AlertAnswer presentWithCheckBox(const tw::AlertRequest& request) override {
        QMutexLocker lock(&mutex_);
        shown_.push_back(
            Shown{request, (QThread::currentThread() == QCoreApplication::instance()->thread())});
        tw::AlertAnswer result{0, request.checkBox.checked};
        if (answers_.empty())
            return result;
        const Scripted a = answers_.front();
        answers_.pop_front();
        result.button = a.button;
        if (a.tick && request.checkBox.shown && !request.checkBox.caption.isEmpty())
            result.checked = *a.tick;
        return result;
    }

    std::vector<Shown> shown() const {
        QMutexLocker lock(&mutex_);
        return shown_;
    }
    // The texts of the alerts shown so far, without their surrounding line breaks.
    QStringList messages() const {
        QStringList texts;
        for (const Shown& s : shown())
            texts << s.request.message.trimmed();
        return texts;
    }

  private:
    struct Scripted {
        int button = 0;
        std::optional<bool> tick;
    };
    mutable QMutex mutex_;
    std::deque<Scripted> answers_;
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
