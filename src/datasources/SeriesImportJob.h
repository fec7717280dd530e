#pragma once
// The reading side of an import run on a worker behind the progress panel: the job reads its
// source into values and makes the series file's bytes; nothing is written there. The window
// writes (or hands the values on) on the GUI thread once the job has ended, so Stop, a failure or
// a source without values changes nothing.
#include "datasources/ImportValues.h"

#include <QByteArray>
#include <functional>

class ProgressOwner;

struct SeriesImportResult {
    ImportedValues read;
    QByteArray seriesBytes; // the values as a series file
    bool stopped = false;
    QString error; // an unexpected failure's reason
};

// Starts `read` on a worker and returns at once; `done` runs on the GUI thread at the end.
void Start_Series_Import_Job(ProgressOwner& owner, std::function<ImportedValues()> read,
                             std::function<void(const SeriesImportResult&)> done);
