#include "platform/ModalDialog.h"

#include "platform/VerticallyCenteredTextFieldCell.h"
#include "platform/ModalRunner.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

ModalDialog::ModalDialog(QWidget* parent, const char* name) : QDialog(parent) {
    setObjectName(QLatin1String(name));
    setWindowModality(Qt::ApplicationModal);
}

void ModalDialog::reject() {
    if (onClose)
        onClose();
    else
        done(kDialogCancelled);
}

QPushButton* addDialogButton(QBoxLayout* row, const QString& title, const char* name) {
    auto* button = new QPushButton(title);
    button->setObjectName(QLatin1String(name));
    // Return presses the button that has focus, never a default chosen behind the user's back.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

YesNoCancelWindow::~YesNoCancelWindow() {
    delete window.data();
}

void YesNoCancelWindow::YESPressed() {
    window->done(1);
}

void YesNoCancelWindow::NOPressed() {
    window->done(0);
}

void YesNoCancelWindow::CancelPressed() {
    window->done(kDialogCancelled);
}

void YesNoCancelWindow::addAnswerButtons(QBoxLayout* row) {
    QObject::connect(addDialogButton(row, QStringLiteral("Cancel"), "cancel_button"), &QPushButton::clicked, window,
                     [this] { CancelPressed(); });
    QObject::connect(addDialogButton(row, QStringLiteral("No"), "no_button"), &QPushButton::clicked, window,
                     [this] { NOPressed(); });
    QObject::connect(addDialogButton(row, QStringLiteral("Yes"), "yes_button"), &QPushButton::clicked, window,
                     [this] { YESPressed(); });
}

MessageParts addMessageParts(QBoxLayout* column, int minimumWidth, int minimumHeight) {
    auto* title = new VerticallyCenteredTextFieldCell;
    title->setObjectName(QStringLiteral("_Msg_Title"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setMinimumHeight(28);
    column->addWidget(title);
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("_Msg_Val"));
    text->setReadOnly(true);
    // Read-only but focusable, so a screen reader reaches it: named for what it holds.
    text->setAccessibleName(QStringLiteral("Message"));
    text->setMinimumSize(minimumWidth, minimumHeight);
    column->addWidget(text, 1);
    return MessageParts{title, text};
}

int runAndOrderOut(QDialog& window) {
    // Asked for again while its run is on: brought to the front and left up, not put away.
    if (tw::raiseIfRunningModal(window))
        return QDialog::Rejected;
    const int code = tw::runModal(window);
    window.hide();
    return code;
}
