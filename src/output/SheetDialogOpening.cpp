// The shared steps of opening the print and PDF export windows, of checking their range, and of
// making the sheet job both hand to their workers.
#include "output/SheetDialog.h"

#include "canvas/Units.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "output/PageSetup.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/SheetJob.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <exception>

using namespace sheetcontrols;

// Puts the layout, the option boxes and the remembered values back to their starting state. The
// LAST_ members are reset before Normal_Printing_Is_Selected because that method copies them into
// the fields, which is how the margins become 0 and the counts 1.
void SheetDialog::Reset_Sheet_Options() {
    layout.Print_Row = layout.Print_Col = 1;
    layout.horz_mar = layout.vert_mar = 0;
    layout.auto_center_flag = false;
    layout.Show_margin_rect = true;
    layout.barcode_counter = 0;
    layout.Manual_or_Pre = 0;
    layout.Fit_Picture_To_Frame = false;
    layout.Enable_Crop_Marks = false;
    Auto_Center_chk_bx->setChecked(false);
    Show_Margins->setChecked(true);
    skip_invalid_barcode = false;
    print_wd_pq_opt = false;
    Total_Label = Total_Label_Wd_PQ = 1;
    LAST_Horz_Mar = LAST_Vert_Mar = LAST_Side_Mar = 0;
    LAST_Row = LAST_Column = 1;
    barcode_font_name_label->hide();
    barcode_font_name->hide();
    Normal_Printing_Is_Selected();
    // Every record.
    All_print_rd->setChecked(true);
    setWhole(from_Text, from_Stepper, 1);
    All_print_RD_Clicked();
}

// Sets the batch, skip and quantity boxes for the mode, then the totals, and returns the label's
// size. The boxes must be set before Set_Tot_Value is called, since it reads the batch box to
// choose between the record limit and kUnbounded. In modes 0 and 2 the size comes from the label
// picture; without a valid picture it stays a default QSizeF, which Qt treats as invalid.
QSizeF SheetDialog::Set_Counts_For_Mode(PrintHost& host, int mode, bool bound) {
    print_with_batch_chk->setVisible(!ONLY_QR_MODE);
    QSizeF labelSize;
    if (mode == 0 || mode == 2) {
        enable({width_Stepper, height_Stepper}, true);
        if (bound) {
            print_with_batch_chk->setEnabled(true);
            print_with_batch_chk->setChecked(true);
            skip_inavlid_chk->show();
            skip_inavlid_chk->setChecked(true);
            skip_invalid_barcode = true;
            // A series source has no print quantities: its box goes.
            const bool series = host.seriesSource();
            print_qty_chk->setVisible(!series);
            print_qty_chk->setEnabled(!series);
            print_qty_chk->setChecked(!series);
            print_wd_pq_opt = true;
            Total_Label_Wd_PQ = host.Total_Label_Wd_PQ();
            host.Add_Records_In_List(true);
            // A series counts its batch records, while other sources count labels with their print
            // quantities. Two records wanted 3 and 5 times would make 8 labels.
            Total_Label = series ? host.Total_Barcode_Label_wd_Batch() : Total_Label_Wd_PQ;
            Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
            // Set_Tot_Value writes the to field before it sets that field's maximum, so the number
            // is written again now that the new maximum stands.
            setWhole(To_Text, To_Stepper, Total_Stepper->value());
        } else {
            print_with_batch_chk->setEnabled(false);
            print_with_batch_chk->setChecked(false);
            skip_inavlid_chk->hide();
            skip_inavlid_chk->setChecked(false);
            print_qty_chk->hide();
            print_qty_chk->setChecked(false);
            // The batch box is off by now, so the from field also goes back to 1 and no record
            // count limits the total.
            Set_Tot_Value(Total_Label, kUnbounded, QStringLiteral("A"));
        }
        Barcode_Image = host.currentLabelPicture();
        if (Barcode_Image.isValid())
            labelSize = QSizeF(Barcode_Image.size().width, Barcode_Image.size().height);
    } else {
        // Outside modes 0 and 2 the size is taken from the host's label and cannot be edited here.
        enable({width_Stepper, height_Stepper}, false);
        print_with_batch_chk->setChecked(false);
        print_with_batch_chk->setEnabled(false);
        Barcode_Image = host.currentLabelPicture();
        skip_inavlid_chk->hide();
        skip_inavlid_chk->setChecked(false);
        print_qty_chk->hide();
        print_qty_chk->setChecked(false);
        if (!bound) {
            setWhole(Total_Text, Total_Stepper, 1);
            Set_Tot_Value(1, kUnbounded, QStringLiteral("A"));
        } else {
            // The box was switched off above for the unbound case. It has to be on again before
            // Set_Tot_Value, or the record count would not become the limit.
            print_with_batch_chk->setEnabled(true);
            print_with_batch_chk->setChecked(true);
            Total_Label = Total_Batch_Excel_Card.load();
            Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
            setWhole(To_Text, To_Stepper, Total_Stepper->value());
        }
        labelSize = host.labelSize();
    }
    // Comes last because the range rows follow the batch box, which both branches have now
    // settled.
    Set_Enable_Diable_Range_Box();
    return labelSize;
}

