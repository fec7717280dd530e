// The mail merge worker against a real SMTP server: counts, attachments, pauses, Stop, and the
// job's private folder.
#include "LocalSmtpServer.h"
#include "MailTestSupport.h"

#include "barcodegen/Barcode_Gen.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailMerge.h"
#include "output/mail/MailSender.h"
#include "progress/ProgressOwner.h"
#include "progress/Send_Modeless.h"
#include "platform/Clock.h"
#include "platform/ProcessTempFolder.h"
#include "support/ManualClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>

namespace {

tw::Picture code128(const QString& value) {
    BarcodeGenSettings settings;
    settings.title = QStringLiteral("Code 128");
    return Get_Image_From_Val(settings, value, QString(), QString());
}

QString recordValue(int index) {
    return QStringLiteral("REC%1").arg(index + 1);
}

// The progress panel over a window of the test's own, and the pause texts as they were shown.
class RecordingProgress {
  public:
    QWidget window;
    ProgressCounters counters;
    ProgressOwner owner{&window, counters, progressTextOfDone};
    MailPauseDisplay display = [this](const QString& text) {
        owner.send_modls_wnd()->pause_label->setText(text);
        std::lock_guard lock(mutex);
        pauseTexts << text;
        pauseAtDone.push_back(counters.curr_card_count.load());
    };
    QStringList pauses() const {
        std::lock_guard lock(mutex);
        return pauseTexts;
    }
    QString total() { return owner.send_modls_wnd()->_tot_msg_cnt->text(); }
    double done() const { return counters.curr_card_count.load(); }
    bool panelShown() { return owner.send_modls_wnd()->isVisible(); }

    mutable std::mutex mutex;
    QStringList pauseTexts;
    std::vector<double> pauseAtDone;
};

class MailMerge : public ::testing::Test {
  protected:
    void SetUp() override {
        keepAwayFromTheUsersKeyring();
        setMailCertificateAuthorityForTests(LocalSmtpServer::certificateFile());
        setMailTimeLimitsForTests(5, 20);
        previousClock_ = tw::setClock(clock_);
    }
    void TearDown() override {
        tw::setClock(previousClock_);
        setMailCertificateAuthorityForTests(QString());
        setMailTimeLimitsForTests(0, 0);
        Stop_Processing_Now = 0;
    }

    MailJob job(const LocalSmtpServer& server, int recipients) const {
        MailJob j;
        for (int i = 0; i < recipients; ++i)
            j.recipients << QStringLiteral("r%1@example.net").arg(i + 1);
        j.subject = QStringLiteral("Labels");
        j.body = QStringLiteral("Here is your label.");
        j.account.sender = QStringLiteral("sender@example.org");
        j.account.password = QStringLiteral("s3cret-Pw");
        j.account.server = QStringLiteral("127.0.0.1");
        j.account.port = server.portText();
        j.account.enableSsl = QStringLiteral("N");
        j.attachmentName = QStringLiteral("Label-1");
        j.recordPicture = [](int i) { return code128(recordValue(i)); };
        return j;
    }

