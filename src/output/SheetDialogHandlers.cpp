// The shared handlers of the print and PDF export windows: the totals and the range, the layout
// fields and options, the alignment, the fitting pass, the paper's values and the preview.
#include "output/SheetDialog.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "output/Alignment.h"
#include "output/FittingPass.h"
#include "output/PageLayoutPanel.h"
#include "output/PageSetup.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/PrinterValues.h"
#include "output/Sample_Preview.h"
#include "output/SheetBounds.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QScrollBar>
#include <exception>

using namespace sheetcontrols;

bool SheetDialog::batchOn() const {
    return on(print_with_batch_chk);
}

// Totals and range ------------------------------------------------------------------------

void SheetDialog::Set_Tot_Value(int value, int max, const QString& set_for) {
    // A total of 0, as from an empty record source, is shown as 1.
    if (value == 0)
        value = 1;
    // Without the batch no record count limits the job, so the caller's `max` is dropped and the
    // value is only capped at kUnbounded.
    if (!batchOn()) {
        max = kUnbounded;
        value = std::min(value, kUnbounded);
    }
    if (set_for == QLatin1String("TOT")) {
        setWhole(Total_Text, Total_Stepper, value);
    }
    Total_Stepper->setMaximum(std::max(1, max));
    if (set_for == QLatin1String("TO")) {
        setWhole(To_Text, To_Stepper, value);
    } else if (set_for == QLatin1String("A")) {
        // "A" fills both the total and the end of the range. With the batch off it also puts the
        // start back to 1, so a value of 12 reads as 1 to 12; with the batch on the start keeps
        // its number.
        setWhole(Total_Text, Total_Stepper, value);
        setWhole(To_Text, To_Stepper, value);
        if (!batchOn())
            setWhole(from_Text, from_Stepper, 1);
    }
    // The limit never falls below 1, so a record count of 0 still leaves the fields able to hold
    // 1.
    To_Stepper->setMaximum(std::max(1, max));
    from_Stepper->setMaximum(std::max(1, max));
    if (!batchOn())
        for (tw::Stepper* s : {Total_Stepper, To_Stepper, from_Stepper})
            s->setMaximum(kUnbounded);
}

// Returns the number of labels for mode 0 and sets print_wd_pq_opt as a side effect. Callers hand
// that flag to Add_Records_In_List, so this must run before it.
int SheetDialog::barcodeModeTotal() {
    if (!batchOn()) {
        print_wd_pq_opt = false;
        // One sheet's worth of cells: 4 rows and 3 columns give 12.
        return layout.Print_Row * layout.Print_Col;
    }
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false while
    // the window is not yet on screen, and the quantities would then be passed over.
    if (!print_qty_chk->isHidden() && on(print_qty_chk)) {
        print_wd_pq_opt = true;
        return Total_Label_Wd_PQ = printHost().Total_Label_Wd_PQ();
    }
    print_wd_pq_opt = false;
    return printHost().Total_Barcode_Label_wd_Batch();
}

// The total comes first because barcodeModeTotal() decides print_wd_pq_opt, which the record list
// is then built with. The fields and the preview follow once both are settled.
void SheetDialog::Print_Qty_Checked() {
    Total_Label = barcodeModeTotal();
    printHost().Add_Records_In_List(print_wd_pq_opt);
    Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
    Refresh_Preview();
}

// Reads the two binding flags after the host's check and clears both if the batch is off, before
// the host is asked to count. Print_With_Batch_Changed reads Total_Batch_Excel_Card after this
// returns.
void SheetDialog::Verify_Card_Count() {
    PrintHost& host = printHost();
    host.Check_Series_Or_Excel_Use_or_not();
    if ((Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load()) && !batchOn()) {
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    }
    host.Get_total_Card_count();
}

void SheetDialog::Print_With_Batch_Changed() {
    if (Barcode_Setting_Or_Designing_Mode.load() == 0) {
        // In mode 0 the batch box alone drives this flag, and a print-quantity box that is not
        // hidden is made to match it. The total is taken after that, since barcodeModeTotal()
        // reads both boxes.
        Use_Data_Sheet_Values = batchOn();
        if (!print_qty_chk->isHidden()) {
            // The records below follow the box as it now stands: set, not acted on twice.
            const QSignalBlocker quiet(print_qty_chk);
            print_qty_chk->setChecked(batchOn());
            print_qty_chk->setEnabled(batchOn());
        }
        Total_Label = barcodeModeTotal();
        // The job's records follow the print-quantity box as it now stands.
        if (batchOn())
            printHost().Add_Records_In_List(print_wd_pq_opt);
    } else {
        Verify_Card_Count();
        // With the batch off the job is one sheet of cells, whatever the host has counted.
        Total_Label = batchOn() ? Total_Batch_Excel_Card.load() : layout.Print_Row * layout.Print_Col;
    }
    Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
    Set_Enable_Diable_Range_Box();
}

