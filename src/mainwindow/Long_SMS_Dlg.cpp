/*
 * Asks a question or shows a message in one of two windows built in advance, and turns the user's
 * click into 1 or 0. Each run first goes through prepare, which points the control fields at the
 * chosen window and fills it from the text and flag fields, so those have to be set before
 * opening. The window is then noted in running_ and run modally. A button or the closing of the
 * box leads to answer, which stores the result and ends the run noted there.
 */
#include "mainwindow/Long_SMS_Dlg.h"

#include "platform/ModalDialog.h"
#include "platform/VerticallyCenteredTextFieldCell.h"
#include "model/Globals.h"
#include "platform/Alerts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Not an owner: it follows the box built last, and a box clears it on destruction only if it still
// points at that box.
Long_SMS_Dlg* long_sms_DefaultInstance = nullptr;

ModalDialog* makeWindow(QWidget* parent, const char* name, bool withCheckBox) {
    auto* dialog = new ModalDialog(parent, name);
    dialog->setWindowTitle(QCoreApplication::applicationName());
    auto* column = new QVBoxLayout(dialog);
    addMessageParts(column, 420, 140);
    auto* row = new QHBoxLayout;
    if (withCheckBox) {
        auto* check = new QCheckBox(QStringLiteral("Apply to All"));
        check->setObjectName(QStringLiteral("apply_chk"));
        row->addWidget(check);
    }
    row->addStretch(1);
    addDialogButton(row, QStringLiteral("No"), "no_button");
    // As the default button, Yes is what the Return key presses, so Return answers 1.
    addDialogButton(row, QStringLiteral("Yes"), "yes_button")->setDefault(true);
    column->addLayout(row);
    return dialog;
}

// Answers null when the window has no such part. prepare relies on that for the check box, which
// the plain window lacks; the other names have to match those given when the window was built.
template <typename T> T* part(ModalDialog* window, const char* name) {
    return window->findChild<T*>(QLatin1String(name));
}

} // namespace

Long_SMS_Dlg::Long_SMS_Dlg(QObject* parent) : QObject(parent) {
    // A parent that is not a widget gives null here, and the windows then have no parent.
    QWidget* parentWindow = qobject_cast<QWidget*>(parent);
    window = makeWindow(parentWindow, "window", true);
    msg_window_id = makeWindow(parentWindow, "msg_window_id", false);
    for (ModalDialog* w : {window.data(), msg_window_id.data()}) {
        QObject::connect(part<QPushButton>(w, "yes_button"), &QPushButton::clicked, w, [this] { OKPressed(); });
        QObject::connect(part<QPushButton>(w, "no_button"), &QPushButton::clicked, w, [this] { CancelPressed(); });
        // Closing the box answers as its second button when it shows one, else as its only one.
        w->onClose = [this, w] {
            // isHidden() tells whether the button itself was hidden by prepare; isVisible() would
            // also depend on the window being on screen.
            if (!part<QPushButton>(w, "no_button")->isHidden())
                CancelPressed();
            else
                OKPressed();
        };
    }
    prepare(window);
    long_sms_DefaultInstance = this;
}

Long_SMS_Dlg::~Long_SMS_Dlg() {
    if (long_sms_DefaultInstance == this)
        long_sms_DefaultInstance = nullptr;
    // A parent widget may already have destroyed the windows; the QPointers are then null and
    // deleting null does nothing.
    delete window.data();
    delete msg_window_id.data();
}

Long_SMS_Dlg* Long_SMS_Dlg::defaultInstance() {
    return long_sms_DefaultInstance;
}

void Long_SMS_Dlg::prepare(ModalDialog* chosen) {
    _Msg_Title = part<VerticallyCenteredTextFieldCell>(chosen, "_Msg_Title");
    _Msg_Val = part<QPlainTextEdit>(chosen, "_Msg_Val");
    apply_chk = part<QCheckBox>(chosen, "apply_chk");
    yes_button = part<QPushButton>(chosen, "yes_button");
    no_button = part<QPushButton>(chosen, "no_button");

    // 1. Title, text and buttons.
    const bool ownTitle = title_val.has_value();
    // Without an own title both texts come from the globals, and msg_val_str is ignored even when
    // it is set.
    _Msg_Title->setText(ownTitle ? *title_val : Cutom_Msg_Title);
    _Msg_Val->setPlainText(ownTitle ? msg_val_str : Cutom_Msg_Val);
    // Yes and No appear only with an own title and show_single_button off. The single OK is the
    // relabelled yes button, so it answers 1.
    const bool single = !ownTitle || show_single_button;
    yes_button->setText(single ? QStringLiteral("OK") : QStringLiteral("Yes"));
    no_button->setVisible(!single);
    // 2. The apply-to-all check box, preset from the global its answer goes back to.
    checkShownThisRun_ = apply_chk && apply_chk_show;
    if (apply_chk) {
        apply_chk->setVisible(checkShownThisRun_);
        if (checkShownThisRun_)
            apply_chk->setChecked((show_single_button ? Msg_Apply_All_Chk_for_in_use : Msg_Apply_All_Chk) == 1);
    }
}

int Long_SMS_Dlg::Open_Long_sms_Dialog() {
    // 3. The window with the check box only when it is to be shown.
    ModalDialog* chosen = apply_chk_show ? window.data() : msg_window_id.data();
    prepare(chosen);
    // Set before the run because answer ends the run through this pointer; with null here a click
    // would leave the box open. It is cleared afterwards so a later call to answer does not end a
    // finished run.
    running_ = chosen;
    const int code = runAndOrderOut(*chosen);
    running_ = nullptr;
    return code;
}

void Long_SMS_Dlg::open_box_in_main_threard() {
    prepare(msg_window_id);
    running_ = msg_window_id;
    thread_ret_val = runAndOrderOut(*msg_window_id);
    running_ = nullptr;
}

int Long_SMS_Dlg::openFromWorker() {
    int code = 0;
    // The code travels back with the call, so two workers asking at once cannot swap answers.
    tw::runOnGuiThreadAndWait([&] {
        open_box_in_main_threard();
        code = thread_ret_val;
    });
    return code;
}

void Long_SMS_Dlg::answer(int code) {
    // A check box the user did not see gives no answer: the globals keep theirs.
    if (checkShownThisRun_ && apply_chk) {
        const uint8_t checked = apply_chk->isChecked() ? 1 : 0;
        (show_single_button ? Msg_Apply_All_Chk_for_in_use : Msg_Apply_All_Chk) = checked;
    }
    // The check box and the response are stored before done() ends the run, so both are settled
    // when the opening call returns.
    modl_response = code;
    if (running_)
        running_->done(code);
}

void Long_SMS_Dlg::OKPressed() {
    answer(1);
}

void Long_SMS_Dlg::CancelPressed() {
    answer(0);
}
