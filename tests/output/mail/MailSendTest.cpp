// Sending over SMTP against a real server on 127.0.0.1, and the settings window's test mail.
#include "LocalSmtpServer.h"
#include "MailTestSupport.h"

#include "output/mail/Email_Setting.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailSender.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Sends real messages through Send_Mail_Message, and once through the settings window, to a
// LocalSmtpServer on this machine, then compares what the server received with what was given. A
// typical test starts a server, skips if it cannot run, takes a valid message from the fixture,
// changes what it is about and sends it. The outcome is read from three places: the returned
// result, the reason text and the server's records of messages and logins. The certificate
// authority and time limits are set through free functions, not on the message, so the fixture
// sets them before each test and resets them afterwards.
class MailSend : public ::testing::Test {
  protected:
    void SetUp() override {
        keepAwayFromTheUsersKeyring();
        setMailCertificateAuthorityForTests(LocalSmtpServer::certificateFile());
        setMailTimeLimitsForTests(3, 10);
    }
    void TearDown() override {
        setMailCertificateAuthorityForTests(QString());
        setMailTimeLimitsForTests(0, 0);
    }
    // Gives a message the server accepts as it stands, so a test that changes one value knows that
    // value caused the outcome. The port comes from the running server. The ssl text picks the
    // protocol: "N" needs STARTTLS on a plain connection, "Y" needs TLS from the first byte.
    static MailMessage message(const LocalSmtpServer& server, const QString& ssl) {
        MailMessage m;
        m.recipient = QStringLiteral("to@example.net");
        m.subject = QStringLiteral("Hello");
        m.body = QStringLiteral("Body");
        m.sender = QStringLiteral("sender@example.org");
        m.password = QStringLiteral("s3cret-Pw");
        m.server = QStringLiteral("127.0.0.1");
        m.port = server.portText();
        m.enableSsl = ssl;
        return m;
    }
};

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body, not
// in a helper. Inside a loop it ends the whole test, not just the current pass. The caller
// supplies the closing semicolon.
#define START_SERVER(server)                                                                                           \
    if (!(server).unavailable().isEmpty())                                                                             \
    GTEST_SKIP() << (server).unavailable().toStdString()

TEST_F(MailSend, StartTlsWithTheRightPasswordIsSent) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailMessage m = message(server, QStringLiteral("N"));
    m.subject = QStringLiteral("Grüße aus Köln");
    ASSERT_TRUE(Send_Mail_Message(m));
    ASSERT_TRUE(server.waitForMessages(1));
    const QJsonObject got = server.messages().first();
    EXPECT_EQ(got["mail_from"].toString(), QStringLiteral("sender@example.org"));
    EXPECT_EQ(got["rcpt_tos"].toArray().size(), 1);
    EXPECT_EQ(got["rcpt_tos"][0].toString(), QStringLiteral("to@example.net"));
    EXPECT_EQ(got["subject"].toString(), QStringLiteral("Grüße aus Köln"));
    EXPECT_EQ(got["body"].toString().trimmed(), QStringLiteral("Body"));
    // The whole log is compared, so a second login attempt or a refused one before it would fail
    // here too.
    EXPECT_EQ(server.authLog().trimmed(), QStringLiteral("PLAIN accepted"));
}

