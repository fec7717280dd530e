#pragma once
// The program's log. Failures caught at an operation's edge end up here.
#include <QString>
#include <functional>

namespace tw {

using LogSink = std::function<void(const QString&)>;

// Writes one line to the log sink (standard error unless replaced). Any thread.
void logLine(const QString& text);
// Replaces the sink; an empty function restores standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace tw
