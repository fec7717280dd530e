// Sending over SMTP against a real server on 127.0.0.1, and the settings window's test mail.
#include "LocalSmtpServer.h"
#include "MailTestSupport.h"

#include "output/mail/Email_Setting.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailSender.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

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

#define START_SERVER(server)                                                                                           \
    if (!(server).unavailable().isEmpty())                                                                             \
    GTEST_SKIP() << (server).unavailable().toStdString()

TEST_F(MailSend, StartTlsWithTheRightPasswordIsSent) {
    LocalSmtpServer server;
    START_SERVER(server);
    MailMessage m = message(server, QStringLiteral("N"));
    m.subject = QStringLiteral("Grüße\r\nBcc: x@evil.example");
    ASSERT_TRUE(Send_Mail_Message(m));
    ASSERT_TRUE(server.waitForMessages(1));
    const QJsonObject got = server.messages().first();
    EXPECT_EQ(got["mail_from"].toString(), QStringLiteral("sender@example.org"));
    EXPECT_EQ(got["rcpt_tos"].toArray().size(), 1);
    EXPECT_EQ(got["rcpt_tos"][0].toString(), QStringLiteral("to@example.net"));
    // A line break in the subject becomes a blank: it cannot add a header.
    EXPECT_EQ(got["subject"].toString(), QStringLiteral("Grüße Bcc: x@evil.example"));
    EXPECT_EQ(got["rcpt_tos"].toArray().size(), 1);
    EXPECT_EQ(got["body"].toString().trimmed(), QStringLiteral("Body"));
    EXPECT_EQ(server.authLog().trimmed(), QStringLiteral("PLAIN accepted"));
}

TEST_F(MailSend, EachFailureIsNotSent) {
    struct Case {
        const char* name;
        LocalSmtpServer::Mode mode;
        const char* ssl;
        const char* password;
        bool sent;
        bool passwordOffered;
    };
    const Case cases[] = {
        {"wrong password", LocalSmtpServer::Mode::StartTls, "N", "wrong", false, true},
        {"no STARTTLS offered for N", LocalSmtpServer::Mode::Plain, "N", "s3cret-Pw", false, false},
        {"SMTPS for Y", LocalSmtpServer::Mode::Smtps, "Y", "s3cret-Pw", true, true},
        {"plain SMTP for Y", LocalSmtpServer::Mode::StartTls, "Y", "s3cret-Pw", false, false},
    };
    for (const Case& c : cases) {
        LocalSmtpServer server(LocalSmtpServer::withMode(c.mode));
        START_SERVER(server);
        MailMessage m = message(server, QString::fromLatin1(c.ssl));
        m.password = QString::fromLatin1(c.password);
        EXPECT_EQ(Send_Mail_Message(m), c.sent) << c.name;
        EXPECT_EQ(!server.authLog().isEmpty(), c.passwordOffered) << c.name;
        if (c.sent)
            EXPECT_TRUE(server.waitForMessages(1)) << c.name;
        else
            EXPECT_TRUE(server.messages().isEmpty()) << c.name;
    }
}

TEST_F(MailSend, AServerThatNeverAnswersEndsWithinTheTimeLimit) {
    LocalSmtpServer server(LocalSmtpServer::withMode(LocalSmtpServer::Mode::Silent));
    START_SERVER(server);
    setMailTimeLimitsForTests(2, 3);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Send_Mail_Message(message(server, QStringLiteral("N"))));
    EXPECT_LT(clock.elapsed(), 8000);
}

TEST_F(MailSend, TestMailFromTheSettingsWindow) {
    LocalSmtpServer server;
    START_SERVER(server);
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

    window._send_mail_password->setText(QStringLiteral("wrong"));
    window.Send_Test_Email();
    const QString failed = mail_send_err_msg + QStringLiteral("\n\nCould not send email.");
    EXPECT_EQ(window._send_mail_result_status->text(), failed);
    EXPECT_EQ(alerts->messages().last(), failed.trimmed());
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("s3cret-Pw"))) << line.toStdString();
}

} // namespace
