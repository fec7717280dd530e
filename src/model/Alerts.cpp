#include "model/Alerts.h"

#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "platform/Alerts.h"

namespace {
tw::AlertRequest okAlert(const QString& text) {
    return tw::AlertRequest{text, QString(), {QStringLiteral("OK")}, tw::AlertStyle::Informational};
}
} // namespace

void Main_Thread_Messgae(const QString& text) {
    tw::runAlert(okAlert(text));
}

bool Main_Thread_Messgae_Yes_No(const QString& text) {
    yes_no_msg_val = 0;
    const int result = tw::runAlert(tw::AlertRequest{
        text, QString(), {QStringLiteral("Yes"), QStringLiteral("No")}, tw::AlertStyle::Informational});
    const bool yes = result == tw::kAlertFirstButton;
    if (yes)
        yes_no_msg_val = 1;
    return yes;
}

void Show_MessageBox(const QString& text) {
    const QString shown = QStringLiteral("\n") + text;
    tw::runOnGuiThreadAndWait([&] { Main_Thread_Messgae(shown); });
}

bool Show_YES_NO_MessageBox(const QString& text) {
    // The answer travels back with the call, so two workers asking at once cannot mix them up.
    bool yes = false;
    tw::runOnGuiThreadAndWait([&] { yes = Main_Thread_Messgae_Yes_No(text); });
    return yes;
}

int Show_YES_NO_Cancel_MessageBox(const QString& text) {
    return tw::runAlert(
        tw::AlertRequest{text,
                         QString(),
                         {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")},
                         tw::AlertStyle::Warning});
}

bool Create_Folder_Or_Say(const QString& folder) {
    if (Create_Folder(folder))
        return true;
    Show_MessageBox(QStringLiteral("The folder \"%1\" cannot be created.").arg(folder));
    return false;
}

QString Invalid_Barcode_Message_Text(const QString& reason) {
    const QString words = QStringLiteral("Invalid barcode value or value is too long.");
    return reason.isEmpty() ? words : words + QLatin1Char('\n') + reason;
}

void Show_Invalid_Barcode_Message(const QString& reason) { Show_MessageBox(Invalid_Barcode_Message_Text(reason)); }

QString File_Access_Error_Message(const QString& reason) {
    const QString words = QStringLiteral("Error in file accessing.");
    return reason.isEmpty() ? words : words + QLatin1Char('\n') + reason;
}

void Show_MessageBox_No_Thread(const QString& text) {
    tw::runAlert(okAlert(QStringLiteral("\n") + text));
}

void Show_MessageBox_Alert_Box(const QString& text) {
    tw::runAlert(okAlert(QStringLiteral("\n") + text));
}

int show_msg(const QString& text) {
    return tw::runAlert(okAlert(text));
}

void Try_Issue_Trace(int code, const QString& text) {
    QString message = QString::asprintf("P_TRACE - %d", code);
    if (!text.isEmpty())
        message += QStringLiteral("\n") + text;
    Show_MessageBox_Alert_Box(message);
}