    // Runs the job on a worker while this (GUI) thread answers its hand-overs; `tick` runs
    // between turns (a test moves the manual clock there).
    MailMergeOutcome run(const MailJob& j, RecordingProgress& progress, const std::function<void()>& tick = {}) {
        MailMergeOutcome outcome;
        std::atomic<bool> finished{false};
        std::thread worker([&] {
            outcome = Run_Mail_Merge(j, progress.owner, progress.display);
            finished = true;
        });
        QDeadlineTimer deadline(90000);
        while (!finished && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (tick)
                tick();
        }
        if (!finished)
            Stop_Processing_Now = 1;
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        worker.join();
        EXPECT_TRUE(QDir(tw::processTempFolder()).entryList({QStringLiteral("mail-*")}, QDir::AllEntries).isEmpty())
            << "the job's private folder is left behind";
        return outcome;
    }

    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    std::shared_ptr<tw::Clock> previousClock_;
    ScopedScriptedAlerts alerts;
    LockedLog log;
};

#define START_SERVER(server)                                                                                           \
    if (!(server).unavailable().isEmpty())                                                                             \
    GTEST_SKIP() << (server).unavailable().toStdString()

const QString kSent = QStringLiteral("E-mail has been sent successfully.");
const QString kStopped = QStringLiteral("Sending was stopped.\n\n");

TEST_F(MailMerge, CountsAndAttachments) {
    struct Case {
        const char* name;
        int recipients;
        bool withLabel;
        bool batch;
        MailRange range;
        int records;
        int from; // 1-based range
        int to;
        // (recipient, record) of each message in order; record -1: the label; -2: nothing.
        std::vector<std::pair<int, int>> messages;
        int total;
        double lastDone;
    };
    const Case cases[] = {
        {"without the label, attachment path missing", 3, false, false, MailRange::AllToEvery, 0, 1, 1,
         {{0, -2}, {1, -2}, {2, -2}}, 3, 3},
        {"the label, no batch", 2, true, false, MailRange::AllToEvery, 0, 1, 1, {{0, -1}, {1, -1}}, 2, 2},
        {"batch, every recipient every record", 2, true, true, MailRange::AllToEvery, 3, 1, 1,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}, 3, 3},
        {"one per recipient, more records", 3, true, true, MailRange::OnePerRecipient, 5, 1, 1,
         {{0, 0}, {1, 1}, {2, 2}}, 3, 3},
        {"one per recipient, more recipients: the bar full", 5, true, true, MailRange::OnePerRecipient, 3, 1, 1,
         {{0, 0}, {1, 1}, {2, 2}}, 5, 5},
        {"range 2 to 4", 2, true, true, MailRange::Range, 5, 2, 4, {{0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}},
         3, 3},
        {"range radio left on without a batch: every recipient from the first", 2, true, false, MailRange::Range, 5, 2,
         4, {{0, -1}, {1, -1}}, 2, 2},
    };
    for (const Case& c : cases) {
        LocalSmtpServer server;
        START_SERVER(server);
        MailJob j = job(server, c.recipients);
        j.withLabel = c.withLabel;
        j.batch = c.batch;
        j.range = c.range;
        j.recordCount = c.records;
        j.Print_Start = c.from - 1;
        j.Print_End = c.to;
        j.attachment = QStringLiteral("/nonexistent/file.pdf");
        j.label = code128(QStringLiteral("LABEL"));
        RecordingProgress progress;
        const MailMergeOutcome outcome = run(j, progress);
        EXPECT_EQ(outcome.message, kSent) << c.name;
        ASSERT_TRUE(server.waitForMessages(static_cast<int>(c.messages.size()))) << c.name;
        const QList<QJsonObject> got = server.messages();
        ASSERT_EQ(got.size(), static_cast<int>(c.messages.size())) << c.name;
        EXPECT_EQ(progress.total(), QString::number(c.total)) << c.name;
        EXPECT_EQ(progress.done(), c.lastDone) << c.name;
        EXPECT_FALSE(progress.panelShown()) << c.name;
        for (int m = 0; m < got.size(); ++m) {
            const auto [recipient, record] = c.messages[static_cast<size_t>(m)];
            const QJsonObject& msg = got[m];
            EXPECT_EQ(msg["rcpt_tos"][0].toString(), j.recipients[recipient]) << c.name << " message " << m;
            EXPECT_EQ(msg["subject"].toString(), QStringLiteral("Labels"));
            EXPECT_EQ(msg["body"].toString().trimmed(), QStringLiteral("Here is your label."));
            const QJsonArray attachments = msg["attachments"].toArray();
            if (record == -2) {
                EXPECT_TRUE(attachments.isEmpty()) << c.name;
                continue;
            }
            ASSERT_EQ(attachments.size(), 1) << c.name;
            const QJsonObject a = attachments[0].toObject();
            EXPECT_EQ(a["filename"].toString(), QStringLiteral("Label-1.pdf"));
            EXPECT_EQ(a["content_type"].toString(), QStringLiteral("application/pdf"));
            const PdfFacts pdf = Pdf_Facts(a["path"].toString());
            const tw::Picture expected = record == -1 ? j.label : code128(recordValue(record));
            EXPECT_EQ(pdf.pages, 1) << c.name;
            EXPECT_NEAR(pdf.width, expected.size().width, 1.0) << c.name;
            EXPECT_NEAR(pdf.height, expected.size().height, 1.0) << c.name;
            EXPECT_EQ(pdf.barcode, record == -1 ? QStringLiteral("LABEL") : recordValue(record))
                << c.name << " message " << m;
        }
    }
}

