// The PDF export window's life and its jobs: opening for the main window's state, the checks
// before a job, the folder and the writer behind the progress panel.
#include "output/PDF_Export.h"

#include "canvas/TypedNumber.h"
#include "export/Replcae_Confirm_Box.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "output/PdfJob.h"
#include "output/PdfWriter.h"
#include "output/PrintHost.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "platform/ControlStandIns.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

using namespace sheetcontrols;

namespace {

// The naming choices of a mode, in their order.
QStringList namingChoices(int mode, bool bound, bool seriesSource) {
    if (mode == 2)
        return {QStringLiteral("Custom"), QStringLiteral("Barcode Header"), QStringLiteral("Barcode Footer")};
    if (mode == 0) {
        QStringList choices{QStringLiteral("Custom"), QStringLiteral("Barcode Value"),
                            QStringLiteral("Barcode Header"), QStringLiteral("Barcode Footer")};
        if (bound && seriesSource)
            choices << QStringLiteral("Barcode Value Series")
                    << QStringLiteral("Barcode Value Series and Barcode Value");
        return choices;
    }
    QStringList choices{QStringLiteral("Custom")};
    if (Use_Data_Sheet_Values.load())
        choices << QStringLiteral("Series Name") << QStringLiteral("Series Value")
                << QStringLiteral("Series Name and Value");
    if (Use_Excel_Binding_Values.load())
        choices << QStringLiteral("Spreadsheet Column");
    return choices;
}

} // namespace

bool PDF_Export::Open_Pdf_Export_Wnd() {
    return Run_Prepared([this](PrintHost& host, int mode) {
        // 2: the defaults of every opening.
        pdf_export_opt = pdf_export_opt_bkup = 0;
        file_name_save_txt->setText(QStringLiteral("ZelkLabel"));
        Show_Form_Row(file_name_save_txt, true);
        layout.PDF_Use_Label_Size = false;
        use_label_size_chk_box->setChecked(false);
        use_label_size_chk_box->hide();
        PDF_View_Not_Print = true;
        file_series_exported.clear();
        file_exl_col_exported = 0;
        for (QComboBox* list :
             {Save_Type_ComboBox, Used_Seres_In_Design, Used_Excel_Col_In_Design, Used_Excel_Col_Index})
            list->clear();
        Show_Form_Row(Used_Seres_In_Design, false);
        Show_Form_Row(Used_Excel_Col_In_Design, false);
        pdf_matrix->selectRow(0);
        Reset_Sheet_Options();

        host.Check_Series_Or_Excel_Use_or_not();
        const bool bound = Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load();
        // 3 and 4: the naming choices and the counts by mode.
        if (mode == 1)
            Fill_Series_Or_Excel_List();
        Save_Type_ComboBox->addItems(namingChoices(mode, bound, mode != 1 && host.seriesSource()));
        const QSizeF labelSize = Set_Counts_For_Mode(host, mode, bound);
        // 5.
        Save_Type_ComboBox->setCurrentIndex(0);
        Save_Type_ComboBox->setEnabled(false);
        Refresh_name_Fields(Save_Type_ComboBox->currentText());
        invalid_image = host.invalidDataPicture();
        // 6.
        Reset_Sheet_Fields(labelSize);
        Set_values_From_Printer();
        // 7.
        Check_Max_Cell_Value();
        Refresh_Preview();
    });
}

