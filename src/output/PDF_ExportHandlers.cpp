// The PDF export window's handlers: options, naming, counts and layout, the fitting pass and the
// paper's values.
#include "output/PDF_Export.h"

#include "canvas/Units.h"
#include "model/Globals.h"
#include "model/Alerts.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "output/Alignment.h"
#include "output/FittingPass.h"
#include "output/PDF_Help.h"
#include "output/PageLayoutPanel.h"
#include "output/PageSetup.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/PrinterValues.h"
#include "output/Sample_Preview.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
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
    {"Excel Column", "<ECOL>"},
};

} // namespace

void Show_Form_Row(QWidget* field, bool shown) {
    // The row's caption goes with its field.
    if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget() ? field->parentWidget()->layout() : nullptr);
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

bool PDF_Export::batchOn() const {
    return on(print_with_batch_chk);
}

RangeControls PDF_Export::rangeControls() const {
    return RangeControls{print_with_batch_chk, All_print_rd, Sel_print_rd, tot_label, from_label, to_label,
                         Total_Text,           from_Text,    To_Text,      Total_Stepper, from_Stepper, To_Stepper};
}

void PDF_Export::Set_Tot_Value(int value, int max, const QString& set_for) {
    rangeControls().Set_Tot_Value(value, max, set_for);
}

// The barcode setting mode's total by the batch and print-quantity boxes.
int PDF_Export::barcodeModeTotal() {
    PrintHost& host = printHost();
    if (!batchOn()) {
        print_wd_pq_opt = false;
        return layout.Print_Row * layout.Print_Col;
    }
    if (!print_qty_chk->isHidden() && on(print_qty_chk)) {
        print_wd_pq_opt = true;
        return Total_Label_Wd_PQ = host.Total_Label_Wd_PQ();
    }
    print_wd_pq_opt = false;
    return host.Total_Barcode_Label_wd_Batch();
}

void PDF_Export::controlTextDidChange(QLineEdit* field) {
    try {
        const QString text = Trim_Str(field->text());
        if (text.isEmpty() || text.toInt() == 0)
            field->setText(QStringLiteral("1"));
        int value = fieldValue(field);
        if (field == from_Text)
            from_Stepper->setValue(value);
        const int mode = Barcode_Setting_Or_Designing_Mode.load();
        if (mode == 2)
            return;
        int most = 0;
        if (mode == 0 && batchOn()) {
            Total_Label = barcodeModeTotal();
            most = Total_Label;
        } else if (mode == 1 && batchOn()) {
            most = Total_Batch_Excel_Card.load();
        }
        if (most > 0 && value > most) {
            value = most;
            field->setText(QString::number(value));
            if (field == from_Text)
                from_Stepper->setValue(value);
        }
        if (field == from_Text)
            return;
        const int maximum = mode == 0 ? Total_Label : Total_Batch_Excel_Card.load();
        Set_Tot_Value(value, maximum, field == Total_Text ? QStringLiteral("TOT") : QStringLiteral("TO"));
    } catch (const std::exception&) {
    }
}

void PDF_Export::Row_Changed(QObject* sender) {
    syncWhole(sender, Row_Text, Row_Stepper);
    Check_Max_Cell_Value();
    if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load()) {
        Total_Label = layout.Print_Row * layout.Print_Col;
        Set_Tot_Value(Total_Label, Total_Stepper->maximum(), QStringLiteral("A"));
    }
    Check_Max_Cell_Value();
}

void PDF_Export::Col_Changed(QObject* sender) {
    syncWhole(sender, Col_Text, Col_Stepper);
    Check_Max_Cell_Value();
    if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load()) {
        Total_Label = layout.Print_Row * layout.Print_Col;
        Set_Tot_Value(Total_Label, Total_Stepper->maximum(), QStringLiteral("A"));
    }
    Check_Max_Cell_Value();
}

void PDF_Export::Horz_Margin_Changed(QObject* sender) {
    syncDecimal(sender, horz_mar_Text, horz_mar_Stepper, false);
    Check_Max_Cell_Value();
}

