#include "export/ExportLabelBatch.h"

#include "datasources/RecordJob.h"
#include "export/BatchFiles.h"
#include "export/ExportBatchEnd.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/ExportMessages.h"
#include "export/ExportNaming.h"
#include "export/OpenExportLog.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/Alerts.h"
#include "platform/OrderedWorkers.h"

#include <QDir>
#include <exception>

namespace {

// Each worker draws from its own copy of the design and encodes the file's bytes; record
// `first + k` is the workers' item k. A label that cannot be made is empty bytes, which the
// loop counts as not exported.
std::function<std::function<QByteArray(int)>()> labelMakers(const LabelExportJob& job, int first) {
    const std::shared_ptr<const RecordJob> records = job.records;
    const QString extension = job.options.file_path_ext;
    return [records, extension, first]() -> std::function<QByteArray(int)> {
        if (!records)
            return [](int) { return QByteArray(); };
        auto maker = std::make_shared<RecordLabelMaker>(records);
        return [maker, extension, first](int item) {
            try {
                const std::optional<tw::Picture> label = maker->labelOf(first + item);
                return label ? Export_File_Bytes(*label, extension, true) : QByteArray();
            } catch (...) {
                return QByteArray();
            }
        };
    };
}

// A record's label bytes, written when the file is put in place. Every record is named and
// counted, its label drawn or not.
BatchFiles::Made madeLabel(QByteArray bytes) {
    BatchFiles::Made made;
    made.due = true;
    made.drawn = !bytes.isEmpty();
    made.bytes = std::move(bytes);
    return made;
}

} // namespace

struct LabelBatchRun::Ahead {
    // Whether the worker handed its record over to the batch's files.
    tw::OrderedWorkers<bool> workers;
    explicit Ahead(LabelBatchRun& run)
        : workers(run.job.options.range.Total_Label - run.job.options.range.Print_Start,
                  tw::OrderedWorkers<bool>::PerThread{
                      [makers = labelMakers(run.job, run.job.options.range.Print_Start),
                       files = run.files.get()]() {
                          const std::function<QByteArray(int)> make = makers();
                          return std::function<bool(int)>([make, files](int item) {
                              files->made(item, madeLabel(make(item)));
                              return true;
                          });
                      }},
                  Batch_Workers(run.job.workers), {},
                  Batch_Ahead_Per_Worker(Batch_Workers(run.job.workers))) {}
};

namespace {

void writeRecord(LabelBatchRun& run, int record) {
    const int item = record - run.job.options.range.Print_Start;
    const QString& folder = run.job.options.file_export_Path;
    run.ahead->workers.take(item);
    // Drawn again on this thread, for a file whose bytes went with its folder.
    const auto drawNow = [&] { return labelMakers(run.job, run.job.options.range.Print_Start)()(item); };
    const BatchFiles::Outcome outcome = run.files->take(
        item, [&] { return madeLabel(drawNow()); },
        [&] {
            const QByteArray bytes = drawNow();
            return bytes.isEmpty() ? StagedFile() : Stage_File_In(folder, bytes);
        });
    switch (outcome.placed) {
    case BatchFiles::Placement::Written:
        ++run.written;
        break;
    case BatchFiles::Placement::Skipped:
        break;
    case BatchFiles::Placement::Unmade:
        if (run.job.leftOut.count(record)) {
            ++run.leftOut;
            break;
        }
        Show_NSLog_Message(QStringLiteral("Record %1 not exported: no label picture").arg(record + 1));
        ++run.unwritten;
        break;
    case BatchFiles::Placement::Failed:
        // A full or vanished disk fails every record after it alike.
        run.failure = unable_saving_label_Msg;
        Stop_Processing_Now = 1;
        break;
    }
}

void endBatch(LabelBatchRun& run, bool stopped) {
    // What the workers made ahead of a stop is dropped here; files they put in place stay.
    run.ahead.reset();
    if (run.files)
        run.written += run.files->finish();
    if (run.job.rebuildDesign)
        tw::runOnGuiThreadAndWait(run.job.rebuildDesign);
    ExportBatchTally tally{run.written.load(), run.unwritten, run.failure, unable_saving_label_Msg, run.leftOut,
                           run.job.leftOut.faults};
    tally.stopped = stopped;
    Tell_Export_Batch_End(run.job.options.file_export_Path, tally);
}

} // namespace

LabelBatchRun::LabelBatchRun() = default;
LabelBatchRun::~LabelBatchRun() = default;

QString Label_Batch_Folder(const QString& destination) {
    return QDir(destination).filePath(QStringLiteral("Zelk Label"));
}

ProgressJob Label_Batch_Job(std::shared_ptr<LabelBatchRun> run) {
    const ExportRange& range = run->job.options.range;
    ProgressJob progress;
    progress.firstItem = range.Print_Start;
    progress.loopEnd = range.Total_Label;
    progress.total = std::max(0, range.Print_End - range.Print_Start);
    progress.startText = QStringLiteral("0 / %1 ").arg(progress.total);
    progress.item = [run](int record) {
        Run_Batch_Record(run->failure, [&] {
            if (!run->files) {
                // Named in record order, on whichever thread finds a record's turn has come.
                run->files = std::make_unique<BatchFiles>(run->job.options.file_export_Path, [job = &run->job](int item) {
                    const ExportOptions& options = job->options;
                    const int record = options.range.Print_Start + item;
                    return Label_Export_Name(options, Trim_Str(job->namingValues.value(record)),
                                             options.naming.file_series_exported, record + 1);
                });
                run->ahead = std::make_unique<LabelBatchRun::Ahead>(*run);
            }
            writeRecord(*run, record);
        });
    };
    const int records = progress.loopEnd - progress.firstItem;
    // A stop during the last record lets it finish: the batch is whole.
    progress.finished = [run, records](const ProgressOutcome& o) { endBatch(*run, o.stopped && o.begun < records); };
    return progress;
}
