#pragma once
// The design mode's batch: one label picture per record of a job, written into the folder
// "Zelk Label" under the job's destination.
#include "export/ExportJob.h"
#include "export/ExportNames.h"
#include "model/FileHelpers.h"
#include "progress/ProgressRunner.h"

#include <QByteArray>
#include <atomic>
#include <memory>

class BatchFiles;
class ProgressOwner;

// One batch as it runs. Only the batch's thread touches it once the job has started.
struct LabelBatchRun {
    LabelBatchRun();
    ~LabelBatchRun();
    LabelExportJob job; // its destination is the batch's folder
    std::atomic<int> written{0};
    int unwritten = 0; // records whose label could not be made or named
    int leftOut = 0;   // records of the job's leftOut met
    QString failure;   // why the job ended early, shown when it ends
    ExportFolderListing listing; // the folder is read once for the whole batch
    // The records' files, named in record order and put in place by the workers that drew them.
    std::unique_ptr<BatchFiles> files;
    // The workers drawing and encoding the records' labels (ended before `files` goes).
    struct Ahead;
    std::unique_ptr<Ahead> ahead;
};

// The folder of a batch to `destination`.
QString Label_Batch_Folder(const QString& destination);

// The batch as a job of the progress runner, one item per record i of the range: the folder made
// again when it has gone, the file named by the label naming with counter i + 1 and record i's
// naming value, Keep/Replace asked with apply-to-all for a name taken, record i's label (drawn
// and encoded ahead on the workers) written; export_card_counter counts every record. A write
// that fails ends the job with unable_saving_label_Msg. When the loop is over, however it ended,
// the design is rebuilt on the GUI thread, then the failure, the post-export box (a file was
// written) or unable_saving_label_Msg (records were due and none could be written) is shown.
ProgressJob Label_Batch_Job(std::shared_ptr<LabelBatchRun> run);
