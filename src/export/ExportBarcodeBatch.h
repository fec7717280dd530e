#pragma once
// The barcode setting mode's batch: one barcode picture per record of a job.
#include "export/ExportJob.h"

class ExportJobs;

// Writes one picture per record of `job`, each named by `naming`'s barcode scheme with the
// record's number and never over an existing file (a free "name (n)" instead), in pixels at
// 600 dpi (Export_Barcode_Picture), on white when the job says so. The pictures are made and
// their files written on every core; naming and putting each file in place happen on the calling
// thread in record order. Stops at the top of a record once Stop_Processing_Now is set (records
// made ahead leave no file); a record without a barcode is skipped and logged. Answers the number
// of files written.
int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming);
