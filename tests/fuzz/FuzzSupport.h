#pragma once
// What every fuzz target shares: a headless application for fonts and image plugins, a quiet
// log, and the seed inputs each target writes from the program's own writers when the run
// script asks for them (TAGWRIGHT_FUZZ_SEEDS names the folder).
#include "platform/Log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdlib>
#include <functional>
#include <vector>

namespace fuzz {

struct Seed {
    QString name;
    QByteArray data;
};

// Called from LLVMFuzzerInitialize. `seeds` is asked for only when seeds are wanted; the
// process then writes them and ends.
inline void initialise(int* argc, char*** argv, const std::function<std::vector<Seed>()>& seeds) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Damaged input makes Qt warn on every run; the fuzzer's own report is what matters.
    // TAGWRIGHT_FUZZ_LOG keeps both, to see what a finding went through.
    if (qEnvironmentVariableIsEmpty("TAGWRIGHT_FUZZ_LOG")) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        tw::setLogSink([](const QString&) {});
    }
    static QGuiApplication app(*argc, *argv);
    const QByteArray folder = qgetenv("TAGWRIGHT_FUZZ_SEEDS");
    if (folder.isEmpty())
        return;
    const QDir dir(QString::fromLocal8Bit(folder));
    int written = 0;
    for (const Seed& seed : seeds()) {
        QFile f(dir.filePath(seed.name));
        if (!seed.data.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(seed.data) == seed.data.size())
            ++written;
    }
    std::_Exit(written > 0 ? 0 : 1);
}

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzz
