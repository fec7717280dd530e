/*
 * Builds an answer box for image messages and runs it modally. Callers fill title_val, msg_val_str
 * and file_path_str, then call Open_Image_Msg_Dialog, which returns the result of the run. The
 * latest box constructed is the one defaultInstance hands out.
 */
#include "mainwindow/Image_Validation_msg.h"

#include "platform/ModalDialog.h"
#include "platform/VerticallyCenteredTextFieldCell.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
Image_Validation_msg* image_msg_DefaultInstance = nullptr;
}

Image_Validation_msg::Image_Validation_msg(QWidget* parent) {
    window = new ModalDialog(parent, "Image_Validation_msg");
    window->setWindowTitle(QCoreApplication::applicationName());
    auto* column = new QVBoxLayout(window);
    const MessageParts parts = addMessageParts(column, 400, 100);
    _Msg_Title = parts.title;
    _Msg_Val = parts.text;
    path_control = new QLabel;
    path_control->setObjectName(QStringLiteral("path_control"));
    column->addWidget(path_control);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    addAnswerButtons(row);
    column->addLayout(row);
    image_msg_DefaultInstance = this;
}

Image_Validation_msg::~Image_Validation_msg() {
    // A newer box may have taken over as the default, so only the current default clears the
    // pointer.
    if (image_msg_DefaultInstance == this)
        image_msg_DefaultInstance = nullptr;
}

Image_Validation_msg* Image_Validation_msg::defaultInstance() {
    return image_msg_DefaultInstance;
}

int Image_Validation_msg::Open_Image_Msg_Dialog() {
    // The strings are copied into the controls at each opening, so changes made to them while the
    // box is open do not appear.
    _Msg_Title->setText(title_val);
    _Msg_Val->setPlainText(msg_val_str);
    path_control->setText(file_path_str);
    // The path is filled in but not shown; a path the user must see belongs in the message text.
    path_control->hide();
    // Asked while other programs may be in front: this window comes up above all of them.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->raise();
    window->activateWindow();
    return runAndOrderOut(*window);
}
