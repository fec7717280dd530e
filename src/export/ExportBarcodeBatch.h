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
    BarcodeExportJob job;
    ExportJobs* naming = nullptr;
    std::atomic<int> written{0};
    ExportFolderListing listing; // the folder is read once for the whole batch
};

// The batch as a job of the progress runner, one item per record: each picture is named by the
// naming's barcode scheme with the record's number and never written over an existing file (a
// free "name (n)" instead), in pixels at 600 dpi (Export_Barcode_Picture), on white when the job
// says so. A record without a barcode
// is skipped and logged. The runner stops it at the top of a record once Stop_Processing_Now is
// set. The run is kept alive by the job.
ProgressJob Barcode_Batch_Job(std::shared_ptr<BarcodeBatchRun> run);

// Runs the batch on the calling thread with `progress`'s panel; answers the number of files
// written.
int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming, ProgressOwner& progress);
