#include "export/ExportLabelBatch.h"

#include "datasources/RecordJob.h"
#include "export/ExportBatchEnd.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/ExportMessages.h"
#include "export/ExportNaming.h"
#include "export/KeepReplace.h"
#include "export/OpenExportLog.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/Alerts.h"
#include "platform/OrderedWorkers.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace {

bool isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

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

void writeRecord(LabelBatchRun& run, int record) {
    const ExportOptions& options = run.job.options;
    const int counter = record + 1;
    if (!isFolder(options.file_export_Path))
        Create_Folder(options.file_export_Path);
    const QByteArray bytes = run.ahead->take(record - run.job.options.range.Print_Start);
    const QString value = Trim_Str(run.job.namingValues.value(record));
    const QString named = Label_Export_Name(options, value, options.naming.file_series_exported, counter);
    if (bytes.isEmpty() || named.isEmpty()) {
        Show_NSLog_Message(QStringLiteral("Record %1 not exported: no label picture").arg(counter));
        ++run.unwritten;
    } else {
        const QString target = Trim_Str(Check_And_Show_Keep_Replace_File_Msg(named, true));
        if (!target.isEmpty()) {
            if (Export_File_Write(target, bytes)) {
                ++run.written;
            } else {
                // A full or vanished disk fails every record after it alike.
                run.failure = unable_saving_Msg;
                Stop_Processing_Now = 1;
            }
        }
    }
    ++export_card_counter;
}

void endBatch(LabelBatchRun& run) {
    // What the workers made ahead of a stop is dropped here.
    run.ahead.reset();
    if (run.job.rebuildDesign)
        tw::runOnGuiThreadAndWait(run.job.rebuildDesign);
    Tell_Export_Batch_End(run.job.options.file_export_Path,
                          ExportBatchTally{run.written.load(), run.unwritten, run.failure});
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
            if (!run->ahead)
                run->ahead = std::make_unique<tw::OrderedWorkers<QByteArray>>(
                    run->job.options.range.Total_Label - run->job.options.range.Print_Start,
                    tw::OrderedWorkers<QByteArray>::PerThread{labelMakers(run->job, run->job.options.range.Print_Start)},
                    run->job.workers);
            writeRecord(*run, record);
        });
    };
    progress.finished = [run](const ProgressOutcome&) { endBatch(*run); };
    return progress;
}
