// The progress panel and the job runner: Stop and its question, the end of a job in each way it
// can end, and the 0.5 s refresh on a clock moved by hand.
#include "support/ActingAlerts.h"
#include "support/ManualClock.h"
#include "support/OnWorker.h"
#include "support/ScriptedAlerts.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace {

constexpr int kYes = 0;
constexpr int kNo = 1;
const QString kStopQuestion = QStringLiteral("Are you sure you want to stop?");

// Records the panel being shown and hidden.
class VisibilityLog : public QObject {
  public:
    QStringList events;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            events << QStringLiteral("shown");
        else if (event->type() == QEvent::Hide)
            events << QStringLiteral("hidden");
        return false;
    }
};

struct Scene {
    ScopedScriptedAlerts alerts;
    ScopedManualClock clock;
    ProgressCounters counters;
    ProgressOwner owner{nullptr, counters, progressTextOfBegun};
    VisibilityLog visibility;
    Send_Modeless* panel = owner.send_modls_wnd();

    Scene() {
        Stop_Processing_Now = 0;
        panel->installEventFilter(&visibility);
    }
    ~Scene() { Stop_Processing_Now = 0; }

    // Presses Stop as the user would, from a worker's item.
    void pressStop() {
        tw::runOnGuiThreadAndWait([this] { panel->_stop_btn->click(); });
    }
};

struct RunnerCase {
    const char* name;
    int total;
    int stopDuringItem;   // item index at which Stop is pressed, -1 never
    int answer;           // the Stop question's answer
    int throwDuringItem;  // item index that fails, -1 never
    bool flagLeftSet;     // Stop_Processing_Now set before the job (an earlier stopped job)
    std::vector<int> itemsRun;
    bool stopped;
    bool finished;        // the owner's end message was given
    QStringList alerts;
};

TEST(ProgressRunner, EndsAsTheStopAnswerOrAFailureSays) {
    const RunnerCase cases[] = {
        {"Stop answered No", 5, 1, kNo, -1, false, {0, 1, 2, 3, 4}, false, true, {kStopQuestion}},
        {"Stop answered Yes during item 2 of 5", 5, 1, kYes, -1, false, {0, 1}, true, true, {kStopQuestion}},
        {"Stop answered Yes during the last item", 5, 4, kYes, -1, false, {0, 1, 2, 3, 4}, true, true, {kStopQuestion}},
        {"total 0", 0, -1, kYes, -1, false, {}, false, true, {}},
        {"a job after a stopped one", 3, -1, kYes, -1, true, {0, 1, 2}, false, true, {}},
        {"item 2 throws", 5, -1, kYes, 1, false, {0, 1}, false, false, {QStringLiteral("Disk full")}},
    };
    for (const RunnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Stop_Processing_Now = c.flagLeftSet ? 1 : 0;
        scene.alerts->answer(c.answer);
        std::vector<int> run;
        std::vector<ProgressOutcome> ended;
        bool shownWhileRunning = true;
        ProgressJob job;
        job.total = c.total;
        job.item = [&](int i) {
            run.push_back(i);
            tw::runOnGuiThreadAndWait([&] { shownWhileRunning = shownWhileRunning && scene.panel->isVisible(); });
            if (i == c.stopDuringItem)
                scene.pressStop();
            if (i == c.throwDuringItem)
                throw std::runtime_error("Disk full");
        };
        job.finished = [&](const ProgressOutcome& outcome) {
            ended.push_back(outcome);
            // The end message comes after the panel is gone.
            tw::runOnGuiThreadAndWait([&] { EXPECT_FALSE(scene.panel->isVisible()); });
        };
        ProgressOutcome outcome;
        onWorker([&] { outcome = Run_Progress_Job(scene.owner, job); });

        EXPECT_EQ(run, c.itemsRun);
        EXPECT_TRUE(shownWhileRunning);
        EXPECT_EQ(outcome.stopped, c.stopped);
        EXPECT_EQ(Stop_Processing_Now.load() != 0, c.stopped);
        EXPECT_EQ(outcome.failed, c.throwDuringItem >= 0);
        EXPECT_EQ(outcome.begun, int(c.itemsRun.size()));
        EXPECT_EQ(ended.size(), c.finished ? 1u : 0u);
        EXPECT_EQ(scene.alerts->messages(), c.alerts);
        // Shown once and hidden once; the refresh ends with the job.
        EXPECT_EQ(scene.visibility.events, (QStringList{QStringLiteral("shown"), QStringLiteral("hidden")}));
        EXPECT_FALSE(scene.owner.refreshRunning());
        EXPECT_EQ(scene.clock->pendingCount(), 0u);
        EXPECT_TRUE(scene.panel->_stop_btn->isEnabled());
    }
}

