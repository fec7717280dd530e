#pragma once
// The barcode setting mode's batch: one barcode picture per record of a job, written into the
// folder "Zelk Barcode" under the job's destination.
#include "export/BatchFiles.h"
#include "export/ExportJob.h"
#include "model/FileHelpers.h"
#include "progress/ProgressRunner.h"

#include <QByteArray>
#include <atomic>
#include <memory>

class ExportJobs;
class ProgressOwner;

// One batch as it runs. Only the batch's thread touches it once the job has started.
struct BarcodeBatchRun {
    BarcodeBatchRun();
    ~BarcodeBatchRun();
    BarcodeBatchRun(const BarcodeBatchRun&) = delete;
    BarcodeBatchRun& operator=(const BarcodeBatchRun&) = delete;

    BarcodeExportJob job; // its destination is the batch's folder, its extension in capitals
    ExportJobs* naming = nullptr;
    std::atomic<int> written{0};
    int unwritten = 0; // records due a file that could not be written
    int invalid = 0;   // records whose value gave no barcode
    QString failure;   // why the job ended early, shown when it ends
    ExportFolderListing listing; // the folder is read once for the whole batch
    QByteArray invalidBytes;     // the invalid picture's file; empty when such records are skipped

    // Takes up record `record` (Print_Start and on, in order, on the job's thread).
    void writeRecord(int record);
    // Ends the workers and settles what they named ahead of the last record taken (a stopped or
    // failed batch).
    void finish();

  private:
    struct Ahead;
    std::unique_ptr<Ahead> ahead_;
    // The records' files, named in record order and put in place by the workers.
    std::unique_ptr<BatchFiles> files_;
};

// The folder of a batch to `destination`.
QString Barcode_Batch_Folder(const QString& destination);

// A run of `job` into its folder, made with its parents; null, after unable_saving_Msg, when the
// folder cannot be made. `naming` names the files and must outlive the run.
std::shared_ptr<BarcodeBatchRun> Prepare_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming);

// The batch as a job of the progress runner, one item per record i from Print_Start up to
// Print_End ("%d / %d Barcode" at the start): a rest of 2.0 s (Barcode_Batch_Pause) before every
// 100th record; record i's picture, drawn and encoded ahead on the workers; a record without a
// barcode skipped (nothing named, export_card_counter unchanged) or written as the job's invalid
// picture; the folder made again when it has gone; the file named by the naming's barcode scheme
// with counter i + 1, Keep/Replace asked with apply-to-all for a name taken (an empty answer
// skips the record, skip-all stops the batch), and put in place; export_card_counter counts every
// record handed to writing. A write that fails ends the job with unable_saving_Msg. After the
// loop, however it ended, the first record is shown again, then the batch's end is told
// (Tell_Export_Batch_End). The job keeps the run alive.
ProgressJob Barcode_Batch_Job(std::shared_ptr<BarcodeBatchRun> run);

// Prepares and runs the batch on the calling thread with `progress`'s panel; answers the number
// of files written.
int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming, ProgressOwner& progress);
