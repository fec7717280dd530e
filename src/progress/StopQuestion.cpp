#include "progress/StopQuestion.h"

#include "model/Globals.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct Hold {
    std::mutex mutex;
    std::condition_variable answered;
    int open = 0;
};

Hold& hold() {
    static Hold h;
    return h;
}

bool onGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

Stop_Question_Hold::Stop_Question_Hold() {
    std::lock_guard lock(hold().mutex);
    ++hold().open;
}

Stop_Question_Hold::~Stop_Question_Hold() {
    {
        std::lock_guard lock(hold().mutex);
        --hold().open;
    }
    hold().answered.notify_all();
}

bool Stop_Before_Next_Step() {
    if (!onGuiThread()) {
        std::unique_lock lock(hold().mutex);
        // Stop_Processing_Now is raised without this lock (closing windows, other jobs): looked
        // at every few milliseconds rather than waited on.
        while (hold().open > 0 && !Stop_Processing_Now.load())
            hold().answered.wait_for(lock, std::chrono::milliseconds(20));
    }
    return Stop_Processing_Now.load() != 0;
}

bool Stop_Before_Job_End() {
    if (!onGuiThread()) {
        std::unique_lock lock(hold().mutex);
        const bool raisedByJob = Stop_Processing_Now.load() != 0;
        while (hold().open > 0 && (raisedByJob || !Stop_Processing_Now.load()))
            hold().answered.wait_for(lock, std::chrono::milliseconds(20));
    }
    return Stop_Processing_Now.load() != 0;
}

bool Stop_Question_Open() {
    std::lock_guard lock(hold().mutex);
    return hold().open > 0;
}
