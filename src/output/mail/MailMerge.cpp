#include "output/mail/MailMerge.h"

#include "datasources/RecordFit.h"
#include "export/SaveGenImage.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailRules.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"
#include "progress/StopQuestion.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/ProcessTempFolder.h"

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// The pause keeps counting down while Stop is asked (its ticks share the lock this is read
// under, so it must not wait); the message after it waits for the answer as every step does.
bool stopAsked() {
    return Stop_Processing_Now.load() != 0;
}

// The pause's one-second tick on the clock seam (the GUI thread's timers, or a test's manual
// clock): each tick shows the time left and lowers it, and lets the waiting worker take one step.
class PauseTicks : public std::enable_shared_from_this<PauseTicks> {
  public:
    explicit PauseTicks(MailPauseDisplay display) : display_(std::move(display)) {}

    void start() {
        auto self = shared_from_this();
        tw::runOnGuiThreadAndWait([self] { self->arm(); });
    }

    void stop() {
        auto self = shared_from_this();
        tw::runOnGuiThreadAndWait([self] {
            if (self->Pause_Timer)
                tw::currentClock().cancelTimer(self->Pause_Timer);
            self->Pause_Timer = 0;
            self->stopped_ = true;
        });
    }

    // Waits for the next tick; polls Stop meanwhile so that Stop ends the wait within a second.
    void waitForTick() {
        std::unique_lock lock(mutex_);
        const uint64_t wanted = ++expected_;
        while (ticks_ < wanted && !stopAsked())
            ticked_.wait_for(lock, std::chrono::milliseconds(100));
    }

  private:
    void arm() {
        auto self = shared_from_this();
        Pause_Timer = tw::currentClock().startTimer(1.0, [self] { self->Pause_Timer_Func(); });
    }

    // update_pause_timer_label on each tick, then the next tick until the countdown is over.
    void Pause_Timer_Func() {
        Pause_Timer = 0;
        if (stopped_)
            return;
        display_(Calculate_Pause_Time(Pause_Delay_Time.load()));
        Pause_Delay_Time -= 1000;
        {
            std::lock_guard lock(mutex_);
            ++ticks_;
        }
        ticked_.notify_all();
        if (Pause_Delay_Time.load() > 0)
            arm();
    }

    MailPauseDisplay display_;
    tw::TimerHandle Pause_Timer = 0; // GUI thread
    bool stopped_ = false;           // GUI thread
    std::mutex mutex_;
    std::condition_variable ticked_;
    uint64_t ticks_ = 0;
    uint64_t expected_ = 0;
};

// One job's loop body, step by step, with what it has sent.
class MailSteps {
  public:
    MailSteps(const MailJob& job, ProgressCounters& counters, MailPauseDisplay display, QString labelPath)
        : job_(job), counters_(counters), display_(std::move(display)), labelPath_(std::move(labelPath)),
          counts_(Mail_Counts(job)) {}

    // Step i of the loop; false when the loop is to end here.
    bool step(int i) {
        const bool W = job_.withLabel;
        const bool B = W && job_.batch;
        const int R = static_cast<int>(job_.recipients.size());
        if (!W) {
            tag("send without card.", "send without barcode.");
            QStringList attachments;
            const QString file = job_.attachment.trimmed();
            if (!file.isEmpty() && QFileInfo(file).isFile())
                attachments << file;
            if (!send(job_.recipients.at(i), attachments))
                return false;
        } else if (!B) {
            tag("send Label no batch.", "send barcode no batch.");
            if (!labelWritten_)
                labelWritten_ = Save_gen_image(job_.label, labelPath_);
            if (!labelWritten_) {
                notWritten();
                return false;
            }
            if (!send(job_.recipients.at(i), {labelPath_}))
                return false;
        } else {
            if (i >= job_.recordCount) {
                counters_.curr_card_count = counts_.end;
                return false;
            }
            const tw::Picture picture = job_.recordPicture ? job_.recordPicture(i) : tw::Picture();
            if (picture.isNull()) {
                // Skipped: no mail, not asked for, and not counted for the pause.
                skipped += job_.range == MailRange::OnePerRecipient ? 1 : R;
                if (job_.leftOut.count(i))
                    ++leftOut;
                else if (!job_.designWorker)
                    ++invalid; // the barcode's value cannot be encoded
                return true;
            }
            if (!Save_gen_image(picture, labelPath_)) {
                notWritten();
                return true;
            }
            if (job_.range == MailRange::OnePerRecipient) {
                if (mailsSent_ >= R)
                    return false;
                tag("send Label with batch to one to one", "send barcode with batch to one to one");
                if (!send(job_.recipients.at(i), {labelPath_}))
                    return false;
                ++mailsSent_;
            } else {
                tag("send Label with batch to all image to everyone",
                    "send barcode with batch to all image to everyone");
                // Each recipient's message is a step of its own: none starts while Stop is asked.
                for (int r = 0; r < R && !Stop_Before_Next_Step(); ++r)
                    if (!send(job_.recipients.at(r), {labelPath_}))
                        break; // this record's pass only
            }
        }
        pauseStep();
        return true;
    }

