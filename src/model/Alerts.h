#pragma once
// The program's message and question boxes. Only Show_MessageBox and
// Show_YES_NO_MessageBox may be called from a worker thread.
#include <QString>

void Show_MessageBox(const QString& text);
bool Show_YES_NO_MessageBox(const QString& text);
// 1000 "Yes", 1001 "No", 1002 "Cancel".
int Show_YES_NO_Cancel_MessageBox(const QString& text);
void Show_MessageBox_No_Thread(const QString& text);
// Creates the folder as Create_Folder does; when it cannot be made, says so, naming it, so that a
// step writing into it never ends without a word. Any thread.
bool Create_Folder_Or_Say(const QString& folder);
// "Error in file accessing." with the system's reason ("File name too long") under it, when
// there is one: what a writer of the series and value lists says when its file cannot be written.
QString File_Access_Error_Message(const QString& reason);
// The one message for a value the chosen symbology and its settings cannot draw, with why
// ("EAN-13 takes digits only") on a line under it when the reason is known. Any thread.
void Show_Invalid_Barcode_Message(const QString& reason = QString());
// Its text: "Invalid barcode value or value is too long." and the reason under it, if any.
QString Invalid_Barcode_Message_Text(const QString& reason = QString());
void Show_MessageBox_Alert_Box(const QString& text);
int show_msg(const QString& text);
void Try_Issue_Trace(int code, const QString& text);

// The GUI-thread halves of the first two: the text is shown as given.
void Main_Thread_Messgae(const QString& text);
// Writes yes_no_msg_val and answers true when "Yes" was chosen.
bool Main_Thread_Messgae_Yes_No(const QString& text);
