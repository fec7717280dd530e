#pragma once
// The program's message box: a warning sign when asked for, the message, its informative text,
// an optional check box and a row of buttons, the first the default. Its texts are shown as
// written, selectable and copied as written, and a long path wraps within the box. Assistive
// tools see it as an alert that says its texts (AlertBoxAccessible.h).
#include "platform/Alerts.h"

#include <QDialog>

class QAbstractButton;
class QCheckBox;

namespace tw {

class MessageText;

class AlertBox : public QDialog {
    Q_OBJECT

  public:
    explicit AlertBox(const AlertRequest& request, QWidget* parent = nullptr);

    // Runs the box application-modal; answers the button pressed and the check box's state then.
    // Escape and closing the box answer the request's escape button.
    AlertAnswer run();

    MessageText* message = nullptr;
    MessageText* informativeText = nullptr;
    QCheckBox* checkBox = nullptr; // null when the request has none

  protected:
    void reject() override;

  private:
    QList<QAbstractButton*> buttons_;
    int answered_ = -1;
    int escapeButton_ = 0;
    bool checkedAtStart_ = false;
};

} // namespace tw
