// The PDF export window's life and its jobs: opening for the main window's state, the checks
// before a job, the folder and the writer behind the progress panel.
#include "output/PDF_Export.h"

#include "canvas/Units.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "output/PageSetup.h"
#include "output/PdfJob.h"
#include "output/PdfWriter.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/Sample_Preview.h"
#include "output/progress/ProgressCounters.h"
#include "output/progress/ProgressOwner.h"
#include "output/progress/ProgressRunner.h"
#include "platform/ControlStandIns.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <exception>

using namespace sheetcontrols;

namespace {

constexpr int kUnbounded = 999999;

// The naming choices of a mode, in their order.
QStringList namingChoices(int mode, bool bound, bool seriesSource) {
    if (mode == 2)
        return {QStringLiteral("Custom"), QStringLiteral("Barcode Header"), QStringLiteral("Barcode Footer")};
    if (mode == 0) {
        QStringList choices{QStringLiteral("Custom"), QStringLiteral("Barcode Value"), QStringLiteral("Barcode Header"),
                            QStringLiteral("Barcode Footer")};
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
        choices << QStringLiteral("Excel Column");
    return choices;
}

} // namespace

bool PDF_Export::Open_Pdf_Export_Wnd() {
    PrintHost& host = printHost();
    try {
        const int mode = Barcode_Setting_Or_Designing_Mode.load();
        // 1.
        if (ONLY_QR_MODE) {
            print_with_batch_chk->hide();
            export_range_box->hide();
        }
        // 2: the defaults of every opening.
        pdf_export_opt = pdf_export_opt_bkup = 0;
        file_name_save_txt->setText(QStringLiteral("ZelkLabel"));
        Show_Form_Row(file_name_save_txt, true);
        layout.Print_Row = layout.Print_Col = 1;
        layout.horz_mar = layout.vert_mar = 0;
        layout.auto_center_flag = false;
        layout.Show_margin_rect = true;
        layout.PDF_Use_Label_Size = false;
        layout.barcode_counter = 0;
        layout.Manual_or_Pre = 0;
        layout.Fit_Picture_To_Frame = false;
        layout.Enable_Crop_Marks = false;
        Auto_Center_chk_bx->setChecked(false);
        Show_Margins->setChecked(true);
        use_label_size_chk_box->setChecked(false);
        use_label_size_chk_box->hide();
        skip_invalid_barcode = false;
        print_wd_pq_opt = false;
        Total_Label = Total_Label_Wd_PQ = 1;
        PDF_View_Not_Print = true;
        LAST_Horz_Mar = LAST_Vert_Mar = LAST_Side_Mar = 0;
        LAST_Row = LAST_Column = 1;
        file_series_exported.clear();
        file_exl_col_exported = 0;
        for (QComboBox* list : {Save_Type_ComboBox, Used_Seres_In_Design, Used_Excel_Col_In_Design, Used_Excel_Col_Index})
            list->clear();
        Show_Form_Row(Used_Seres_In_Design, false);
        Show_Form_Row(Used_Excel_Col_In_Design, false);
        barcode_font_name_label->hide();
        barcode_font_name->hide();
        pdf_matrix->selectRow(0);
        Normal_Printing_Is_Selected();
        All_print_rd->setChecked(true);
        setWhole(from_Text, from_Stepper, 1);
        rangeControls().All_print_RD_Clicked();

        host.Check_Series_Or_Excel_Use_or_not();
        const bool bound = Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load();
        QSizeF labelSize;
        if (mode == 0 || mode == 2) {
            // 3.
            Save_Type_ComboBox->addItems(namingChoices(mode, bound, host.seriesSource()));
            width_Stepper->setEnabled(true);
            height_Stepper->setEnabled(true);
            if (bound) {
                print_with_batch_chk->setEnabled(true);
                print_with_batch_chk->setChecked(true);
                skip_inavlid_chk->show();
                skip_inavlid_chk->setChecked(true);
                skip_invalid_barcode = true;
                const bool series = host.seriesSource();
                print_qty_chk->setVisible(!series);
                print_qty_chk->setEnabled(!series);
                print_qty_chk->setChecked(!series);
                print_wd_pq_opt = !series;
                Total_Label_Wd_PQ = host.Total_Label_Wd_PQ();
                host.Add_Records_In_List(true);
                Total_Label = series ? host.Total_Barcode_Label_wd_Batch() : Total_Label_Wd_PQ;
                Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
                setWhole(To_Text, To_Stepper, Total_Stepper->value());
            } else {
                print_with_batch_chk->setEnabled(false);
                print_with_batch_chk->setChecked(false);
                skip_inavlid_chk->hide();
                skip_inavlid_chk->setChecked(false);
                print_qty_chk->hide();
                print_qty_chk->setChecked(false);
                Set_Tot_Value(Total_Label, kUnbounded, QStringLiteral("A"));
            }
            Barcode_Image = host.currentLabelPicture();
            labelSize = Barcode_Image.isValid() ? QSizeF(Barcode_Image.size().width, Barcode_Image.size().height)
                                                : QSizeF();
        } else {
            // 4.
            Fill_Series_Or_Excel_List();
            Save_Type_ComboBox->addItems(namingChoices(mode, bound, false));
            width_Stepper->setEnabled(false);
            height_Stepper->setEnabled(false);
            print_with_batch_chk->setChecked(false);
            print_with_batch_chk->setEnabled(false);
            print_with_batch_chk->setVisible(!ONLY_QR_MODE);
            Barcode_Image = host.currentLabelPicture();
            skip_inavlid_chk->hide();
            skip_inavlid_chk->setChecked(false);
            print_qty_chk->hide();
            print_qty_chk->setChecked(false);
            if (!bound) {
                setWhole(Total_Text, Total_Stepper, 1);
                Set_Tot_Value(1, kUnbounded, QStringLiteral("A"));
            } else {
                print_with_batch_chk->setEnabled(true);
                print_with_batch_chk->setChecked(true);
                Total_Label = Total_Batch_Excel_Card.load();
                Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
                setWhole(To_Text, To_Stepper, Total_Stepper->value());
            }
            labelSize = host.labelSize();
        }
        // 5.
        Save_Type_ComboBox->setCurrentIndex(0);
        Save_Type_ComboBox->setEnabled(false);
        Refresh_name_Fields(Save_Type_ComboBox->currentText());
        rangeControls().Set_Enable_Diable_Range_Box();
        layout.label_width = float(labelSize.width());
        layout.label_hight = float(labelSize.height());
        layout.Real_label_width = layout.label_width;
        layout.Real_label_hight = layout.label_hight;
        invalid_image = host.invalidDataPicture();
        // 6.
        setDecimal(width_Text, width_Stepper, Points_to_MM_Convert(layout.label_width), true);
        setDecimal(height_Text, height_Stepper, Points_to_MM_Convert(layout.label_hight), true);
        setWhole(Row_Text, Row_Stepper, 1);
        setWhole(Col_Text, Col_Stepper, 1);
        setDecimal(horz_mar_Text, horz_mar_Stepper, 0);
        setDecimal(vert_mar_Text, vert_mar_Stepper, 0);
        for (QLabel* l : {l_mar_id, r_mar_id, t_mar_id, b_mar_id})
            l->setText(QStringLiteral("0"));
        horz_mar_Stepper->setEnabled(true);
        vert_mar_Stepper->setEnabled(true);
        align_Gp_Bx->setEnabled(true);
        layout.label_align_val = 1;
        showAlignment();
        Set_values_From_Printer();
        // 7.
        Check_Max_Cell_Value();
        Refresh_Preview();
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        Show_MessageBox(QString::fromUtf8(failure.what()));
        return false;
    }
    const int code = tw::runModal(*this);
    hide();
    return code == 0 || code == 1;
}

bool PDF_Export::Execute_Exporting() {
    // 1.
    Stop_Processing_Now = 0;
    pdf_export_opt = pdf_matrix->selectedRow();
    layout.barcode_counter = 0;
    // 2.
    int start = 0;
    int total = 0;
    if (!All_print_rd->isChecked()) {
        const int from = fieldValue(from_Text);
        const int to = fieldValue(To_Text);
        if (from > to) {
            Show_MessageBox(QStringLiteral("Please select valid range."));
            return false;
        }
        Print_End = to;
        start = from - 1;
        total = to;
    } else {
        total = fieldValue(Total_Text);
    }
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
        } else if (choice.contains(QLatin1String("Excel"))) {
            const int at = Used_Excel_Col_In_Design->currentIndex();
            if (at < 0) {
                Show_MessageBox(QStringLiteral("Please select excel column."));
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
    Total_Label = Total_Label_Real = total;
    if (!batchOn()) {
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    } else {
        Use_Data_Sheet_Values = true;
    }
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
    SheetJob& sheet = job.sheet;
    sheet.layout = layout;
    sheet.paper = Page_Setup_From_Layout(printInfo().value_or(sharedPrintInfo()));
    sheet.Total_Label = Total_Label;
    sheet.Total_Label_Real = Total_Label_Real;
    sheet.Print_Start = Print_Start;
    sheet.skip_invalid_barcode = skip_invalid_barcode;
    sheet.Use_Barocde_In_Center = Use_Barocde_In_Center;
    Take_Host_State(sheet, sharedPrintHost());
    sheet.Barcode_Image = Barcode_Image;
    PrintHost& host = printHost();
    if (sheet.mode == 0)
        sheet.Total_Label_Wd_PQ = print_wd_pq_opt ? Total_Label_Wd_PQ : host.Total_Barcode_Label_wd_Batch();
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
        auto job = std::make_shared<const PdfJob>(makeJob(destination));
        *exporting_ = true;
        std::shared_ptr<bool> exporting = exporting_;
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