    int attempted = 0;
    int failed = 0;
    int sent = 0;
    int skipped = 0;
    int leftOut = 0; // records of the job's leftOut met
    int invalid = 0; // barcode records skipped because their value gives no barcode
    QStringList reasons;

  private:
    void tag(const char* design, const char* barcode) const {
        Show_NSLog_Message(QString::fromLatin1(job_.designWorker ? design : barcode));
    }

    bool send(const QString& recipient, const QStringList& attachments) {
        Show_NSLog_Message(recipient);
        MailMessage message = job_.account;
        message.recipient = recipient;
        message.subject = job_.subject;
        message.body = job_.body;
        message.attachments = attachments;
        ++attempted;
        QString reason;
        if (Send_Mail_Message(message, &reason)) {
            ++sent;
            return true;
        }
        ++failed;
        noteReason(reason);
        Show_NSLog_Message(QStringLiteral("error in mail"));
        return false;
    }

    // A label that cannot be written is a message not sent.
    void notWritten() {
        const QString reason = QStringLiteral("The label attachment could not be written.");
        Show_NSLog_Message(reason);
        ++attempted;
        ++failed;
        noteReason(reason);
    }

    void noteReason(const QString& reason) {
        if (!reason.isEmpty() && !reasons.contains(reason))
            reasons << reason;
    }

    void pauseStep() {
        ++stepsSincePause_;
        if (job_.pauseMilliseconds <= 0 || stepsSincePause_ != job_.mailsBetweenPauses)
            return;
        stepsSincePause_ = 0;
        if (counts_.show_count == static_cast<int>(counters_.curr_card_count.load()))
            return; // the last step: no pause
        const qint64 ms = job_.pauseMilliseconds;
        show(Calculate_Pause_Time(ms));
        Pause_Delay_Time = static_cast<int32_t>((ms / 1000 - 1) * 1000);
        // Counted from the whole pause, read before the ticks start: once they run, a tick may
        // come before this thread looks, and counting from what is left then would end early.
        const qint64 pauseLeft = Pause_Delay_Time.load();
        auto ticks = std::make_shared<PauseTicks>(display_);
        ticks->start();
        for (qint64 counter = pauseLeft; counter >= 1 && !stopAsked() && Pause_Delay_Time.load() != 0; counter -= 1000)
            ticks->waitForTick();
        ticks->stop();
        show(QString());
    }

    void show(const QString& text) {
        tw::runOnGuiThreadAndWait([this, text] { display_(text); });
    }

    const MailJob& job_;
    ProgressCounters& counters_;
    MailPauseDisplay display_;
    QString labelPath_;
    MailCounts counts_;
    int mailsSent_ = 0;
    int stepsSincePause_ = 0;
    bool labelWritten_ = false;
};

QString failureText(const MailJob& job) {
    return job.designWorker ? mail_send_err_msg + QStringLiteral("\n\nCould not send email.")
                            : QStringLiteral("Could not send email message.\nEither Label not generated.\nOR\n") +
                                  mail_send_err_msg;
}

} // namespace

MailCounts Mail_Counts(const MailJob& job) {
    const int recipients = static_cast<int>(job.recipients.size());
    if (!job.withLabel || !job.batch)
        return {0, recipients, recipients};
    switch (job.range) {
    case MailRange::AllToEvery:
        return {0, job.recordCount, job.recordCount};
    case MailRange::Range:
        return {job.Print_Start, job.Print_End, job.Print_End - job.Print_Start};
    case MailRange::OnePerRecipient:
        break;
    }
    return {0, recipients, recipients};
}

