#include "progress/ProgressRunner.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "progress/ProgressOwner.h"
#include "progress/StopQuestion.h"
#include "platform/Alerts.h"
#include "platform/DesignHold.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <memory>

namespace {

// Jobs run on threads of their own; the pool outlives the application object and waits for a
// running job when the program ends.
QThreadPool& jobThreads() {
    static QThreadPool pool;
    return pool;
}

void stopRefreshAndHide(ProgressOwner& owner) {
    tw::runOnGuiThreadAndWait([&owner] {
        owner.stopTimerThread();
        owner.Hide_One_By_One_Modeless();
    });
}

// Jobs from their start until their end message has been given and the design is back.
std::atomic<int>& jobsUnderWay() {
    static std::atomic<int> count{0};
    return count;
}

// A job under way holds the design it was made from.
struct JobUnderWay {
    JobUnderWay() { ++jobsUnderWay(); }
    ~JobUnderWay() { --jobsUnderWay(); }
    JobUnderWay(const JobUnderWay&) = delete;
    JobUnderWay& operator=(const JobUnderWay&) = delete;
    tw::DesignHold hold;
};

ProgressOutcome runClearedJob(ProgressOwner& owner, const ProgressJob& job) {
    const JobUnderWay underWay;
    ProgressCounters& counters = owner.counters();
    const int end = job.loopEnd >= 0 ? job.loopEnd : job.firstItem + job.total;
    counters.show_count = job.total;
    counters.list_count = end;
    counters.curr_card_count = 0;
    tw::runOnGuiThreadAndWait([&] {
        owner.prepare(job.total, job.startText);
        owner.Show_One_By_One_Modeless();
        owner.startTimerThread();
    });

    ProgressOutcome outcome;
    try {
        for (int i = job.firstItem; i < end; ++i) {
            if (Stop_Before_Next_Step())
                break;
            counters.curr_card_count = counters.curr_card_count.load() + 1;
            ++outcome.begun;
            if (job.item)
                job.item(i);
        }
    } catch (const std::exception& e) {
        outcome.failed = true;
        outcome.reason = QString::fromUtf8(e.what());
    } catch (...) {
        outcome.failed = true;
        outcome.reason = QStringLiteral("The job ended with an unknown failure.");
    }
    // A Stop question still open when the items are done is answered before the job ends: the
    // end message (or the failure) never comes over it, and Yes ends the job as stopped.
    outcome.stopped = Stop_Before_Job_End();
    stopRefreshAndHide(owner);

    if (outcome.failed) {
        Show_NSLog_Message(outcome.reason);
        Show_MessageBox(outcome.reason);
        return outcome;
    }
    if (job.finished) {
        try {
            job.finished(outcome);
        } catch (const std::exception& e) {
            Show_NSLog_Message(QString::fromUtf8(e.what()));
        }
    }
    return outcome;
}

} // namespace

ProgressOutcome Run_Progress_Job(ProgressOwner& owner, const ProgressJob& job) {
    Stop_Processing_Now = 0;
    return runClearedJob(owner, job);
}

void Start_Progress_Job(ProgressOwner& owner, ProgressJob job) {
    // Cleared before the worker starts, so a stop asked for in between (a window closing) holds.
    Stop_Processing_Now = 0;
    // The job is under way, and holds its design, from now rather than from when a thread takes
    // it up.
    auto underWay = std::make_shared<JobUnderWay>();
    jobThreads().start([&owner, job = std::move(job), underWay]() mutable {
        runClearedJob(owner, job);
        // Let go of the design before the thread counts as done, so that whoever waited for the
        // job finds the window free.
        underWay.reset();
    });
}

bool Progress_Job_Running() {
    return jobsUnderWay().load() > 0;
}

bool Wait_For_Progress_Jobs(int msecs) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return jobThreads().waitForDone(msecs);
    // A job may be waiting on the GUI thread (its panel, its messages): keep serving it.
    const QDeadlineTimer deadline(msecs);
    while (!jobThreads().waitForDone(5)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The job's end reaches the window through the event queue; whoever waited acts on it now.
    tw::designHoldChanged();
    return true;
}
