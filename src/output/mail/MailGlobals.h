#pragma once
// The sending account as the main window last read it, and the texts the mail windows share.
// The account values are written on the GUI thread only (Get_Email_Details); a worker gets
// them inside its job, never from here.
#include <QString>
#include <atomic>
#include <cstdint>

extern QString sender_email;
extern QString sender_pwd;
extern QString sending_server;
extern QString sending_port;
// "Y" for SSL, "N" for TLS; empty when the settings hold no choice.
extern QString send_enable_ssl;

// The connection advice shown when a message could not be sent.
extern const QString mail_send_err_msg;
// The log flag handed to every send; it changes nothing.
extern const QString write_phy_log;

// The pause countdown in milliseconds while a mail merge pauses.
extern std::atomic<int32_t> Pause_Delay_Time;

// Reads the settings file into the sending globals. The password is the file's: one kept in
// the keyring is read only when a job is prepared (Mail_Password_For_Job), so that starting
// the program never asks to unlock a keyring.
void Get_Email_Details();

// The password of a user who chose not to store it where no keyring took it: kept until the
// program quits (empty: none). GUI thread.
void Keep_Mail_Password_For_This_Run(const QString& password);

// The password beside the settings file's `filePassword`: that one, else the one kept for this
// run, else the keyring's. GUI thread.
QString Mail_Saved_Password(const QString& filePassword);
// The password a job sends with: Mail_Saved_Password of sender_pwd. GUI thread.
QString Mail_Password_For_Job();
