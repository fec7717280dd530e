#pragma once
// The short one-shot timers of the program (the grid's temporary showing, the canvas's
// momentary hiding of handles) behind one replaceable clock: QTimer on the GUI thread in
// the program, a clock advanced by hand in tests. GUI thread only.
#include <QDateTime>
#include <cstdint>
#include <functional>
#include <memory>

namespace tw {

// Names a started timer; 0 names none.
using TimerHandle = uint64_t;

class Clock {
  public:
    virtual ~Clock() = default;
    // Calls `callback` once, `seconds` from now; answers the timer's handle.
    virtual TimerHandle startTimer(double seconds, std::function<void()> callback) = 0;
    // Moves the fire time of a pending timer to `seconds` from now; nothing for a timer
    // that has fired or was cancelled.
    virtual void rescheduleTimer(TimerHandle handle, double seconds) = 0;
    // Cancels a pending timer; nothing for a timer that has fired or was cancelled.
    virtual void cancelTimer(TimerHandle handle) = 0;
    // The present moment, as the date and time insertions write it.
    virtual QDateTime currentMoment() const { return QDateTime::currentDateTime(); }
};

// Installs the clock; returns the previous one. With none installed the program's
// QTimer clock is used.
std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> clock);
Clock& currentClock();

// The program's clock: one single-shot QTimer per started timer.
std::shared_ptr<Clock> makeQTimerClock();

} // namespace tw
