#pragma once
// What the print and PDF export windows ask of the main window while one of them is open: the
// binding switches and counts, the label's picture and size, where record pictures come from and
// the main window's state back after a job. The main window implements it and installs it around
// the window's run; without it the windows see one unbound label with no picture.
#include "datasources/RecordFit.h"
#include "export/ExportJob.h"
#include "output/StockProduct.h"
#include "platform/Picture.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <QSizeF>
#include <functional>
#include <memory>

class QWidget;

class PrintHost {
  public:
    virtual ~PrintHost() = default;
    // The window the output windows open over.
    virtual QWidget* hostWindow() { return nullptr; }
    // Recomputes which data sources the mode uses (the binding switches) and the record count
    // (`Total_Batch_Excel_Card`).
    virtual void Check_Series_Or_Excel_Use_or_not() {}
    virtual void Get_total_Card_count() {}
    // The barcode setting mode's records without and with their print quantities.
    virtual int Total_Barcode_Label_wd_Batch() { return 1; }
    virtual int Total_Label_Wd_PQ() { return 1; }
    // Rebuilds the barcode setting mode's record grid, each value-list row repeated by its print
    // quantity when `expand` is set; a job's record pictures read that grid.
    virtual void Add_Records_In_List(bool /*expand*/) {}
    // The barcode setting mode takes its values from the series rather than the value list.
    virtual bool seriesSource() { return false; }
    // The label as it stands: the design's front side, the barcode or the advanced QR code.
    virtual tw::Picture currentLabelPicture() { return {}; }
    // The design's label size in points (the canvas).
    virtual QSizeF labelSize() { return {}; }
    // The pictures of the binding's records, taken now (GUI thread); the function answers record
    // i's picture, null when it has none, and may be called on any one thread at a time.
    virtual std::function<tw::Picture(int)> recordPictures() { return {}; }
    // The design mode's records of [first, end) whose barcode cannot be drawn whole on the label
    // (GUI thread).
    virtual std::vector<RecordNotWhole> recordsNotWhole(int /*first*/, int /*end*/) { return {}; }
    // The design mode's record chosen in the record list, when a barcode of it cannot be drawn
    // whole on the label (GUI thread).
    virtual std::vector<RecordNotWhole> chosenRecordNotWhole() { return {}; }
    // After a job's last label, on the GUI thread: the barcode setting mode's first value selected
    // again, or the design rebuilt unless `Start_Card_Option` is "G".
    virtual void restoreAfterJob() {}
    // The PDF export's naming. The series names and spreadsheet columns the design's printed
    // objects use (the same listing as the image export's); the barcode setting mode's records'
    // texts; the design mode's value of record i that a naming choice names files by (a series
    // value, or the cell of `file_exl_col_exported` for "<ECOL>"); the one barcode's texts and the
    // series its values come from.
    virtual QStringList usedSeriesNames() { return {}; }
    virtual QList<QPair<QString, int>> usedColumns() { return {}; }
    virtual std::function<BarcodeExportRecord(int)> barcodeRecordTexts() { return {}; }
    virtual std::function<QString(int)> namingValues(const ExportNaming&) { return {}; }
    virtual BarcodeExportRecord currentBarcodeTexts() { return {}; }
    virtual QString barcodeSeriesName() { return {}; }
    // The name a print job reaches the printing service under: the design's.
    virtual QString printJobName() { return {}; }
    // The picture a record without one shows ("Invalid Data").
    virtual tw::Picture invalidDataPicture() { return {}; }
    // The label-stock vendors, "Custom" first, and a vendor's catalogue in document order (empty
    // when it cannot be read).
    virtual QStringList stockVendors() { return {QStringLiteral("Custom")}; }
    virtual QList<StockProduct> stockProducts(const QString&) { return {}; }
};

PrintHost& printHost();
// The installed host, for a job that calls it back after its window has returned.
std::shared_ptr<PrintHost> sharedPrintHost();
std::shared_ptr<PrintHost> setPrintHost(std::shared_ptr<PrintHost> host);

// Installs `host` while the guard lives.
class PrintHostScope {
  public:
    explicit PrintHostScope(std::shared_ptr<PrintHost> host) : previous_(setPrintHost(std::move(host))) {}
    ~PrintHostScope() { setPrintHost(previous_); }
    PrintHostScope(const PrintHostScope&) = delete;
    PrintHostScope& operator=(const PrintHostScope&) = delete;

  private:
    std::shared_ptr<PrintHost> previous_;
};
