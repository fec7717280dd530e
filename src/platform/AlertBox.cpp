#include "platform/AlertBox.h"

#include "platform/AlertBoxAccessible.h"
#include "platform/MessageText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tw {

AlertBox::AlertBox(const AlertRequest& request, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("alert_box"));
    setWindowTitle(QCoreApplication::applicationName());
    setAccessibleName(QCoreApplication::applicationName());
    setWindowModality(Qt::ApplicationModal);
    checkedAtStart_ = request.checkBox.checked;

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    if (request.style == AlertStyle::Warning) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("alert_icon"));
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
        icon->setAccessibleName(QStringLiteral("Warning"));
        grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    }
    message = new MessageText(this);
    message->setObjectName(QStringLiteral("alert_message"));
    message->setText(request.message);
    // A short message still makes a box of a readable width.
    message->setMinimumWidth(240);
    grid->addWidget(message, 0, 1);
    informativeText = new MessageText(this);
    informativeText->setObjectName(QStringLiteral("alert_informative_text"));
    informativeText->setText(request.informativeText);
    informativeText->setVisible(!request.informativeText.isEmpty());
    grid->addWidget(informativeText, 1, 1);
    if (!request.checkBox.caption.isEmpty()) {
        // A hidden one keeps its opening state, as the caller reads it.
        checkBox = new QCheckBox(request.checkBox.caption, this);
        checkBox->setObjectName(QStringLiteral("alert_check_box"));
        checkBox->setChecked(request.checkBox.checked);
        checkBox->setVisible(request.checkBox.shown);
        grid->addWidget(checkBox, 2, 1);
    }

    auto* row = new QDialogButtonBox(this);
    const QStringList titles = request.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : request.buttons;
    for (int i = 0; i < titles.size(); ++i) {
        const auto role = i == 0 ? QDialogButtonBox::AcceptRole
                                 : (i == 1 ? QDialogButtonBox::RejectRole : QDialogButtonBox::DestructiveRole);
        QPushButton* button = row->addButton(titles[i], role);
        button->setObjectName(titles[i]);
        connect(button, &QPushButton::clicked, this, [this, i] {
            answered_ = i;
            done(QDialog::Accepted);
        });
        buttons_.append(button);
    }
    const int last = int(buttons_.size()) - 1;
    escapeButton_ = request.escapeButton >= 0 && request.escapeButton <= last ? request.escapeButton : last;
    auto* first = qobject_cast<QPushButton*>(buttons_.first());
    first->setDefault(true);
    first->setFocus();
    grid->addWidget(row, 3, 0, 1, 2);
    announceAsAlert(this);
}

AlertAnswer AlertBox::run() {
    answered_ = -1;
    exec();
    // Closing the box without a button answers as Escape does.
    const int index = answered_ >= 0 ? answered_ : escapeButton_;
    return AlertAnswer{index, checkBox ? checkBox->isChecked() : checkedAtStart_};
}

void AlertBox::reject() {
    // Escape, and closing the box, answer the safe button: by default the last, "No" of a yes-no
    // question but "Cancel" of a three-button one, never the "No" that would go on without saving.
    answered_ = escapeButton_;
    QDialog::reject();
}

} // namespace tw
