#pragma once
// File choosers for tests: one fixed answer, or answers in turn; both record what was asked.
#include "platform/FileChooser.h"

#include <deque>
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

// Answers the queued paths in turn; none left: cancelled.
class QueuedChooser : public tw::FileChooser {
  public:
    std::deque<QString> answers;
    std::vector<tw::FileChooserRequest> requests;
    QString choose(const tw::FileChooserRequest& request) override {
        requests.push_back(request);
        if (answers.empty())
            return {};
        const QString a = answers.front();
        answers.pop_front();
        return a;
    }
};
