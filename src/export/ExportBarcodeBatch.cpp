#include "export/ExportBarcodeBatch.h"

#include "export/BatchPause.h"
#include "export/ExportBarcodePicture.h"
#include "export/ExportBatchEnd.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/ExportMessages.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/Alerts.h"
#include "platform/OrderedWorkers.h"
#include "platform/PictureEncoding.h"

#include <QDir>
#include <exception>

namespace {

// What was made of one record: its file's bytes, waiting for the record's turn to be named.
struct MadeBarcodeFile {
    bool made = false;    // the record was taken up (not dropped after a stop)
    bool barcode = false; // its value gave a barcode
    bool due = false;     // a file is owed: the barcode, or the invalid picture
    QByteArray bytes;     // the file's bytes; empty when they could not be made
};

const BarcodeExportRecord& recordAt(const BarcodeExportJob& job, int k) {
    static const BarcodeExportRecord none;
    return k >= 0 && size_t(k) < job.records.size() ? job.records[size_t(k)] : none;
}

int recordCount(const BarcodeExportJob& job) {
    return std::max(0, job.options.range.Print_End - job.options.range.Print_Start);
}

// Record `k`'s picture, painted at the export's resolution; throws what the engine throws.
tw::Picture pictureOf(const BarcodeExportJob& job, int k) {
    const BarcodeExportRecord& record = recordAt(job, k);
    const QString& extension = job.options.file_path_ext;
    // EPS keeps its drawing as it is, transparent parts included.
    const bool onWhite = job.whiteBackground && Export_Barcode_Picture_In_Pixels(extension);
    return Export_Barcode_Picture(job.settings, record.value, record.header, record.footer, extension,
                                  onWhite);
}

// Record `k`'s file, painted at the export's resolution and encoded; a record without a barcode
// gets `invalidBytes` unless the job skips such records. Any thread.
MadeBarcodeFile makeRecord(const BarcodeExportJob& job, const QByteArray& invalidBytes, int k,
                           bool honourStop) {
    MadeBarcodeFile out;
    // A stopped batch takes no more records: what was made ahead is thrown away.
    if (honourStop && Stop_Processing_Now.load())
        return out;
    out.made = true;
    tw::Picture picture;
    try {
        picture = pictureOf(job, k);
    } catch (const std::exception& e) {
        // A value the engine fails on is a record without a barcode, like any invalid value.
        Show_NSLog_Message(QStringLiteral("Record %1: %2").arg(k + 1).arg(QString::fromUtf8(e.what())));
    }
    out.barcode = picture.isValid();
    out.due = out.barcode || !job.skipInvalid;
    if (!out.due)
        return out;
    out.bytes = out.barcode
                    ? tw::encodePicture(picture, tw::pictureFormatForExtension(job.options.file_path_ext))
                    : invalidBytes;
    if (out.bytes.isEmpty())
        Show_NSLog_Message(QStringLiteral("Record %1: the picture could not be encoded").arg(k + 1));
    return out;
}

// What the thread taking records in order learns of one a worker made; the record's file went
// to the batch's files.
struct MadeBarcodeRecord {
    bool handedOver = false; // the record was taken up (not dropped after a stop)
    bool barcode = false;
};

} // namespace

struct BarcodeBatchRun::Ahead {
    tw::OrderedWorkers<MadeBarcodeRecord> workers;
    Ahead(const BarcodeExportJob& job, const QByteArray& invalidBytes, BatchFiles& files)
        : workers(recordCount(job),
                  tw::OrderedWorkers<MadeBarcodeRecord>::PerThread{[&job, invalidBytes, &files] {
                      // A thread loads its own fonts with its first picture, under the font
                      // database's process-wide lock, one thread at a time. Loaded before the
                      // worker takes up a record, no record waits for a worker that is still
                      // loading, and the workers that are ready go on meanwhile.
                      try {
                          (void)pictureOf(job, 0);
                      } catch (...) {
                          // Said when the record itself is made.
                      }
                      return std::function<MadeBarcodeRecord(int)>([&job, invalidBytes, &files](int k) {
                          MadeBarcodeFile made = makeRecord(job, invalidBytes, k, true);
                          if (made.made)
                              files.made(
                                  k, BatchFiles::Made{made.due, true, StagedFile(), std::move(made.bytes)});
                          return MadeBarcodeRecord{made.made, made.barcode};
                      });
                  }},
                  Batch_Workers(job.workers), {}, Batch_Ahead_Per_Worker(Batch_Workers(job.workers))) {}
};

BarcodeBatchRun::BarcodeBatchRun() = default;

BarcodeBatchRun::~BarcodeBatchRun() {
    finish();
}

void BarcodeBatchRun::finish() {
    ahead_.reset();
    if (files_)
        written += files_->finish();
}

