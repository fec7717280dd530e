// The value list's imports: a text, CSV or RTF file through the options window, and a workbook
// sheet through the spreadsheet window. The new rows are worked out on a worker behind the
// progress panel and taken by the list in one step, so Cancel, Stop or a failure change nothing.
// The generator window's Create List writes into the list the same way a sheet does.
#include "export/ValueListPanel.h"

#include "barcodegen/BarcodeGenWindow.h"
#include "export/Generate_List_Barcode.h"
#include "export/Import_Excel_Barcode.h"
#include "export/Import_From_Txt_File.h"
#include "export/ValueList.h"
#include "export/ValueListImport.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/LoggedOperation.h"
#include "progress/ProgressRunner.h"
#include "platform/Alerts.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include <memory>

namespace {
// One text import: fixed when it starts, its result written by the job's thread alone.
struct TextImportRun {
    QString path;
    QList<BarcodeValueRow> old;
    ValueListParts parts;
    bool atStart = true;
    ValueListImport result;
};
} // namespace

void ValueListPanel::Import_List_Button() {
    Run_Logged("Import_List_Button", [this] {
        tw::FileChooserRequest request;
        request.title = QStringLiteral("Import List");
        request.extensions = Value_List_Text_File_Types();
        const QString path = tw::runFileChooser(request);
        if (!path.isEmpty())
            Load_text_file_Thread(path);
    });
}

void ValueListPanel::Load_text_file_Thread(const QString& path) {
    Run_Logged("Load_text_file_Thread", [this, path] { Load_text_file_Func(path); });
}

void ValueListPanel::Open_Import_Num_Window() {
    Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
    Import_Error_Rerult = tw::runModal(*options.window);
    options.window->hide();
}

void ValueListPanel::Load_text_file_Func(const QString& path) {
    prev_list_item_barcode = model_->size();
    Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
    options.file_path_txt->setText(path);
    for (QCheckBox* box : {options.chk_value, options.chk_header, options.chk_footer, options.chk_pq})
        box->setChecked(false);
    options.Start_Radio_Pressed();
    options.window->setResult(0);
    Open_Import_Num_Window();
    if (Import_Error_Rerult != 1)
        return;
    auto run = std::make_shared<TextImportRun>();
    run->path = options.file_path_txt->text();
    run->old = model_->rows();
    run->parts = options.parts();
    run->atStart = overwrite_text_load_row;
    if (run->atStart)
        prev_list_item_barcode = 0;
    ProgressJob job;
    job.total = 1;
    job.item = [run](int) {
        run->result = File_Into_Value_List(run->old, run->path, run->parts, run->atStart, &Stop_Processing_Now);
    };
    job.finished = [this, run](const ProgressOutcome& outcome) {
        tw::runOnGuiThreadAndWait([this, run, outcome] {
            Run_Logged("Load_text_file_Func", [&] {
                if (outcome.stopped || outcome.failed)
                    return;
                if (!run->result.success) {
                    Show_MessageBox(run->result.failure);
                    return;
                }
                model_->setRows(run->result.rows);
                Reload_List();
                Update_List_Count();
                Mark_List_New_Selection_barcode(0);
                host_.barcodeGenWindow()->Set_Barcode_Mode_Save_Flag_TRUE();
                bind_all();
                if (!run->result.notice.isEmpty())
                    Show_MessageBox(run->result.notice);
            });
        });
    };
    Start_Progress_Job(host_.progressOwner(), std::move(job));
}

// After a window added rows: the table shown again, the count, the design marked changed when the
// rows differ, the first row selected and the fields bound again.
void ValueListPanel::showRowsAfterAdding(const QList<BarcodeValueRow>& before) {
    Reload_List();
    Update_List_Count();
    if (model_->rows() != before)
        host_.barcodeGenWindow()->Set_Barcode_Mode_Save_Flag_TRUE();
    if (!model_->isEmpty())
        Mark_List_New_Selection_barcode(0);
    bind_all();
}

void ValueListPanel::Excel_List_Button() {
    Run_Logged("Excel_List_Button", [this] {
        tw::FileChooserRequest request;
        request.title = QStringLiteral("Import List from Spreadsheet");
        request.extensions = {QStringLiteral("xlsx"), QStringLiteral("XLSX")};
        const QString path = tw::runFileChooser(request);
        if (path.isEmpty())
            return;
        prev_list_item_barcode = model_->size();
        const QList<BarcodeValueRow> before = model_->rows();
        Import_Excel_Barcode::defaultInstance()->Open_excel_Wnd(path, *model_);
        showRowsAfterAdding(before);
    });
}

void ValueListPanel::Create_List_Button() {
    Run_Logged("Create_List_Button", [this] {
        const QList<BarcodeValueRow> before = model_->rows();
        Generate_List_Barcode::defaultInstance()->Open_Wnd(*model_);
        showRowsAfterAdding(before);
    });
}
