#include "export/ExportBarcodeBatch.h"

#include "export/ExportBarcodePicture.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/ExportNames.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/OrderedWorkers.h"
#include "platform/PictureEncoding.h"

#include <QFile>
#include <exception>
#include <stdexcept>

// What a worker made of one record: its file's bytes under a hidden name in the destination
// folder, waiting for the record's turn to be named.
struct StagedBarcodeRecord {
    bool made = false;    // the record was taken up (not skipped after a stop)
    bool barcode = false; // its value gave a barcode
    QString staged;       // the hidden file; empty when it could not be written
};

struct BarcodeBatchRun::Ahead {
    tw::OrderedWorkers<StagedBarcodeRecord> workers;
    Ahead(const BarcodeBatchRun& run, const QString& extension)
        : workers(
              int(run.job.records.size()), [&run, extension](int k) { return stageRecord(run.job, extension, k); },
              run.workers, [](StagedBarcodeRecord& left) {
                  if (!left.staged.isEmpty())
                      QFile::remove(left.staged);
              }) {}

    // Record `k`'s picture, painted at the export's resolution and encoded for `extension`,
    // written under a hidden name in the batch's folder. Any thread.
    static StagedBarcodeRecord stageRecord(const BarcodeExportJob& job, const QString& extension, int k) {
        StagedBarcodeRecord out;
        // A stopped batch takes no more records: what was made ahead is thrown away.
        if (Stop_Processing_Now.load())
            return out;
        out.made = true;
        const BarcodeExportRecord& record = job.records[size_t(k)];
        const tw::Picture picture =
            Export_Barcode_Picture(job.settings, record.value, record.header, record.footer, extension, job.whiteBackground);
        out.barcode = picture.isValid();
        if (!out.barcode)
            return out;
        const QByteArray data = tw::encodePicture(picture, tw::pictureFormatForExtension(extension));
        if (data.isEmpty())
            throw std::runtime_error("the picture could not be encoded");
        out.staged = Stage_File_In(job.options.file_export_Path, data);
        return out;
    }
};

BarcodeBatchRun::BarcodeBatchRun() = default;

BarcodeBatchRun::~BarcodeBatchRun() {
    finish();
}

void BarcodeBatchRun::finish() {
    ahead_.reset();
}

namespace {

// Names record `k` and puts its staged file in place; whether a file was written.
bool placeRecord(BarcodeBatchRun& run, const ExportOptions& options, int k, const StagedBarcodeRecord& made) {
    const BarcodeExportJob& job = run.job;
    const BarcodeExportRecord& record = job.records[size_t(k)];
    const int counter = options.range.Print_Start + k + 1;
    if (!made.barcode) {
        Show_NSLog_Message(
            QStringLiteral("Record %1 (\"%2\") not exported: no barcode for its value").arg(counter).arg(record.value));
        return false;
    }
    const QString named = run.naming->Export_Barcode_Name_With_Options(
        options, QStringLiteral("Barcode"), record.value, record.header, record.footer, job.series, counter);
    // The worker asks nothing: a name already taken gets the next free number.
    const QString path = named.isEmpty() ? QString() : Check_Exist_Path_and_Create_New(named, 1);
    bool written = false;
    if (!made.staged.isEmpty()) {
        if (path.isEmpty())
            QFile::remove(made.staged);
        else
            written = Export_Staged_File(path, made.staged);
    }
    if (!written)
        Show_NSLog_Message(QStringLiteral("Record %1 not exported to %2").arg(counter).arg(named));
    ++export_card_counter;
    return written;
}

} // namespace

bool BarcodeBatchRun::writeRecord(const ExportOptions& options, int k) {
    const int counter = options.range.Print_Start + k + 1;
    try {
        StagedBarcodeRecord made;
        if (workers == 1) {
            made = Ahead::stageRecord(job, options.file_path_ext, k);
        } else {
            // Pictures are made and encoded on every core; names are given here, in record order.
            if (!ahead_)
                ahead_ = std::make_unique<Ahead>(*this, options.file_path_ext);
            made = ahead_->workers.take(k);
            if (k + 1 >= int(job.records.size()))
                finish();
        }
        if (!made.made)
            return false;
        return placeRecord(*this, options, k, made);
    } catch (const std::exception& e) {
        // One record that cannot be written does not end the batch.
        Show_NSLog_Message(QStringLiteral("Record %1 not exported: %2").arg(counter).arg(QString::fromUtf8(e.what())));
        return false;
    }
}

ProgressJob Barcode_Batch_Job(std::shared_ptr<BarcodeBatchRun> run) {
    ProgressJob progress;
    progress.total = int(run->job.records.size());
    progress.startText = QStringLiteral("0 / %1 Barcode").arg(progress.total);
    ExportOptions options = run->job.options;
    // Every file of a batch carries its extension in capitals.
    options.file_path_ext = options.file_path_ext.toUpper();
    progress.item = [run, options](int k) {
        if (run->writeRecord(options, k))
            ++run->written;
    };
    progress.finished = [run](const ProgressOutcome&) { run->finish(); };
    return progress;
}

int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming, ProgressOwner& progress, int workers) {
    auto run = std::make_shared<BarcodeBatchRun>();
    run->job = job;
    run->naming = &naming;
    run->workers = workers;
    Run_Progress_Job(progress, Barcode_Batch_Job(run));
    return run->written.load();
}