TEST_F(MailSend, EachFailureIsNotSentAndSaysWhy) {
    struct Case {
        const char* name;
        LocalSmtpServer::Mode mode;
        const char* ssl;
        const char* password;
        bool trustTheCertificate;
        bool sent;
        // Tells a refusal after login from one before it. A wrong password does reach the server,
        // while a missing STARTTLS, a protocol mismatch or an untrusted certificate must stop the
        // sender before the password leaves.
        bool passwordOffered;
        const char* reason; // held by the reason given
    };
    const Case cases[] = {
        {"wrong password", LocalSmtpServer::Mode::StartTls, "N", "wrong", true, false, true, "Login denied"},
        {"no STARTTLS offered for N", LocalSmtpServer::Mode::Plain, "N", "s3cret-Pw", true, false, false,
         "Requested SSL level failed"},
        {"SMTPS for Y", LocalSmtpServer::Mode::Smtps, "Y", "s3cret-Pw", true, true, true, ""},
        {"plain SMTP for Y", LocalSmtpServer::Mode::StartTls, "Y", "s3cret-Pw", true, false, false, "SSL"},
        {"untrusted certificate", LocalSmtpServer::Mode::StartTls, "N", "s3cret-Pw", false, false, false,
         "certificate"},
    };
    for (const Case& c : cases) {
        // A fresh server for each case starts with no messages and no logins, so the checks below
        // see this case alone.
        LocalSmtpServer server(LocalSmtpServer::withMode(c.mode));
        START_SERVER(server);
        // Set on every pass, because the value chosen for one case would otherwise carry over to
        // the next.
        setMailCertificateAuthorityForTests(c.trustTheCertificate ? LocalSmtpServer::certificateFile()
                                                                  : QString());
        MailMessage m = message(server, QString::fromLatin1(c.ssl));
        m.password = QString::fromLatin1(c.password);
        QString reason;
        EXPECT_EQ(Send_Mail_Message(m, &reason), c.sent) << c.name;
        // The successful case has an empty text here, which any string contains, so this check
        // passes for it trivially. The next one makes sure that its reason is really empty and
        // that every failure gives one.
        EXPECT_TRUE(reason.contains(QString::fromLatin1(c.reason))) << c.name << ": " << reason.toStdString();
        EXPECT_EQ(reason.isEmpty(), c.sent) << c.name;
        EXPECT_FALSE(reason.contains(QStringLiteral("s3cret-Pw"))) << c.name;
        EXPECT_EQ(!server.authLog().isEmpty(), c.passwordOffered) << c.name;
        if (c.sent)
            EXPECT_TRUE(server.waitForMessages(1)) << c.name;
        else
            EXPECT_TRUE(server.messages().isEmpty()) << c.name;
    }
}

