// The password in the keyring, under the session and daemon keyring_session.sh starts.
#include "MailTestSupport.h"

#include "output/mail/Email_Setting.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailKeyring.h"
#include "output/mail/Preferences.h"

#include <QLineEdit>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// What `secret-tool lookup` finds for the mail entry; nothing when it finds none.
std::optional<QString> secretToolLookup() {
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("lookup"), QString::fromLatin1(kMailKeyringAttribute), QString::fromLatin1(kMailKeyringValue)});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

TEST(MailKeyring, SaveKeepsThePasswordInTheKeyringAndResetRemovesIt) {
    if (!keyringSessionStarted())
        GTEST_SKIP() << "no D-Bus session with a keyring daemon (dbus-run-session and gnome-keyring-daemon are "
                        "needed; output_mail_keyring_tests starts them)";
    MailFolder folder;
    if (!Mail_Keyring_Store(QStringLiteral("probe")))
        GTEST_SKIP() << "the keyring daemon started but its secret service did not answer";
    Mail_Keyring_Clear();

    ScopedScriptedAlerts alerts;
    LockedLog log;
    Email_Setting window;
    const QString password = QStringLiteral("kéyring-Pw-7");
    window._send_mail_sender_mail->setText(QStringLiteral("me@example.org"));
    window._send_mail_password->setText(password);
    window._send_mail_smtp->setText(QStringLiteral("smtp.example.org"));
    window._send_mail_port->setText(QStringLiteral("587"));
    window.Save_Button();
    ASSERT_EQ(window.result(), 1);

    EXPECT_EQ(secretToolLookup(), password);
    const Preferences saved = Preferences::sharedInstance();
    EXPECT_TRUE(saved.hasKey(send_email_PasswordKey));
    EXPECT_EQ(saved.send_email_Password(), QString());

    // Start-up reads the file alone; a job asks the keyring.
    Get_Email_Details();
    EXPECT_EQ(sender_pwd, QString());
    EXPECT_EQ(Mail_Password_For_Job(), password);
    window._send_mail_password->clear();
    window.loadPreferences();
    EXPECT_EQ(window._send_mail_password->text(), password);

    alerts->answer(0);
    window.Reset_Button();
    EXPECT_EQ(secretToolLookup(), std::nullopt);
    EXPECT_EQ(Mail_Password_For_Job(), QString());
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(password)) << line.toStdString();
}

} // namespace
