#pragma once
// Pieces the benchmarks share.
#include <QGuiApplication>

namespace bench {

// Fonts need a GUI application; the benchmark runner brings its own main, so one is made on first
// use, headless unless a platform is chosen, and lives until the process ends.
inline void ensureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tagwright_benchmark";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace bench