// The total and the from/to rows are enabled in turn: this handler opens the first and closes the
// second, and Sel_Print_RD_Clicked does the reverse. Both also check their own button, so they can
// be called from code.
void SheetDialog::All_print_RD_Clicked() {
    All_print_rd->setChecked(true);
    enable({tot_label, Total_Stepper, Total_Text}, true);
    enable({from_Stepper, from_Text, from_label, To_Stepper, To_Text, to_label}, false);
}

void SheetDialog::Sel_Print_RD_Clicked() {
    Sel_print_rd->setChecked(true);
    enable({tot_label, Total_Stepper, Total_Text}, false);
    enable({from_Stepper, from_Text, from_label, To_Stepper, To_Text, to_label}, true);
}

void SheetDialog::Set_Enable_Diable_Range_Box() {
    // The range box holds the batch box itself: only the range rows follow it.
    const bool batch = batchOn();
    enable({All_print_rd, Sel_print_rd}, batch);
    if (batch) {
        if (All_print_rd->isChecked())
            All_print_RD_Clicked();
        else
            Sel_Print_RD_Clicked();
    } else {
        // Without the batch "all" is forced, which also makes Read_Range take the total and pass
        // over the from and to fields.
        All_print_RD_Clicked();
        enable({tot_label, Total_Stepper, Total_Text}, true);
    }
}

// Ends an edit in the total, to or from field; any field other than the first two is taken as
// from. False means syncWhole did not take the text. A failure while the totals are worked out is
// only logged, and the edit still counts as ended.
bool SheetDialog::controlTextDidEndEditing(QLineEdit* field) {
    tw::Stepper* stepper = field == Total_Text ? Total_Stepper : field == To_Text ? To_Stepper : from_Stepper;
    // The arrows' maximum follows the records (Set_Tot_Value), so their range is the field's.
    if (!syncWhole(field, field, stepper))
        return false;
    try {
        // Mode 2 and the from field need no more than the sync above, as neither changes a total
        // or a limit here.
        const int mode = Barcode_Setting_Or_Designing_Mode.load();
        if (mode == 2 || field == from_Text)
            return true;
        // The job reads the record count this keeps, print quantities included or not.
        if (mode == 0 && batchOn())
            Total_Label = barcodeModeTotal();
        // The limit is the label total in mode 0 and the record count in mode 1. Set_Tot_Value
        // replaces either with kUnbounded when the batch is off.
        const int maximum = mode == 0 ? Total_Label : Total_Batch_Excel_Card.load();
        Set_Tot_Value(stepper->value(), maximum,
                      field == Total_Text ? QStringLiteral("TOT") : QStringLiteral("TO"));
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
    return true;
}

// Layout ----------------------------------------------------------------------------------

SheetDialog::EditedFields SheetDialog::editedFields() const {
    // The entries are matched to the members of EditedFields by position, so their order must
    // follow the struct. The trailing false is the twoPlaces setting that sizeChanged passes on.
    return {{Row_Text, Row_Stepper},
            {Col_Text, Col_Stepper},
            {horz_mar_Text, horz_mar_Stepper, false},
            {vert_mar_Text, vert_mar_Stepper, false},
            {width_Text, width_Stepper, false},
            {height_Text, height_Stepper, false}};
}

// Shared by the row and column fields. The fitting pass runs first because it replaces `layout`,
// and the total is the product of the counts found there: 3 rows and 4 columns give 12. It runs
// again since the new total can change the stepper maximum it takes as input. With records bound
// the total is left alone, as it belongs to the data.
bool SheetDialog::countChanged(QObject* sender, const WholePair& count) {
    if (!syncWhole(sender, count.field, count.stepper))
        return false;
    Check_Max_Cell_Value();
    if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load()) {
        Total_Label = layout.Print_Row * layout.Print_Col;
        Set_Tot_Value(Total_Label, Total_Stepper->maximum(), QStringLiteral("A"));
    }
    Check_Max_Cell_Value();
    return true;
}

bool SheetDialog::sizeChanged(QObject* sender, const DecimalPair& size) {
    if (!syncDecimal(sender, size.field, size.stepper, size.twoPlaces))
        return false;
    Check_Max_Cell_Value();
    return true;
}

