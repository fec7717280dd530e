#pragma once
// The Export command of every mode: the barcode export of the barcode setting and advanced QR
// modes through the options dialog, the design mode's through the export sheet; one file is
// written at once, a batch is handed on as one job and the command returns. The main window
// owns one and answers it through ExportHost.
#include "datasources/UsedData.h"

#include <QString>
#include <memory>
#include <vector>

class ExportHost;
class ExportWindow;
struct BarcodeExportRecord;
struct ExportOptions;

class ExportCommands {
  public:
    explicit ExportCommands(ExportHost& host);
    ~ExportCommands();
    ExportCommands(const ExportCommands&) = delete;
    ExportCommands& operator=(const ExportCommands&) = delete;

    void Export_Button();
    void Export_Barcode();
    void Export_ADV_QR_Image();
    // Writes the barcode or advanced QR preview's picture at `path` (Keep/Replace already asked);
    // whether written. A file that could not be written is told, with the reason.
    bool Export_Single_File_Barcode(const QString& path);
    // Writes the label side `export_card_side` at `path` (type by extension); whether written.
    bool Export_Single_File(const QString& path, bool show_msg, bool increase_dpi);

    // The design mode's export sheet, made on first use over the host's window; the peek is
    // null before.
    ExportWindow& exportSheet();
    ExportWindow* exportWindow() const { return exportWindow_; }
    // Steps 4 to 8 of the design-mode export: the sheet in its opening state with the range
    // fields for `Total_Label` records and the lists of used sources filled.
    void Prepare_Export_Sheet();
    void Fill_Used_Source_Lists();
    // Step 8: the prepared sheet run modally and put away; answers the run's code (0 cancelled).
    int Open_Export_Sheet();

    // The series and spreadsheet columns the design's printed objects use, as the image export
    // sheet and the PDF export window list them.
    UsedSources Used_Source_Lists() const;
    // The series the barcode setting mode's values come from, when the value box, the series
    // source and a series are chosen; empty otherwise. Names files by "Barcode Value Series".
    QString Value_Series_Name() const;
    // The value, header and footer of the barcode setting mode's records start to end - 1.
    std::vector<BarcodeExportRecord> Barcode_Batch_Records(int start, int end) const;

    // The label batch's range, as the sheet gave it (the total is the host's `Total_Label`).
    int Print_Start = 0;
    int Print_End = 0;

  private:
    void exportLabel();
    bool valueFromSeries() const;
    void exportOneBarcode(const ExportOptions& options, const QString& defaultName, const QString& value,
                          const QString& header, const QString& footer, const QString& series);

    ExportHost* host_;
    ExportWindow* exportWindow_ = nullptr; // owned by the host's window
};
