#include "progress/ProgressOwner.h"

#include "model/Log.h"
#include "progress/Send_Modeless.h"

#include <QPushButton>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr double kRefreshSeconds = 0.5;

int wholeItems(double done) {
    return done > 0 ? int(std::floor(done)) : 0;
}

QString countText(int count, int total) {
    return QStringLiteral("%1 / %2 ").arg(count).arg(total);
}

} // namespace

QString progressTextOfDone(double done, int total) {
    return countText(wholeItems(done), total);
}

QString progressTextOfBegun(double done, int total) {
    return countText(std::min(wholeItems(done + 1), total), total);
}

ProgressOwner::ProgressOwner(QWidget* window, ProgressCounters& counters, ProgressTextFormat format)
    : window_(window), counters_(counters), format_(format ? std::move(format) : ProgressTextFormat(progressTextOfDone)) {}

ProgressOwner::~ProgressOwner() {
    stopTimerThread();
    delete panel_.data();
}

Send_Modeless* ProgressOwner::send_modls_wnd() {
    if (!panel_)
        panel_ = new Send_Modeless(window_);
    return panel_;
}

void ProgressOwner::prepare(int total, const QString& startText) {
    Send_Modeless* panel = send_modls_wnd();
    panel->_stop_btn->setEnabled(true);
    panel->showPause(QString());
    const QString text = startText.isEmpty() ? format_(0, total) : startText;
    counters_.set_curr_msg_count(text);
    panel->showCounts(0, total, text);
}

void ProgressOwner::Show_One_By_One_Modeless() {
    Send_Modeless* panel = send_modls_wnd();
    panel->show();
    panel->raise();
}

void ProgressOwner::Hide_One_By_One_Modeless() {
    if (panel_)
        panel_->hide();
}

void ProgressOwner::Show_Create_Modeless() {
    try {
        Show_One_By_One_Modeless();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void ProgressOwner::Hide_Destroy_Modeless() {
    try {
        Hide_One_By_One_Modeless();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

// The refresh is a repeating timer on the GUI thread, so the widgets are only ever touched there;
// it reads counters the worker writes.
void ProgressOwner::startTimerThread() {
    if (msend_modTimer != 0)
        return;
    msend_modTimer = tw::currentClock().startTimer(kRefreshSeconds, [this] {
        msend_modTimer = 0;
        Timer_Curr_Prg_Send_Modeless();
        startTimerThread();
    });
}

void ProgressOwner::stopTimerThread() {
    if (msend_modTimer == 0)
        return;
    tw::currentClock().cancelTimer(msend_modTimer);
    msend_modTimer = 0;
}

void ProgressOwner::Timer_Curr_Prg_Send_Modeless() {
    try {
        update_sending_progress_bar();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void ProgressOwner::update_sending_progress_bar() {
    const double done = counters_.curr_card_count.load();
    const int total = counters_.show_count.load();
    const QString text = format_(done, total);
    counters_.set_curr_msg_count(text);
    send_modls_wnd()->showCounts(done, total, text);
}