// Whoever calls the sender, a value holding a line break would add envelope commands or header
// lines of its own: such a message is refused before any connection is made.
TEST_F(MailSend, ALineBreakInAnyValueOnTheWireIsRefusedBeforeConnecting) {
    LocalSmtpServer server;
    START_SERVER(server);
    QTemporaryDir folder;
    // Linux allows CR and LF in a file name. The file is really created, so the refusal cannot
    // come from a missing attachment.
    const QString oddFile = folder.filePath(QStringLiteral("label\r\nX-Injected: 1.pdf"));
    {
        QFile file(oddFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    const struct {
        const char* name;
        std::function<void(MailMessage&)> change;
        const char* reason;
    } cases[] = {
        {"sender with LF",
         [](MailMessage& m) { m.sender = QStringLiteral("s@x.org>\nBcc: evil@x.org\nX-Injected: <1"); },
         "The sender address"},
        {"sender with CR LF",
         [](MailMessage& m) { m.sender = QStringLiteral("s@x.org>\r\nRCPT TO:<evil@x.org>"); },
         "The sender address"},
        {"sender with an angle bracket", [](MailMessage& m) { m.sender = QStringLiteral("s@x.org> SIZE=1"); },
         "The sender address"},
        {"recipient with CR",
         [](MailMessage& m) { m.recipient = QStringLiteral("to@example.net\rBcc: e@x.org"); },
         "The recipient address"},
        {"subject with LF", [](MailMessage& m) { m.subject = QStringLiteral("Hi\nBcc: evil@x.org"); },
         "The subject"},
        {"attachment name with CR LF", [&](MailMessage& m) { m.attachments = {oddFile}; },
         "The name of the attachment"},
    };
    for (const auto& c : cases) {
        MailMessage m = message(server, QStringLiteral("N"));
        c.change(m);
        QString reason;
        EXPECT_FALSE(Send_Mail_Message(m, &reason)) << c.name;
        // The reason has to open with the value at fault, which shows that the intended check
        // refused the message and not some other failure.
        EXPECT_TRUE(reason.startsWith(QString::fromLatin1(c.reason)))
            << c.name << ": " << reason.toStdString();
    }
    // One wait after the loop covers all the cases, since they share this server. It takes the
    // full 500 ms when nothing arrives, as it should.
    EXPECT_FALSE(server.waitForMessages(1, 500));
    EXPECT_TRUE(server.authLog().isEmpty()); // no connection got as far as the password
}

// Every line of the message as it crossed the wire within 78 characters and of ASCII bytes, every
// encoded-word within 75 characters: what mail servers and readers hold a message to. The mail
// library's own multipart line, whose boundary it makes itself, takes 80.
void expectLinesWithinTheLimits(const QString& raw) {
    // Splitting removes the CR LF, so the sizes compared are those of the text alone, as the
    // 78-character limit counts them. A lone LF does not split and would count within its line.
    for (const QString& line : raw.split(QStringLiteral("\r\n"))) {
        const qsizetype limit =
            line.startsWith(QStringLiteral("Content-Type: multipart/mixed; boundary=")) ? 80 : 78;
        EXPECT_LE(line.size(), limit) << line.left(120).toStdString();
    }
    EXPECT_TRUE(std::all_of(raw.cbegin(), raw.cend(), [](QChar c) { return c.unicode() < 128; }))
        << "a byte beyond ASCII in the message";
    // Matches "=?charset?B or Q?text?=" as a whole, so the 75 characters compared below include
    // the delimiters and the charset name.
    static const QRegularExpression encodedWord(QStringLiteral("=\\?[^?\\s]+\\?[BbQq]\\?[^?\\s]*\\?="));
    for (auto it = encodedWord.globalMatch(raw); it.hasNext();) {
        const QString word = it.next().captured();
        EXPECT_LE(word.size(), 75) << word.toStdString();
    }
}

// Repeats the 24-letter alphabet, so greek(28) is all of it followed by αβγδ. Each letter takes
// two bytes in UTF-8: 28 letters are 56 bytes, or 76 characters in Base64, already too many for
// one encoded-word.
QString greek(int letters) {
    const QString alphabet = QStringLiteral("αβγδεζηθικλμνξοπρστυφχψω");
    QString text;
    for (int i = 0; i < letters; ++i)
        text += alphabet[i % alphabet.size()];
    return text;
}

// A subject of any length or script, and an attachment's name beyond ASCII or beyond a line, are
// folded and encoded so that a server holding the 998-character line limit takes the message and
// a mail reader reads both back as they were.
TEST_F(MailSend, LongAndForeignSubjectsAndAttachmentNamesReadBackAsTheyWere) {
    LocalSmtpServer server;
    START_SERVER(server);
    QTemporaryDir folder;
    // Each case strains the folding differently. 500 Greek letters are 1,000 bytes, beyond one
    // line even before encoding; the double spaces must survive the folds; a single long word
    // offers no space to fold at; text that looks encoded must not be decoded by the reader; and a
    // character beyond the BMP is two QChars, which must not be split between encoded-words. The
    // longest Greek file name is 204 bytes, within the usual 255-byte limit for a name.
    const struct {
        const char* name;
        QString subject;
        QString attachment;
    } cases[] = {
        {"28 Greek letters", greek(28), QStringLiteral("Ετικέτα.pdf")},
        {"500 Greek letters", greek(500), greek(100) + QStringLiteral(".pdf")},
        {"ASCII words over many lines", QStringLiteral("Label  list ").repeated(30).trimmed(),
         QStringLiteral("label-") + QString(90, QLatin1Char('x')) + QStringLiteral(".pdf")},
        {"one ASCII word of 1,200 characters", QString(1200, QLatin1Char('a')),
         QStringLiteral("say \"hi\".pdf")},
        {"a text that looks encoded", QStringLiteral("=?UTF-8?B?SGk=?= stays as typed"),
         QStringLiteral("a.pdf")},
        {"characters beyond the BMP", QStringLiteral("Labels 📦 ").repeated(20).trimmed(),
         QStringLiteral("📦 box.pdf")},
    };
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(c.attachment);
        {
            // The inner scope closes the file, which flushes its bytes to disk before the sender
            // reads it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\n");
        }
        MailMessage m = message(server, QStringLiteral("N"));
        m.subject = c.subject;
        m.attachments = {path};
        QString reason;
        ASSERT_TRUE(Send_Mail_Message(m, &reason)) << reason.toStdString();
        // The server is shared, so its messages add up: the count waited for is the running total
        // and this case's message is the last one. The ASSERTs end the test at a failed send,
        // which keeps the numbering in step.
        ASSERT_TRUE(server.waitForMessages(++sent));
        const QJsonObject got = server.messages().at(sent - 1);
        EXPECT_EQ(got["subject"].toString(), c.subject);
        ASSERT_EQ(got["attachments"].toArray().size(), 1);
        EXPECT_EQ(got["attachments"][0]["filename"].toString(), c.attachment);
        EXPECT_EQ(got["body"].toString().trimmed(), QStringLiteral("Body"));
        expectLinesWithinTheLimits(got["raw"].toString());
    }
}

// A port saved by hand or by an older version as "587.0" is the port 587; one that is no port
// is refused before any connection, naming it.
TEST_F(MailSend, ThePortIsUsedAsItsDigitsOrRefused) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailMessage m = message(server, QStringLiteral("N"));
    m.port = server.portText() + QStringLiteral(".0");
    QString reason;
    EXPECT_TRUE(Send_Mail_Message(m, &reason)) << reason.toStdString();
    EXPECT_TRUE(server.waitForMessages(1));
    // The message is the one just accepted except for its port. 0 and 65536 lie just outside the
    // range on either side, and "25.5" has a fraction that, unlike ".0", cannot be dropped without
    // changing the number.
    for (const char* port : {"abc", "0", "65536", "25.5", ""}) {
        m.port = QString::fromLatin1(port);
        EXPECT_FALSE(Send_Mail_Message(m, &reason)) << port;
        EXPECT_TRUE(reason.startsWith(QStringLiteral("The port must be a whole number between 1 and 65535")))
            << port << ": " << reason.toStdString();
    }
    EXPECT_EQ(server.authLog().trimmed(), QStringLiteral("PLAIN accepted")); // the first mail's alone
}

