/*
 * Drives the start wizard to a chosen page and state so that the modal runner already installed
 * can capture it. The wizard's controls are set at the moment it asks to be run: ActingRunner
 * performs the scenario's steps on the open wizard and then passes the dialog on to the earlier
 * runner. Most scenarios build a wizard of their own through runWizard(), while newGradientLabel()
 * goes through the controller's New command. The QR-only scenarios set a global mode first, which
 * stays set afterwards.
 */
#include "WizardScenarios.h"

#include "mainwindow/Card_Wizard.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

namespace {

// Acts on the wizard's window, then hands it to the runner that was installed.
class ActingRunner : public tw::ModalRunner {
  public:
    ActingRunner(std::shared_ptr<tw::ModalRunner> next, std::function<void(QDialog&)> act)
        : next_(std::move(next)), act_(std::move(act)) {}
    int run(QDialog& dialog) override {
        act_(dialog);
        return next_->run(dialog);
    }

  private:
    std::shared_ptr<tw::ModalRunner> next_;
    std::function<void(QDialog&)> act_;
};

// The steps hold a reference to the local wizard, so the earlier runner is put back before the
// wizard goes out of scope.
void runWizard(const std::function<void(Card_Wizard&)>& act) {
    Card_Wizard wizard;
    // Installing null is the way to get hold of the current runner, since setModalRunner() returns
    // the one it replaces.
    auto capturing = tw::setModalRunner(nullptr);
    tw::setModalRunner(std::make_shared<ActingRunner>(capturing, [&](QDialog&) { act(wizard); }));
    wizard.Open_Wnd();
    tw::setModalRunner(capturing);
}

} // namespace

void runWizardSizePage() {
    runWizard([](Card_Wizard&) {});
}

void runWizardLookPage() {
    runWizard([](Card_Wizard& wizard) {
        // Accepts the size page as it stands, which brings up the page with the fill controls.
        wizard.OK_Click();
        wizard.Card_gradient_fill_rd->click();
        wizard.Card_fill_Grd_1_clr->chooseColor(QColor(0x2e, 0x86, 0xde));
        wizard.Card_fill_Grd_2_clr->chooseColor(QColor(0xf7, 0xf1, 0xe3));
    });
}

void runWizardQrOnlyPage() {
    // Set before runWizard() constructs the wizard, so the mode already holds while the window is
    // built.
    ONLY_QR_MODE = 1;
    runWizard([](Card_Wizard& wizard) { wizard.blank_radio_btn->click(); });
}

namespace {
// The shipped templates of the source tree; the private home's user folder, made as the
// folder set-up makes it at launch, holds no template.
void runTemplatePage(int column) {
    ONLY_QR_MODE = 1;
    // Must come before the next line, which builds its path from Created_Resource_Path. mkpath()
    // also creates missing parent folders and succeeds when the folder exists.
    Initialise_Folder_Globals();
    QDir().mkpath(Created_Resource_Path + QStringLiteral("/Templates/User"));
    runWizard([column](Card_Wizard& wizard) {
        wizard.template_radio_btn->click();
        // 0 keeps the page as it first appears, with all categories; other values are row numbers
        // in the category list, such as 4 for "4Payment".
        if (column == 0)
            return;
        wizard.temp_type_matrix->selectRow(column);
        // The click handler is called by hand, so that the page follows the row just selected.
        wizard.temp_type_matrix_CellClick();
    });
}
} // namespace

void runWizardTemplatesAll() {
    runTemplatePage(0);
}

void runWizardTemplatesCategory() {
    runTemplatePage(4); // "4Payment"
}

void runWizardTemplatesUserNone() {
    runTemplatePage(6);
}

void newGradientLabel(SKTWindowController& controller) {
    controller.modes.Barcode_mode_tab->setCurrentWidget(controller.kept.Barcode_Design_tab.page);
    Barcode_Setting_Or_Designing_Mode = 1;
    auto previous = tw::setModalRunner(nullptr);
    // The steps run inside newDocumentWindow(), once the command has its wizard open; only then is
    // startWizard() asked for it.
    tw::setModalRunner(std::make_shared<ActingRunner>(previous, [&](QDialog&) {
        Card_Wizard& wizard = controller.startWizard();
        wizard.width_Text->setText(QStringLiteral("90"));
        // setText() does not emit editingFinished, so it is sent by hand for the typed size to be
        // taken up as after real typing.
        emit wizard.width_Text->editingFinished();
        wizard.height_Text->setText(QStringLiteral("60"));
        emit wizard.height_Text->editingFinished();
        wizard.card_name->setText(QStringLiteral("Shelf label"));
        wizard.OK_Click();
        wizard.Card_gradient_fill_rd->click();
        wizard.Card_fill_Grd_1_clr->chooseColor(QColor(0xff, 0xd8, 0x4d));
        wizard.Card_fill_Grd_2_clr->chooseColor(QColor(0x2e, 0x86, 0xde));
        wizard.Card_grad_Stepper->setValue(90);
        wizard.Card_bordr_clr->chooseColor(QColor(0x80, 0x10, 0x10));
        wizard.Card_bor_Stepper->setValue(4);
        // The first OK left the size page; this one finishes the wizard, before the earlier runner
        // receives the dialog.
        wizard.OK_Click();
    }));
    // The wizard's window was written by the runner; it ends with its own answer, 1.
    controller.newDocumentWindow();
    tw::setModalRunner(previous);
}
