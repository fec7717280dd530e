// The design mode's export: the sheet prepared from what the design uses.
#include "export/ExportCommands.h"

#include "canvas/SnapshotUndo.h"
#include "canvas/TypedNumber.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "export/ExportHost.h"
#include "export/ExportWindow.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "platform/ModalDialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <stdexcept>

namespace {

// Ceiling of the steppers when no record count limits them; the window's own file holds the same
// figure, so the two must change together.
constexpr int kUnboundedTotal = 999999;

} // namespace

// Makes the sheet on first use and hands back the same one afterwards. The recount callback and
// the edit hooks are attached in that first call, so they are not connected twice.
ExportWindow& ExportCommands::exportSheet() {
    if (!exportWindow_) {
        exportWindow_ = new ExportWindow(host_->window());
        exportWindow_->recount = [host = host_] {
            host->Get_total_Card_count();
            return int(Total_Batch_Excel_Card.load());
        };
        // The end of an edit of a range field goes through the window's text routing, once the
        // window's rule has taken the number: Enter on one refused stays in the field.
        ExportWindow* sheet = exportWindow_;
        for (QLineEdit* field : {sheet->from_Text, sheet->To_Text, sheet->Total_Text})
            Take_When_Edit_Ends(field, [host = host_, sheet, field] {
                if (!sheet->Typed_Record(field))
                    return false;
                host->controlTextDidEndEditing(field);
                return true;
            });
    }
    return *exportWindow_;
}

UsedSources ExportCommands::Used_Source_Lists() const {
    // The same sources, by the same rule, as the used-data viewer lists.
    const SnapshotUndo* undo = host_->snapshotUndo();
    return Get_Used_Series_Excel_Column_In_Design(
        undo ? undo->Get_Front_Controls_Array() : SnapshotUndo::GraphicList{}, Use_Data_Sheet_Values.load(),
        Use_Excel_Binding_Values.load(), Data_Folder_Path, Data_From_Excel_Window());
}

// Adds to whatever the lists hold, so it runs after Reset_Export_Controls has emptied them.
void ExportCommands::Fill_Used_Source_Lists() {
    ExportWindow& sheet = exportSheet();
    const UsedSources used = Used_Source_Lists();
    for (const QString& name : used.Use_SER_Array)
        sheet.addUsedSeries(name);
    // The two arrays are read in step: title i goes with number i. A number that cannot be parsed
    // becomes 0, which addUsedColumn drops.
    for (qsizetype i = 0; i < used.Use_EXL_Array.size(); ++i)
        sheet.addUsedColumn(used.Use_EXL_Array.at(i), used.Use_EXL_INDX_Array.at(i).toInt());
}

// The reset comes before the final range values because it sets the batch box that Set_Tot_Value
// reads. With 40 records in use the steppers are limited to 40 and To shows 40; with no source in
// use they run to 999999.
void ExportCommands::Prepare_Export_Sheet() {
    ExportWindow& sheet = exportSheet();
    const bool series = Use_Data_Sheet_Values.load();
    const bool excel = Use_Excel_Binding_Values.load();
    host_->Get_total_Card_count();
    // A reference into the host, so the assignment below changes the host's own number too.
    int& total = host_->Total_Label();
    sheet.Reset_Export_Controls(series, excel);
    sheet.Set_Tot_Value(total, kUnboundedTotal, QStringLiteral("A"));
    total = Total_Batch_Excel_Card;
    sheet.Show_Hide_export_Range_Box(series || excel);
    if (!series && !excel) {
        sheet.Set_Tot_Value(total, kUnboundedTotal, QStringLiteral("A"));
        for (int row : {1, 2, 3, 5})
            sheet.ex_bar_matrix_file_name->cellAtRow(row)->setEnabled(false);
    } else {
        sheet.series_radio_box->setEnabled(series);
        sheet.excel_radio_box->setEnabled(excel);
        sheet.Set_Tot_Value(total, total, QStringLiteral("A"));
        sheet.To_Stepper->setValue(sheet.Total_Stepper->value());
        // A failure while gathering the sources is shown and the sheet still opens.
        try {
            Fill_Used_Source_Lists();
        } catch (const std::exception& e) {
            Show_MessageBox(QString::fromUtf8(e.what()));
        }
    }
    // Needed here because the reset sets the batch box without running its handler.
    sheet.Set_Enable_Diable_Range_Box();
    sheet.export_btn_on_export_image->setFocus();
}

int ExportCommands::Open_Export_Sheet() {
    Prepare_Export_Sheet();
    return runAndOrderOut(exportSheet());
}
