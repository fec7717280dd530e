/*
 * Stores the help text in the message globals, then runs a Long_SMS_Dlg: the default one if it
 * exists, else a new one on the main window, else a temporary one.
 */
#include "mainwindow/HelpBox.h"

#include "mainwindow/Long_SMS_Dlg.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"

#include <QMainWindow>

namespace {
void openHelp(Long_SMS_Dlg& box) {
    box.title_val.reset();
    box.apply_chk_show = false;
    box.Open_Long_sms_Dialog();
}
} // namespace

void Open_Help_Box(const QString& title, const QString& text) {
    Cutom_Msg_Title = title;
    Cutom_Msg_Val = text;
    if (Long_SMS_Dlg* box = Long_SMS_Dlg::defaultInstance()) {
        openHelp(*box);
        return;
    }
    SKTWindowController* controller = SKTWindowController::defaultInstance();
    if (controller && controller->window()) {
        // The main window keeps the box it made for as long as it lives.
        openHelp(*new Long_SMS_Dlg(controller->window()));
        return;
    }
    // Without a main window a local box is enough, since it is opened modally and finished before
    // this returns.
    Long_SMS_Dlg box;
    openHelp(box);
}