bool SheetDialog::Row_Changed(QObject* sender) {
    return countChanged(sender, editedFields().rows);
}

bool SheetDialog::Col_Changed(QObject* sender) {
    return countChanged(sender, editedFields().cols);
}

bool SheetDialog::Horz_Margin_Changed(QObject* sender) {
    return sizeChanged(sender, editedFields().horz);
}

bool SheetDialog::Vert_Margin_Changed(QObject* sender) {
    return sizeChanged(sender, editedFields().vert);
}

bool SheetDialog::Width_Changed(QObject* sender) {
    return sizeChanged(sender, editedFields().width);
}

bool SheetDialog::Height_Changed(QObject* sender) {
    return sizeChanged(sender, editedFields().height);
}

void SheetDialog::Auto_Center_Checked() {
    // While the picture is fitted to the frame the box has no effect: neither the layout flag nor
    // the margin fields change.
    if (layout.Fit_Picture_To_Frame)
        return;
    layout.auto_center_flag = on(Auto_Center_chk_bx);
    enable({horz_mar_Stepper, vert_mar_Stepper}, !layout.auto_center_flag);
    align_Gp_Bx->setEnabled(!layout.auto_center_flag);
    Check_Max_Cell_Value();
}

void SheetDialog::Skip_Inavlid_Checked() {
    skip_invalid_barcode = on(skip_inavlid_chk);
    Refresh_Preview();
}

void SheetDialog::Show_Margin_Checked() {
    layout.Show_margin_rect = on(Show_Margins);
    Refresh_Preview();
}

// Keeps the margins and counts that Normal_Printing_Is_Selected puts back. It has to run before
// Disable_for_fit_or_duplex, which overwrites the same fields with 0 and 1.
void SheetDialog::Capture_Last_Values() {
    LAST_Side_Mar = 0;
    LAST_Horz_Mar = float(horz_mar_Stepper->value());
    LAST_Vert_Mar = float(vert_mar_Stepper->value());
    LAST_Row = Row_Stepper->value();
    LAST_Column = Col_Stepper->value();
}

// Switching the area on does not by itself free the alignment group: that stays disabled while
// auto centre is checked. Switching it off leaves the group's own state untouched.
void SheetDialog::enableAlignmentArea(bool enabled) {
    card_align_box->setEnabled(enabled);
    if (enabled)
        align_Gp_Bx->setEnabled(!on(Auto_Center_chk_bx));
}

// Forces a single cell without margins and locks those fields. The user's numbers survive only in
// the LAST_ members.
void SheetDialog::Disable_for_fit_or_duplex() {
    setDecimal(horz_mar_Text, horz_mar_Stepper, 0);
    setDecimal(vert_mar_Text, vert_mar_Stepper, 0);
    setWhole(Row_Text, Row_Stepper, 1);
    setWhole(Col_Text, Col_Stepper, 1);
    enable({horz_mar_Stepper, vert_mar_Stepper, Row_Stepper, Col_Stepper}, false);
    enableAlignmentArea(alignmentWhileForced());
}

// Undoes Disable_for_fit_or_duplex from the LAST_ members, unless the window itself holds the
// sheet. The counts are raised to at least 1, so a stored 0 cannot leave a sheet without cells.
void SheetDialog::Normal_Printing_Is_Selected() {
    if (sheetHeldByWindow())
        return;
    enableAlignmentArea(true);
    enable({horz_mar_Stepper, vert_mar_Stepper, Row_Stepper, Col_Stepper}, true);
    setDecimal(horz_mar_Text, horz_mar_Stepper, LAST_Horz_Mar);
    setDecimal(vert_mar_Text, vert_mar_Stepper, LAST_Vert_Mar);
    setWhole(Row_Text, Row_Stepper, std::max(1, LAST_Row));
    setWhole(Col_Text, Col_Stepper, std::max(1, LAST_Column));
}

void SheetDialog::alignmentClicked(int value) {
    using Action = bool (*)(SheetLayout&, SheetWindow);
    // Ordered row by row from the top left, with `value` counted from 1: 5 picks index 4, the
    // middle centre. The fitting pass runs only if the action returns true, but the icons are
    // redrawn either way.
    static const Action kActions[9] = {Top_left_btn_clicked, Top_center_btn_clicked, Top_rite_btn_clicked,
                                       Mid_left_btn_clicked, Mid_center_btn_clicked, Mid_rite_btn_clicked,
                                       Bot_left_btn_clicked, Bot_center_btn_clicked, Bot_rite_btn_clicked};
    if (value < 1 || value > 9)
        return;
    const bool redraw = kActions[value - 1](layout, kind_);
    showAlignment();
    if (redraw)
        Check_Max_Cell_Value();
}

