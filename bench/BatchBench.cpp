// A new user's batch: distinct values written as PNG files through the render engine's raster
// road (value line on, header and footer off, the default fonts), against zint --batch writing
// the same values at the same module size in pixels, in the same run. Each run reports the CPU
// seconds it cost (ours: this process, every thread; zint: its process) and our peak memory.
// bench/batch_vs_zint.sh builds optimised, runs this and prints the ratios.
//
// Arguments of each benchmark: the number of files, and for ours the worker threads (1: the
// calling thread alone).
#include "BenchSupport.h"
#include "ExportBatchCase.h"
#include "barcodegen/BarcodeBatch.h"
#include "barcodegen/Barcode_Gen.h"
#include "export/BatchPause.h"
#include "export/ExportBarcodeBatch.h"
#include "export/ExportJobs.h"
#include "export/SaveGenImage.h"
#include "model/Globals.h"
#include "progress/ProgressCounters.h"
#include "progress/ProgressOwner.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>
#include <time.h>

namespace {

constexpr int kDpi = 300;

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Symbology {
    const char* name;
    QString title;
    int twoD;
    // zint's symbology and its options for the same module size in pixels at kDpi.
    QStringList zintOptions;
    QString (*value)(int);
};

using exportbatch::ean13Value;
using exportbatch::qrValue;

// EAN-13: bars of 20 mils (6 pixels at 300 dpi: zint's scale 3), 10 mm high (118 pixels: 20
// modules); 770 x 195 pixels against zint's 678 x 168. QR Code: 60 points (250 pixels); the
// version-2 symbols of these values get 8-pixel modules (zint's scale 4, with the quiet zone),
// level L as the engine's default; 336 x 274 pixels against zint's 264 x 264.
const Symbology kEan13{"ean13", QStringLiteral("EAN-13"), 0,
                       {"-b", "13", "--scale=3", "--height=20"}, ean13Value};
const Symbology kQrCode{"qr", QStringLiteral("QR Code"), 1, {"-b", "58", "--secure=1", "--scale=4", "--quietzones"}, qrValue};

BarcodeGenSettings settingsFor(const Symbology& symbology) {
    BarcodeGenSettings s;
    s.title = symbology.title;
    s.liner_or_2D_font = symbology.twoD;
    s.hideHeaderCheckbox = 1;
    s.hideFooterCheckbox = 1;
    s.HeightText = 10; // millimetres of bars: 118 pixels
    s.USED_DPI_VALUE = kDpi;
    return s;
}

// The folder the files go to: $TAGWRIGHT_BENCH_DIR/<name> (kept for a look), else a scratch one.
QString outputFolder(const QString& name, std::unique_ptr<QTemporaryDir>& scratch) {
    QString base = qEnvironmentVariable("TAGWRIGHT_BENCH_DIR");
    if (base.isEmpty()) {
        scratch = std::make_unique<QTemporaryDir>();
        base = scratch->path();
    }
    // Files of an earlier run are written over, as zint does.
    const QString folder = base + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder;
}

QString fileName(const QString& folder, int i) {
    return folder + QStringLiteral("/%1.png").arg(i + 1, 5, 10, QLatin1Char('0'));
}

void tagwright(benchmark::State& state, const Symbology& symbology, bool writeFiles = true) {
    ensureGuiApplication("batch_benchmark");
    const int files = int(state.range(0));
    const int workers = int(state.range(1));
    const BarcodeGenSettings settings = settingsFor(symbology);
    std::unique_ptr<QTemporaryDir> scratch;
    const QString folder =
        outputFolder(QStringLiteral("tagwright-%1-%2").arg(QLatin1String(symbology.name)).arg(workers), scratch);
    double cpu = 0;
    for (auto _ : state) {
        const double start = cpuSeconds(RUSAGE_SELF);
        bool failed = false;
        const auto render = [&](int i) {
            tw::Picture picture = Get_Image_From_Val_In_Pixels(settings, symbology.value(i), QString(), QString());
            // Writing is part of each record's work, on the worker that made it.
            if (writeFiles && !Save_gen_image(picture, fileName(folder, i)))
                return tw::Picture();
            return picture;
        };
        Render_Barcode_Records(
            files, render,
            [&](int, const tw::Picture& picture) {
                failed = failed || picture.isNull();
                return !failed;
            },
            workers);
        cpu += cpuSeconds(RUSAGE_SELF) - start;
        if (failed) {
            state.SkipWithError("a picture was not written");
            return;
        }
    }
    state.counters["files"] = files;
    state.counters["cpu_s"] = cpu / double(state.iterations());
    state.counters["files_per_s"] = benchmark::Counter(double(files) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = peakResidentMiB();
}

void zint(benchmark::State& state, const Symbology& symbology) {
    ensureGuiApplication("batch_benchmark");
    const int files = int(state.range(0));
    std::unique_ptr<QTemporaryDir> scratch;
    const QString folder = outputFolder(QStringLiteral("zint-%1").arg(QLatin1String(symbology.name)), scratch);
    const QString values = folder + QStringLiteral("/values.txt");
    {
        QFile f(values);
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the values");
            return;
        }
        for (int i = 0; i < files; ++i)
            f.write(symbology.value(i).toUtf8() + '\n');
    }
    QStringList arguments = symbology.zintOptions;
    arguments << "--batch" << "--filetype=PNG" << "-o" << folder + "/~~~~~.png" << "-i" << values;
    double cpu = 0;
    for (auto _ : state) {
        const double start = cpuSeconds(RUSAGE_CHILDREN);
        QProcess process;
        process.start(QStringLiteral("zint"), arguments);
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("zint failed");
            return;
        }
        cpu += cpuSeconds(RUSAGE_CHILDREN) - start;
    }
    state.counters["files"] = files;
    state.counters["cpu_s"] = cpu / double(state.iterations());
}

