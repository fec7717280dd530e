#include "export/ExportBarcodeBatch.h"

#include "export/BatchPause.h"
#include "export/ExportBarcodePicture.h"
#include "export/ExportBatchEnd.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/ExportMessages.h"
#include "export/KeepReplace.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/Alerts.h"
#include "platform/OrderedWorkers.h"
#include "platform/PictureEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

namespace {

// What a worker made of one record: its file's bytes under a hidden name in the batch's folder,
// waiting for the record's turn to be named.
struct StagedBarcodeRecord {
    bool made = false;    // the record was taken up (not dropped after a stop)
    bool barcode = false; // its value gave a barcode
    bool due = false;     // a file is owed: the barcode, or the invalid picture
    StagedFile staged;    // the file's bytes; invalid when they could not be written
};

const BarcodeExportRecord& recordAt(const BarcodeExportJob& job, int k) {
    static const BarcodeExportRecord none;
    return k >= 0 && size_t(k) < job.records.size() ? job.records[size_t(k)] : none;
}

int recordCount(const BarcodeExportJob& job) {
    return std::max(0, job.options.range.Print_End - job.options.range.Print_Start);
}

// Record `k`'s file, painted at the export's resolution and encoded, written under a hidden name
// in the batch's folder; a record without a barcode gets `invalidBytes` unless the job skips
// such records. Any thread.
StagedBarcodeRecord stageRecord(const BarcodeExportJob& job, const QByteArray& invalidBytes, int k, bool honourStop) {
    StagedBarcodeRecord out;
    // A stopped batch takes no more records: what was made ahead is thrown away.
    if (honourStop && Stop_Processing_Now.load())
        return out;
    out.made = true;
    const BarcodeExportRecord& record = recordAt(job, k);
    const QString extension = job.options.file_path_ext;
    // EPS keeps its drawing as it is, transparent parts included.
    const bool onWhite = job.whiteBackground && Export_Barcode_Picture_In_Pixels(extension);
    tw::Picture picture;
    try {
        picture = Export_Barcode_Picture(job.settings, record.value, record.header, record.footer, extension, onWhite);
    } catch (const std::exception& e) {
        // A value the engine fails on is a record without a barcode, like any invalid value.
        Show_NSLog_Message(QStringLiteral("Record %1: %2").arg(k + 1).arg(QString::fromUtf8(e.what())));
    }
    out.barcode = picture.isValid();
    out.due = out.barcode || !job.skipInvalid;
    if (!out.due)
        return out;
    const QByteArray data =
        out.barcode ? tw::encodePicture(picture, tw::pictureFormatForExtension(extension)) : invalidBytes;
    if (data.isEmpty()) {
        Show_NSLog_Message(QStringLiteral("Record %1: the picture could not be encoded").arg(k + 1));
        return out;
    }
    out.staged = Stage_File_In(job.options.file_export_Path, data);
    return out;
}

enum class Placement { Written, Skipped, Failed };

// Puts the staged file at `named` once the name was found taken, settling it with Keep/Replace
// (apply-to-all offered).
Placement settleTakenName(const QString& named, StagedFile& staged) {
    // A name made by someone else between the question and the placing is asked about again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString target = Trim_Str(Check_And_Show_Keep_Replace_File_Msg(named, true));
        if (target.isEmpty())
            return Placement::Skipped; // the staged file goes with the record
        // Replace: renamed over the file, which stays as it was should that fail.
        if (QFileInfo::exists(target))
            return Export_Staged_File(target, staged) ? Placement::Written : Placement::Failed;
        switch (Export_Staged_File_If_Free(target, staged)) {
        case StagedPlacement::Placed:
            return Placement::Written;
        case StagedPlacement::Gone:
            Show_NSLog_Message(QStringLiteral("Cannot write %1: it or its folder has gone").arg(target));
            return Placement::Failed;
        case StagedPlacement::Failed:
            return Placement::Failed;
        case StagedPlacement::Taken:
            break;
        }
    }
    return Placement::Failed;
}

} // namespace

struct BarcodeBatchRun::Ahead {
    tw::OrderedWorkers<StagedBarcodeRecord> workers;
    Ahead(const BarcodeExportJob& job, const QByteArray& invalidBytes)
        : workers(
              recordCount(job),
              [&job, invalidBytes](int k) { return stageRecord(job, invalidBytes, k, true); }, job.workers,
              [](StagedBarcodeRecord& left) { left.staged = StagedFile(); }) {}
};