int Mail_Messages_Asked(const MailJob& job) {
    const int recipients = static_cast<int>(job.recipients.size());
    if (!job.withLabel || !job.batch)
        return recipients;
    const int records = std::max(0, job.recordCount);
    switch (job.range) {
    case MailRange::AllToEvery:
        return records * recipients;
    case MailRange::Range:
        return std::max(0, std::min(job.Print_End, records) - job.Print_Start) * recipients;
    case MailRange::OnePerRecipient:
        break;
    }
    return std::min(recipients, records);
}

MailMergeOutcome Run_Mail_Merge(const MailJob& job, ProgressOwner& owner, MailPauseDisplay display) {
    if (!display)
        display = [&owner](const QString& text) { owner.send_modls_wnd()->showPause(text); };
    MailMergeOutcome outcome;
    // The label file lives in a folder of this job alone, removed with it on every way out.
    QTemporaryDir folder(tw::processTempFolder() + QStringLiteral("/mail-XXXXXX"));
    if (job.withLabel && !folder.isValid()) {
        outcome.message = QStringLiteral("The label attachment cannot be written: no private temporary folder.");
        Show_MessageBox(outcome.message);
        return outcome;
    }
    MailSteps steps(job, owner.counters(), display,
                    folder.path() + QLatin1Char('/') +
                        Fit_File_Name(folder.path(), job.attachmentName, QStringLiteral(".pdf")));
    const MailCounts counts = Mail_Counts(job);
    bool leftLoop = false;
    ProgressJob pj;
    pj.total = counts.show_count;
    pj.firstItem = counts.start;
    pj.loopEnd = counts.end;
    pj.startText = QStringLiteral("%1 / %2").arg(0).arg(counts.show_count);
    pj.item = [&](int i) {
        // A step that ends the loop raises the cancel flag, which the runner polls; it is not
        // the user's Stop.
        if (!leftLoop && !steps.step(i)) {
            leftLoop = true;
            Stop_Processing_Now = 1;
        }
    };
    const ProgressOutcome ran = Run_Progress_Job(owner, pj);
    outcome.asked = std::max(0, Mail_Messages_Asked(job) - steps.skipped);
    outcome.sent = steps.sent;
    outcome.attempted = steps.attempted;
    outcome.failed = steps.failed;
    outcome.reasons = steps.reasons;
    outcome.stopped = ran.stopped && !leftLoop;
    if (job.restoreAfterJob)
        tw::runOnGuiThreadAndWait(job.restoreAfterJob);
    if (ran.failed) {
        outcome.message = ran.reason; // shown by the runner
        return outcome;
    }
    // Records sent without, as the user agreed or as their value gave no barcode, are no success.
    const QString sentText =
        steps.leftOut > 0
            ? Records_Left_Out_Text(QStringLiteral("E-mail has been sent"), steps.leftOut, job.leftOut.faults)
        : steps.invalid > 0
            ? Records_Left_Out_Text(QStringLiteral("E-mail has been sent"), steps.invalid, RecordFaults{false, true})
            : QStringLiteral("E-mail has been sent successfully.");
    // Every message the job was asked for is counted, also those a failure or Stop left unsent.
    const QString countsText = QStringLiteral("%1 of %2 messages were sent; %3 were not sent.")
                                   .arg(QString::number(outcome.sent), QString::number(outcome.asked),
                                        QString::number(outcome.asked - outcome.sent));
    if (outcome.failed == 0 && outcome.stopped) {
        // The user's stop is neither a success nor a failure: what went and what did not, also
        // when the last message went out while the question was open.
        outcome.message = QStringLiteral("Sending was stopped.\n\n") + countsText;
    } else if (outcome.sent > 0 && outcome.sent >= outcome.asked) {
        outcome.message = sentText;
    } else {
        outcome.message = failureText(job);
        if (!outcome.reasons.isEmpty())
            outcome.message =
                Mail_Failure_Reasons(outcome.reasons) + QStringLiteral("\n\n") + outcome.message;
        if (outcome.asked > 0)
            outcome.message = countsText + QStringLiteral("\n\n") + outcome.message;
    }
    Show_MessageBox(outcome.message);
    return outcome;
}
