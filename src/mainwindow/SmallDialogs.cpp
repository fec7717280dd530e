/*
 * Builds two fixed-text message windows from one helper, which lays out a wrapped label over a
 * right-aligned row of buttons. Each constructor stores the helper's window before it fills the
 * row, because the click handlers of the share window act on that stored pointer.
 */
#include "mainwindow/SmallDialogs.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// A window with a wrapped text over a row of buttons; `row` receives the row.
ModalDialog* textWindow(QWidget* parent, const char* name, const QString& title, const QString& text,
                        QHBoxLayout** row) {
    auto* dialog = new ModalDialog(parent, name);
    dialog->setWindowTitle(title);
    auto* column = new QVBoxLayout(dialog);
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("text"));
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    column->addWidget(label);
    *row = new QHBoxLayout;
    (*row)->addStretch(1);
    column->addLayout(*row);
    return dialog;
}

// The window is the context of the connection, so Qt drops the handler once the window is
// destroyed.
template <typename Action> void wire(QPushButton* button, ModalDialog* window, Action action) {
    QObject::connect(button, &QPushButton::clicked, window, action);
}

} // namespace

Load_Num_Info::Load_Num_Info(QWidget* parent) {
    QHBoxLayout* row = nullptr;
    window = textWindow(parent, "Load_Num_Info", QStringLiteral("Load Values"),
                        QStringLiteral("Do you want to load the values of the series into the list?"), &row);
    addAnswerButtons(row);
}

Share_It_Dlg::Share_It_Dlg(QWidget* parent) {
    QHBoxLayout* row = nullptr;
    window = textWindow(parent, "Share_It_Dlg", QStringLiteral("Share"),
                        QStringLiteral("Thank you for using Tagwright."), &row);
    wire(addDialogButton(row, QStringLiteral("Share"), "share_button"), window, [this] { Go_Share_It_Pressed(); });
    wire(addDialogButton(row, QStringLiteral("OK"), "ok_button"), window, [this] { OK_Pressed(); });
}

Share_It_Dlg::~Share_It_Dlg() {
    // The QPointer turns null if a parent has already destroyed the window, so the window is not
    // deleted twice.
    delete window.data();
}

void Share_It_Dlg::OK_Pressed() {
    window->done(1);
}
