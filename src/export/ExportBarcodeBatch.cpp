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
    settlePlacements(0);
    placing_.reset();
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
// A record's file put in place on the thread that names files, after every file named before it:
// one step names the staged file and refuses a name taken meanwhile (`nameKnownFree` when the
// listing already holds the name for this very record). The folder is made again only when that
// step finds it gone.
Placement placeRecord(const BarcodeExportJob& job, const QByteArray& invalidBytes, const QString& named,
                      StagedBarcodeRecord& made, int k, bool nameKnownFree = false) {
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
        if (!nameKnownFree && !Known_Entry_Ignoring_Case(named).isEmpty())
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

void countPlacement(BarcodeBatchRun& run, Placement placed, int record, const QString& named) {
    if (placed == Placement::Written) {
        ++run.written;
    } else if (placed == Placement::Failed) {
        Show_NSLog_Message(QStringLiteral("Record %1 not exported to %2").arg(record + 1).arg(named));
        ++run.unwritten;
        // A full or vanished disk fails every record after it alike.
        run.failure = unable_saving_Msg;
        Stop_Processing_Now = 1;
    }
}

// Files being named ahead at most, per thread placing them: enough that a moment's wait for the
// file system never holds the naming up, few enough that few files stay open meanwhile.
constexpr int kPlacingAhead = 32;
constexpr int kPlacingThreads = 2;
} // namespace

void BarcodeBatchRun::settlePlacements(int leftAtMost) {
    if (!placing_)
        return;
    for (BatchPlacing::Outcome& outcome : placing_->takeOutcomes(leftAtMost)) {
        if (placingFailed_) {
            // One at a time, the batch would have stopped at the failed file: nothing after it
            // is written or counted.
            if (outcome.placed == StagedPlacement::Placed)
                QFile::remove(outcome.named);
            --export_card_counter;
            continue;
        }
        const int k = outcome.record - job.options.range.Print_Start;
        Placement placed = Placement::Failed;
        switch (outcome.placed) {
        case StagedPlacement::Placed:
            Export_File_Placed(outcome.named);
            placed = Placement::Written;
            break;
        case StagedPlacement::Taken:
            // Made by someone else since it was named: asked about now.
            placed = settleTakenName(outcome.named, outcome.staged);
            break;
        case StagedPlacement::Gone:
            if (outcome.staged.isValid()) {
                // The folder was there when the file was named, and went after: one file at a
                // time, the file would have been in it and gone with it.
                Export_File_Placed(outcome.named);
                placed = Placement::Written;
            } else {
                // Its bytes went with a folder made again since: written again.
                StagedBarcodeRecord made;
                placed = placeRecord(job, invalidBytes, outcome.named, made, k, true);
            }
            break;
        case StagedPlacement::Failed:
            break;
        }
        countPlacement(*this, placed, outcome.record, outcome.named);
        placingFailed_ = placed == Placement::Failed;
    }
}

bool BarcodeBatchRun::inBatchFolder(const QString& named) const {
    const QFileInfo file(named);
    return QDir::cleanPath(file.path()) == QDir::cleanPath(job.options.file_export_Path) &&
           QFileInfo(file.path()).isDir();
}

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
    if (job.workers != 1 && !named.isEmpty() && made.staged.isValid() && inBatchFolder(named) &&
        Known_Entry_Ignoring_Case(named).isEmpty()) {
        // A free name in the batch's folder, as it is now: held for the record at once, so that
        // the names after it are chosen as if its file were there, and its file put there on
        // another thread.
        if (!placing_)
            placing_ = std::make_unique<BatchPlacing>(kPlacingThreads);
        settlePlacements(kPlacingAhead * kPlacingThreads);
        if (placingFailed_)
            return; // the batch stops at the failed file
        Note_Exported_File(named);
        placing_->place(record, named, std::move(made.staged));
        ++export_card_counter;
        return;
    }
    // Anything else is settled one file at a time, after every file named before it.
    settlePlacements(0);
    if (placingFailed_)
        return;
    Placement placed = Placement::Failed;
    if (!named.isEmpty()) {
        placed = placeRecord(job, invalidBytes, named, made, k);
    }
    countPlacement(*this, placed, record, named);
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
