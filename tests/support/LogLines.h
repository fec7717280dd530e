#pragma once
// Collects the lines written to the program's log while it lives.
#include "platform/Log.h"

#include <QStringList>

class LogLines {
  public:
    LogLines() {
        previous_ = tw::setLogSink([this](const QString& line) { lines.append(line); });
    }
    ~LogLines() { tw::setLogSink(previous_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    QStringList lines;

  private:
    tw::LogSink previous_;
};