TEST_F(MailMerge, ARecordWithoutAPictureIsSkippedAndNotCountedForThePause) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailJob j = job(server, 1);
    j.batch = true;
    j.recordCount = 4;
    j.recordPicture = [](int i) { return i == 1 ? tw::Picture() : code128(recordValue(i)); };
    j.mailsBetweenPauses = 2;
    j.pauseMilliseconds = 1000; // shown, no wait
    RecordingProgress progress;
    EXPECT_EQ(run(j, progress).message, kSent);
    ASSERT_TRUE(server.waitForMessages(3));
    EXPECT_EQ(server.messages().size(), 3);
    // The pause follows the third record (the second mail), not the skipped second one.
    EXPECT_EQ(progress.pauseTexts, QStringList({QStringLiteral("Pausing the process for 1 Second."), QString()}));
    EXPECT_EQ(progress.pauseAtDone.front(), 3);
}

// Every message the job was asked for is counted, also those a failure left unsent, and the
// server's reason is given: a refused recipient ends its record's pass (the recipients after it
// get nothing), a server that refuses every send ends the loop at the first.
TEST_F(MailMerge, TheEndMessageCountsEveryMessageAskedForAndSaysWhy) {
    LocalSmtpServer::Options refusing;
    refusing.refuse = QStringLiteral("r2@example.net");
    LocalSmtpServer refusingServer(refusing);
    START_SERVER(refusingServer);
    LocalSmtpServer withoutTls(LocalSmtpServer::withMode(LocalSmtpServer::Mode::Plain));
    START_SERVER(withoutTls);
    const struct {
        const char* name;
        const LocalSmtpServer& server;
        bool batch;
        int messagesReceived;
        const char* counts;
        const char* reason; // held by the reason given
    } cases[] = {
        {"every record to [r1, refused r2, r3]", refusingServer, true, 3,
         "3 of 9 messages were sent; 6 were not sent.", "550"},
        {"a server that takes no send, 3 recipients", withoutTls, false, 0,
         "0 of 3 messages were sent; 3 were not sent.", "Requested SSL level failed"},
    };
    for (const auto& c : cases) {
        for (bool design : {true, false}) {
            MailJob j = job(c.server, 3);
            j.designWorker = design;
            j.withLabel = c.batch;
            j.batch = c.batch;
            j.recordCount = 3;
            RecordingProgress progress;
            const MailMergeOutcome outcome = run(j, progress);
            const QString failure =
                design ? mail_send_err_msg + QStringLiteral("\n\nCould not send email.")
                       : QStringLiteral("Could not send email message.\nEither Label not generated.\nOR\n") +
                             mail_send_err_msg;
            const QStringList parts = outcome.message.split(QStringLiteral("\n\n"));
            EXPECT_EQ(parts.value(0), QString::fromLatin1(c.counts)) << c.name;
            EXPECT_TRUE(parts.value(1).startsWith(QStringLiteral("Reason: ")) &&
                        parts.value(1).contains(QString::fromLatin1(c.reason)))
                << c.name << ": " << parts.value(1).toStdString();
            EXPECT_TRUE(outcome.message.endsWith(failure)) << c.name;
            EXPECT_EQ(alerts->messages().last(), outcome.message.trimmed()) << c.name;
        }
        EXPECT_EQ(c.server.messages().size(), 2 * c.messagesReceived) << c.name;
    }
}

// Whoever hands the merge its job, a sender that would add envelope commands or header lines
// sends nothing, and the end message says why.
TEST_F(MailMerge, AHostileSenderSendsNothingAndSaysWhy) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailJob j = job(server, 2);
    j.withLabel = false;
    j.account.sender = QStringLiteral("s@x.org>\r\nRCPT TO:<evil@x.org>\r\nX-Injected: <1");
    RecordingProgress progress;
    const MailMergeOutcome outcome = run(j, progress);
    EXPECT_EQ(outcome.sent, 0);
    EXPECT_TRUE(
        outcome.message.startsWith(QStringLiteral("0 of 2 messages were sent; 2 were not sent.\n\nReason: "
                                                  "The sender address holds a line break")))
        << outcome.message.toStdString();
    EXPECT_FALSE(server.waitForMessages(1, 500));
    EXPECT_TRUE(server.authLog().isEmpty());
}