void SheetDialog::showAlignment() {
    // label_align_val counts from 1 and the buttons from 0, so a value of 1 marks button 0.
    for (int i = 0; i < 9; ++i)
        alignButtons[size_t(i)]->setIcon(Alignment_Button_Icon(i, i + 1 == layout.label_align_val));
}

// The fitting pass and the paper ----------------------------------------------------------

void SheetDialog::Check_Max_Cell_Value() {
    // Collects what the fields show, hands it to the free function of the same name and applies
    // its answer. The `::` in that call is needed because this method hides the free one. If the
    // pass reports that it did not run, the layout, the fields and the preview all stay as they
    // were.
    FittingInputs in;
    in.window = kind_;
    in.width_Stepper = float(width_Stepper->value());
    in.height_Stepper = float(height_Stepper->value());
    in.horz_mar_Text = decimalOf(horz_mar_Text);
    in.vert_mar_Text = decimalOf(vert_mar_Text);
    in.Col_Text = Col_Text->text();
    in.Row_Text = Row_Text->text();
    in.Auto_Center_chk_bx = on(Auto_Center_chk_bx);
    in.useSeriesOrSpreadsheetBinding = Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load();
    in.Total_Stepper_max = Total_Stepper->maximum();
    if (const auto info = printInfo())
        in.printInfo = Page_Setup_From_Layout(*info);
    addFittingInputs(in);
    const FittingResult result = ::Check_Max_Cell_Value(layout, in);
    if (!result.ran)
        return;
    layout = result.layout;
    // The pass names the fields to correct by their Qt object names. A renamed widget is no longer
    // found and its correction is silently skipped.
    for (const CountWriteBack& back : result.writeBacks) {
        auto* field = findChild<QLineEdit*>(back.textField);
        auto* stepper = findChild<QSpinBox*>(back.stepperField);
        if (field && stepper)
            setWhole(field, stepper, back.value);
    }
    if (result.Total_Label)
        Total_Label = *result.Total_Label;
    // Follows the count corrections, so the total fields are filled after the rows and columns
    // they go with.
    if (result.totalCall)
        Set_Tot_Value(result.totalCall->value, result.totalCall->max, result.totalCall->set_for);
    Refresh_Preview();
    // Shown last, so the lowered counts and the new preview are already in place behind the
    // message.
    if (result.labelsLimited)
        Show_MessageBox(QStringLiteral("The rows and columns have been lowered to fit. ") + Sheet_Limits_Text());
}

void SheetDialog::Set_values_From_Printer() {
    PrinterValuesInputs in;
    in.window = kind_;
    if (const auto info = printInfo())
        in.printInfo = Page_Setup_From_Layout(*info);
    addPrinterInputs(in);
    const PrinterValues v = ::Set_values_From_Printer(layout, in);
    // Stored before showPrinterValues runs, so anything that reads `layout` from there on finds
    // the new paper's values.
    layout = v.layout;
    showPrinterValues(v);
    l_mar_id->setText(v.leftText);
    r_mar_id->setText(v.rightText);
    t_mar_id->setText(v.topText);
    b_mar_id->setText(v.bottomText);
    if (v.previewSize)
        PrintView->showPage(*v.previewSize);
}

void SheetDialog::Run_Page_Setup() {
    if (!Run_Page_Layout_Panel(this))
        return;
    // The paper's values must enter the layout before the fitting pass, which would otherwise fit
    // the cells to the former sheet.
    Set_values_From_Printer();
    Check_Max_Cell_Value();
}

void SheetDialog::Refresh_Preview() {
    if (!printInfo())
        return;
    if (QScrollBar* bar = Print_sclview->verticalScrollBar())
        bar->setValue(0);
    // update() only schedules a repaint, so the snapshot is asked for directly instead of waiting
    // for it.
    PrintView->update();
    showSnapshot(PrintView->imageRepresentation());
    // The preview takes the keyboard only when no control of the window has it: a number typed
    // and Tab would otherwise lose the next field to the picture, and the next number typed.
    if (!focusWidget())
        test_image_view->setFocus();
}

void SheetDialog::showSnapshot(const QImage& snapshot) {
    // The cast is unchecked: test_image_view has to be created as a SnapshotView.
    static_cast<SnapshotView*>(test_image_view)->setSnapshot(snapshot);
}
