// The design mode's export: the sheet prepared from what the design uses.
#include "mainwindow/SKTWindowController.h"

#include "canvas/SnapshotUndo.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "mainwindow/ExportWindow.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <stdexcept>

namespace {

// Stands in for the record count as Set_Tot_Value's second argument when neither a series nor a
// spreadsheet sets the number of labels.
constexpr int kUnboundedTotal = 999999;

bool seriesFileExists(const QString& name) {
    // The combo's placeholder entry counts as no choice, the same as an empty name, and the disk
    // is not asked about either.
    if (name.isEmpty() || name == QLatin1String("<--Select-->"))
        return false;
    return Series_File_Exists(Data_Folder_Path, name);
}

QString columnTitle(int index) {
    const QList<SpreadsheetColumn>& columns = Data_From_Excel_Window().ColList;
    // An index outside the column list gives an empty title, since at() must not be called out of
    // range.
    return index >= 0 && index < columns.size() ? columns.at(index).title : QString();
}

} // namespace

// The sheet is made on the first call and the same one is returned afterwards, so what an earlier
// export left in it stays until Prepare_Export_Sheet resets it.
ExportWindow& SKTWindowController::exportSheet() {
    if (!exportWindow_)
        exportWindow_ = new ExportWindow(window());
    return *exportWindow_;
}

void SKTWindowController::Fill_Used_Source_Lists() {
    ExportWindow& sheet = exportSheet();
    const bool series = Use_Data_Sheet_Values.load();
    const bool excel = Use_Excel_Binding_Values.load();
    const auto addSeries = [&sheet](const QString& name) {
        if (seriesFileExists(name))
            sheet.addUsedSeries(name);
    };
    const auto addColumn = [&sheet](int index) {
        // Index 0 and below are passed over as no column. An index past the end of the list is
        // still added, with an empty title.
        if (index > 0)
            sheet.addUsedColumn(columnTitle(index), index);
    };
    // Without a snapshotUndo the list is empty and the sheet gets no names, which is not treated
    // as an error.
    const SnapshotUndo::GraphicList graphics =
        snapshotUndo() ? snapshotUndo()->Get_Front_Controls_Array() : SnapshotUndo::GraphicList{};
    for (const auto& graphic : graphics) {
        // Only graphics whose print_object is 0 count as using a source; the others add nothing to
        // the lists.
        if (!graphic || graphic->print_object != 0)
            continue;
        const bool isBarcode = dynamic_cast<SKTBarcode*>(graphic.get()) != nullptr;
        if (!isBarcode && !dynamic_cast<SKTImage*>(graphic.get()) && !dynamic_cast<SKTText*>(graphic.get()))
            continue;
        // The global switch and the graphic's own source type must both agree. A graphic with
        // data_source_type 1 adds its series only while Use_Data_Sheet_Values is on; type 2 goes
        // with the spreadsheet switch in the same way.
        if (series && graphic->data_source_type == 1) {
            addSeries(graphic->batch_list_name);
            // Header and footer sources are read for barcodes alone, so one barcode can add up to
            // three names.
            if (isBarcode) {
                addSeries(graphic->batch_hdr_list_name);
                addSeries(graphic->batch_ftr_list_name);
            }
        }
        if (excel && graphic->data_source_type == 2) {
            addColumn(graphic->excel_col_indx);
            if (isBarcode) {
                addColumn(graphic->batch_hdr_list_index);
                addColumn(graphic->batch_ftr_list_index);
            }
        }
    }
}

void SKTWindowController::Prepare_Export_Sheet() {
    ExportWindow& sheet = exportSheet();
    const bool series = Use_Data_Sheet_Values.load();
    const bool excel = Use_Excel_Binding_Values.load();
    // The recount comes before the totals are read and put on the sheet below.
    Get_total_Card_count();
    sheet.Reset_Export_Controls(series, excel);
    sheet.Set_Tot_Value(Total_Label, kUnboundedTotal, QStringLiteral("A"));
    // From here on Total_Label holds the batch total, and the Set_Tot_Value calls in both branches
    // pass that number.
    Total_Label = Total_Batch_Excel_Card;
    sheet.Show_Hide_export_Range_Box(series || excel);
    if (!series && !excel) {
        sheet.Set_Tot_Value(Total_Label, kUnboundedTotal, QStringLiteral("A"));
        // With no source in use, these four rows of the file name choices are switched off; rows 0
        // and 4 are not touched here.
        for (int row : {1, 2, 3, 5})
            sheet.ex_bar_matrix_file_name->cellAtRow(row)->setEnabled(false);
    } else {
        sheet.series_radio_box->setEnabled(series);
        sheet.excel_radio_box->setEnabled(excel);
        // The batch total is also the limit here: 40 records pass 40 and 40, where a design
        // without a source passes 999999 as the second number.
        sheet.Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
        // Read back from the sheet after Set_Tot_Value, so the range's end follows the total the
        // sheet now holds.
        sheet.To_Stepper->setValue(sheet.Total_Stepper->value());
        try {
            Fill_Used_Source_Lists();
        } catch (const std::exception& e) {
            // A failure while listing the sources is shown and the sheet still opens. Names added
            // before the throw are not taken out.
            Show_MessageBox(QString::fromUtf8(e.what()));
        }
    }
    sheet.Set_Enable_Diable_Range_Box();
    sheet.export_btn_on_export_image->setFocus();
}

// The result is handed on unchanged; exportLabel takes 0 as a sheet closed without exporting and
// writes no file.
int SKTWindowController::Open_Export_Sheet() {
    Prepare_Export_Sheet();
    return runAndOrderOut(exportSheet());
}
