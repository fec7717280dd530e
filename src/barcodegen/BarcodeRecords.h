#pragma once
// The barcode setting mode's record pictures for printing, PDF export, e-mail and image export,
// its label count with print quantities, and the panel's value check. A record picture is made
// wholly on the calling thread from a job captured on the GUI thread: no widget is read and no
// call waits on the GUI thread.
#include "barcodegen/BarcodeGenSettings.h"
#include "model/BarcodeValueRow.h"
#include "platform/Picture.h"

#include <QList>
#include <QString>
#include <QStringList>

// Everything a record picture reads of the main window, captured once.
struct BarcodeRecordJob {
    // The panel's settings; its value (or 2-D value), header and footer are the fixed ones.
    BarcodeGenSettings settings;
    bool valueListSource = true;       // Custom_Sheet_RD on; otherwise the series source
    QList<BarcodeValueRow> listRows;   // ListData_barcode (the list entry)
    BarcodeRecordGrid grid;            // List_Barcode_Grid_Value (the grid entry)
    QStringList val_combo_value;       // series items of the value, header and footer
    QStringList hdr_combo_value;
    QStringList ftr_combo_value;
    bool barcode_value_chk = false;
    bool barcode_header_chk = false;
    bool barcode_footer_chk = false;
    int Total_Label_Wd_PQ = 0;
    int Total_Barcode_Label_wd_Batch = 0;
    // The picture of the panel's current barcode `testBarcode` (null when none).
    tw::Picture currentBarcodePicture;
    // Output that ends in pixels (image files, raster printing): record pictures take the raster
    // road at the settings' resolution (see Get_Image_From_Val_In_Pixels); otherwise they are
    // the vector pictures PDF and printing scale.
    bool inPixels = false;
};

// `Get_Image_From_Barcode_Grid:` and `Get_Image_From_List_Val:`: the picture of record `index`,
// null when it has no value or cannot be drawn. An index at or past the total gives the current
// barcode's picture.
tw::Picture Get_Image_From_Barcode_Grid(const BarcodeRecordJob& job, int index);
// The value, header and footer record `index` of the grid is drawn from (the panel's typed text
// for every part whose box is unticked; past the total, the panel's own), so that what names an
// output file is what the file holds. The print quantity is left empty.
BarcodeValueRow Barcode_Grid_Record(const BarcodeRecordJob& job, int index);
tw::Picture Get_Image_From_List_Val(const BarcodeRecordJob& job, int index);

// The labels with print quantities: with the series source `batchCount` itself, otherwise the
// sum of the trimmed "PQ" of rows 0 to batchCount-1 (not a number, or no such row, counts 0).
int Get_Total_Count_With_PQ(int batchCount, bool seriesSource, const QList<BarcodeValueRow>& rows);
