#pragma once
// The question about a picture file, raised above every other window: yes 1, no 0, and cancel
// ends the run with kDialogCancelled. The file's path rides along in a hidden path control.
#include "platform/ModalDialog.h"

#include <QString>

class QLabel;
class QPlainTextEdit;
class VerticallyCenteredTextFieldCell;

class Image_Validation_msg : public YesNoCancelWindow {
  public:
    explicit Image_Validation_msg(QWidget* parent = nullptr);
    ~Image_Validation_msg();
    static Image_Validation_msg* defaultInstance();

    VerticallyCenteredTextFieldCell* _Msg_Title = nullptr;
    QPlainTextEdit* _Msg_Val = nullptr;
    QLabel* path_control = nullptr;
    QString title_val, msg_val_str, file_path_str;

    int Open_Image_Msg_Dialog();
};
