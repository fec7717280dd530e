/*
 * Sends log lines to a replaceable sink or standard error, with one mutex guarding both use and
 * replacement.
 */
#include "platform/Log.h"

#include <QMutex>
#include <cstdio>

namespace tw {

namespace {
QMutex& sinkMutex() {
    static QMutex m;
    return m;
}
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
} // namespace

void logLine(const QString& text) {
    QMutexLocker lock(&sinkMutex());
    if (currentSink()) {
        // Runs with the non-recursive mutex held, so a sink must not call logLine() or
        // setLogSink().
        currentSink()(text);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    std::fprintf(stderr, "Tagwright: %s\n", utf8.constData());
}

LogSink setLogSink(LogSink sink) {
    QMutexLocker lock(&sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

} // namespace tw
