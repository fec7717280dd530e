#include "export/ExportBarcodeBatch.h"

#include "export/ExportBarcodePicture.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "model/FileHelpers.h"
#include "model/Log.h"

#include <exception>

namespace {

// Writes record `k`; whether a file was written.
bool writeRecord(const BarcodeExportJob& job, const ExportOptions& options, ExportJobs& naming, int k) {
    const BarcodeExportRecord& record = job.records[size_t(k)];
    const int counter = options.range.Print_Start + k + 1;
    try {
        // Painted at the export's resolution already: the file is written as it comes.
        const tw::Picture picture = Export_Barcode_Picture(job.settings, record.value, record.header, record.footer,
                                                           options.file_path_ext, job.whiteBackground);
        if (!picture.isValid()) {
            Show_NSLog_Message(
                QStringLiteral("Record %1 (\"%2\") not exported: no barcode for its value").arg(counter).arg(record.value));
            return false;
        }
        const QString named = naming.Export_Barcode_Name_With_Options(
            options, QStringLiteral("Barcode"), record.value, record.header, record.footer, job.series, counter);
        // The worker asks nothing: a name already taken gets the next free number.
        const QString path = named.isEmpty() ? QString() : Check_Exist_Path_and_Create_New(named, 1);
        const bool written = !path.isEmpty() && Export_File_Function(path, picture, false, true, false);
        if (!written)
            Show_NSLog_Message(QStringLiteral("Record %1 not exported to %2").arg(counter).arg(named));
        ++export_card_counter;
        return written;
    } catch (const std::exception& e) {
        // One record that cannot be written does not end the batch.
        Show_NSLog_Message(QStringLiteral("Record %1 not exported: %2").arg(counter).arg(QString::fromUtf8(e.what())));
        return false;
    }
}

} // namespace

ProgressJob Barcode_Batch_Job(std::shared_ptr<BarcodeBatchRun> run) {
    ProgressJob progress;
    progress.total = int(run->job.records.size());
    progress.startText = QStringLiteral("0 / %1 Barcode").arg(progress.total);
    ExportOptions options = run->job.options;
    // Every file of a batch carries its extension in capitals.
    options.file_path_ext = options.file_path_ext.toUpper();
    progress.item = [run, options](int k) {
        if (writeRecord(run->job, options, *run->naming, k))
            ++run->written;
    };
    return progress;
}

int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming, ProgressOwner& progress) {
    auto run = std::make_shared<BarcodeBatchRun>();
    run->job = job;
    run->naming = &naming;
    Run_Progress_Job(progress, Barcode_Batch_Job(run));
    return run->written.load();
}