void PDF_Export::Vert_Margin_Changed(QObject* sender) {
    syncDecimal(sender, vert_mar_Text, vert_mar_Stepper, false);
    Check_Max_Cell_Value();
}

void PDF_Export::Width_Changed(QObject* sender) {
    syncDecimal(sender, width_Text, width_Stepper, false);
    Check_Max_Cell_Value();
}

void PDF_Export::Height_Changed(QObject* sender) {
    syncDecimal(sender, height_Text, height_Stepper, false);
    Check_Max_Cell_Value();
}

void PDF_Export::Auto_Center_Checked() {
    layout.auto_center_flag = on(Auto_Center_chk_bx);
    enable({horz_mar_Stepper, vert_mar_Stepper}, !layout.auto_center_flag);
    align_Gp_Bx->setEnabled(!layout.auto_center_flag);
    Check_Max_Cell_Value();
}

void PDF_Export::Skip_Inavlid_Checked() {
    skip_invalid_barcode = on(skip_inavlid_chk);
    Refresh_Preview();
}

void PDF_Export::Show_Margin_Checked() {
    layout.Show_margin_rect = on(Show_Margins);
    Refresh_Preview();
}

void PDF_Export::Print_Qty_Checked() {
    Total_Label = barcodeModeTotal();
    printHost().Add_Records_In_List(print_wd_pq_opt);
    Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
    Refresh_Preview();
}

void PDF_Export::Verify_Card_Count() {
    PrintHost& host = printHost();
    host.Check_Series_Or_Excel_Use_or_not();
    if ((Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load()) && !batchOn()) {
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    }
    host.Get_total_Card_count();
}

void PDF_Export::Print_With_Batch_Changed() {
    if (Barcode_Setting_Or_Designing_Mode.load() == 0) {
        Use_Data_Sheet_Values = batchOn();
        if (!print_qty_chk->isHidden()) {
            print_qty_chk->setChecked(batchOn());
            print_qty_chk->setEnabled(batchOn());
        }
        Total_Label = barcodeModeTotal();
        // The job's records follow the print-quantity box as it now stands.
        if (batchOn())
            printHost().Add_Records_In_List(print_wd_pq_opt);
    } else {
        Verify_Card_Count();
        Total_Label = batchOn() ? Total_Batch_Excel_Card.load() : layout.Print_Row * layout.Print_Col;
    }
    Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
    rangeControls().Set_Enable_Diable_Range_Box();
}

void PDF_Export::Capture_Last_Values() {
    LAST_Side_Mar = 0;
    LAST_Horz_Mar = float(horz_mar_Stepper->value());
    LAST_Vert_Mar = float(vert_mar_Stepper->value());
    LAST_Row = Row_Stepper->value();
    LAST_Column = Col_Stepper->value();
}

// Options 2 and 3: one cell, no gaps; the alignment counts only on the paper.
void PDF_Export::Disable_for_fit_or_duplex() {
    setDecimal(horz_mar_Text, horz_mar_Stepper, 0);
    setDecimal(vert_mar_Text, vert_mar_Stepper, 0);
    setWhole(Row_Text, Row_Stepper, 1);
    setWhole(Col_Text, Col_Stepper, 1);
    enable({horz_mar_Stepper, vert_mar_Stepper, Row_Stepper, Col_Stepper}, false);
    const bool labelSize = on(use_label_size_chk_box);
    card_align_box->setEnabled(!labelSize);
    if (!labelSize)
        align_Gp_Bx->setEnabled(!on(Auto_Center_chk_bx));
}

void PDF_Export::Normal_Printing_Is_Selected() {
    card_align_box->setEnabled(true);
    align_Gp_Bx->setEnabled(!on(Auto_Center_chk_bx));
    enable({horz_mar_Stepper, vert_mar_Stepper, Row_Stepper, Col_Stepper}, true);
    setDecimal(horz_mar_Text, horz_mar_Stepper, LAST_Horz_Mar);
    setDecimal(vert_mar_Text, vert_mar_Stepper, LAST_Vert_Mar);
    setWhole(Row_Text, Row_Stepper, std::max(1, LAST_Row));
    setWhole(Col_Text, Col_Stepper, std::max(1, LAST_Column));
}

