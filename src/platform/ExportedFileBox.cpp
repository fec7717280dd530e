/*
 * Builds an application-modal dialog and runs it for one finished export. The constructor lays out
 * widgets without their texts and wires the two buttons; Show_Exported_File_Box then fills in the
 * texts on a box living on its own stack and hands it to the modal runner. The path given to the
 * constructor is the one that gets opened, while the path field is filled separately, so both must
 * receive the same value.
 */
#include "platform/ExportedFileBox.h"

#include "platform/MessageText.h"
#include "platform/ModalRunner.h"
#include "platform/Workspace.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Open_Export_Log::Open_Export_Log(const QString& path, QWidget* parent) : QDialog(parent), path_(path) {
    setObjectName(QStringLiteral("Open_Export_Files"));
    setWindowTitle(QCoreApplication::applicationName());
    setWindowModality(Qt::ApplicationModal);

    _open_log_message = new QLabel(this);
    _open_log_message->setObjectName(QStringLiteral("_open_log_message"));
    _open_log_message->setWordWrap(true);
    QFont bold = _open_log_message->font();
    bold.setBold(true);
    _open_log_message->setFont(bold);

    _open_log_path = new tw::MessageText(this);
    _open_log_path->setObjectName(QStringLiteral("_open_log_path"));
    _open_log_path->setMinimumWidth(360);

    _open_log_chk = new QCheckBox(this);
    _open_log_chk->setObjectName(QStringLiteral("_open_log_chk"));
    _open_log_chk->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &Open_Export_Log::OKPressed);
    connect(cancel, &QPushButton::clicked, this, &Open_Export_Log::CancelPressed);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(_open_log_message);
    layout->addWidget(_open_log_path);
    layout->addSpacing(6);
    layout->addWidget(_open_log_chk);
    layout->addWidget(buttons);
}

void Open_Export_Log::OKPressed() {
    // The path is opened before done() ends the box; with the check box cleared, OK only closes it
    // with 1.
    if (_open_log_chk->isChecked())
        tw::openWithDefaultApplicationOrSay(path_);
    done(1);
}

void Open_Export_Log::CancelPressed() {
    done(0);
}

void Open_Export_Log::reject() {
    // CancelPressed() has to end in done(0): a call to reject() there would come straight back
    // here without end.
    CancelPressed();
}

int Show_Exported_File_Box(QWidget* parent, const QString& path, const QString& message, const QString& fileCaption) {
    Open_Export_Log box(path, parent);
    // isDir() asks the file system, so a path that no longer exists gets the file caption.
    box._open_log_chk->setText(QFileInfo(path).isDir() ? QStringLiteral("Open containing folder.") : fileCaption);
    box._open_log_chk->setFocus();
    box._open_log_path->setText(path);
    box._open_log_message->setText(message);
    return tw::runModal(box);
}
