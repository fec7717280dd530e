#pragma once
// What the main window starts of the image export: the barcode export-options window, the
// barcode and label batches on every core, single files and the naming schemes (below).
// Tests install a recording double.
#include "export/ExportJob.h"

#include <QString>
#include <memory>
#include <vector>

class ProgressOwner;
class SKTGraphic;

class ExportJobs {
  public:
    virtual ~ExportJobs() = default;
    // The barcode export-options dialog, opened with `chosen` as its proposal (range and its
    // maximum); fills `chosen` and answers 0 when cancelled.
    virtual int Open_Export_Dialog(ExportOptions& chosen) = 0;
    // The design mode's batch into "Zelk Label" under the job's destination, on a worker of its
    // own under `progress`'s panel (which outlives the batch); returns at once. A folder that
    // cannot be made is said at once, and the design rebuilt.
    virtual void Export_Batch_File(const LabelExportJob& job, ProgressOwner& progress) = 0;
    // The barcode setting mode's batch into "Zelk Barcode" under the job's destination, on a
    // worker of its own under `progress`'s panel (which outlives the batch); returns at once. A
    // folder that cannot be made is said at once.
    virtual void Export_Batch_File_Barcode(const BarcodeExportJob& job, ProgressOwner& progress) = 0;
    // Draws the label's objects `graphics` (in label points, back to front) and writes them at
    // `path` in the type its extension names, at 600 dpi with `increase_dpi`; an existing file
    // goes through Keep/Replace unless `show_msg` (the caller has asked). Whether it was written.
    virtual bool Export_Single_File(const std::vector<std::shared_ptr<SKTGraphic>>& graphics, const QString& path,
                                    bool show_msg, bool increase_dpi);
    // The path of a label file for record `counter` (from 1) with the record's `value`.
    virtual QString Export_Name_With_Options(const ExportOptions& options, const QString& value,
                                             const QString& series, int counter);
    // The path of a barcode file; `defaultName` is the default scheme's name ("Barcode", or the
    // advanced QR mode's).
    virtual QString Export_Barcode_Name_With_Options(const ExportOptions& options, const QString& defaultName,
                                                     const QString& value, const QString& header,
                                                     const QString& footer, const QString& series, int counter);
};

ExportJobs& exportJobs();
std::shared_ptr<ExportJobs> setExportJobs(std::shared_ptr<ExportJobs> jobs);
