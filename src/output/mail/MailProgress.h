#pragma once
// The mail merge's progress, shown over the mail window.
#include "output/mail/MailMerge.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <mutex>

class MailPanelProgress : public MailMergeProgress {
  public:
    explicit MailPanelProgress(QWidget* owner);
    void begin(int total, const QString& startText) override;
    void setDone(double done) override;
    void setPauseText(const QString& text) override;
    void end() override;

    // What the panel shows now (tests read it).
    QString pauseText() const;
    double done() const;
    int total() const;

  private:
    QPointer<QWidget> owner_;
    mutable std::mutex mutex_;
    QString pauseText_;
    double done_ = 0;
    int total_ = 0;
};
