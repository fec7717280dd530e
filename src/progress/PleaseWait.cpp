/*
 * Shows and removes a single window-modal waiting sheet, running the work on the GUI thread while
 * the caller waits for it.
 */
#include "progress/PleaseWait.h"

#include "model/Log.h"
#include "platform/Alerts.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Touched on the GUI thread only.
QPointer<QDialog>& sheet() {
    // Becomes null by itself when the parent window takes the dialog down with it, so no stale
    // pointer is left.
    static QPointer<QDialog> s;
    return s;
}

} // namespace

void Show_Create_Modeless(QWidget* window) {
    tw::runOnGuiThreadAndWait([window] {
        if (!window) {
            Show_NSLog_Message(QStringLiteral("No window to show the please-wait sheet on"));
            return;
        }
        // Shows are not counted: a second one adds nothing, and a single hide takes the sheet
        // away.
        if (sheet())
            return;
        auto* panel = new QDialog(window, Qt::Sheet);
        panel->setObjectName(QStringLiteral("plz_wait_Window"));
        panel->setWindowModality(Qt::WindowModal);
        auto* label = new QLabel(QStringLiteral("It may take a while, Please wait.."), panel);
        label->setObjectName(QStringLiteral("modeless_msg_lbl"));
        label->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(320);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(24, 18, 24, 18);
        layout->addWidget(label);
        sheet() = panel;
        panel->show();
    });
}

void Hide_Destroy_Modeless() {
    tw::runOnGuiThreadAndWait([] {
        QDialog* panel = sheet();
        if (!panel)
            return;
        // Cleared before the deferred deletion, so a show that comes in between builds a new
        // sheet.
        sheet() = nullptr;
        panel->hide();
        panel->deleteLater();
    });
}
