// The PDF export window's own handlers: the export option, the label-size box, the naming
// choices, help and cancel, and where its sheet differs from the print window's.
#include "output/PDF_Export.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "output/FittingPass.h"
#include "output/PDF_Help.h"
#include "output/PrintHost.h"
#include "output/PrinterValues.h"
#include "output/Sample_Preview.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

using namespace sheetcontrols;

namespace {

// Naming choices and the tag each names files by; "Custom" names them by the file name field.
struct NamingChoice {
    const char* text;
    const char* tag;
};
constexpr NamingChoice kNamingChoices[] = {
    {"Custom", ""},
    {"Barcode Value", "<BV>"},
    {"Barcode Header", "<BH>"},
    {"Barcode Footer", "<BF>"},
    {"Barcode Value Series", "<BS>"},
    {"Barcode Value Series and Barcode Value", "<BSV>"},
    {"Series Name", "<SN>"},
    {"Series Value", "<SV>"},
    {"Series Name and Value", "<SNV>"},
    {"Spreadsheet Column", "<ECOL>"},
};

} // namespace

void Show_Form_Row(QWidget* field, bool shown) {
    // The row's caption goes with its field.
    if (auto* form =
            qobject_cast<QFormLayout*>(field->parentWidget() ? field->parentWidget()->layout() : nullptr);
        form && form->indexOf(field) >= 0)
        form->setRowVisible(field, shown);
    else
        field->setVisible(shown);
}

QString Pdf_Naming_Tag(const QString& choice) {
    for (const NamingChoice& c : kNamingChoices)
        if (choice == QLatin1String(c.text))
            return QLatin1String(c.tag);
    return {};
}

void PDF_Export::pdf_export_option_CellClick() {
    const int option = pdf_matrix->selectedRow();
    // Only a file per label has names of its own.
    Save_Type_ComboBox->setEnabled(option == 2);
    if (option != 2) {
        Save_Type_ComboBox->setCurrentIndex(0);
        Refresh_name_Fields(Save_Type_ComboBox->currentText());
    }
    const bool forcedBefore = pdf_export_opt_bkup == 2 || pdf_export_opt_bkup == 3;
    if (!forcedBefore)
        Capture_Last_Values();
    pdf_export_opt = option;
    if (option == 0 || option == 1) {
        use_label_size_chk_box->hide();
        Normal_Printing_Is_Selected();
    } else {
        use_label_size_chk_box->show();
        Disable_for_fit_or_duplex();
    }
    Set_values_From_Printer();
    Check_Max_Cell_Value();
    pdf_export_opt_bkup = option;
    Refresh_Preview();
}

void PDF_Export::Use_Label_Size_Checked() {
    layout.PDF_Use_Label_Size = on(use_label_size_chk_box);
    enableAlignmentArea(!layout.PDF_Use_Label_Size);
    Set_values_From_Printer();
    Check_Max_Cell_Value();
}

void PDF_Export::Fill_Series_Or_Excel_List() {
    try {
        PrintHost& host = printHost();
        // The host lists each name once and leaves out "<--Select-->" and blanks.
        for (const QString& name : host.usedSeriesNames())
            if (Used_Seres_In_Design->findText(name, Qt::MatchExactly) < 0)
                Used_Seres_In_Design->addItem(name);
        for (const auto& [title, column] : host.usedColumns()) {
            if (Used_Excel_Col_In_Design->findText(title, Qt::MatchExactly) >= 0)
                continue;
            Used_Excel_Col_In_Design->addItem(title);
            Used_Excel_Col_Index->addItem(QString::number(column));
        }
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}

void PDF_Export::Refresh_name_Fields(const QString& choice) {
    try {
        const int mode = Barcode_Setting_Or_Designing_Mode.load();
        if (mode == 1) {
            const bool series = choice.contains(QLatin1String("Series"));
            const bool excel = choice.contains(QLatin1String("Spreadsheet"));
            Show_Form_Row(Used_Seres_In_Design, series);
            Show_Form_Row(Used_Excel_Col_In_Design, excel);
            if (series && Used_Seres_In_Design->count() > 0)
                Used_Seres_In_Design->setCurrentIndex(0);
            if (excel && Used_Excel_Col_In_Design->count() > 0)
                Used_Excel_Col_In_Design->setCurrentIndex(0);
        }
        Show_Form_Row(file_name_save_txt, choice == QLatin1String("Custom"));
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void PDF_Export::Pdf_Help_Pressed() {
    if (!pdf_help_wnd)
        pdf_help_wnd = std::make_unique<PDF_Help>(this);
    tw::runModal(*pdf_help_wnd->window);
    pdf_help_wnd->window->hide();
}

void PDF_Export::CancelPressed() {
    printHost().restoreAfterJob();
    hide();
    done(0);
}

void PDF_Export::reject() {
    CancelPressed();
}

// Where this window differs from the print window ------------------------------------------

bool PDF_Export::alignmentWhileForced() const {
    return !on(use_label_size_chk_box);
}

void PDF_Export::addFittingInputs(FittingInputs& in) const {
    in.pdf_export_opt = pdf_export_opt;
}

void PDF_Export::addPrinterInputs(PrinterValuesInputs& in) const {
    in.pdf_export_opt = pdf_export_opt;
}

void PDF_Export::showPrinterValues(const PrinterValues& v) {
    Page_name_txt->setText(v.paperName);
    Page_width_txt->setText(v.pageWidthText);
    Page_height_txt->setText(v.pageHeightText);
}

void PDF_Export::addPreviewState(SamplePreviewState& state) const {
    state.PDF_View_Not_Print = PDF_View_Not_Print;
    state.pdf_export_opt = pdf_export_opt;
}
