/*
 * Holds the mail account as globals, filled from the saved settings by Get_Email_Details, and
 * decides which stored password is used. The globals are copies, so a change to the settings
 * reaches them only when that function is called again.
 */
#include "output/mail/MailGlobals.h"

#include "output/mail/MailKeyring.h"
#include "output/mail/Preferences.h"

QString sender_email;
QString sender_pwd;
QString sending_server;
QString sending_port;
QString send_enable_ssl;

const QString mail_send_err_msg = QStringLiteral(
    "Please make sure that:\n"
    "1. Entered E-mail settings are correct.\n"
    "2. Internet connectivity to E-mail server is not interrupted and E-mail server is not down.\n"
    "3. Your Firewall or Security software (if any) is not blocking the software to communicate "
    "with your E-mail server.");

const QString write_phy_log = QStringLiteral("N");

std::atomic<int32_t> Pause_Delay_Time{0};

void Get_Email_Details() {
    const Preferences prefs = Preferences::sharedInstance();
    sender_email = prefs.send_email_SenderEmail();
    sender_pwd = prefs.send_email_Password();
    sending_server = prefs.send_email_SMTP_server();
    sending_port = prefs.send_email_PORT_num();
    send_enable_ssl = prefs.send_email_enable_ssl();
}

namespace {
// Held in memory only, so it is gone when the program quits.
QString passwordForThisRun;
} // namespace

// An empty string forgets the password kept before.
void Keep_Mail_Password_For_This_Run(const QString& password) {
    passwordForThisRun = password;
}

// The first place with a password wins: the file's, this run's, then the keyring's. An empty
// answer means none has one.
QString Mail_Saved_Password(const QString& filePassword) {
    if (!filePassword.isEmpty())
        return filePassword;
    if (!passwordForThisRun.isEmpty())
        return passwordForThisRun;
    return Mail_Keyring_Lookup().value_or(QString());
}

QString Mail_Password_For_Job() {
    return Mail_Saved_Password(sender_pwd);
}
