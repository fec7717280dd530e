#pragma once
// What one export writes, fixed on the GUI thread before anything is written. A batch's worker
// gets its own copy of the job, so nothing the user changes afterwards (the sheet's fields, the
// design, the barcode panel) reaches a job already started.
#include "barcodegen/BarcodeGenSettings.h"
#include "datasources/RecordFit.h"
#include "datasources/RecordJob.h"
#include "platform/Picture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>
#include <vector>

// The naming scheme chosen in the export sheet or the barcode export options.
struct ExportNaming {
    // The scheme's token ("<DEF>", "<SN>", "<SV>", "<SNV>", "<ECOL>"; for barcodes "<BV>", "<BS>",
    // "<BSV>", "<BH>", "<BF>"), or the cleaned custom name.
    QString file_name_exported = QStringLiteral("<DEF>");
    QString file_prefix_exported;
    QString file_sufix_exported;
    // The series name (or spreadsheet column title) the scheme names files by.
    QString file_series_exported;
    int file_exl_col_exported = 0;
};

// Records Print_Start (0-based, inclusive) up to Total_Label (exclusive); Print_End is the To value.
struct ExportRange {
    int Print_Start = 0;
    int Print_End = 0;
    int Total_Label = 1;
    // The number of records the range names, the total the progress panel shows.
    int show_count = 1;
};

// The destination, type and naming of an export, as the sheet or the options dialog chose them.
struct ExportOptions {
    QString file_export_Path; // destination folder
    QString file_path_ext;    // image type, "png", "jpg", ...
    ExportNaming naming;
    ExportRange range;
    // The largest record number the range may name: the record count for a batch, else 999999.
    // The barcode options window works the same bound out from the count and the batch switch.
    int rangeMaximum = 999999;
    // The barcode options dialog offers naming by series (the value comes from a series).
    bool seriesNaming = false;
};

// A batch of the design mode: one label picture per record of the range.
struct LabelExportJob {
    ExportOptions options;
    bool Use_Data_Sheet_Values = false;
    bool Use_Excel_Binding_Values = false;
    QString export_card_side = QStringLiteral("F");
    // The front side's objects as archives, in drawing order.
    std::vector<QByteArray> design;
    // What a worker makes each record's label from (RecordLabelMaker, one per thread).
    std::shared_ptr<const RecordJob> records;
    // Records left out as the user agreed: their barcode cannot be drawn whole on the label.
    RecordsLeftOut leftOut;
    // The value each record's file is named by, by record index: the chosen series' values, or
    // for "<ECOL>" the chosen spreadsheet column's cells.
    QStringList namingValues;
    // Threads that draw, encode, name and write the labels (0: one per core: the batch's own
    // thread only settles what they could not name ahead).
    int workers = 0;
    // Puts the design back on the canvas and ends the batch state; run on the GUI thread once the
    // loop is over, however it ended.
    std::function<void()> rebuildDesign;
};

// One record of the barcode setting mode's batch.
struct BarcodeExportRecord {
    QString value;
    QString header;
    QString footer;
};

// A batch of the barcode setting mode: one barcode picture per record of the range.
struct BarcodeExportJob {
    ExportOptions options;
    BarcodeGenSettings settings;
    // The records of the range, record Print_Start first.
    std::vector<BarcodeExportRecord> records;
    // The series the naming scheme names files by ("" when none).
    QString series;
    // Transparent pictures are written on white (the type cannot hold transparency).
    bool whiteBackground = false;
    // What a record without a barcode becomes: nothing (skip_invalid_barcode), or this picture
    // (Invalid_Barcode_Data_Image) written as it is.
    bool skipInvalid = false;
    tw::Picture invalidPicture;
    // Shows the first record in the barcode panel again; run on the GUI thread once the loop is
    // over, however it ended.
    std::function<void()> selectFirstRecord;
    // Threads that draw, encode, name and write the pictures (0: one per core; 1: none, each
    // record made on the batch's own thread when its turn comes).
    int workers = 0;
};
