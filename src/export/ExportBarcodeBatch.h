#pragma once
// The barcode setting mode's batch: one barcode picture per record of a job.
#include "export/ExportJob.h"
#include "model/FileHelpers.h"
#include "output/progress/ProgressRunner.h"

#include <atomic>
#include <memory>

class ExportJobs;
class ProgressOwner;

// One batch as it runs: the job, who names its files, and the files written so far.
struct BarcodeBatchRun {
    BarcodeBatchRun();
    ~BarcodeBatchRun();
    BarcodeBatchRun(const BarcodeBatchRun&) = delete;
    BarcodeBatchRun& operator=(const BarcodeBatchRun&) = delete;

    BarcodeExportJob job;
    ExportJobs* naming = nullptr;
    std::atomic<int> written{0};
    // Threads making pictures ahead of the record being named: 0 one per core, 1 none (each
    // record made on the job's thread when its turn comes).
    int workers = 0;
    ExportFolderListing listing; // the folder is read once for the whole batch

    // Writes record `k` (records are written in order, on the job's thread); whether a file was
    // written.
    bool writeRecord(const ExportOptions& options, int k);
    // Ends the workers and removes what they made for records never reached (a stopped batch).
    void finish();

  private:
    struct Ahead;
    std::unique_ptr<Ahead> ahead_;
};

// The batch as a job of the progress runner, one item per record: each picture is named by the
// naming's barcode scheme with the record's number and never written over an existing file (a
// free "name (n)" instead), in pixels at 600 dpi (Export_Barcode_Picture), on white when the job
// says so. A record without a barcode is skipped and logged. Pictures are made and encoded ahead
// on the run's workers; names are given and files put in place in record order. The runner
// stops it at the top of a record once Stop_Processing_Now is set, and what was made ahead is
// removed. The run is kept alive by the job.
ProgressJob Barcode_Batch_Job(std::shared_ptr<BarcodeBatchRun> run);

// Runs the batch on the calling thread with `progress`'s panel and `workers` as in
// BarcodeBatchRun; answers the number of files written.
int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming, ProgressOwner& progress, int workers = 0);
