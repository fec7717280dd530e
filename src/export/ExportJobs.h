#pragma once
// The value-list editing, the export-options dialog and the export workers, as the main
// window starts them. Their real forms are later work: the present dialog is cancelled and
// the present workers write nothing. Tests install a recording double.
#include <QString>
#include <memory>
#include <vector>

class SKTGraphic;

class ExportJobs {
  public:
    virtual ~ExportJobs() = default;
    // The barcode export-options dialog: 0 when cancelled.
    virtual int Open_Export_Dialog() = 0;
    // Edits the selected row of the value list in a modal window.
    virtual void doubleClickInTable(int row) = 0;
    // One picture per record of the label, or of the barcode setting, into `folder`.
    virtual void Export_Batch_File(const QString& folder) = 0;
    virtual void Export_Batch_File_Barcode(const QString& folder) = 0;
    // Draws the label's objects `graphics` (in label points, back to front) and writes them at
    // `path` in the type its extension names, at 600 dpi with `increase_dpi`; an existing file
    // goes through Keep/Replace unless `show_msg` (the caller has asked). Whether it was written.
    virtual bool Export_Single_File(const std::vector<std::shared_ptr<SKTGraphic>>& graphics, const QString& path,
                                    bool show_msg, bool increase_dpi);
};

ExportJobs& exportJobs();
std::shared_ptr<ExportJobs> setExportJobs(std::shared_ptr<ExportJobs> jobs);