bool PDF_Export::Execute_Exporting() {
    // 1. Each job asks afresh about the first existing file, whatever an earlier job was told
    // for all of its files.
    Stop_Processing_Now = 0;
    Reset_Keep_Replace_Answer();
    pdf_export_opt = pdf_matrix->selectedRow();
    layout.barcode_counter = 0;
    // Every number as the window shows it, or refused before a folder is asked for or a file written.
    if (!Take_Unended_Edits(this))
        return false;
    // 2.
    const std::optional<RangeChoice> range = Read_Range();
    if (!range)
        return false;
    const int start = range->from - 1;
    const int total = range->to;
    const int mode = Barcode_Setting_Or_Designing_Mode.load();
    // 4.
    QString series;
    int column = 0;
    if (mode != 0) {
        const QString choice = Save_Type_ComboBox->currentText();
        if (choice.contains(QLatin1String("Series"))) {
            series = Trim_Str(Used_Seres_In_Design->currentText());
            if (Used_Seres_In_Design->currentIndex() < 0 || series.isEmpty()) {
                Show_MessageBox(QStringLiteral("Please select series name."));
                return false;
            }
        } else if (choice.contains(QLatin1String("Spreadsheet"))) {
            const int at = Used_Excel_Col_In_Design->currentIndex();
            if (at < 0) {
                Show_MessageBox(QStringLiteral("Please select spreadsheet column."));
                return false;
            }
            series = Used_Excel_Col_In_Design->currentText();
            column = Used_Excel_Col_Index->itemText(at).toInt();
        }
    }
    // 5.
    if (total == 0) {
        Show_MessageBox(QStringLiteral("There is no barcode to export."));
        return false;
    }
    // 6.
    if (Save_Type_ComboBox->currentIndex() == 0 && Trim_Str(file_name_save_txt->text()).isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter file name to export."));
        return false;
    }
    // Every check passed: the job's numbers.
    Print_Start = start;
    if (!range->all)
        Print_End = range->to;
    Total_Label = Total_Label_Real = total;
    Apply_Batch_Choice();
    Use_Barocde_In_Center = mode == 0;
    file_series_exported = series;
    file_exl_col_exported = column;
    // 7.
    layout.Real_label_width = layout.label_width;
    layout.Real_label_hight = layout.label_hight;
    row_bkup_var = layout.Print_Row;
    col_bkup_var = layout.Print_Col;
    pdf_export_opt_real = pdf_export_opt;
    return true;
}

PdfJob PDF_Export::makeJob(const QString& destination) const {
    PdfJob job;
    job.sheet = sheetJob();
    const SheetJob& sheet = job.sheet;
    PrintHost& host = printHost();
    job.option = pdf_export_opt;
    job.rangeAll = All_print_rd->isChecked();
    job.Print_End = Print_End;
    job.PDF_Use_Label_Size = layout.PDF_Use_Label_Size;
    job.folder = destination;
    job.fileName = Trim_Str(file_name_save_txt->text());
    job.customNaming = Save_Type_ComboBox->currentIndex() <= 0;
    job.naming.file_name_exported = Pdf_Naming_Tag(Save_Type_ComboBox->currentText());
    job.naming.file_series_exported = file_series_exported;
    job.naming.file_exl_col_exported = file_exl_col_exported;
    job.invalid_image = invalid_image;
    const BarcodeExportRecord texts = host.currentBarcodeTexts();
    if (sheet.mode == 0 && !sheet.Use_Data_Sheet_Values) {
        job.value = texts.value;
        job.header = texts.header;
        job.footer = texts.footer;
    } else if (sheet.mode == 2) {
        job.header = texts.header;
        job.footer = texts.footer;
    }
    if (sheet.mode == 0) {
        job.seriesName = host.barcodeSeriesName();
        if (sheet.bound())
            job.barcodeRecord = host.barcodeRecordTexts();
    } else if (sheet.mode == 1 && sheet.bound() && !job.customNaming) {
        job.namingValue = host.namingValues(job.naming);
    }
    return job;
}

void PDF_Export::OKPressed() {
    try {
        if (isExporting() || !Execute_Exporting())
            return;
        RecordsLeftOut leftOut;
        if (!Go_On_Past_Records_Not_Whole(Print_Start, Total_Label_Real, leftOut))
            return;
        tw::FileChooserRequest request;
        request.kind = tw::FileChooserKind::Folder;
        request.title = QStringLiteral("Choose the folder for the PDF files");
        const QString chosen = tw::runFileChooser(request);
        if (chosen.isEmpty())
            return;
        const QString destination = QDir(chosen).filePath(QStringLiteral("Zelk PDF Label"));
        if (!Create_Folder(destination)) {
            Show_MessageBox(unable_saving_Msg);
            return;
        }
        PdfJob made = makeJob(destination);
        made.leftOut = std::move(leftOut);
        auto job = std::make_shared<const PdfJob>(std::move(made));
        *running_ = true;
        std::shared_ptr<bool> exporting = running_;
        QPointer<PDF_Export> self(this);
        Start_Progress_Job(*progress_, Export_PDF_File(job, progress_->counters(), [exporting, self] {
            *exporting = false;
            if (self)
                emit self->jobFinished();
        }));
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}