// Starts the sheet with one cell of the given size, no margins and alignment 1, the top left. The
// layout keeps the size as given, while the fields show it converted to millimetres. Layout and
// fields are written side by side here and must stay in step, since the fitting pass reads its
// sizes and margins from the fields.
void SheetDialog::Reset_Sheet_Fields(QSizeF labelSize) {
    layout.label_width = float(labelSize.width());
    layout.label_hight = float(labelSize.height());
    layout.Real_label_width = layout.label_width;
    layout.Real_label_hight = layout.label_hight;
    setDecimal(width_Text, width_Stepper, Points_to_MM_Convert(layout.label_width), true);
    setDecimal(height_Text, height_Stepper, Points_to_MM_Convert(layout.label_hight), true);
    setWhole(Row_Text, Row_Stepper, 1);
    setWhole(Col_Text, Col_Stepper, 1);
    setDecimal(horz_mar_Text, horz_mar_Stepper, 0, true);
    setDecimal(vert_mar_Text, vert_mar_Stepper, 0, true);
    layout.horz_mar = layout.vert_mar = 0;
    for (QLabel* l : {l_mar_id, r_mar_id, t_mar_id, b_mar_id})
        l->setText(QStringLiteral("0"));
    enable({horz_mar_Stepper, vert_mar_Stepper}, true);
    align_Gp_Bx->setEnabled(true);
    layout.label_align_val = 1;
    showAlignment();
}

// Fills the window through `prepare` and then runs it modally. False covers three cases: the
// window was already open, the filling failed, or it ended with a code other than 0 or 1. Codes 0
// and 1 both give true, so a caller cannot tell them apart from the result.
bool SheetDialog::Run_Prepared(const std::function<void(PrintHost& host, int mode)>& prepare) {
    // Asked for again while it is open: the open one comes to the front, as it was.
    if (tw::raiseIfRunningModal(*this))
        return false;
    try {
        if (ONLY_QR_MODE) {
            print_with_batch_chk->hide();
            export_range_box->hide();
        }
        // Marks the time during which fields change by code and not by the user. It is cleared in
        // the handler as well, or a failed filling would leave the mark set for the next opening.
        filling_ = true;
        prepare(printHost(), Barcode_Setting_Or_Designing_Mode.load());
        filling_ = false;
    } catch (const std::exception& failure) {
        filling_ = false;
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        Show_MessageBox(QString::fromUtf8(failure.what()));
        return false;
    }
    const int code = tw::runModal(*this);
    hide();
    return code == 0 || code == 1;
}

// Returns no range if a pending edit is refused or the start lies after the end. When all are
// chosen, `from` keeps RangeChoice's default and `to` equals the total.
std::optional<SheetDialog::RangeChoice> SheetDialog::Read_Range() {
    // A field that still shows another number than its arrows hold has an edit that never ended.
    const auto taken = [this](QLineEdit* field, const tw::Stepper* stepper) {
        // If the field shows 12 while the stepper holds 10, the edit is ended here first. The
        // steppers are read only afterwards, because ending an edit can change them.
        return field->text() == QString::number(stepper->value()) || controlTextDidEndEditing(field);
    };
    RangeChoice range;
    range.all = All_print_rd->isChecked();
    if (range.all) {
        if (!taken(Total_Text, Total_Stepper))
            return std::nullopt;
        range.total = Total_Stepper->value();
        range.to = range.total;
        return range;
    }
    if (!taken(from_Text, from_Stepper) || !taken(To_Text, To_Stepper))
        return std::nullopt;
    range.from = from_Stepper->value();
    range.to = To_Stepper->value();
    // A start equal to the end is accepted, so 5 to 5 is one label and 5 to 3 is refused.
    if (range.from > range.to) {
        Show_MessageBox(QStringLiteral("Please select valid range."));
        return std::nullopt;
    }
    return range;
}

// Const for the window, yet it writes the global binding flags. Switching off clears both, while
// switching on sets only the data sheet flag and leaves the other as it was.
void SheetDialog::Apply_Batch_Choice() const {
    if (!batchOn()) {
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    } else {
        Use_Data_Sheet_Values = true;
    }
}

// The range is half open: first 4 and end 10 mean 6 records. `leftOut` is emptied at the start, so
// it holds records only when the batch is on in mode 1 and the answer was to go on.
bool SheetDialog::Go_On_Past_Records_Not_Whole(int first, int end, RecordsLeftOut& leftOut) const {
    leftOut = RecordsLeftOut();
    if (Barcode_Setting_Or_Designing_Mode.load() != 1)
        return true;
    // Without the batch every cell holds the label as it stands: the chosen record's.
    if (!batchOn())
        return Go_On_Without_Records_Not_Whole(printHost().chosenRecordNotWhole(), 1);
    const std::vector<RecordNotWhole> notWhole = printHost().recordsNotWhole(first, end);
    if (!Go_On_Without_Records_Not_Whole(notWhole, end - first))
        return false;
    leftOut = Records_Left_Out(notWhole);
    return true;
}

SheetJob SheetDialog::sheetJob() const {
    SheetJob job;
    job.layout = layout;
    // The shared print settings stand in when the window has none of its own.
    job.paper = Page_Setup_From_Layout(printInfo().value_or(sharedPrintInfo()));
    job.Total_Label = Total_Label;
    job.Total_Label_Real = Total_Label_Real;
    job.Print_Start = Print_Start;
    job.skip_invalid_barcode = skip_invalid_barcode;
    job.Use_Barocde_In_Center = Use_Barocde_In_Center;
    // The picture and the mode 0 total are set after this call, so the window's values are the
    // ones that remain in the job.
    Take_Host_State(job, sharedPrintHost());
    // The window's own picture of the label, taken when it opened.
    job.Barcode_Image = Barcode_Image;
    // The count includes print quantities only if print_wd_pq_opt was set; otherwise it is the
    // host's plain batch count.
    if (job.mode == 0)
        job.Total_Label_Wd_PQ =
            print_wd_pq_opt ? Total_Label_Wd_PQ : printHost().Total_Barcode_Label_wd_Batch();
    return job;
}
