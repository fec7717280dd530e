#pragma once
// Scripted alerts that first let the test act, or look, while the alert is up (on the thread that
// shows it, the caller waiting): press Stop, remove a folder, check what the program holds then.
#include "support/ScriptedAlerts.h"

#include <functional>

class ActingAlerts : public ScriptedAlerts {
  public:
    std::function<void(const tw::AlertRequest&)> whileShown;
    tw::AlertAnswer presentWithCheckBox(const tw::AlertRequest& request) override {
        if (whileShown)
            whileShown(request);
        return ScriptedAlerts::presentWithCheckBox(request);
    }
};
