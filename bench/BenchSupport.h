#pragma once
// What every benchmark needs: a GUI application for fonts and drawing (the benchmark runner
// brings its own main, so one is made on first use, headless unless a platform is chosen,
// and lives until the process ends), and the process's peak resident memory.
#include <QApplication>
#include <QGuiApplication>
#include <sys/resource.h>

template <class Application>
void ensureApplicationOf(const char* programName) {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    new Application(argc, argv);
}

inline void ensureGuiApplication(const char* programName) { ensureApplicationOf<QGuiApplication>(programName); }
// The same with widgets, for the benchmarks that drive the program's windows.
inline void ensureWidgetApplication(const char* programName) { ensureApplicationOf<QApplication>(programName); }

inline double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}
