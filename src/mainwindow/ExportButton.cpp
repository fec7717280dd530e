// The Export command: the resets every export starts from, the road of each mode, and the design
// mode's one label or batch after the export sheet.
#include "mainwindow/SKTWindowController.h"

#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/KeepReplace.h"
#include "export/ExportWindow.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <exception>

namespace {

// What a batch names each record's file by: the chosen spreadsheet column's cells for "<ECOL>",
// otherwise the chosen series' values (none without a series).
QStringList namingValues(const ExportNaming& naming) {
    QStringList values;
    if (naming.file_name_exported == QLatin1String("<ECOL>")) {
        const SpreadsheetTable& table = Data_From_Excel_Window();
        for (int row = 0; row < table.Row_Count(); ++row)
            values.append(Trim_Str(table.Cell(row, naming.file_exl_col_exported)));
        return values;
    }
    if (naming.file_series_exported.isEmpty())
        return values;
    return Read_Series(Data_Folder_Path, naming.file_series_exported).value_or(QStringList());
}

void exportLabel(SKTWindowController& w) {
    if (w.Open_Export_Sheet() == 0) {
        w.Check_Series_Or_Excel_Use_or_not();
        return;
    }
    ExportWindow& sheet = w.exportSheet();
    w.Set_Front_Back_Value_To_Print_Export_Mail();
    // Without the batch box this export writes the label as it stands; the next recount sets
    // the switches again from the design.
    if ((Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load()) && !sheet.Export_with_batch_chk->isChecked()) {
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    }
    w.binding().Get_total_Card_count();
    ExportOptions options = sheet.chosen;
    file_path_ext.set(options.file_path_ext);

    if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load()) {
        const QString series = options.naming.file_series_exported;
        const QString first = Get_First_Value_Of_Dataset(Data_Folder_Path, series).trimmed();
        const QString named = exportJobs().Export_Name_With_Options(options, first, series, 1);
        const QString path = named.isEmpty() ? QString() : Trim_Str(Check_And_Show_Keep_Replace_File_Msg(named, false));
        if (!path.isEmpty()) {
            w.Export_Single_File(path, true, true);
            if (Start_Card_Option == QLatin1String("G")) {
                Card_Value_In_Process = false;
                Use_Excel_Binding_Values = true;
                w.Set_Graphic_Array_According_Side();
            }
        }
        // Also when nothing was written: the switches this export cleared come back.
        w.Check_Series_Or_Excel_Use_or_not();
        return;
    }

    if (sheet.All_print_rd->isChecked()) {
        w.Print_Start = 0;
        w.Total_Label = Total_Batch_Excel_Card.load();
        w.Print_End = w.Total_Label;
    } else {
        w.Print_Start = sheet.from_Text->text().toInt() - 1;
        w.Print_End = sheet.To_Text->text().toInt();
        w.Total_Label = w.Print_End;
    }
    LabelExportJob job;
    job.options = options;
    job.options.range = ExportRange{w.Print_Start, w.Print_End, w.Total_Label};
    job.Use_Data_Sheet_Values = Use_Data_Sheet_Values.load();
    job.Use_Excel_Binding_Values = Use_Excel_Binding_Values.load();
    job.export_card_side = w.export_card_side;
    job.design = w.Graphics_Backup;
    job.records = w.binding().Make_Record_Job();
    job.namingValues = namingValues(options.naming);
    // The batch draws from its own copy of the design; the canvas's objects are put back from
    // the backup once it is over, on this thread, so nothing is drawn while they are replaced.
    job.rebuildDesign = [&w] {
        w.Create_Card_Design_Again();
        w.Set_Graphic_Array_According_Side();
    };
    exportJobs().Export_Batch_File(job, w.progressOwner());
    w.Check_Series_Or_Excel_Use_or_not();
}

} // namespace

void SKTWindowController::Export_Button() {
    try {
        replace_keep_file_flag = 0;
        export_card_counter = 0;
        Export_Any_File = 0;
        Msg_Apply_All_Chk = 0;
        exportSheet().Export_Dest_Path->clear();
        Check_Series_Or_Excel_Use_or_not();
        switch (Barcode_Setting_Or_Designing_Mode.load()) {
        case 2:
            if (!Check_Valid_ADV_QR_Code())
                return;
            Type_draw_2d_flag = 0;
            Generate_Adv_QR_Thread_Function();
            Export_ADV_QR_Image();
            return;
        case 1:
            exportLabel(*this);
            return;
        default:
            if (!Barcode_List_Has_Records())
                return;
            Draw_2d_barcode_again_for_manual();
            Export_Barcode();
            Check_Series_Or_Excel_Use_or_not();
            return;
        }
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