void BM_Tagwright_EAN13_PNG_Files(benchmark::State& state) {
    tagwright(state, kEan13);
}
void BM_Zint_EAN13_PNG_Files(benchmark::State& state) {
    zint(state, kEan13);
}
void BM_Tagwright_QR_PNG_Files(benchmark::State& state) {
    tagwright(state, kQrCode);
}
void BM_Zint_QR_PNG_Files(benchmark::State& state) {
    zint(state, kQrCode);
}

// The pictures alone, without files: how the rendering itself scales over the cores.
void BM_Tagwright_EAN13_Pictures(benchmark::State& state) {
    tagwright(state, kEan13, false);
}
void BM_Tagwright_QR_Pictures(benchmark::State& state) {
    tagwright(state, kQrCode, false);
}

// Side by side: zint, ours on one thread, ours on every core (0 workers: one per core).
BENCHMARK(BM_Zint_EAN13_PNG_Files)->Args({1000})->Args({10000})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Tagwright_EAN13_PNG_Files)
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_Zint_QR_PNG_Files)->Args({1000})->Args({10000})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Tagwright_QR_PNG_Files)
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

namespace {
BENCHMARK(BM_Tagwright_EAN13_Pictures)
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_Tagwright_QR_Pictures)->Args({10000, 1})->Args({10000, 0})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
// The barcode setting mode's image export itself (Write_Barcode_Batch, as the export worker
// runs it: the picture at the export's 600 dpi, the naming scheme, the existing-file check and
// the file) writing `files` PNG files of distinct values into a new folder. Run one process per
// case and pair it with zint in the same run to compare the CPU time of the whole process:
//   EAN-13: bars of two pixels (3.33 mils at 600 dpi), 236 pixels high (10 mm), digits of 10
//           pixels below, 390 x 252 pixels: zint -b 13 --scale=1 --height=118 --whitesp=41
//           (zint's module is two pixels at scale 1; 226 x 252 without the white space)
//   QR Code: 30 points at 600 dpi, level L: modules of 8 pixels (the version-2 symbols of these
//            values), 422 x 297 pixels: zint -b 58 --secure=1 --scale=4 --quietzones --whitesp=10
//            --vwhitesp=2 (264 x 264 without the white space)
// The second argument is the batch's worker threads (0: one per core, 1: the job's thread alone);
// its files per second over the wall clock give how the batch scales over the cores.
// (bench/export_batch_vs_zint.sh runs both pairs.)
BarcodeGenSettings exportSettingsFor(const Symbology& symbology) {
    return exportbatch::settings(symbology.title, symbology.twoD);
}

void exportBatch(benchmark::State& state, const Symbology& symbology) {
    // The progress runner owns a panel (hidden here), so the export needs widgets.
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        static int argc = 1;
        static char* argv[] = {const_cast<char*>("batch_benchmark"), nullptr};
        new QApplication(argc, argv);
        // The post-export box is answered at once: the figure is the batch's, not a user's.
        struct NoWait : tw::ModalRunner {
            int run(QDialog&) override { return 0; }
        };
        tw::setModalRunner(std::make_shared<NoWait>());
    }
    const int files = int(state.range(0));
    std::unique_ptr<QTemporaryDir> scratch;
    BarcodeExportJob job;
    job.settings = exportSettingsFor(symbology);
    job.options.file_path_ext = QStringLiteral("png");
    job.options.range = ExportRange{0, files, files};
    for (int i = 0; i < files; ++i)
        job.records.push_back({symbology.value(i), QString(), QString()});
    job.workers = int(state.range(1));
    // The batch's rest of 2.0 s every hundred records is left out: it is waiting, not work (at
    // 10,000 files it would add 200 s of wall time and no CPU time).
    setBarcodeBatchPause([](double) {});
    exportbatch::drawAsTheCanvasDid(job.settings, symbology.value(0));
    int written = 0;
    // The batch runs through the progress runner, as the export does; the panel has no window.
    ProgressCounters counters;
    ProgressOwner progress(nullptr, counters, progressTextOfBegun);
    double ordered = 0; // CPU seconds of the thread that names and places the files in order
    double all = 0;     // CPU seconds of every thread
    for (auto _ : state) {
        state.PauseTiming();
        scratch = std::make_unique<QTemporaryDir>();
        // Kept on request, to compare the files of two builds, and so that a whole-process
        // figure paired with a generator that leaves its files holds no clean-up either.
        if (qEnvironmentVariableIsSet("TAGWRIGHT_BENCH_KEEP_FILES"))
            scratch->setAutoRemove(false);
        job.options.file_export_Path = scratch->path();
        state.ResumeTiming();
        const double threadStart = threadCpuSeconds();
        const double processStart = cpuSeconds(RUSAGE_SELF);
        written = Write_Barcode_Batch(job, exportJobs(), progress);
        ordered += threadCpuSeconds() - threadStart;
        all += cpuSeconds(RUSAGE_SELF) - processStart;
    }
    if (written != files)
        state.SkipWithError("not every file was written");
    state.counters["files"] = written;
    state.counters["files_per_s"] =
        benchmark::Counter(double(files) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = peakResidentMiB();
    // The share of the work done in order on one thread bounds the speed-up over the cores
    // (Amdahl), whatever else runs on the machine.
    if (all > 0)
        state.counters["ordered_share"] = ordered / all;
}

void BM_Export_EAN13_Files(benchmark::State& state) {
    exportBatch(state, kEan13);
}
void BM_Export_QR_Files(benchmark::State& state) {
    exportBatch(state, kQrCode);
}
BENCHMARK(BM_Export_EAN13_Files)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_Export_QR_Files)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
