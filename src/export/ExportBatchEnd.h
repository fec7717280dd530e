#pragma once
// What the image batches (labels, barcodes) share: the folder they write into and what the user
// is told when one ends.
#include "datasources/RecordFit.h"

#include <QString>
#include <functional>

// Makes a batch's folder with its parents (a plain file in its place counts as a failure); false,
// after showing `unableMessage` (the batch's unable_saving_Msg or unable_saving_label_Msg), when
// it cannot be made. Any thread.
bool Make_Batch_Folder(const QString& folder, const QString& unableMessage);

// Takes up one record of a batch on its thread: what `take` throws ends the batch, its reason
// kept in `failure` for the end and the processing stopped.
void Run_Batch_Record(QString& failure, const std::function<void()>& take);

// How a batch's records went.
struct ExportBatchTally {
    int written = 0;   // files put in place
    int unwritten = 0; // records due a file that could not be made or written
    QString failure;   // why the batch ended early; empty when it did not
    QString unableMessage; // what says that files were due and none could be written
    int leftOut = 0;   // records left out as the user agreed: their barcode cannot be drawn whole
    RecordFaults leftOutWhy;
    // The barcode setting mode: records whose value gave no barcode, skipped or written as the
    // invalid picture as the user chose.
    int invalid = 0;
    bool invalidSkipped = false;
    bool stopped = false; // the user stopped the batch before its last record
};

// The end of a batch into `folder`, on the batch's thread: Export_File_Path is the folder and
// Export_File_Message "Label has been exported successfully."; then the failure is shown, or the
// post-export box when a file was written, or the tally's unableMessage when files were due and none
// could be written. A batch that wrote nothing and owed nothing (every record skipped) ends
// without a word. With records left out, or records whose value gave no barcode, the message
// says how many and why instead.
void Tell_Export_Batch_End(const QString& folder, const ExportBatchTally& tally);
// The end message of a batch that wrote files: a success only when every record due a file has
// one and the batch was not stopped; otherwise how many were written and why the rest are missing.
QString Export_Batch_End_Text(const ExportBatchTally& tally);