void PDF_Export::alignmentClicked(int value) {
    using Action = bool (*)(SheetLayout&, SheetWindow);
    static const Action kActions[9] = {Top_left_btn_clicked, Top_center_btn_clicked, Top_rite_btn_clicked,
                                       Mid_left_btn_clicked, Mid_center_btn_clicked, Mid_rite_btn_clicked,
                                       Bot_left_btn_clicked, Bot_center_btn_clicked, Bot_rite_btn_clicked};
    if (value < 1 || value > 9)
        return;
    const bool redraw = kActions[value - 1](layout, SheetWindow::Pdf);
    showAlignment();
    if (redraw)
        Check_Max_Cell_Value();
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
    card_align_box->setEnabled(!layout.PDF_Use_Label_Size);
    if (!layout.PDF_Use_Label_Size)
        align_Gp_Bx->setEnabled(!on(Auto_Center_chk_bx));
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
            const bool excel = choice.contains(QLatin1String("Excel"));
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

void PDF_Export::Check_Max_Cell_Value() {
    FittingInputs in;
    in.window = SheetWindow::Pdf;
    in.width_Stepper = float(width_Stepper->value());
    in.height_Stepper = float(height_Stepper->value());
    in.horz_mar_Text = decimalOf(horz_mar_Text);
    in.vert_mar_Text = decimalOf(vert_mar_Text);
    in.Col_Text = Col_Text->text();
    in.Row_Text = Row_Text->text();
    in.Auto_Center_chk_bx = on(Auto_Center_chk_bx);
    in.pdf_export_opt = pdf_export_opt;
    in.useSeriesOrSpreadsheetBinding = Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load();
    in.Total_Stepper_max = Total_Stepper->maximum();
    if (const auto info = printInfo())
        in.printInfo = Page_Setup_From_Layout(*info);
    const FittingResult result = ::Check_Max_Cell_Value(layout, in);
    if (!result.ran)
        return;
    layout = result.layout;
    for (const CountWriteBack& back : result.writeBacks) {
        auto* field = findChild<QLineEdit*>(back.textField);
        auto* stepper = findChild<QSpinBox*>(back.stepperField);
        if (field && stepper)
            setWhole(field, stepper, back.value);
    }
    if (result.Total_Label)
        Total_Label = *result.Total_Label;
    if (result.totalCall)
        Set_Tot_Value(result.totalCall->value, result.totalCall->max, result.totalCall->set_for);
    Refresh_Preview();
}

void PDF_Export::Set_values_From_Printer() {
    PrinterValuesInputs in;
    in.window = SheetWindow::Pdf;
    in.pdf_export_opt = pdf_export_opt;
    if (const auto info = printInfo())
        in.printInfo = Page_Setup_From_Layout(*info);
    const PrinterValues v = ::Set_values_From_Printer(layout, in);
    layout = v.layout;
    Page_name_txt->setText(v.paperName);
    Page_width_txt->setText(v.pageWidthText);
    Page_height_txt->setText(v.pageHeightText);
    l_mar_id->setText(v.leftText);
    r_mar_id->setText(v.rightText);
    t_mar_id->setText(v.topText);
    b_mar_id->setText(v.bottomText);
    if (v.previewSize)
        PrintView->resize(v.previewSize->toSize());
}

void PDF_Export::Page_From_Printer_Click() {
    if (!Run_Page_Layout_Panel(this))
        return;
    Set_values_From_Printer();
    Check_Max_Cell_Value();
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

void PDF_Export::Refresh_Preview() {
    if (!printInfo())
        return;
    if (QScrollBar* bar = Print_sclview->verticalScrollBar())
        bar->setValue(0);
    PrintView->update();
    static_cast<SnapshotView*>(test_image_view)->setSnapshot(PrintView->imageRepresentation());
    test_image_view->setFocus();
}
