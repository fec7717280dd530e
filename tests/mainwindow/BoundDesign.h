#pragma once
// Designs whose records come from real series files and a real spreadsheet table: a series
// folder of the test's own, and printed texts bound to a series or a column, put on the canvas.
#include "MainWindowFixture.h"

#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTDocument.h"
#include "model/SKTText.h"

#include <QTemporaryDir>
#include <memory>

// The series folder is the test's while the guard lives. Make it after the window: building a
// window sets the folder.
class SeriesFolderGuard {
  public:
    SeriesFolderGuard() : saved_(Data_Folder_Path) { Data_Folder_Path = dir_.path(); }
    ~SeriesFolderGuard() { Data_Folder_Path = saved_; }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QString saved_;
};

// A series of `count` values "<prefix>1", "<prefix>2", ... in the series folder.
inline void writeSeries(const QString& name, int count, const QString& prefix = QStringLiteral("V")) {
    QStringList values;
    for (int i = 1; i <= count; ++i)
        values << QStringLiteral("%1%2").arg(prefix).arg(i);
    Write_Series(Data_Folder_Path, name, values);
}

// A printed text at `bounds` bound to the named series, behind the objects already there.
inline std::shared_ptr<SKTText> addSeriesText(BuiltWindow& w, const QString& series,
                                              const tw::Rect& bounds = tw::Rect(10, 10, 120, 24)) {
    auto text = std::make_shared<SKTText>();
    text->setBounds(bounds);
    text->Set_text_value(QStringLiteral("fixed"));
    text->data_source_type = 1;
    text->batch_list_name = series;
    w.document->addInGraphics(text);
    return text;
}

// A barcode at `bounds` whose value is the named series' (no header or footer series).
inline std::shared_ptr<SKTBarcode> addSeriesBarcode(BuiltWindow& w, const QString& series, const tw::Rect& bounds) {
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds(bounds);
    barcode->Set_Barcode_image_control_bounds();
    barcode->data_source_type = 1;
    barcode->batch_list_name = series;
    barcode->batch_hdr_list_index = -1;
    barcode->batch_ftr_list_index = -1;
    w.document->addInGraphics(barcode);
    return barcode;
}

// A printed text bound to column `column` of the design's spreadsheet table.
inline std::shared_ptr<SKTText> addColumnText(BuiltWindow& w, int column,
                                              const tw::Rect& bounds = tw::Rect(10, 40, 120, 24)) {
    auto text = std::make_shared<SKTText>();
    text->setBounds(bounds);
    text->Set_text_value(QStringLiteral("fixed"));
    text->data_source_type = 2;
    text->excel_col_indx = column;
    w.document->addInGraphics(text);
    return text;
}

// The design's spreadsheet table with one column "Code" of `count` rows "R1", "R2", ...
inline void fillTable(int count) {
    SpreadsheetTable& table = Data_From_Excel_Window();
    table = SpreadsheetTable{};
    table.Excel_Binding_Use = true;
    table.Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Code")});
    for (int i = 1; i <= count; ++i)
        table.Create_List_By_Array({QStringLiteral("R%1").arg(i)}, 1);
}
