/*
 * Asks for a profile name and a printer, then runs the page layout panel. The constructor builds
 * the controls and fills the printer list. To edit a profile, its name must be in
 * pass_profile_name before OK is pressed, because OKPressed compares the new name with it. The
 * outcome is the dialog's result, 1 or 0, with the printer and the cleaned name in the two global
 * strings.
 */
#include "output/Add_Print_Profile.h"

#include "model/Alerts.h"
#include "model/StringHelpers.h"
#include "output/JobPrinter.h"
#include "output/PageLayoutPanel.h"
#include "output/PrintProfiles.h"
#include "platform/AccessibleNames.h"
#include "platform/WidgetMaker.h"
#include "platform/OneLineText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString custom_profile_Printer;
QString custom_print_profile_name;

Add_Print_Profile::Add_Print_Profile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("prnt_prof_wnd"));
    setWindowTitle(QStringLiteral("Print Profile"));
    setAccessibleName(windowTitle());
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    Profile_name = make::field(form, QStringLiteral("Profile Name:"), "Profile_name");
    Profile_name->setMinimumWidth(240);
    tw::keepOneLine(Profile_name);
    Printer_ComboBox = make::combo(form, QStringLiteral("Printer:"), "Printer_ComboBox");
    // Never shown and not in the layout; it only carries the former name. The dialog is its parent
    // and deletes it.
    pass_profile_name = new QLineEdit(this);
    pass_profile_name->setObjectName(QStringLiteral("pass_profile_name"));
    pass_profile_name->hide();
    auto* buttons = new QDialogButtonBox;
    ok_btn = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_btn->setObjectName(QStringLiteral("ok_btn"));
    ok_btn->setDefault(true);
    cancel_btn = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel_btn->setObjectName(QStringLiteral("cancel_btn"));
    outer->addWidget(buttons);
    tw::nameControlsByTheirCaptions(this);
    // Set after nameControlsByTheirCaptions so that these names, without the caption's colon, are
    // the ones that stand.
    Profile_name->setAccessibleName(QStringLiteral("Profile Name"));
    Printer_ComboBox->setAccessibleName(QStringLiteral("Printer"));
    // The buttons' own clicks are connected, not the box's accepted and rejected signals, so OK
    // closes the dialog only where OKPressed calls done.
    connect(ok_btn, &QPushButton::clicked, this, &Add_Print_Profile::OKPressed);
    connect(cancel_btn, &QPushButton::clicked, this, &Add_Print_Profile::CancelPressed);
    fillPrinters();
}

// Clearing first lets the list be filled again without doubling its entries. With no printers the
// index stays at -1, which OKPressed answers with its message.
void Add_Print_Profile::fillPrinters() {
    Printer_ComboBox->clear();
    Printer_ComboBox->addItems(Installed_Printer_Names());
    if (Printer_ComboBox->count() > 0)
        Printer_ComboBox->setCurrentIndex(0);
}

void Add_Print_Profile::OKPressed() {
    const QString printer = Trim_Str(Printer_ComboBox->currentText());
    if (Printer_ComboBox->currentIndex() < 0 || printer.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please select printer."));
        return;
    }
    const QString name = Trim_Str(Profile_name->text());
    if (name.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter profile name."));
        return;
    }
    // Empty when a profile is being added, so nothing is exempt then. When editing, it lets
    // "Default" be saved under its own name and skips the question about replacing.
    const QString former = pass_profile_name->text();
    const QString cleaned = Typed_File_Name(name);
    // Cleaned for a file name, "Default/" would be the file of "Default" too.
    if ((name == kDefaultProfile || cleaned == kDefaultProfile) && former != kDefaultProfile) {
        Show_MessageBox(QStringLiteral("This is a Default profile name.\n\nPlease enter another profile name."));
        return;
    }
    custom_profile_Printer = printer;
    custom_print_profile_name = cleaned;
    // Tested again because cleaning can leave nothing: "/" counts as an entered name, yet it is
    // trimmed away as a reserved character.
    if (custom_print_profile_name.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter valid profile name."));
        return;
    }
    // Another profile of that name goes only when the user says so; No goes back to the name. The
    // profile being edited is rewritten under its own name without a question.
    if (custom_print_profile_name != former && Print_Profile_Exists(custom_print_profile_name) &&
        !Show_YES_NO_MessageBox(kPrintProfileExists)) {
        Profile_name->setFocus();
        Profile_name->selectAll();
        return;
    }
    // Cancelling the panel leaves this dialog open with its entries, so the user can change them
    // or press OK again.
    if (!Run_Page_Layout_Panel(this))
        return;
    // A former profile renamed away is removed by the print window once the new one is written.
    done(1);
}

// Reached from the Cancel button only. Escape and the window's close button go through
// QDialog::reject, which also gives 0 but leaves the name in its field.
void Add_Print_Profile::CancelPressed() {
    Profile_name->clear();
    done(0);
}