namespace {
// The invalid picture's file, made once for the whole batch: written as it is, at its own size.
QByteArray invalidPictureBytes(const BarcodeExportJob& job) {
    if (job.skipInvalid)
        return QByteArray();
    return Export_File_Bytes(job.invalidPicture, job.options.file_path_ext, false);
}

void countPlacement(BarcodeBatchRun& run, BatchFiles::Placement placed, int record, const QString& named) {
    if (placed == BatchFiles::Placement::Written) {
        ++run.written;
    } else if (placed != BatchFiles::Placement::Skipped) {
        // No name, or a file that could not be written.
        Show_NSLog_Message(QStringLiteral("Record %1 not exported to %2").arg(record + 1).arg(named));
        ++run.unwritten;
        // A full or vanished disk fails every record after it alike.
        run.failure = unable_saving_Msg;
        Stop_Processing_Now = 1;
    }
}
} // namespace

void BarcodeBatchRun::writeRecord(int record) {
    const int k = record - job.options.range.Print_Start;
    // The rest every hundred records, before the record is taken up.
    if ((k + 1) % 100 == 0)
        Barcode_Batch_Pause(2.0);
    if (!files_) {
        // Named in record order, on whichever thread finds a record's turn has come.
        files_ = std::make_unique<BatchFiles>(job.options.file_export_Path, [this](int item) {
            const BarcodeExportRecord& texts = recordAt(job, item);
            return naming->Export_Barcode_Name_With_Options(job.options, QStringLiteral("Barcode"), texts.value,
                                                            texts.header, texts.footer, job.series,
                                                            job.options.range.Print_Start + item + 1);
        });
    }
    MadeBarcodeRecord made;
    if (job.workers != 1) {
        // Pictures are made, encoded, named and put in place on every core.
        if (!ahead_)
            ahead_ = std::make_unique<Ahead>(job, invalidBytes, *files_);
        made = ahead_->workers.take(k);
    }
    const auto makeNow = [&] {
        MadeBarcodeFile now = makeRecord(job, invalidBytes, k, false);
        made.handedOver = now.made;
        made.barcode = now.barcode;
        return BatchFiles::Made{now.due, true, StagedFile(), std::move(now.bytes)};
    };
    const auto remake = [&] {
        const QByteArray bytes = makeRecord(job, invalidBytes, k, false).bytes;
        return bytes.isEmpty() ? StagedFile() : Stage_File_In(job.options.file_export_Path, bytes);
    };
    const BatchFiles::Outcome outcome = files_->take(k, makeNow, remake);
    // Skipped or written as the invalid picture, as the user chose: either way the end says so.
    if (made.handedOver && !made.barcode)
        ++invalid;
    if (!outcome.due)
        return; // skipped: nothing named, nothing counted
    invalid_barcode_image_flag = made.barcode ? 0 : 1;
    countPlacement(*this, outcome.placed, record, outcome.named);
}

QString Barcode_Batch_Folder(const QString& destination) {
    return QDir(destination).filePath(QStringLiteral("Zelk Barcode"));
}

std::shared_ptr<BarcodeBatchRun> Prepare_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming) {
    auto run = std::make_shared<BarcodeBatchRun>();
    run->job = job;
    run->naming = &naming;
    run->job.options.file_export_Path = Barcode_Batch_Folder(job.options.file_export_Path);
    // Every file of a batch carries its extension in capitals.
    run->job.options.file_path_ext = job.options.file_path_ext.toUpper();
    if (!Make_Batch_Folder(run->job.options.file_export_Path, unable_saving_Msg))
        return nullptr;
    run->invalidBytes = invalidPictureBytes(run->job);
    return run;
}

ProgressJob Barcode_Batch_Job(std::shared_ptr<BarcodeBatchRun> run) {
    const ExportRange& range = run->job.options.range;
    ProgressJob progress;
    progress.firstItem = range.Print_Start;
    progress.loopEnd = range.Print_End;
    progress.total = recordCount(run->job);
    progress.startText = QStringLiteral("%1 / %2 Barcode").arg(0).arg(progress.total);
    progress.item = [run](int record) { Run_Batch_Record(run->failure, [&] { run->writeRecord(record); }); };
    const int records = progress.loopEnd - progress.firstItem;
    progress.finished = [run, records](const ProgressOutcome& o) {
        // What the workers made ahead of a stop is dropped here.
        run->finish();
        if (run->job.selectFirstRecord)
            tw::runOnGuiThreadAndWait(run->job.selectFirstRecord);
        ExportBatchTally tally{run->written.load(), run->unwritten, run->failure, unable_saving_Msg};
        // A stop during the last record lets it finish: the batch is whole.
        tally.stopped = o.stopped && o.begun < records;
        tally.invalid = run->invalid;
        tally.invalidSkipped = run->job.skipInvalid;
        Tell_Export_Batch_End(run->job.options.file_export_Path, tally);
    };
    return progress;
}

int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming, ProgressOwner& progress) {
    const std::shared_ptr<BarcodeBatchRun> run = Prepare_Barcode_Batch(job, naming);
    if (!run)
        return 0;
    Run_Progress_Job(progress, Barcode_Batch_Job(run));
    return run->written.load();
}
