#pragma once
// The program's own small modal windows. They run through the one modal runner; closing one
// (Escape, the title bar or its cancel action) ends the run with a code of its own, so that a
// caller never takes it for a yes (1) or a no (0).
#include <QDialog>
#include <QPointer>
#include <functional>

class QBoxLayout;
class QPlainTextEdit;
class QPushButton;
class VerticallyCenteredTextFieldCell;

constexpr int kDialogCancelled = -1;

class ModalDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ModalDialog(QWidget* parent, const char* name);
    // What closing the window does; unset, it ends the run with kDialogCancelled.
    std::function<void()> onClose;
    void reject() override;
};

// A window controller whose window answers yes with 1 and no with 0; its cancel action ends the
// run with kDialogCancelled. It owns its window.
class YesNoCancelWindow {
  public:
    QPointer<ModalDialog> window;
    void YESPressed();
    void NOPressed();
    void CancelPressed();

  protected:
    YesNoCancelWindow() = default;
    ~YesNoCancelWindow();
    YesNoCancelWindow(const YesNoCancelWindow&) = delete;
    YesNoCancelWindow& operator=(const YesNoCancelWindow&) = delete;
    // Adds "Cancel", "No" and "Yes" to the row, wired to the three actions.
    void addAnswerButtons(QBoxLayout* row);
};

// A push button named for tests, added to a row of the window.
QPushButton* addDialogButton(QBoxLayout* row, const QString& title, const char* name);

// A bold heading `_Msg_Title` over a read-only text `_Msg_Val`, as the message windows show them.
struct MessageParts {
    VerticallyCenteredTextFieldCell* title;
    QPlainTextEdit* text;
};
MessageParts addMessageParts(QBoxLayout* column, int minimumWidth, int minimumHeight);

// Runs the window modally through the modal runner, then puts it away; answers the run's code.
int runAndOrderOut(QDialog& window);
