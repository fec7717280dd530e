#pragma once
// The owner's side of the progress panel, one per owning window (the main window, the PDF
// export window, the mail window, the crop tool): shows and hides the panel over that window and
// refreshes it every 0.5 s from the owner's counters. Every operation here runs on the GUI
// thread; the runner (ProgressRunner.h) hands them over from the worker.
//
// Show_Create_Modeless/Hide_Destroy_Modeless here are members and show this progress panel; the
// free functions of the same names in PleaseWait.h beside this file are the please-wait sheet, another
// window altogether.
#include "progress/ProgressCounters.h"
#include "platform/Clock.h"

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class Send_Modeless;

// The progress text of a count: items taken up and the total.
using ProgressTextFormat = std::function<QString(double done, int total)>;

// "%d / %d " of the items done and the total (the mail window and the crop tool).
QString progressTextOfDone(double done, int total);
// "%d / %d " of the item under way, never above the total (the main window's exports and the PDF
// export).
QString progressTextOfBegun(double done, int total);

class ProgressOwner {
  public:
    // `window` is the owner's window, which the panel covers; the counters outlive the owner.
    ProgressOwner(QWidget* window, ProgressCounters& counters, ProgressTextFormat format);
    ~ProgressOwner();
    ProgressOwner(const ProgressOwner&) = delete;
    ProgressOwner& operator=(const ProgressOwner&) = delete;

    ProgressCounters& counters() const { return counters_; }
    // The panel over the owner's window, made on first use.
    Send_Modeless* send_modls_wnd();

    // Fills the panel for a job starting: Stop enabled, the bar at 0 of `total`, the total, the
    // starting text (the owner's format of 0 when empty) and an empty pause line.
    void prepare(int total, const QString& startText);

    void Show_One_By_One_Modeless();
    void Hide_One_By_One_Modeless();
    // The same pair with their failures logged rather than passed on (the crop tool's).
    void Show_Create_Modeless();
    void Hide_Destroy_Modeless();

    // Starts the 0.5 s refresh on the clock; stopTimerThread ends it. A refresh already running
    // is kept.
    void startTimerThread();
    void stopTimerThread();
    bool refreshRunning() const { return msend_modTimer != 0; }
    void Timer_Curr_Prg_Send_Modeless();
    void update_sending_progress_bar();

  private:
    QPointer<QWidget> window_;
    QPointer<Send_Modeless> panel_;
    ProgressCounters& counters_;
    ProgressTextFormat format_;
    tw::TimerHandle msend_modTimer = 0;
};
