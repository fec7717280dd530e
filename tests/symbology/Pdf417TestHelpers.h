#pragma once
// Shared by the PDF417, PNG and DataMatrix tests: the log caught while a test runs.
#include "platform/Log.h"

#include <QString>
#include <QStringList>

class CapturedLog {
  public:
    CapturedLog() {
        previous_ = tw::setLogSink([this](const QString& line) { lines_.append(line); });
    }
    ~CapturedLog() { tw::setLogSink(previous_); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const QStringList& lines() const { return lines_; }
    bool contains(const QString& line) const { return lines_.contains(line); }

  private:
    QStringList lines_;
    tw::LogSink previous_;
};
