#pragma once
// The mail merge worker: one loop for the design and the barcode workers, run on a thread of its
// own. The label attachment lives in a private folder of the job and is gone on every way out.
#include "output/mail/MailJob.h"

#include <QString>

// What the worker shows while it runs; every call hands itself to the GUI thread.
class MailMergeProgress {
  public:
    virtual ~MailMergeProgress() = default;
    // Prepares and shows the panel for `total` with its starting text; starts its refresh.
    virtual void begin(int total, const QString& startText) = 0;
    // The steps taken up so far.
    virtual void setDone(double done) = 0;
    virtual void setPauseText(const QString& text) = 0;
    // Stops the refresh and hides the panel.
    virtual void end() = 0;
};

struct MailMergeOutcome {
    int attempted = 0;
    int failed = 0;
    bool stopped = false;
    // The end message shown.
    QString message;
};

// Runs the job and shows its end message (Show_MessageBox). Any thread but the GUI thread.
MailMergeOutcome Run_Mail_Merge(const MailJob& job, MailMergeProgress& progress);

// The loop's end and the total shown, by the Part's counts table.
struct MailCounts {
    int start = 0;
    int end = 0;
    int show_count = 0;
};
MailCounts Mail_Counts(const MailJob& job);
