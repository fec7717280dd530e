#pragma once
// The Keep/Replace prompt for an output file that already exists. Its answer goes into the
// process-wide replace_keep_file_flag (0 replace, 1 keep, 2 replace all, 3 keep all, 4 skip,
// 5 skip and stop), with Msg_Apply_All_Chk remembering whether it was given for all files.
// The box is an alert with an "Apply to all" check box, shown through the alert presenter.
#include <QPointer>
#include <QString>
#include <QWidget>

class Replcae_Confirm_Box {
  public:
    // The one instance of the process.
    static Replcae_Confirm_Box& defaultInstance();

    // Filled by the caller before each opening. The shared fields are why callers ask through
    // Check_And_Show_Keep_Replace_File_Msg, which lets one thread at a time fill and ask.
    QString title_val;
    QString msg_val_str;
    QString file_path_str; // the existing file; not shown
    bool apply_chk_show = false;
    QPointer<QWidget> parent_window_id;

    // Any thread: shows the box on the GUI thread and blocks until it is answered; the caller then
    // reads replace_keep_file_flag.
    void Open_box_in_thread();
    // GUI thread: shows the box; answers 1 after Keep, 0 after Replace, -1 after Cancel.
    int Open_Replace_Dialog();

    // The buttons, given the check box's state at the press.
    void Keep_Pressed(bool applyToAll);
    void Replace_Pressed(bool applyToAll);
    void CancelPressed(bool applyToAll);

  private:
    Replcae_Confirm_Box() = default;
};

// A job that writes a set of files calls this before its first file, so the first existing file
// is always asked about.
void Reset_Keep_Replace_Answer();
