#pragma once
// The barcode setting mode's batch: one barcode picture per record of a job.
#include "export/ExportJob.h"

class ExportJobs;

// Writes one picture per record of `job` on the calling thread, each named by `naming`'s barcode
// scheme with the record's number and never over an existing file (a free "name (n)" instead),
// at 600 dpi, on white when the job says so. Stops at the top of a record once
// Stop_Processing_Now is set; a record without a barcode is skipped and logged. Answers the
// number of files written.
int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming);
