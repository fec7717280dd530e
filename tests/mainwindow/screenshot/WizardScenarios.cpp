#include "WizardScenarios.h"

#include "mainwindow/Card_Wizard.h"
#include "model/Globals.h"
#include "platform/ColorWell.h"
#include "platform/ModalRunner.h"

#include <QRadioButton>
#include <QDialog>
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

void runWizard(const std::function<void(Card_Wizard&)>& act) {
    Card_Wizard wizard;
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
        wizard.OK_Click();
        wizard.Card_gradient_fill_rd->click();
        wizard.Card_fill_Grd_1_clr->chooseColor(QColor(0x2e, 0x86, 0xde));
        wizard.Card_fill_Grd_2_clr->chooseColor(QColor(0xf7, 0xf1, 0xe3));
    });
}

void runWizardQrOnlyPage() {
    ONLY_QR_MODE = 1;
    runWizard([](Card_Wizard& wizard) { wizard.blank_radio_btn->click(); });
}
