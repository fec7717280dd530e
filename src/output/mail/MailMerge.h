#pragma once
// The mail merge worker: one loop for the design and the barcode workers, run through the
// progress panel's job runner on a thread of its own. The label attachment lives in a private
// folder of the job and is gone on every way out.
#include "output/mail/MailJob.h"

#include <QString>
#include <QStringList>
#include <functional>

class ProgressOwner;

struct MailMergeOutcome {
    // Messages the job was asked for (less those of records that have no picture, which are
    // skipped by design), and of them the ones the server took.
    int asked = 0;
    int sent = 0;
    int attempted = 0;
    int failed = 0;
    // Why sends failed, each reason once, in the order met.
    QStringList reasons;
    // Stop was answered Yes (a failed send that ends the loop is not a stop).
    bool stopped = false;
    // The end message shown.
    QString message;
};

// Where the pause countdown's texts go (the panel's pause line); called on the GUI thread.
using MailPauseDisplay = std::function<void(const QString&)>;

// Runs the job with `owner`'s progress panel and shows its end message. Any thread but the GUI
// thread; every widget is touched on the GUI thread. Without a display the texts go to the
// owner's panel.
MailMergeOutcome Run_Mail_Merge(const MailJob& job, ProgressOwner& owner, MailPauseDisplay display = {});

// The loop's first item, its end and the total shown, by the counts table.
struct MailCounts {
    int start = 0;
    int end = 0;
    int show_count = 0;
};
MailCounts Mail_Counts(const MailJob& job);

// The messages the job asks for: one per recipient without a batch; with one, each record of
// the loop to every recipient, or one record per recipient while both last.
int Mail_Messages_Asked(const MailJob& job);