TEST_F(MailSend, AServerThatNeverAnswersEndsWithinTheTimeLimit) {
    LocalSmtpServer server(LocalSmtpServer::withMode(LocalSmtpServer::Mode::Silent));
    START_SERVER(server);
    // Replaces the fixture's limits with shorter ones; TearDown resets them as usual.
    setMailTimeLimitsForTests(2, 3);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Send_Mail_Message(message(server, QStringLiteral("N"))));
    // The clock counts milliseconds around the whole call, so connecting and waiting for an answer
    // share these 8 seconds.
    EXPECT_LT(clock.elapsed(), 8000);
}

TEST_F(MailSend, TestMailFromTheSettingsWindow) {
    LocalSmtpServer server;
    START_SERVER(server);
    // The folder, the alerts and the log are made before the window and so outlive it, which keeps
    // them in place from its construction to its destruction.
    MailFolder folder;
    ScopedScriptedAlerts alerts;
    LockedLog log;
    Email_Setting window;
    window._send_mail_to->setText(QStringLiteral("To@Example.NET"));
    window._send_mail_sender_mail->setText(QStringLiteral("Sender@Example.org"));
    window._send_mail_password->setText(QStringLiteral("s3cret-Pw"));
    window._send_mail_smtp->setText(QStringLiteral("127.0.0.1"));
    window._send_mail_port->setText(server.portText());
    window.TLS_Selected();
    window.Send_Test_Email();
    // Send_Test_Email returns only once the outcome is known, so the status, the alert and the
    // hidden wait window can be checked at once without running an event loop here.
    EXPECT_EQ(window._send_mail_result_status->text(), QStringLiteral("E-mail has been sent successfully."));
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("E-mail has been sent successfully.")});
    EXPECT_FALSE(window.plz_wait_Window->isVisible());
    ASSERT_TRUE(server.waitForMessages(1));
    const QJsonObject got = server.messages().first();
    const QString name = QCoreApplication::applicationName();
    EXPECT_EQ(got["subject"].toString(), name + QStringLiteral(" Test Mail"));
    EXPECT_EQ(got["body"].toString().trimmed(), QStringLiteral("This is test mail sent by ") + name + QStringLiteral("."));
    EXPECT_EQ(got["mail_from"].toString(), QStringLiteral("sender@example.org")); // sent lower-cased
    EXPECT_EQ(got["rcpt_tos"][0].toString(), QStringLiteral("to@example.net"));
    // The test mail saves nothing.
    EXPECT_FALSE(QFileInfo::exists(folder.settingsFile()));

    // A failure shows the server's reason before the general advice.
    window._send_mail_password->setText(QStringLiteral("wrong"));
    window.Send_Test_Email();
    // The fixed end of the failure text. The server's reason comes before it and is checked by its
    // opening words only.
    const QString failed = mail_send_err_msg + QStringLiteral("\n\nCould not send email.");
    const QString shown = window._send_mail_result_status->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Reason: Login denied"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(failed)) << shown.toStdString();
    EXPECT_EQ(alerts->messages().last(), shown.trimmed());
    // The log was in place before the window existed, so its lines cover both the successful send
    // and the failed one.
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("s3cret-Pw"))) << line.toStdString();
}

} // namespace
