#pragma once
// A file chooser that answers one fixed path (empty: cancelled) and records what was asked.
#include "platform/FileChooser.h"

#include <vector>

class FixedChooser : public tw::FileChooser {
  public:
    QString path;
    std::vector<tw::FileChooserRequest> requests;
    QString choose(const tw::FileChooserRequest& request) override {
        requests.push_back(request);
        return path;
    }
};
