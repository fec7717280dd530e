// The Export command: the resets every export starts from, the road of each mode, and the design
// mode's one label or batch after the export sheet; the writing of the label as one picture file.
#include "export/ExportCommands.h"

#include "canvas/SnapshotUndo.h"
#include "datasources/RecordFit.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "export/ExportGlobals.h"
#include "export/ExportHost.h"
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
#include <utility>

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

} // namespace

ExportCommands::ExportCommands(ExportHost& host) : host_(&host) {}

ExportCommands::~ExportCommands() = default;

bool ExportCommands::Export_Single_File(const QString& path, bool show_msg, bool increase_dpi) {
    try {
        // Only the front side is in use.
        const SnapshotUndo::GraphicList front = host_->snapshotUndo()->Get_Front_Controls_Array();
        return exportJobs().Export_Single_File(front, path, show_msg, increase_dpi);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        return false;
    }
}

void ExportCommands::exportLabel() {
    if (Open_Export_Sheet() == 0) {
        host_->Check_Series_Or_Excel_Use_or_not();
        return;
    }
    ExportWindow& sheet = exportSheet();
    host_->Set_Front_Back_Value_To_Print_Export_Mail();
    // Without the batch box the label goes out as it stands, the chosen record's: whole or not at
    // all. (The sheet may have cleared the binding switches already; the check reads the objects.)
    if (!sheet.Export_with_batch_chk->isChecked() &&
        !Go_On_Without_Records_Not_Whole(host_->Chosen_Record_Not_Whole(), 1)) {
        host_->Check_Series_Or_Excel_Use_or_not();
        return;
    }
    // Without the batch box this export writes the label as it stands; the next recount sets
    // the switches again from the design.
    if ((Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load()) && !sheet.Export_with_batch_chk->isChecked()) {
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    }
    host_->Get_total_Card_count();
    ExportOptions options = sheet.chosen;
    file_path_ext.set(options.file_path_ext);

    if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load()) {
        const QString series = options.naming.file_series_exported;
        const QString first = Get_First_Value_Of_Dataset(Data_Folder_Path, series).trimmed();
        const QString named = exportJobs().Export_Name_With_Options(options, first, series, 1);
        const QString path = named.isEmpty() ? QString() : Trim_Str(Check_And_Show_Keep_Replace_File_Msg(named, false));
        if (!path.isEmpty()) {
            Export_Single_File(path, true, true);
            if (Start_Card_Option == QLatin1String("G")) {
                Card_Value_In_Process = false;
                Use_Excel_Binding_Values = true;
                host_->Set_Graphic_Array_According_Side();
            }
        }
        // Also when nothing was written: the switches this export cleared come back.
        host_->Check_Series_Or_Excel_Use_or_not();
        return;
    }

    if (sheet.All_print_rd->isChecked()) {
        Print_Start = 0;
        host_->Total_Label() = Total_Batch_Excel_Card.load();
        Print_End = host_->Total_Label();
    } else {
        // The range the sheet took when Export was pressed, not its fields read again.
        Print_Start = options.range.Print_Start;
        Print_End = options.range.Print_End;
        host_->Total_Label() = Print_End;
    }
    LabelExportJob job;
    job.options = options;
    job.options.range = ExportRange{Print_Start, Print_End, host_->Total_Label()};
    job.Use_Data_Sheet_Values = Use_Data_Sheet_Values.load();
    job.Use_Excel_Binding_Values = Use_Excel_Binding_Values.load();
    job.export_card_side = host_->export_card_side();
    job.design = host_->Graphics_Backup();
    job.records = host_->Make_Record_Job();
    const std::vector<RecordNotWhole> notWhole = Records_Not_Whole(job.records, Print_Start, host_->Total_Label());
    if (!Go_On_Without_Records_Not_Whole(notWhole, host_->Total_Label() - Print_Start)) {
        host_->Check_Series_Or_Excel_Use_or_not();
        return;
    }
    job.leftOut = Records_Left_Out(notWhole);
    job.namingValues = namingValues(options.naming);
    // The batch draws from its own copy of the design; the canvas's objects are put back from
    // the backup once it is over, on this thread, so nothing is drawn while they are replaced.
    job.rebuildDesign = [host = host_] {
        host->Create_Card_Design_Again();
        host->Set_Graphic_Array_According_Side();
    };
    exportJobs().Export_Batch_File(job, host_->progressOwner());
    host_->Check_Series_Or_Excel_Use_or_not();
}

void ExportCommands::Export_Button() {
    try {
        replace_keep_file_flag = 0;
        export_card_counter = 0;
        Export_Any_File = 0;
        Msg_Apply_All_Chk = 0;
        exportSheet().Export_Dest_Path->clear();
        host_->Check_Series_Or_Excel_Use_or_not();
        switch (Barcode_Setting_Or_Designing_Mode.load()) {
        case 2:
            if (!host_->Check_Valid_ADV_QR_Code() || !host_->Panel_Logo_Ready())
                return;
            Type_draw_2d_flag = 0;
            host_->Generate_Adv_QR_Thread_Function();
            Export_ADV_QR_Image();
            return;
        case 1:
            exportLabel();
            return;
        default:
            if (!host_->Barcode_List_Has_Records() || !host_->Panel_Logo_Ready())
                return;
            host_->Draw_2d_barcode_again_for_manual();
            Export_Barcode();
            host_->Check_Series_Or_Excel_Use_or_not();
            return;
        }
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
