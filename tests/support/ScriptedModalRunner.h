#pragma once
// Answers modal windows from a script: each run hands the dialog to the test's function,
// which may fill and click its controls, and answers the code that function returns.
// The dialog is never shown.
#include "platform/ModalRunner.h"

#include <QDialog>
#include <functional>
#include <vector>

class ScriptedModalRunner : public tw::ModalRunner {
  public:
    using Script = std::function<int(QDialog&)>;
    // Runs without a script answer 0, as Cancel would.
    Script script;
    std::vector<QString> ran; // object names of the dialogs run, in order

    int run(QDialog& dialog) override {
        ran.push_back(dialog.objectName());
        return script ? script(dialog) : 0;
    }
};

class ScopedScriptedModalRunner {
  public:
    ScopedScriptedModalRunner() : runner_(std::make_shared<ScriptedModalRunner>()) {
        previous_ = tw::setModalRunner(runner_);
    }
    ~ScopedScriptedModalRunner() { tw::setModalRunner(previous_); }
    ScriptedModalRunner& operator*() { return *runner_; }
    ScriptedModalRunner* operator->() { return runner_.get(); }

  private:
    std::shared_ptr<ScriptedModalRunner> runner_;
    std::shared_ptr<tw::ModalRunner> previous_;
};