BarcodeBatchRun::BarcodeBatchRun() = default;

BarcodeBatchRun::~BarcodeBatchRun() {
    finish();
}

void BarcodeBatchRun::finish() {
    ahead_.reset();
}

namespace {
// The invalid picture's file, made once for the whole batch: written as it is, at its own size.
QByteArray invalidPictureBytes(const BarcodeExportJob& job) {
    if (job.skipInvalid)
        return QByteArray();
    return Export_File_Bytes(job.invalidPicture, job.options.file_path_ext, false);
}
} // namespace

namespace {
// This runs once per record on the one thread that names files, which bounds the batch on
// every core: the usual record costs one step that names the staged file and refuses a name
// taken meanwhile. The folder is made again only when that step finds it gone.
Placement placeRecord(const BarcodeExportJob& job, const QByteArray& invalidBytes, const QString& named,
                      StagedBarcodeRecord& made, int k) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!made.staged.isValid()) {
            // Never staged, or removed with its folder meanwhile: made again here.
            Create_Folder(job.options.file_export_Path);
            made = stageRecord(job, invalidBytes, k, false);
            if (!made.staged.isValid())
                return Placement::Failed;
        }
        // A name taken in another case is known from the listing; one taken meanwhile on disk
        // is refused by the rename.
        if (!Known_Entry_Ignoring_Case(named).isEmpty())
            return settleTakenName(named, made.staged);
        switch (Export_Staged_File_If_Free(named, made.staged)) {
        case StagedPlacement::Placed:
            return Placement::Written;
        case StagedPlacement::Taken:
            return settleTakenName(named, made.staged);
        case StagedPlacement::Failed:
            return Placement::Failed;
        case StagedPlacement::Gone:
            // The folder went: made again, and the file placed again (staged again first when
            // it went with the folder).
            Create_Folder(job.options.file_export_Path);
            break;
        }
    }
    Show_NSLog_Message(QStringLiteral("Cannot write %1: its folder keeps going away").arg(named));
    return Placement::Failed;
}
} // namespace

void BarcodeBatchRun::writeRecord(int record) {
    const int k = record - job.options.range.Print_Start;
    // The rest every hundred records, before the record is taken up.
    if ((k + 1) % 100 == 0)
        Barcode_Batch_Pause(2.0);
    StagedBarcodeRecord made;
    if (job.workers != 1) {
        // Pictures are made and encoded on every core; names are given here, in record order.
        if (!ahead_)
            ahead_ = std::make_unique<Ahead>(job, invalidBytes);
        made = ahead_->workers.take(k);
        if (k + 1 >= recordCount(job))
            finish();
    }
    if (!made.made)
        made = stageRecord(job, invalidBytes, k, false);
    if (!made.due)
        return; // skipped: nothing named, nothing counted
    invalid_barcode_image_flag = made.barcode ? 0 : 1;
    const BarcodeExportRecord& texts = recordAt(job, k);
    const QString named = naming->Export_Barcode_Name_With_Options(
        job.options, QStringLiteral("Barcode"), texts.value, texts.header, texts.footer, job.series, record + 1);
    Placement placed = Placement::Failed;
    if (!named.isEmpty()) {
        placed = placeRecord(job, invalidBytes, named, made, k);
    }
    if (placed == Placement::Written) {
        ++written;
    } else if (placed == Placement::Failed) {
        Show_NSLog_Message(QStringLiteral("Record %1 not exported to %2").arg(record + 1).arg(named));
        ++unwritten;
        // A full or vanished disk fails every record after it alike.
        failure = unable_saving_Msg;
        Stop_Processing_Now = 1;
    }
    ++export_card_counter;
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
    if (!Make_Batch_Folder(run->job.options.file_export_Path))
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
    progress.finished = [run](const ProgressOutcome&) {
        // What the workers made ahead of a stop is dropped here.
        run->finish();
        if (run->job.selectFirstRecord)
            tw::runOnGuiThreadAndWait(run->job.selectFirstRecord);
        Tell_Export_Batch_End(run->job.options.file_export_Path,
                              ExportBatchTally{run->written.load(), run->unwritten, run->failure});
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
