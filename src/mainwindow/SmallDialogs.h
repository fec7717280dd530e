#pragma once
// Two small modal dialogs the window layouts may hold; no command opens them.
//   Load_Num_Info: yes 1, no 0, cancel ends the run with kDialogCancelled.
//   Share_It_Dlg:  one button answering 1; its second action does nothing.
#include "platform/ModalDialog.h"

#include <QPointer>

class Load_Num_Info : public YesNoCancelWindow {
  public:
    explicit Load_Num_Info(QWidget* parent = nullptr);
};

class Share_It_Dlg {
  public:
    explicit Share_It_Dlg(QWidget* parent = nullptr);
    ~Share_It_Dlg();
    QPointer<ModalDialog> window;

    void OK_Pressed();
    void Go_Share_It_Pressed() {}
};
