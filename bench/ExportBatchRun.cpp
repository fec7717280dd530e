// The barcode image export in a process of its own, for pairing whole processes with a dedicated
// generator (bench/export_batch_vs_zint.sh): the batch as the export worker runs it, through the
// progress runner, without a benchmark harness to load and start around it.
//   export_batch_run ean13|qr FILES WORKERS FOLDER
// WORKERS 0: every core (a worker per core); 1: the job's thread alone. Prints the files
// written, the wall and CPU seconds of the batch (every thread; the process's start and end left
// out, and its first drawing of text, which the program has done before any export:
// exportbatch::drawAsTheCanvasDid) and the share of the CPU spent on the thread that takes the
// files in order (it settles what the workers could not name ahead; the more it takes, the less
// the cores speed the batch up).
#include "ExportBatchCase.h"
#include "export/BatchPause.h"
#include "export/ExportBarcodeBatch.h"
#include "export/ExportJobs.h"
#include "progress/ProgressCounters.h"
#include "progress/ProgressOwner.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <cstdio>
#include <sys/resource.h>
#include <time.h>

namespace {

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double wallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s ean13|qr FILES WORKERS FOLDER\n", argv[0]);
        return 2;
    }
    const bool qr = QByteArray(argv[1]) == "qr";
    const int files = QByteArray(argv[2]).toInt();
    const int workers = QByteArray(argv[3]).toInt();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The progress runner owns a panel (hidden here), so the export needs widgets.
    QApplication application(argc, argv);

    BarcodeExportJob job;
    job.settings = qr ? exportbatch::settings(QStringLiteral("QR Code"), 1)
                      : exportbatch::settings(QStringLiteral("EAN-13"), 0);
    job.options.file_path_ext = QStringLiteral("png");
    job.options.file_export_Path = QString::fromLocal8Bit(argv[4]);
    job.options.range = ExportRange{0, files, files};
    for (int i = 0; i < files; ++i)
        job.records.push_back({qr ? exportbatch::qrValue(i) : exportbatch::ean13Value(i), QString(), QString()});

    job.workers = workers;
    // The rest of 2.0 s every hundred records is waiting, not work; the post-export box is
    // answered at once.
    setBarcodeBatchPause([](double) {});
    struct NoWait : tw::ModalRunner {
        int run(QDialog&) override { return 0; }
    };
    tw::setModalRunner(std::make_shared<NoWait>());

    exportbatch::drawAsTheCanvasDid(job.settings, job.records.empty() ? QString() : job.records.front().value);
    ProgressCounters counters;
    ProgressOwner progress(nullptr, counters, progressTextOfBegun);
    const double threadStart = threadCpuSeconds();
    const double processStart = processCpuSeconds();
    const double wallStart = wallSeconds();
    const int written = Write_Barcode_Batch(job, exportJobs(), progress);
    const double wall = wallSeconds() - wallStart;
    const double ordered = threadCpuSeconds() - threadStart;
    const double all = processCpuSeconds() - processStart;
    std::printf("files %d, batch wall %.3f s, batch CPU %.3f s, ordered share %.3f\n", written, wall, all,
                all > 0 ? ordered / all : 0.0);
    return written == files ? 0 : 1;
}
