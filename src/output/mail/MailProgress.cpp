#include "output/mail/MailProgress.h"

#include "model/Log.h"

MailPanelProgress::MailPanelProgress(QWidget* owner) : owner_(owner) {}

void MailPanelProgress::begin(int total, const QString& startText) {
    std::lock_guard lock(mutex_);
    total_ = total;
    done_ = 0;
    pauseText_.clear();
    Show_NSLog_Message(startText);
}

void MailPanelProgress::setDone(double done) {
    std::lock_guard lock(mutex_);
    done_ = done;
}

void MailPanelProgress::setPauseText(const QString& text) {
    std::lock_guard lock(mutex_);
    pauseText_ = text;
}

void MailPanelProgress::end() {}

QString MailPanelProgress::pauseText() const {
    std::lock_guard lock(mutex_);
    return pauseText_;
}

double MailPanelProgress::done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

int MailPanelProgress::total() const {
    std::lock_guard lock(mutex_);
    return total_;
}