TEST_F(MailMerge, StopAfterOneSentMessageSaysWhatWentAndWhatDidNot) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailJob j = job(server, 3);
    j.withLabel = false;
    RecordingProgress progress;
    // Stop answered Yes while the first message is under way (its log line is the moment).
    auto stopAtFirst = tw::setLogSink([](const QString& line) {
        if (line == QLatin1String("send without card."))
            Stop_Processing_Now = 1;
    });
    const MailMergeOutcome outcome = run(j, progress);
    tw::setLogSink(stopAtFirst);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.message, kStopped + QStringLiteral("1 of 3 messages were sent; 2 were not sent."));
    ASSERT_TRUE(server.waitForMessages(1));
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(MailMerge, ATenSecondPauseCountsDownOnTheClockAndNoneFollowsTheLastStep) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailJob j = job(server, 3);
    j.withLabel = false;
    j.mailsBetweenPauses = 2;
    j.pauseMilliseconds = 10000;
    RecordingProgress progress;
    const MailMergeOutcome outcome = run(j, progress, [&] {
        // Clock time passes in quarter seconds while the pause line shows.
        const QStringList shown = progress.pauses();
        if (!shown.isEmpty() && !shown.last().isEmpty())
            clock_->advance(0.25);
    });
    EXPECT_EQ(outcome.message, kSent);
    QStringList expected{QStringLiteral("Pausing the process for 10 Seconds.")};
    for (int s = 9; s >= 2; --s)
        expected << QStringLiteral("Pausing the process for %1 Seconds.").arg(s);
    expected << QStringLiteral("Pausing the process for 1 Second.") << QString();
    EXPECT_EQ(progress.pauses(), expected);
    EXPECT_EQ(clock_->pendingCount(), 0u);
    ASSERT_TRUE(server.waitForMessages(3));
}

TEST_F(MailMerge, NoPauseFollowsTheLastStep) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailJob j = job(server, 2);
    j.withLabel = false;
    j.mailsBetweenPauses = 2;
    j.pauseMilliseconds = 5000;
    RecordingProgress progress;
    EXPECT_EQ(run(j, progress).message, kSent);
    EXPECT_TRUE(progress.pauses().isEmpty());
    EXPECT_EQ(clock_->pendingCount(), 0u);
}

// The panel's own pause line: assistive tools read the time left, as it shows.
TEST_F(MailMerge, ThePauseLineGivesAssistiveToolsTheTimeLeft) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailJob j = job(server, 2);
    j.withLabel = false;
    j.mailsBetweenPauses = 1;
    j.pauseMilliseconds = 3000;
    RecordingProgress progress;
    progress.display = {}; // the job writes the panel's pause line itself
    QLabel* line = progress.owner.send_modls_wnd()->pause_label;
    QStringList read;
    const auto readLine = [&] {
        if (!line->text().isEmpty() && (read.isEmpty() || read.last() != line->accessibleDescription()))
            read << line->accessibleDescription();
    };
    // Read again right after the clock moves: the last tick's text is cleared as soon as the
    // worker's next step reaches the GUI thread.
    EXPECT_EQ(run(j, progress, [&] {
                  readLine();
                  clock_->advance(0.25);
                  readLine();
              }).message,
              kSent);
    EXPECT_EQ(read, (QStringList{"Pausing the process for 3 Seconds.", "Pausing the process for 2 Seconds.",
                                 "Pausing the process for 1 Second."}));
    EXPECT_TRUE(line->accessibleDescription().isEmpty()) << "the pause is over";
}

TEST_F(MailMerge, StopDuringAPauseEndsItWithinASecond) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailJob j = job(server, 3);
    j.withLabel = false;
    j.mailsBetweenPauses = 1;
    j.pauseMilliseconds = 3600 * 1000;
    RecordingProgress progress;
    QElapsedTimer sinceStop;
    const MailMergeOutcome outcome = run(j, progress, [&] {
        if (!sinceStop.isValid() && !progress.pauses().isEmpty()) {
            Stop_Processing_Now = 1;
            sinceStop.start();
        }
    });
    ASSERT_TRUE(sinceStop.isValid());
    EXPECT_LT(sinceStop.elapsed(), 1000);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.message, kStopped + QStringLiteral("1 of 3 messages were sent; 2 were not sent."));
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(MailMerge, AFailedJobAndAStoppedJobLeaveNoFolderBehind) {
    LocalSmtpServer server(LocalSmtpServer::withMode(LocalSmtpServer::Mode::Plain));
    START_SERVER(server);
    MailJob j = job(server, 2);
    j.batch = true;
    j.recordCount = 2;
    RecordingProgress progress;
    const MailMergeOutcome outcome = run(j, progress); // "N" needs STARTTLS: every send fails
    EXPECT_EQ(outcome.failed, outcome.attempted);
    // Each record's pass ends at its first failure: the second recipient is counted all the same.
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("0 of 4 messages were sent; 4 were not sent.")));
}

} // namespace
