// The design mode's image export through the real batch: labels of 90 x 50 mm holding a text and
// a Code 128 barcode, both taking their values from a series, written as PNG files at 600 dpi.
// One worker against one per core, and the peak memory after 100 and after 1,000 labels.
//   labelexport_benchmark --benchmark_filter='Labels/100/'   (then /1000/, each in its own process)
// Also the check every design-mode output makes before it writes: which records' barcodes are
// larger than the label (one thread, every record's barcode drawn once).
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/LogoCache.h"
#include "datasources/RecordFit.h"
#include "export/ExportBatchEnd.h"
#include "export/ExportLabelBatch.h"
#include "export/ExportMessages.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTText.h"
#include "progress/ProgressCounters.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr double kPointsPerMm = 2.834645669291;

// The post-export box is answered at once: the figure is the batch's, not a user's.
struct NoWait : tw::ModalRunner {
    int run(QDialog&) override { return 0; }
};

void application() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "labelexport_benchmark";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    tw::setModalRunner(std::make_shared<NoWait>());
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The job as the export command makes it for a design of a bound text and a bound barcode.
std::shared_ptr<const RecordJob> labelsOf(int count) {
    auto job = std::make_shared<RecordJob>();
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QStringLiteral("LBL-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    auto text = std::make_shared<SKTText>();
    text->setBounds({12, 10, 220, 30});
    text->Set_text_value(QStringLiteral("fixed"));
    text->data_source_type = 1;
    text->batch_list_name = QStringLiteral("Items");
    auto code = std::make_shared<SKTBarcode>();
    code->setBounds({12, 48, 220, 80});
    code->Set_Barcode_image_control_bounds();
    code->data_source_type = 1;
    code->batch_list_name = QStringLiteral("Items");
    code->batch_hdr_list_index = -1;
    code->batch_ftr_list_index = -1;
    job->design = {text->archivedData(), code->archivedData()};
    job->barcodeSettings = {std::nullopt, Barcode_Settings_From_Graphic(*code, false, Barcode_Logo_List())};
    job->frame = tw::Rect(0, 0, 90 * kPointsPerMm, 50 * kPointsPerMm);
    job->useSeries = true;
    job->table.names = {QStringLiteral("Items")};
    job->table.values = {values};
    job->existingSeries = {QStringLiteral("Items")};
    return job;
}

// Arguments: labels, workers (0: one per core).
void BM_Labels_PNG_600dpi(benchmark::State& state) {
    application();
    const int count = int(state.range(0));
    const int workers = int(state.range(1));
    const std::shared_ptr<const RecordJob> records = labelsOf(count);
    ProgressOwner owner(nullptr, sharedProgressCounters(), progressTextOfBegun);
    int written = 0;
    for (auto _ : state) {
        QTemporaryDir out;
        auto run = std::make_shared<LabelBatchRun>();
        run->job.options.file_export_Path = Label_Batch_Folder(out.path());
        run->job.options.file_path_ext = QStringLiteral("png");
        run->job.options.range = ExportRange{0, count, count};
        run->job.records = records;
        run->job.workers = workers;
        Make_Batch_Folder(run->job.options.file_export_Path, unable_saving_label_Msg);
        Run_Progress_Job(owner, Label_Batch_Job(run));
        written = run->written.load();
    }
    state.counters["files"] = written;
    state.counters["labels_per_s"] = benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_Labels_PNG_600dpi)
    ->Args({100, 0})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void BM_Records_Not_Whole(benchmark::State& state) {
    application();
    const int count = int(state.range(0));
    const std::shared_ptr<const RecordJob> records = labelsOf(count);
    size_t found = 0;
    for (auto _ : state)
        found = Records_Not_Whole(records, 0, count).size();
    state.counters["not_whole"] = double(found);
    state.counters["records_per_s"] =
        benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Records_Not_Whole)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
