// The main window as the owner of the progress panel of its exports.
#include "mainwindow/SKTWindowController.h"

#include "model/Globals.h"
#include "model/Log.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"

#include <QMainWindow>

namespace {
// Long enough for a record under way to be finished and written whole.
constexpr int kJobEndWaitMs = 60000;
} // namespace

ProgressOwner& SKTWindowController::progressOwner() {
    if (!progress_)
        progress_ = std::make_unique<ProgressOwner>(window(), sharedProgressCounters(), progressTextOfBegun);
    return *progress_;
}

void SKTWindowController::endProgressJobs() {
    if (!progress_)
        return;
    Stop_Processing_Now = 1;
    if (Wait_For_Progress_Jobs(kJobEndWaitMs)) {
        progress_.reset();
        return;
    }
    // The job still holds the panel's owner: it is left to the job rather than freed under it.
    Show_NSLog_Message(QStringLiteral("A job was still running when the window closed"));
    (void)progress_.release();
}
