#include "datasources/SeriesImportJob.h"

#include "datasources/SeriesBound.h"
#include "datasources/SeriesStore.h"
#include "model/Globals.h"
#include "progress/ProgressRunner.h"
#include "platform/Alerts.h"

#include <exception>
#include <memory>

namespace {

// Refuses the values read when their series would be over the bound.
void refuseOverBound(ImportedValues& read) {
    read = ImportedValues();
    read.failure = Import_Too_Large_Message();
}

} // namespace

void Start_Series_Import_Job(ProgressOwner& owner, std::function<ImportedValues()> read,
                             std::shared_ptr<Series_Stream_Writer> series,
                             std::function<void(const SeriesImportResult&)> done) {
    auto result = std::make_shared<SeriesImportResult>();
    ProgressJob job;
    job.total = 2; // reading, then the series file
    job.item = [result, read = std::move(read), series](int step) {
        try {
            if (step == 0) {
                result->read = read();
                return;
            }
            if (!result->read.failure.isEmpty())
                return;
            // Checked on what will be written, before a byte of it is: decoded 8-bit text grows
            // as UTF-8, and a series over the bound would be refused by every read after it.
            if (Series_File_Size(result->read.values) > kMaxSeriesFileBytes) {
                refuseOverBound(result->read);
                return;
            }
            if (!series)
                return;
            // Written value by value, the file is never held whole beside the values.
            for (const QString& value : std::as_const(result->read.values))
                if (!series->Append(value))
                    break;
            if (series->Over_Bound())
                refuseOverBound(result->read);
            else if (series->Failed())
                result->writeFailed = true;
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
