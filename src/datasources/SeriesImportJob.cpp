#include "datasources/SeriesImportJob.h"

#include "datasources/SeriesStore.h"
#include "model/Globals.h"
#include "progress/ProgressRunner.h"
#include "platform/Alerts.h"

#include <exception>
#include <memory>

void Start_Series_Import_Job(ProgressOwner& owner, std::function<ImportedValues()> read,
                             std::function<void(const SeriesImportResult&)> done) {
    auto result = std::make_shared<SeriesImportResult>();
    ProgressJob job;
    job.total = 2; // reading, then the file's bytes
    job.item = [result, read = std::move(read)](int step) {
        try {
            if (step == 0)
                result->read = read();
            else if (result->read.failure.isEmpty())
                result->seriesBytes = Series_File_Bytes(result->read.values);
        } catch (const std::exception& failure) {
            result->error = QString::fromUtf8(failure.what());
            Stop_Processing_Now = 1;
        }
    };
    job.finished = [result, done = std::move(done)](const ProgressOutcome& outcome) {
        tw::runOnGuiThreadAndWait([result, done, outcome] {
            // A Stop pressed while the end was on its way counts too.
            result->stopped = result->error.isEmpty() && (outcome.stopped || Stop_Processing_Now.load());
            done(*result);
        });
    };
    Start_Progress_Job(owner, std::move(job));
}
