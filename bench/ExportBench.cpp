// 10,000 QR Code PNG files of distinct values: ours (encoder, symbol picture, Save_gen_image)
// against zint --batch writing the same values at about the same pixel size, in the same run.
// Run through bench/export_vs_zint.sh, which builds optimised and reports the ratio.
#include "export/SaveGenImage.h"
#include "model/Globals.h"
#include "symbology/QREncoder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

constexpr int kFiles = 10000;
constexpr int kSide = 300;   // points, one pixel each: 14-pixel modules for a 21-module symbol
constexpr int kZintScale = 7; // zint's module is 2 x scale pixels: 294 pixels for 21 modules

QString value(int i) {
    return QStringLiteral("TW-%1").arg(i, 6, 10, QLatin1Char('0'));
}

// The folder the files go to: $TAGWRIGHT_BENCH_DIR/<name> (kept for a look), else a scratch one.
QString outputFolder(const char* name, std::unique_ptr<QTemporaryDir>& scratch) {
    QString base = qEnvironmentVariable("TAGWRIGHT_BENCH_DIR");
    if (base.isEmpty()) {
        scratch = std::make_unique<QTemporaryDir>();
        base = scratch->path();
    }
    const QString folder = base + QLatin1Char('/') + QLatin1String(name);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_Tagwright_QR_PNG_Files(benchmark::State& state) {
    std::unique_ptr<QTemporaryDir> scratch;
    const QString folder = outputFolder("tagwright", scratch);
    double writeSeconds = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i) {
            const auto matrix = QREncoder::encodeWithECLevel(1, -1, value(i));
            if (!matrix) {
                state.SkipWithError("encoding failed");
                return;
            }
            // The picture as drawn, without the printer-resolution pass.
            const QRPictureRequest request{kSide, tw::Color::black(), tw::Color::white(), false, 0};
            const tw::Picture picture = QREncoder::renderDataMatrix(*matrix, request).picture;
            const auto start = std::chrono::steady_clock::now();
            if (!Save_gen_image(picture, folder + QStringLiteral("/%1.png").arg(i, 5, 10, QLatin1Char('0')))) {
                state.SkipWithError("writing failed");
                return;
            }
            writeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    state.counters["files"] = kFiles;
    state.counters["write_s"] = writeSeconds / double(state.iterations());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_Tagwright_QR_PNG_Files)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_Zint_Batch_QR_PNG_Files(benchmark::State& state) {
    std::unique_ptr<QTemporaryDir> scratch;
    const QString folder = outputFolder("zint", scratch);
    const QString values = folder + QStringLiteral("/values.txt");
    {
        QFile f(values);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < kFiles; ++i)
            f.write(value(i).toUtf8() + '\n');
    }
    const QStringList arguments = {"-b", "58", "--secure=2", "--batch", "--filetype=PNG",
                                   QStringLiteral("--scale=%1").arg(kZintScale), "-o", folder + "/~~~~~.png",
                                   "-i", values};
    for (auto _ : state) {
        QProcess zint;
        zint.start(QStringLiteral("zint"), arguments);
        if (!zint.waitForFinished(-1) || zint.exitCode() != 0) {
            state.SkipWithError("zint failed");
            return;
        }
    }
    state.counters["files"] = kFiles;
}
BENCHMARK(BM_Zint_Batch_QR_PNG_Files)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
