#pragma once
// Sending one message to the outgoing mail server over SMTP (libcurl). Any thread; every
// network wait is bounded, and a time-out is "not sent".
#include <QString>
#include <QStringList>

struct MailMessage {
    QString recipient;
    QString subject;
    QString body;
    QStringList attachments; // file paths, attached under their file names
    QString sender;
    QString password;
    QString server;
    QString port; // as the settings file holds it
    // "Y": SSL from the start (SMTPS); anything else: STARTTLS, required, so the password never
    // crosses an unencrypted connection.
    QString enableSsl;
};

// Sends the message; whether the server accepted it. The reason of a failure goes to the log and
// into `reason` (never the password). A message whose addresses, subject or attachment names hold
// a line break or another control character is refused before any connection: such a value would
// add commands or header lines of its own. So is a port that is no whole number from 1 to 65535;
// one written in another form ("587.0") is used as its digits.
bool Send_Mail_Message(const MailMessage& message, QString* reason = nullptr);

// The call the mail windows make for each message, by its old name: the log flag changes
// nothing.
bool sendEmail_pyth(const QString& toAddress, const QString& subject, const QStringList& attachments,
                    const QString& sender, const QString& pwd, const QString& smtp, const QString& port,
                    const QString& body, const QString& enable_ssl, const QString& write_log_file);

// The MIME type an attachment is sent as.
QString Mail_Attachment_Type(const QString& path);

// Test-only settings: a certificate authority file trusted besides the system's, and the
// connection and whole-transfer time limits in seconds (0 restores the defaults). Certificate
// checks stay on.
void setMailCertificateAuthorityForTests(const QString& caFile);
void setMailTimeLimitsForTests(int connectSeconds, int transferSeconds);
