#pragma once
// The PDF writer: the labels of a job laid out on pages by the sheet layout, written into one
// file, a file per sheet, a file per label or one file with a label per page, named by the
// export's naming schemes and asked Keep/Replace for files that exist. Record pictures are made on
// every core ahead of the one writer and taken in record order.
#include "output/PdfJob.h"
#include "progress/ProgressRunner.h"

#include <QString>
#include <memory>

struct ProgressCounters;
class ProgressOwner;

struct PdfOutcome {
    int filesWritten = 0;
    bool stopped = false;   // the user stopped the job (or skipped all at Keep/Replace)
    QString failedFile;     // a file that could not be written, and why
    QString failure;
    int leftOut = 0; // records of the job's leftOut met
    int invalid = 0; // barcode setting mode: records whose value gave no barcode
};

// Writes the job's files on the calling thread, advancing `counters` (curr_card_count) as labels
// are taken; polls Stop_Processing_Now before each label. A file is in place only when it is
// complete: a stop or a failure leaves no part-written file.
PdfOutcome Write_Pdf_Files(const PdfJob& job, ProgressCounters* counters);

// The job as one job of the progress runner (`Export_PDF_File`): the panel counts the labels, and
// at the end the main window gets its state back, a failure is reported with its file and
// reason, and the post-export box is shown when files were written and none failed. `ended` then runs on the GUI
// thread.
ProgressJob Export_PDF_File(std::shared_ptr<const PdfJob> job, ProgressCounters& counters,
                            std::function<void()> ended = {});
