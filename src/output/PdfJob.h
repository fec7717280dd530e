#pragma once
// One PDF export, made on the GUI thread when OK is pressed: the sheet job (a copy of the layout,
// the paper, the counts, the switches, the record pictures), the export option, the naming and
// the destination. The writer's worker reads nothing else, so the window and the main window
// may change as they like while it runs.
#include "export/ExportJob.h"
#include "output/SheetJob.h"
#include "platform/Picture.h"

#include <QString>
#include <functional>
#include <set>
#include <vector>

struct PdfJob {
    SheetJob sheet;
    // pdf_export_opt: 0 one file, 1 a file per sheet, 2 a file per label, 3 one file with a label
    // per page.
    int32_t option = 0;
    bool rangeAll = true; // All_print_rd
    int32_t Print_End = 0;
    // Pages of the label's size (options 2 and 3).
    bool PDF_Use_Label_Size = false;
    // The folder the files go to ("Zelk PDF Label" under the chosen one).
    QString folder;
    // The file name field: the base name of the job, and every file's name with "Custom".
    QString fileName = QStringLiteral("ZelkLabel");
    bool customNaming = true;
    // The other naming choices' tag, and the series or column they name files by.
    ExportNaming naming;
    tw::Picture invalid_image;
    // The one barcode's texts and the series the barcode setting mode takes its values from.
    QString value, header, footer, seriesName;
    // Records' texts for naming: the barcode setting mode's value, header and footer of record i,
    // and the design mode's series value (or spreadsheet cell) of record i.
    std::function<BarcodeExportRecord(int)> barcodeRecord;
    std::function<QString(int)> namingValue;
    // Records left out as the user agreed: their barcode cannot be drawn whole on the label.
    RecordsLeftOut leftOut;
    // Threads making record pictures ahead of the writer; 0: two, which keep the writer busy.
    int pictureThreads = 0;

    int32_t list_count() const { return rangeAll ? sheet.Total_Label : Print_End; }
    int32_t show_count() const { return rangeAll ? list_count() : Print_End - sheet.Print_Start; }
    bool oneFile() const { return option == 0 || option == 3; }
    bool oneLabelPerPage() const { return option == 2 || option == 3; }
    bool labelSizePages() const { return oneLabelPerPage() && PDF_Use_Label_Size; }
};
