#pragma once
// The reading side of an import run on a worker behind the progress panel: the job reads its
// source into values and, for a new series, writes them into a new file beside the series' file;
// nothing replaces the series there. The window commits that file (or hands the values on) on
// the GUI thread once the job has ended, so Stop, a failure or a source without values changes
// nothing. Values whose series would be over the bound are refused in the job, with
// Import_Too_Large_Message: they are checked on what would be written.
#include "datasources/ImportValues.h"

#include <functional>
#include <memory>

class ProgressOwner;
class Series_Stream_Writer;

struct SeriesImportResult {
    ImportedValues read;
    bool stopped = false;
    bool writeFailed = false; // the new series file could not be written
    QString error;            // an unexpected failure's reason
};

// Starts `read` on a worker and returns at once; `done` runs on the GUI thread at the end. The
// values go into `series`, open, when there is one; the caller commits it.
void Start_Series_Import_Job(ProgressOwner& owner, std::function<ImportedValues()> read,
                             std::shared_ptr<Series_Stream_Writer> series,
                             std::function<void(const SeriesImportResult&)> done);
