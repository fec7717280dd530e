#pragma once
// A clock for windows that pause before they run: a pause of a second or more ends at once (and
// is recorded), while shorter repeating timers, such as a progress panel's refresh, never fire.
#include "support/ManualClock.h"

#include <vector>

class FiringClock : public ManualClock {
  public:
    std::vector<double> pauses; // the pauses that ended at once, in seconds

    tw::TimerHandle startTimer(double seconds, std::function<void()> callback) override {
        if (seconds < 1.0)
            return ManualClock::startTimer(seconds, std::move(callback));
        pauses.push_back(seconds);
        callback();
        return 0;
    }
};

class ScopedFiringClock {
  public:
    ScopedFiringClock() : clock_(std::make_shared<FiringClock>()) { previous_ = tw::setClock(clock_); }
    ~ScopedFiringClock() { tw::setClock(previous_); }
    FiringClock* operator->() { return clock_.get(); }

  private:
    std::shared_ptr<FiringClock> clock_;
    std::shared_ptr<tw::Clock> previous_;
};
