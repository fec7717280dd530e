/*
 * Asks the question on the GUI thread and folds the pressed button and the tick into one number in
 * replace_keep_file_flag. Open_box_in_thread drops the dialog's return value, so on that path the
 * flag is the only answer. The fields must be filled before the call.
 */
#include "export/Replcae_Confirm_Box.h"

#include "model/Globals.h"
#include "platform/Alerts.h"

Replcae_Confirm_Box& Replcae_Confirm_Box::defaultInstance() {
    static Replcae_Confirm_Box instance;
    return instance;
}

void Replcae_Confirm_Box::Open_box_in_thread() {
    tw::runOnGuiThreadAndWait([this] { Open_Replace_Dialog(); });
}

int Replcae_Confirm_Box::Open_Replace_Dialog() {
    tw::AlertRequest request;
    request.message = title_val;
    request.informativeText = msg_val_str;
    // The order counts: the switch below reads the answer by position, 0 for Keep and 1 for
    // Replace.
    request.buttons = {QStringLiteral("Keep"), QStringLiteral("Replace"), QStringLiteral("Cancel")};
    request.style = tw::AlertStyle::Warning;
    // Hidden or not, the check box opens with the remembered answer and is read at the press.
    request.checkBox = tw::AlertCheckBox{QStringLiteral("Apply to all"), apply_chk_show, Msg_Apply_All_Chk == 1};
    const tw::AlertAnswer answer = tw::runAlertWithCheckBox(request);
    switch (answer.button) {
    case 0:
        Keep_Pressed(answer.checked);
        return 1;
    case 1:
        Replace_Pressed(answer.checked);
        return 0;
    default:
        // Closing the box any other way is a Cancel.
        CancelPressed(answer.checked);
        return -1;
    }
}

void Replcae_Confirm_Box::Keep_Pressed(bool applyToAll) {
    replace_keep_file_flag = applyToAll ? 3 : 1;
    Msg_Apply_All_Chk = applyToAll ? 1 : 0;
}

void Replcae_Confirm_Box::Replace_Pressed(bool applyToAll) {
    replace_keep_file_flag = applyToAll ? 2 : 0;
    Msg_Apply_All_Chk = applyToAll ? 1 : 0;
}

// Only the ticked Cancel stops the job; without the tick this one file is skipped.
void Replcae_Confirm_Box::CancelPressed(bool applyToAll) {
    if (applyToAll)
        Stop_Processing_Now = 1;
    replace_keep_file_flag = applyToAll ? 5 : 4;
    Msg_Apply_All_Chk = applyToAll ? 1 : 0;
}

// 0 also stands for a single Replace, but only 2 and 3 suppress the question, so the next existing
// file is asked about.
void Reset_Keep_Replace_Answer() {
    replace_keep_file_flag = 0;
    Msg_Apply_All_Chk = 0;
}
