/*
 * Runs one-shot callbacks on Qt's event loop and holds the clock the rest of the program asks for.
 * Each started timer lives in a map under its handle until it fires or is cancelled, and the
 * handle is the way to reach it. A replaceable shared pointer holds the installed clock, filled on
 * first use.
 */
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <map>

namespace tw {

namespace {

class QTimerClock : public Clock {
  public:
    ~QTimerClock() override {
        // A timer the application has already destroyed reads as null here, and deleting null does
        // nothing.
        for (auto& [handle, timer] : timers_)
            delete timer.data();
    }

    TimerHandle startTimer(double seconds, std::function<void()> callback) override {
        const TimerHandle handle = next_++;
        // Owned by the application too, so that no timer outlives its event loop.
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [this, handle, callback = std::move(callback)]() {
            // Forget the timer first: the callback may start or cancel timers itself.
            auto it = timers_.find(handle);
            if (it == timers_.end())
                return;
            QTimer* fired = it->second.data();
            timers_.erase(it);
            // The timer is still emitting its signal and owns the connection holding this lambda,
            // so its deletion waits for the event loop.
            if (fired)
                fired->deleteLater();
            callback();
        });
        timers_[handle] = timer;
        timer->start(toMilliseconds(seconds));
        return handle;
    }

    void rescheduleTimer(TimerHandle handle, double seconds) override {
        auto it = timers_.find(handle);
        // Starting a running QTimer again restarts its countdown from now.
        if (it != timers_.end() && it->second)
            it->second->start(toMilliseconds(seconds));
    }

    void cancelTimer(TimerHandle handle) override {
        auto it = timers_.find(handle);
        if (it == timers_.end())
            return;
        delete it->second.data();
        timers_.erase(it);
    }

  private:
    // Rounds to the nearest millisecond, so 0.0015 gives 2; zero, negative and NaN delays give 0,
    // which fires as soon as the event loop runs.
    static int toMilliseconds(double seconds) { return seconds > 0 ? int(seconds * 1000.0 + 0.5) : 0; }

    std::map<TimerHandle, QPointer<QTimer>> timers_;
    TimerHandle next_ = 1;
};

std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock;
    return clock;
}

} // namespace

std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> clock) {
    auto previous = std::move(installed());
    installed() = std::move(clock);
    return previous;
}

Clock& currentClock() {
    // Installing null leaves the slot empty, so the next call here makes a fresh QTimer clock.
    if (!installed())
        installed() = makeQTimerClock();
    return *installed();
}

std::shared_ptr<Clock> makeQTimerClock() { return std::make_shared<QTimerClock>(); }

} // namespace tw
