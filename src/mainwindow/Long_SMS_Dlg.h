#pragma once
// The long message box: help texts of the panels, questions with an optional "Apply to All"
// check box, and the answer a worker thread waits for. It has two windows, `window` with the
// check box and the plain `msg_window_id`; each holds its own title, text and buttons, and the
// control fields point at those of the window the box runs in. GUI thread only, except
// openFromWorker.
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class ModalDialog;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class VerticallyCenteredTextFieldCell;

class Long_SMS_Dlg : public QObject {
  public:
    // The windows take the parent, when it is a widget, as theirs. The newest box is the default.
    explicit Long_SMS_Dlg(QObject* parent = nullptr);
    ~Long_SMS_Dlg() override;
    static Long_SMS_Dlg* defaultInstance();

    QPointer<ModalDialog> window;        // with the apply-to-all check box
    QPointer<ModalDialog> msg_window_id; // the plain message window
    VerticallyCenteredTextFieldCell* _Msg_Title = nullptr;
    QPlainTextEdit* _Msg_Val = nullptr;
    QCheckBox* apply_chk = nullptr; // null while the plain window is chosen
    QPushButton* yes_button = nullptr;
    QPushButton* no_button = nullptr;

    // Unset: the box shows Cutom_Msg_Title and Cutom_Msg_Val with one "OK" button.
    std::optional<QString> title_val;
    QString msg_val_str;
    bool apply_chk_show = false;
    bool show_single_button = false;
    int modl_response = 0; // 1 first button, 0 second button

    // Shows the box modally; answers the run's code (1 first button, 0 second).
    int Open_Long_sms_Dialog();
    // The plain window run modally for a worker: the code goes to thread_ret_val.
    void open_box_in_main_threard();
    // Any thread: the plain window run on the GUI thread while the caller waits; answers the code
    // (also left in thread_ret_val). The fields are set before the call.
    int openFromWorker();

    void OKPressed();
    void CancelPressed();

  private:
    void prepare(ModalDialog* chosen);
    void answer(int code);

    ModalDialog* running_ = nullptr;
    bool checkShownThisRun_ = false;
};
