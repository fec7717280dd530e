#pragma once
// The one loop of every long job (image export, PDF export, mail merge, printing, batch crop):
// clear the stop flag, fill and show the owner's panel, refresh it every 0.5 s, run the items
// while polling Stop_Processing_Now before each, then stop the refresh, hide the panel and give
// the owner's end message. A failure escaping an item ends the job the same way and shows its
// reason. While the panel asks whether to stop, no item begins and the job does not end until the
// answer. Showing, refreshing, stopping and teardown exist here only.
//
//   ProgressJob job;
//   job.total = records;                       // the panel's total (show_count)
//   job.item = [&](int i) { writeRecord(i); };  // worker thread; may throw
//   job.finished = [](const ProgressOutcome& o) { if (!o.stopped) Show_MessageBox("Done."); };
//   Start_Progress_Job(owner, std::move(job));  // returns at once
#include <QString>
#include <functional>

class ProgressOwner;

struct ProgressOutcome {
    int begun = 0;        // items taken up (the last done count)
    bool stopped = false; // Stop_Processing_Now was set when the loop ended
    bool failed = false;  // an item threw; `reason` says why and has been shown
    QString reason;
};

struct ProgressJob {
    // The total the panel shows (show_count).
    int total = 0;
    // Items run from `firstItem` up to `loopEnd` (exclusive, list_count); firstItem + total when
    // negative.
    int firstItem = 0;
    int loopEnd = -1;
    // The panel's text at the start; the owner's format of 0 and the total when empty.
    QString startText;
    // Does item `index`, on the job's thread. Widgets are not touched here: hand such work to the
    // GUI thread and wait (tw::runOnGuiThreadAndWait).
    std::function<void(int index)> item;
    // The owner's end message, after the panel is hidden (not after a failure); job's thread.
    std::function<void(const ProgressOutcome&)> finished;
};

// Runs `job` on the calling thread with `owner`'s panel; answers how it ended. The owner and its
// counters must outlive the job.
ProgressOutcome Run_Progress_Job(ProgressOwner& owner, const ProgressJob& job);

// Runs `job` on a worker thread of its own and returns at once; the stop flag is cleared before
// it returns.
void Start_Progress_Job(ProgressOwner& owner, ProgressJob job);

// Whether a job is under way (from its start until its end message has been given): the design
// it was made from is the job's until then.
bool Progress_Job_Running();

// Waits up to `msecs` for every started job to end, serving the GUI thread meanwhile when called
// there; whether none is left running.
bool Wait_For_Progress_Jobs(int msecs);
