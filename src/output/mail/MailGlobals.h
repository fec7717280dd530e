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

// The password a job sends with: sender_pwd, or the keyring's when that is empty.
// GUI thread.
QString Mail_Password_For_Job();
