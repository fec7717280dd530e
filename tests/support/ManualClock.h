#pragma once
// A clock advanced by hand: timers fire in order of their fire time when a test moves
// the time past it.
#include "platform/Clock.h"

#include <algorithm>
#include <functional>
#include <map>

class ManualClock : public tw::Clock {
  public:
    double now() const { return now_; }
    std::size_t pendingCount() const { return timers_.size(); }

    tw::TimerHandle startTimer(double seconds, std::function<void()> callback) override {
        const tw::TimerHandle handle = next_++;
        timers_[handle] = Timer{now_ + seconds, std::move(callback)};
        return handle;
    }
    void rescheduleTimer(tw::TimerHandle handle, double seconds) override {
        auto it = timers_.find(handle);
        if (it != timers_.end())
            it->second.fireAt = now_ + seconds;
    }
    void cancelTimer(tw::TimerHandle handle) override { timers_.erase(handle); }
    // The moment the date and time insertions take: `moment` when set, else the real one.
    QDateTime moment;
    QDateTime currentMoment() const override { return moment.isValid() ? moment : QDateTime::currentDateTime(); }

    // Moves the time on by `seconds`, firing every timer that comes due on the way.
    void advance(double seconds) {
        const double end = now_ + seconds;
        for (;;) {
            auto due = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it)
                if (it->second.fireAt <= end + 1e-9 && (due == timers_.end() || it->second.fireAt < due->second.fireAt))
                    due = it;
            if (due == timers_.end())
                break;
            now_ = std::max(now_, due->second.fireAt);
            std::function<void()> callback = std::move(due->second.callback);
            timers_.erase(due);
            callback();
        }
        now_ = end;
    }

  private:
    struct Timer {
        double fireAt = 0;
        std::function<void()> callback;
    };
    std::map<tw::TimerHandle, Timer> timers_;
    tw::TimerHandle next_ = 1;
    double now_ = 0;
};

// Installs a manual clock for the lifetime of a test.
class ScopedManualClock {
  public:
    ScopedManualClock() : clock_(std::make_shared<ManualClock>()) { previous_ = tw::setClock(clock_); }
    ~ScopedManualClock() { tw::setClock(previous_); }
    ManualClock& operator*() { return *clock_; }
    ManualClock* operator->() { return clock_.get(); }

  private:
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<tw::Clock> previous_;
};
