#include "output/mail/MailMerge.h"

#include "export/SaveGenImage.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailRules.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/ProcessTempFolder.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

bool stopAsked() {
    return Stop_Processing_Now.load() != 0;
}

// The pause's one-second tick on the clock seam (the GUI thread's timers, or a test's manual
// clock): each tick shows the time left and lowers it, and lets the waiting worker take one step.
class PauseTicks : public std::enable_shared_from_this<PauseTicks> {
  public:
    explicit PauseTicks(MailMergeProgress& progress) : progress_(progress) {}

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

    // update_pause_timer_label on each tick, then the next tick.
    void Pause_Timer_Func() {
        Pause_Timer = 0;
        if (stopped_)
            return;
        progress_.setPauseText(Calculate_Pause_Time(Pause_Delay_Time.load()));
        Pause_Delay_Time -= 1000;
        {
            std::lock_guard lock(mutex_);
            ++ticks_;
        }
        ticked_.notify_all();
        // The countdown ends at zero; the worker resumes then.
        if (Pause_Delay_Time.load() > 0)
            arm();
    }

    MailMergeProgress& progress_;
    tw::TimerHandle Pause_Timer = 0; // GUI thread
    bool stopped_ = false;           // GUI thread
    std::mutex mutex_;
    std::condition_variable ticked_;
    uint64_t ticks_ = 0;
    uint64_t expected_ = 0;
};

void runPause(MailMergeProgress& progress, qint64 milliseconds) {
    progress.setPauseText(Calculate_Pause_Time(milliseconds));
    Pause_Delay_Time = static_cast<int32_t>((milliseconds / 1000 - 1) * 1000);
    auto ticks = std::make_shared<PauseTicks>(progress);
    ticks->start();
    for (qint64 counter = Pause_Delay_Time.load(); counter >= 1 && !stopAsked() && Pause_Delay_Time.load() != 0;
         counter -= 1000)
        ticks->waitForTick();
    ticks->stop();
    progress.setPauseText(QString());
}

struct Sender {
    const MailJob& job;
    int attempted = 0;
    int failed = 0;

    bool send(const QString& recipient, const QStringList& attachments) {
        Show_NSLog_Message(recipient);
        MailMessage message = job.account;
        message.recipient = recipient;
        message.subject = job.subject;
        message.body = job.body;
        message.attachments = attachments;
        ++attempted;
        const bool sent = Send_Mail_Message(message);
        if (!sent) {
            ++failed;
            Show_NSLog_Message(QStringLiteral("error in mail"));
        }
        return sent;
    }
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

MailMergeOutcome Run_Mail_Merge(const MailJob& job, MailMergeProgress& progress) {
    Stop_Processing_Now = 0;
    MailMergeOutcome outcome;
    const bool W = job.withLabel;
    const bool B = W && job.batch;
    const int K = B ? job.recordCount : 0;
    const MailCounts counts = Mail_Counts(job);
    bool shown = false;
    try {
        // The label file lives in a folder of this job alone, removed with it on every way out.
        QTemporaryDir folder(tw::processTempFolder() + QStringLiteral("/mail-XXXXXX"));
        if (W && !folder.isValid())
            throw std::runtime_error("The label attachment cannot be written: no private temporary folder.");
        const QString labelPath = folder.path() + QLatin1Char('/') + job.attachmentName + QStringLiteral(".pdf");
        const auto tag = [&](const char* design, const char* barcode) {
            Show_NSLog_Message(QString::fromLatin1(job.designWorker ? design : barcode));
        };

        progress.begin(counts.show_count, QStringLiteral("%1 / %2").arg(0).arg(counts.show_count));
        shown = true;
        Sender sender{job};
        double done = 0;
        int mailsSent = 0;
        int stepsSincePause = 0;
        bool labelWritten = false;
        const int R = static_cast<int>(job.recipients.size());
        for (int i = counts.start; i < counts.end && !stopAsked(); ++i) {
            done += 1;
            progress.setDone(done);
            QStringList attachments;
            if (!W) {
                tag("send without card.", "send without barcode.");
                const QString file = job.attachment.trimmed();
                if (!file.isEmpty() && QFileInfo(file).isFile())
                    attachments << file;
                if (!sender.send(job.recipients.at(i), attachments))
                    break;
            } else if (!B) {
                tag("send Label no batch.", "send barcode no batch.");
                if (!labelWritten)
                    labelWritten = Save_gen_image(job.label, labelPath);
                if (!labelWritten) {
                    Show_NSLog_Message(QStringLiteral("The label attachment could not be written."));
                    ++sender.attempted;
                    ++sender.failed;
                    break;
                }
                if (!sender.send(job.recipients.at(i), {labelPath}))
                    break;
            } else {
                if (i >= K) {
                    done = counts.end;
                    progress.setDone(done);
                    break;
                }
                const tw::Picture picture = job.recordPicture ? job.recordPicture(i) : tw::Picture();
                if (picture.isNull())
                    continue;
                if (!Save_gen_image(picture, labelPath)) {
                    Show_NSLog_Message(QStringLiteral("The label attachment could not be written."));
                    ++sender.attempted;
                    ++sender.failed;
                    continue;
                }
                if (job.range == MailRange::OnePerRecipient) {
                    if (mailsSent >= R)
                        break;
                    tag("send Label with batch to one to one", "send barcode with batch to one to one");
                    if (!sender.send(job.recipients.at(i), {labelPath}))
                        break;
                    ++mailsSent;
                } else {
                    tag("send Label with batch to all image to everyone",
                        "send barcode with batch to all image to everyone");
                    for (int r = 0; r < R && !stopAsked(); ++r)
                        if (!sender.send(job.recipients.at(r), {labelPath}))
                            break;
                }
            }
            ++stepsSincePause;
            if (job.pauseMilliseconds > 0 && stepsSincePause == job.mailsBetweenPauses) {
                if (counts.show_count != static_cast<int>(done))
                    runPause(progress, job.pauseMilliseconds);
                stepsSincePause = 0;
            }
        }
        outcome.attempted = sender.attempted;
        outcome.failed = sender.failed;
        outcome.stopped = stopAsked();
        if (job.restoreAfterJob)
            tw::runOnGuiThreadAndWait(job.restoreAfterJob);
        progress.end();
        shown = false;
    } catch (const std::exception& e) {
        if (shown)
            progress.end();
        outcome.message = QString::fromUtf8(e.what());
        Show_MessageBox(outcome.message);
        return outcome;
    }

    if (outcome.attempted > 0 && outcome.failed == 0) {
        outcome.message = QStringLiteral("E-mail has been sent successfully.");
    } else {
        outcome.message = failureText(job);
        if (outcome.attempted > 0)
            outcome.message = QStringLiteral("%1 of %2 messages were not sent.\n\n")
                                  .arg(outcome.failed)
                                  .arg(outcome.attempted) +
                              outcome.message;
    }
    Show_MessageBox(outcome.message);
    return outcome;
}
