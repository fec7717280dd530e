/*
 * Decides whether a command may go on while modes hold unsaved work. The current mode is handled
 * first: its answer leads to a save, a new design or a stop. For category "E" the modes not yet
 * handled follow, and the first false ends the walk, so later modes are neither selected nor
 * asked.
 */
#include "mainwindow/SaveChangesPrompt.h"

#include <vector>

namespace {
constexpr int kYes = 1000;
constexpr int kNo = 1001;
} // namespace

QString SaveChangesPrompt::questionOf(int mode) {
    return mode == 0 ? QStringLiteral("Do you want to save the changes?")
                     : QStringLiteral("Do you want to save the changes of 'Label Design'?");
}

bool SaveChangesPrompt::settle(int mode, int answer, bool new_design) {
    // Mode 2 is neither saved nor restarted here, so a Yes for it simply passes.
    const bool hasDesigns = mode == 0 || mode == 1;
    if (answer == kYes) {
        if (hasDesigns && !host_.save(mode))
            return false;
    } else if (answer != kNo) {
        return false;
    }
    if (new_design && hasDesigns)
        host_.startNewDesign(mode);
    return true;
}

bool SaveChangesPrompt::Check_And_Show_Save_Message(bool new_design, bool launch_save_msg,
                                                    const QString& call_category) {
    const int mode = host_.currentMode();
    // Without launch_save_msg the answer stays Yes: mode 0 or 1 is saved unasked, whether or not
    // it has unsaved changes.
    int answer = kYes;
    if (launch_save_msg) {
        const bool asks = (mode == 0 || mode == 1) && host_.hasUnsavedChanges(mode);
        answer = asks ? host_.ask(questionOf(mode)) : kNo;
    }
    if (!settle(mode, answer, new_design))
        return false;
    if (call_category != QLatin1String("E"))
        return true;

    // Exit visits the modes not asked about yet; each is selected even when nothing is asked.
    std::vector<int> visits;
    if (mode == 0)
        visits = {1};
    else if (mode == 1 && !host_.onlyQrEdition())
        visits = {0};
    else if (mode == 2)
        visits = host_.onlyQrEdition() ? std::vector<int>{1} : std::vector<int>{0, 1};
    for (int visited : visits) {
        host_.selectMode(visited);
        if (!host_.hasUnsavedChanges(visited))
            continue;
        if (!settle(visited, host_.ask(questionOf(visited)), false))
            return false;
    }
    return true;
}
