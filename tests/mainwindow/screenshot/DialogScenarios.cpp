/*
 * Takes pictures of modal windows by standing in for the runner that would normally wait for the
 * user. A scenario opens its window through the program's own call, the call reaches
 * CapturingRunner, and the runner shows the window, keeps its picture and answers at once.
 * runDialogScenario installs the runner, runs the scenario with the given name, puts the previous
 * runner back and saves the picture. A scenario therefore returns nothing; the picture held by the
 * runner is its only result.
 */
#include "DialogScenarios.h"
#include "ImageToolScenarios.h"
#include "MailScenarios.h"
#include "WizardScenarios.h"

#include "mainwindow/HelpBox.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/Long_SMS_Dlg.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "platform/ModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct DialogScenario {
    const char* name;
    const char* description;
    // Takes no controller: a scenario works through global state and the windows' own entry
    // points.
    std::function<void()> run;
};

const std::vector<DialogScenario>& dialogScenarios() {
    static const std::vector<DialogScenario> list = {
        {"help-box", "a panel's help text in the long message box",
         [] {
             Open_Help_Box(QStringLiteral("DPI (Dots Per Inch) :"),
                           QStringLiteral("Dots per inch is a measure of the resolution of printers in terms of "
                                          "Print Quality.\n\nBigger the DPI, Better the Print Quality. But File size "
                                          "of image also increases, as you choose bigger DPI."));
         }},
        {"question-box", "a Yes/No long message box with the apply-to-all check box",
         [] {
             // Set before the box is built, so that the box finds the value whenever it reads it.
             Msg_Apply_All_Chk = 1;
             Long_SMS_Dlg box;
             box.title_val = QStringLiteral("File already exists");
             box.msg_val_str = QStringLiteral("'Label 1.png' already exists in the chosen folder.\n\nDo you want to "
                                              "replace it?");
             box.apply_chk_show = true;
             box.show_single_button = false;
             box.Open_Long_sms_Dialog();
         }},
        {"help-window", "the Help window", [] { HelpWindow::run(nullptr); }},
        {"about-window", "the About window", [] { AboutWindow::run(nullptr); }},
        {"wizard-size", "the start wizard's size page", runWizardSizePage},
        {"wizard-look", "the start wizard's look page with a gradient", runWizardLookPage},
        {"wizard-qr", "the QR-only edition's start wizard on its blank-label page", runWizardQrOnlyPage},
        {"wizard-templates", "the start wizard's template page, all categories", runWizardTemplatesAll},
        {"wizard-templates-category", "the start wizard's template page, one category", runWizardTemplatesCategory},
        {"wizard-templates-user", "the start wizard's template page, user templates with none",
         runWizardTemplatesUserNone},
        {"picture-library-C", "the picture library of general pictures, the second chosen",
         [] { runPictureLibraryScenario(QStringLiteral("C")); }},
        {"picture-library-B", "the picture library of label backgrounds, the second chosen",
         [] { runPictureLibraryScenario(QStringLiteral("B")); }},
        {"picture-library-QR", "the picture library of QR code logos, the second chosen",
         [] { runPictureLibraryScenario(QStringLiteral("QR")); }},
        {"crop-canvas", "the crop canvas over a picture: a chosen selector and a rubber band", runCropCanvasScenario},
        {"mail-window", "the mail window with recipients, subject and message", runMailWindow},
        {"mail-settings", "the mail settings window filled from saved settings", runMailSettings},
    };
    return list;
}

// Shows the window, lets it lay itself out and keeps its picture; answers as its first button.
class CapturingRunner : public tw::ModalRunner {
  public:
    // Null until a window has been run. If a scenario raises several windows in turn, the last
    // one's picture remains.
    QImage picture;
    int run(QDialog& dialog) override {
        dialog.show();
        // Delivers layout, painting and queued signals before the grab. The picture library
        // scenarios depend on this, as their second picture is chosen through a queued connection.
        QCoreApplication::processEvents();
        picture = dialog.grab().toImage();
        // The same value as QDialog::Accepted, returned without waiting for input, so the code
        // that opened the window carries on at once.
        return 1;
    }
};

} // namespace

// The comparison is exact and case-sensitive: "picture-library-C" is found, "picture-library-c" is
// not.
bool hasDialogScenario(const QString& name) {
    for (const DialogScenario& s : dialogScenarios())
        if (name == QLatin1String(s.name))
            return true;
    return false;
}

void listDialogScenarios() {
    // Names are padded to 12 characters; a longer one, such as "wizard-templates-category", is
    // printed whole and pushes its description to the right.
    for (const DialogScenario& s : dialogScenarios())
        std::printf("%-12s %s\n", s.name, s.description);
}

int runDialogScenario(const QString& name, Edition edition, const QString& out) {
    // The controller's starting state alone: the windows take its pictures.
    SKTWindowController controller(edition);
    // Held here as well as by the runner slot, so the picture can still be read after the previous
    // runner is back.
    auto runner = std::make_shared<CapturingRunner>();
    auto previous = tw::setModalRunner(runner);
    for (const DialogScenario& s : dialogScenarios())
        if (name == QLatin1String(s.name))
            s.run();
    tw::setModalRunner(previous);
    // The picture is null when the name matched no scenario or the scenario raised no window, so
    // those cases end in the same message and the same 1 as a file that cannot be written.
    if (runner->picture.isNull() || !runner->picture.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