// Stop pressed during item 2 of 5 while the worker goes on: no item begins while the question is
// open (a third of a second of it); No then runs the rest, each once, and Yes runs no more.
TEST(ProgressRunner, NoItemBeginsWhileStopIsAsked) {
    const struct {
        const char* name;
        int answer;
        std::vector<int> itemsRun;
    } cases[] = {
        {"No", kNo, {0, 1, 2, 3, 4}},
        {"Yes", kYes, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto acting = std::make_shared<ActingAlerts>();
        const auto scripted = tw::setAlertPresenter(acting);
        std::mutex guard;
        std::vector<int> run;
        std::atomic<bool> asking{false};
        std::vector<int> runWhileAsked;
        acting->whileShown = [&](const tw::AlertRequest&) {
            asking = true;
            const size_t before = [&] { std::lock_guard lock(guard); return run.size(); }();
            QDeadlineTimer open(300);
            while (!open.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::lock_guard lock(guard);
            runWhileAsked.assign(run.begin() + ptrdiff_t(before), run.end());
            acting->answer(c.answer);
        };
        ProgressJob job;
        job.total = 5;
        job.item = [&](int i) {
            {
                std::lock_guard lock(guard);
                run.push_back(i);
            }
            if (i != 1)
                return;
            // The click comes as the user's would, the worker not waiting for it.
            QMetaObject::invokeMethod(scene.panel, [&] { scene.panel->_stop_btn->click(); }, Qt::QueuedConnection);
            while (!asking)
                QThread::msleep(1);
        };
        ProgressOutcome outcome;
        onWorker([&] { outcome = Run_Progress_Job(scene.owner, job); });
        tw::setAlertPresenter(scripted);

        EXPECT_EQ(runWhileAsked, std::vector<int>{});
        EXPECT_EQ(run, c.itemsRun);
        EXPECT_EQ(outcome.stopped, c.answer == kYes);
    }
}

// Stop pressed during the last item and left open while the item finishes: the job ends only
// after the answer, its end message never over the question, and Yes ends it as stopped. The
// job's own end signal raised meanwhile does not end it early, and Stop pressed again behind the
// open question (an assistive tool's press, which modality does not block) asks nothing more.
TEST(ProgressRunner, TheJobEndsOnlyAfterTheStopAnswer) {
    const struct {
        const char* name;
        int answer;
        bool jobRaisesItsEnd;
        bool stopped;
    } cases[] = {
        {"No", kNo, false, false},
        {"Yes", kYes, false, true},
        {"the job's own end signal while it asks", kNo, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto acting = std::make_shared<ActingAlerts>();
        const auto scripted = tw::setAlertPresenter(acting);
        std::atomic<bool> asking{false};
        int depth = 0;
        QStringList saidWhileAsked{QStringLiteral("<never asked>")};
        acting->whileShown = [&](const tw::AlertRequest& request) {
            if (request.message != kStopQuestion || depth > 0)
                return;
            ++depth;
            asking = true;
            QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(scene.panel->_stop_btn);
            ASSERT_NE(stop, nullptr);
            stop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QDeadlineTimer open(300);
            while (!open.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // The question itself is recorded once answered: anything here came over it.
            saidWhileAsked = acting->messages();
            acting->answer(c.answer);
            --depth;
        };
        ProgressJob job;
        job.total = 3;
        job.item = [&](int i) {
            if (i != 2)
                return;
            QMetaObject::invokeMethod(scene.panel, [&] { scene.panel->_stop_btn->click(); }, Qt::QueuedConnection);
            while (!asking)
                QThread::msleep(1);
            if (c.jobRaisesItsEnd)
                Stop_Processing_Now = 1; // as a job's last record or a send that ends the loop does
        };
        job.finished = [](const ProgressOutcome&) { Show_MessageBox(QStringLiteral("Done.")); };
        ProgressOutcome outcome;
        onWorker([&] { outcome = Run_Progress_Job(scene.owner, job); });
        tw::setAlertPresenter(scripted);

        EXPECT_EQ(saidWhileAsked, QStringList{});
        EXPECT_EQ(acting->messages(), (QStringList{kStopQuestion, QStringLiteral("Done.")}));
        EXPECT_EQ(outcome.stopped, c.stopped);
        EXPECT_EQ(outcome.begun, 3);
    }
}

TEST(ProgressRunner, AnEmptyJobShowsZeroAndAnEmptyDeterminateBar) {
    Scene scene;
    bool checked = false;
    ProgressJob job;
    job.finished = [&](const ProgressOutcome&) { checked = true; };
    onWorker([&] { Run_Progress_Job(scene.owner, job); });
    ASSERT_TRUE(checked);
    EXPECT_EQ(scene.panel->_tot_msg_cnt->text(), QStringLiteral("0"));
    EXPECT_EQ(scene.panel->_curr_msg_cnt->text(), QStringLiteral("0 / 0 "));
    // A bar whose maximum equals its minimum would be a busy indicator.
    EXPECT_LT(scene.panel->_Curr_Progress->minimum(), scene.panel->_Curr_Progress->maximum());
    EXPECT_EQ(scene.panel->_Curr_Progress->value(), 0);
}

TEST(ProgressRunner, PanelStartsWithTheOwnersTextAndTheTotal) {
    Scene scene;
    ProgressJob job;
    job.total = 7;
    job.startText = QStringLiteral("0 / 7 Barcode");
    QString total, text;
    int maximum = -1, value = -1;
    job.item = [&](int i) {
        if (i == 0)
            tw::runOnGuiThreadAndWait([&] {
                total = scene.panel->_tot_msg_cnt->text();
                text = scene.panel->_curr_msg_cnt->text();
                maximum = scene.panel->_Curr_Progress->maximum();
                value = scene.panel->_Curr_Progress->value();
            });
    };
    onWorker([&] { Run_Progress_Job(scene.owner, job); });
    EXPECT_EQ(total, QStringLiteral("7"));
    EXPECT_EQ(text, QStringLiteral("0 / 7 Barcode"));
    EXPECT_EQ(maximum, 7);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(scene.counters.list_count.load(), 7);
    EXPECT_EQ(scene.counters.show_count.load(), 7);
}

TEST(ProgressRefresh, EveryHalfSecondTheCountersInTheOwnersFormat) {
    struct FormatCase {
        const char* name;
        ProgressTextFormat format;
        double done;
        QString expected;
    };
    const FormatCase cases[] = {
        {"items done", progressTextOfDone, 3, QStringLiteral("3 / 5 ")},
        {"item under way", progressTextOfBegun, 3, QStringLiteral("4 / 5 ")},
        {"item under way, the last", progressTextOfBegun, 5, QStringLiteral("5 / 5 ")},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedManualClock clock;
        ProgressCounters counters;
        ProgressOwner owner(nullptr, counters, c.format);
        owner.prepare(5, QString());
        counters.show_count = 5;
        counters.curr_card_count = c.done;
        owner.startTimerThread();
        clock->advance(0.49);
        EXPECT_EQ(owner.send_modls_wnd()->_Curr_Progress->value(), 0);
        clock->advance(0.01);
        EXPECT_EQ(owner.send_modls_wnd()->_curr_msg_cnt->text(), c.expected);
        EXPECT_EQ(counters.curr_msg_count(), c.expected);
        EXPECT_EQ(owner.send_modls_wnd()->_tot_msg_cnt->text(), QStringLiteral("5"));
        EXPECT_EQ(owner.send_modls_wnd()->_Curr_Progress->value(), int(c.done));
        // It repeats until stopped.
        counters.curr_card_count = 1;
        clock->advance(0.5);
        EXPECT_EQ(owner.send_modls_wnd()->_Curr_Progress->value(), 1);
        owner.stopTimerThread();
        counters.curr_card_count = 2;
        clock->advance(1.0);
        EXPECT_EQ(owner.send_modls_wnd()->_Curr_Progress->value(), 1);
        EXPECT_EQ(clock->pendingCount(), 0u);
    }
}

TEST(ProgressRefresh, ThePanelIsOnlyTouchedOnTheGuiThread) {
    Scene scene;
    std::vector<QThread*> updates;
    QObject::connect(scene.panel, &Send_Modeless::countsShown, scene.panel,
                     [&] { updates.push_back(QThread::currentThread()); }, Qt::DirectConnection);
    QString seenAtTick;
    ProgressJob job;
    job.total = 5;
    job.item = [&](int i) {
        if (i == 2) // three items taken up
            tw::runOnGuiThreadAndWait([&] {
                scene.clock->advance(0.5);
                seenAtTick = scene.panel->_curr_msg_cnt->text();
            });
    };
    onWorker([&] { Run_Progress_Job(scene.owner, job); });
    EXPECT_EQ(seenAtTick, QStringLiteral("4 / 5 "));
    ASSERT_GE(updates.size(), 2u); // the start and one tick
    for (QThread* thread : updates)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST(SendModeless, StopAsksAndOnlyYesRaisesTheFlag) {
    Scene scene;
    scene.alerts->answer(kNo);
    scene.panel->_stop_btn->click();
    EXPECT_EQ(Stop_Processing_Now.load(), 0);
    scene.alerts->answer(kYes);
    scene.panel->_stop_btn->click();
    EXPECT_EQ(Stop_Processing_Now.load(), 1);
    EXPECT_EQ(scene.alerts->messages(), (QStringList{kStopQuestion, kStopQuestion}));
    EXPECT_TRUE(scene.panel->_stop_btn->isEnabled());
    EXPECT_EQ(Send_Modeless::defaultInstance(), scene.panel);
}

TEST(SendModeless, AccessibleNames) {
    Scene scene;
    EXPECT_EQ(scene.panel->accessibleName(), QStringLiteral("Progress"));
    EXPECT_EQ(scene.panel->_Curr_Progress->accessibleName(), QStringLiteral("Progress"));
    EXPECT_EQ(scene.panel->_tot_msg_cnt->accessibleName(), QStringLiteral("Total"));
    EXPECT_EQ(scene.panel->_curr_msg_cnt->accessibleName(), QStringLiteral("Done"));
    EXPECT_EQ(scene.panel->_stop_btn->accessibleName(), QStringLiteral("Stop"));
}

// The counts' captions are their names; what they show is read too, as the bar's value is.
TEST(SendModeless, TheCountsGiveAssistiveToolsTheirValues) {
    Scene scene;
    const auto described = [&](QWidget* w) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(QAccessible::Description) : QStringLiteral("<none>");
    };
    const struct {
        double done;
        int total;
        QString text, doneSaid, totalSaid;
    } cases[] = {
        {3, 20, "3 / 20 ", "3 of 20", "20"},
        {0, 7, "0 / 7 Barcode", "0 of 7 Barcode", "7"},
        {1, 4, "25 %", "25 %", "4"},
    };
    for (const auto& c : cases) {
        scene.panel->showCounts(c.done, c.total, c.text);
        EXPECT_EQ(described(scene.panel->_curr_msg_cnt), c.doneSaid);
        EXPECT_EQ(described(scene.panel->_tot_msg_cnt), c.totalSaid);
    }
}

} // namespace
