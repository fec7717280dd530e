// The print window's own handlers: copies, fit to frame, crop marks, the label stocks, the
// printer and its orientation, and where its sheet differs from the PDF export window's.
#include "output/Print_Wnd.h"

#include "canvas/Units.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/StringHelpers.h"
#include "output/CustomStocks.h"
#include "output/FittingPass.h"
#include "output/PaperNames.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/PrinterValues.h"
#include "output/Sample_Preview.h"
#include "output/SheetBounds.h"
#include "output/SheetControls.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

using namespace sheetcontrols;

// The count is kept in step between the field and its arrows, and sender tells syncWhole which of
// the two was changed. Nothing is stored in layout: Execute_Printing reads Copies_Stepper when a
// real job starts, and a preview does not use the count.
bool Print_Wnd::Copies_Val_Changed(QObject* sender) {
    return syncWhole(sender, Copies_Text, Copies_Stepper);
}

void Print_Wnd::Fit_To_Frame_clicked() {
    layout.Fit_Picture_To_Frame = on(fit_frame_chk);
    if (layout.Fit_Picture_To_Frame) {
        // Captured before the controls are disabled, so that what is kept is the sheet as it stood
        // when the box was ticked.
        Capture_Last_Values();
        Disable_for_fit_or_duplex();
    } else {
        Normal_Printing_Is_Selected();
    }
    // Run for both states, since ticking and unticking each change what the sheet can hold.
    Check_Max_Cell_Value();
}

void Print_Wnd::Enable_Crop_Mark_clicked() {
    layout.Enable_Crop_Marks = on(crop_mark_chk);
    Refresh_Preview();
}

void Print_Wnd::Manual_Label_Changed() {
    layout.Manual_or_Pre = 0;
    rd_manual->setChecked(true);
    manual_prop_Gp_Bx->show();
    predefine_prop_Gp_Bx->hide();
    // Gives back the alignment that Predefined_Label_Changed put aside when it forced its own.
    layout.label_align_val = label_align_val_bkup;
    Set_values_From_Printer();
    Check_Max_Cell_Value();
}

void Print_Wnd::Predefined_Label_Changed() {
    layout.Manual_or_Pre = 1;
    rd_predefined->setChecked(true);
    predefine_prop_Gp_Bx->show();
    manual_prop_Gp_Bx->hide();
    // Must come before the next line. The other way round the backup would hold the forced 1, and
    // going back to the manual layout would lose the user's alignment.
    label_align_val_bkup = layout.label_align_val;
    layout.label_align_val = 1;
    // Worked out afresh here because vendorChosen returns before setting it while the manual
    // layout is on. The read below branches on it.
    layout.cus_or_pre =
        Label_ComboBox->currentText() == QLatin1String("Custom") ? QStringLiteral("C") : QStringLiteral("P");
    Read_Selected_Product_Label_Value();
}

void Print_Wnd::vendorChosen() {
    if (layout.Manual_or_Pre == 0)
        return;
    if (Label_ComboBox->currentText() == QLatin1String("Custom")) {
        layout.cus_or_pre = QStringLiteral("C");
        // Custom stocks are looked up by name through the product list, so no vendor products may
        // stay behind for an index to find.
        prod_list.clear();
        // The empty name selects the first custom stock and also unlocks the size fields.
        Refresh_And_Reload_Product_Number_Combo(QString());
        return;
    }
    // Set before the stock is read, because Read_Selected_Product_Label_Value chooses between
    // stored custom stocks and prod_list by this letter.
    layout.cus_or_pre = QStringLiteral("P");
    save_label_btn->hide();
    delete_label_btn->hide();
    prod_list = printHost().stockProducts(Label_ComboBox->currentText());
    {
        // Clearing, filling and selecting would each fire productChosen on a half-built list. With
        // the signals held, the stock is read once, by the call at the end.
        const QSignalBlocker quiet(Product_num_ComboBox);
        Product_num_ComboBox->clear();
        // Added in the order of prod_list, so that a row of the combo box is also the index of its
        // product. Sorting one without the other would load the wrong stock.
        for (const StockProduct& product : prod_list)
            Product_num_ComboBox->addItem(product.item);
        if (Product_num_ComboBox->count() > 0)
            Product_num_ComboBox->setCurrentIndex(0);
    }
    // A vendor's stock is as its maker made it: its sizes are not typed.
    enable({Col_Stepper_pre, Row_Stepper_pre, horz_mar_Stepper_pre, vert_mar_Stepper_pre, width_Stepper_pre,
            height_Stepper_pre},
           false);
    width_Text_pre->setReadOnly(true);
    height_Text_pre->setReadOnly(true);
    Read_Selected_Product_Label_Value();
}

void Print_Wnd::Refresh_And_Reload_Product_Number_Combo(const QString& select) {
    {
        const QSignalBlocker quiet(Product_num_ComboBox);
        Product_num_ComboBox->clear();
        Product_num_ComboBox->addItems(Custom_Stock_Names());
        const int chosen = Product_num_ComboBox->findText(select);
        // An empty or unknown name falls back to the first row. On an empty list Qt keeps the
        // index at -1, which the read then turns away.
        Product_num_ComboBox->setCurrentIndex(select.isEmpty() || chosen < 0 ? 0 : chosen);
    }
    // Only a call without a name unlocks the fields. A call that names a stock leaves them and the
    // two buttons as they are.
    if (layout.cus_or_pre == QLatin1String("C") && select.isEmpty()) {
        enable({Col_Stepper_pre, Row_Stepper_pre, horz_mar_Stepper_pre, vert_mar_Stepper_pre,
                width_Stepper_pre, height_Stepper_pre},
               true);
        width_Text_pre->setReadOnly(false);
        height_Text_pre->setReadOnly(false);
        save_label_btn->show();
        delete_label_btn->show();
    }
    Check_delete_label_buttom_status();
    // Chosen from code as a user would choose it: the stock is read.
    productChosen();
}

void Print_Wnd::Check_delete_label_buttom_status() {
    // The last custom stock cannot be deleted: with one in the list the button is off, with two it
    // is on.
    delete_label_btn->setEnabled(Product_number_count() >= 2);
}

int Print_Wnd::Product_number_count() const {
    return Product_num_ComboBox->count();
}

void Print_Wnd::productChosen() {
    // Under the manual layout the product list may be refilled, but no stock is read into the
    // panel.
    if (layout.Manual_or_Pre == 0)
        return;
    Read_Selected_Product_Label_Value();
}

// A custom stock's fifteen fields into the stock panel; false (nothing changed) when it cannot
// be read.
static bool readCustomStock(Print_Wnd& w, const QString& name) {
    const std::optional<QStringList> stock = Read_Custom_Stock(name);
    if (!stock)
        return false;
    const QStringList& f = *stock;
    // Checked before any control is written, so a refused stock leaves the panel whole. Fields 2
    // to 7 are the margins, gaps and label size, 11 and 12 the page's width and height, 0 and 1
    // the columns and rows.
    const QString problem = Sheet_Fields_Problem(f, {2, 3, 4, 5, 6, 7, 11, 12}, 0, 1);
    if (!problem.isEmpty()) {
        Show_MessageBox(QStringLiteral("The label stock \"%1\" cannot be used. %2\n\n%3")
                            .arg(name, problem, Sheet_Limits_Text()));
        return false;
    }
    const auto whole = [](QLineEdit* field, QSpinBox* stepper, const QString& text) {
        // Held so that setting the arrows does not start the change handlers while only part of
        // the stock is loaded.
        const QSignalBlocker quiet(stepper);
        field->setText(text);
        stepper->setValue(text.trimmed().toInt());
    };
    const auto decimal = [](QLineEdit* field, QDoubleSpinBox* stepper, const QString& text) {
        const QSignalBlocker quiet(stepper);
        // The text goes in first, because the stepper's value is then read back from the field.
        field->setText(text);
        stepper->setValue(decimalOf(field));
    };
    whole(w.Col_Text_pre, w.Col_Stepper_pre, f[0]);
    whole(w.Row_Text_pre, w.Row_Stepper_pre, f[1]);
    showNumber(w.left_mar_pre, f[2]);
    showNumber(w.top_mar_pre, f[3]);
    decimal(w.horz_mar_Text_pre, w.horz_mar_Stepper_pre, f[4]);
    decimal(w.vert_mar_Text_pre, w.vert_mar_Stepper_pre, f[5]);
    decimal(w.width_Text_pre, w.width_Stepper_pre, f[6]);
    decimal(w.height_Text_pre, w.height_Stepper_pre, f[7]);
    QLabel* const texts[] = {w.paper_used_pre,  w.orientation_pre,  w.page_size_pre,  w.page_width_pre,
                             w.page_height_pre, w.layout_group_pre, w.description_pre};
    // Fields 8 to 14 in the order of the array above: for example, i = 3 puts field 11 into the
    // page width. Reordering the array would mix up the labels.
    for (int i = 0; i < 7; ++i)
        texts[i]->setText(f[8 + i]);
    // Rounded up to whole points, so the page is never smaller than the stock. At 72 points to
    // 25.4 mm, a width of 210 mm is 595.28 points and becomes 596.
    w.layout.predef_page_wdt = std::ceil(MM_to_Points_Convert(decimalOf(f[11])));
    w.layout.predef_page_hgt = std::ceil(MM_to_Points_Convert(decimalOf(f[12])));
    return true;
}

void Print_Wnd::Read_Selected_Product_Label_Value() {
    const int index = Product_num_ComboBox->currentIndex();
    if (layout.cus_or_pre == QLatin1String("C")) {
        // With nothing selected or a stock refused, the previewed page and the limits stay as they
        // were.
        if (index < 0 || !readCustomStock(*this, Product_num_ComboBox->currentText()))
            return;
        PrintView->showPage(QSizeF(layout.predef_page_wdt, layout.predef_page_hgt));
    } else if (index >= 0 && index < prod_list.size()) {
        const StockProduct& p = prod_list[index];
        // The whole product is checked before the first field is set. Counts that are not numbers
        // reach the check as 0.
        const QString problem =
            Sheet_Problem({p.left_margin, p.top_margin, p.horizontal_gap, p.vertical_gap, p.label_width,
                           p.label_height, p.paper_width, p.paper_height},
                          p.cols_text.trimmed().toInt(), p.rows_text.trimmed().toInt());
        if (!problem.isEmpty()) {
            Show_MessageBox(QStringLiteral("The label stock \"%1\" cannot be used. %2\n\n%3")
                                .arg(p.item, problem, Sheet_Limits_Text()));
            return;
        }
        const auto twoPlaces = [](float v) { return QString::asprintf("%.2f", v); };
        setWhole(Row_Text_pre, Row_Stepper_pre, std::max(1, p.rows_text.trimmed().toInt()));
        setWhole(Col_Text_pre, Col_Stepper_pre, std::max(1, p.cols_text.trimmed().toInt()));
        showNumber(left_mar_pre, twoPlaces(p.left_margin));
        showNumber(top_mar_pre, twoPlaces(p.top_margin));
        setDecimal(horz_mar_Text_pre, horz_mar_Stepper_pre, p.horizontal_gap, true);
        setDecimal(vert_mar_Text_pre, vert_mar_Stepper_pre, p.vertical_gap, true);
        setDecimal(width_Text_pre, width_Stepper_pre, p.label_width, true);
        setDecimal(height_Text_pre, height_Stepper_pre, p.label_height, true);
        // Looked up by the two-decimal texts, so 215.9 is sought as "215.90". Execute_Printing
        // compares this name, and then the orientation, with the printer's to decide whether to
        // ask about a different paper.
        const QString paper = Find_Papaer_Name_From_Size(twoPlaces(p.paper_width), twoPlaces(p.paper_height));
        paper_used_pre->setText(paper.isEmpty() ? QStringLiteral("Custom") : paper);
        // A square sheet counts as portrait, since only a width greater than the height gives
        // landscape.
        orientation_pre->setText(p.paper_width > p.paper_height ? QStringLiteral("Landscape")
                                                                : QStringLiteral("Portrait"));
        page_size_pre->setText(twoPlaces(p.paper_width) + QStringLiteral(" x ") + twoPlaces(p.paper_height));
        page_width_pre->setText(twoPlaces(p.paper_width));
        page_height_pre->setText(twoPlaces(p.paper_height));
        layout_group_pre->setText(p.layout_group);
        description_pre->setText(p.description);
        layout.predef_page_wdt = std::ceil(MM_to_Points_Convert(p.paper_width));
        layout.predef_page_hgt = std::ceil(MM_to_Points_Convert(p.paper_height));
        PrintView->showPage(QSizeF(layout.predef_page_wdt, layout.predef_page_hgt));
    } else {
        return;
    }
    // Reached only once a stock is fully loaded, as the limits depend on its sizes.
    Check_Max_Cell_Value();
}

void Print_Wnd::printerChosen() {
    // The printer is stored first, so that the values read next are those of the new choice.
    setPrintInfoPrinter(Printer_ComboBox->currentText());
    Set_values_From_Printer();
}

void Print_Wnd::orientationChosen() {
    // Starts from the window's own page layout, or the shared one when it has none, and changes
    // nothing but the orientation.
    QPageLayout info = printInfo().value_or(sharedPrintInfo());
    const bool portrait = Orient_ComboBox->currentText() == QLatin1String("Portrait");
    if (portrait && info.orientation() == QPageLayout::Landscape)
        info.setOrientation(QPageLayout::Portrait);
    else if (!portrait && info.orientation() == QPageLayout::Portrait)
        info.setOrientation(QPageLayout::Landscape);
    // Stored before the printer's values are read again, or they would still describe the old
    // orientation.
    setPrintInfo(info);
    Set_values_From_Printer();
    Check_Max_Cell_Value();
}

void Print_Wnd::stockSizeTyped(QLineEdit* field) {
    QString text = field->text();
    // Letters, white space and anything but a number's characters go; an exponent's "e" stays,
    // or "1e30" would become another number. What is left is checked when editing ends.
    static const QRegularExpression kNotNumber(QStringLiteral("[^0-9.,eE+-]"));
    text.remove(kNotNumber);
    // Cut after the unwanted characters have gone, so that they do not use up the ten places.
    if (text.size() > 10)
        text = text.left(10);
    // Written back only when something was removed, because setText moves the cursor to the end
    // and would disturb typing in the middle. It does not emit textEdited, so this handler is not
    // called again.
    if (text != field->text())
        field->setText(text);
}

// Relies on connectControls joining each field to its stepper before connecting this handler,
// since Qt calls slots in the order they were connected.
void Print_Wnd::stockSizeEnded(QLineEdit* field) {
    // Its stepper has taken the typed size, or refused it and shown its own (Width_Changed and
    // Height_Changed come first); a stock's label is at least a tenth of a millimetre.
    QDoubleSpinBox* stepper = field == width_Text_pre ? width_Stepper_pre : height_Stepper_pre;
    // A stepper value of 0 becomes 0.1, and field and stepper are both set to the result.
    setDecimal(field, stepper, std::max(stepper->value(), 0.1), true);
    Apply_unit_Chaneg_Values();
}

void Print_Wnd::Apply_unit_Chaneg_Values() {
    // Both sizes are set again from their own text, so each field agrees with its stepper before
    // the limits are worked out.
    setDecimal(width_Text_pre, width_Stepper_pre, decimalOf(width_Text_pre), true);
    setDecimal(height_Text_pre, height_Stepper_pre, decimalOf(height_Text_pre), true);
    Check_Max_Cell_Value();
}

// Where this window differs from the PDF export window -------------------------------------

Print_Wnd::EditedFields Print_Wnd::editedFields() const {
    // Under a stock layout the fields being edited are the stock panel's; otherwise the base
    // window's own list holds.
    if (!layout.isStockLayout())
        return SheetDialog::editedFields();
    return {{Row_Text_pre, Row_Stepper_pre},
            {Col_Text_pre, Col_Stepper_pre},
            {horz_mar_Text_pre, horz_mar_Stepper_pre, false},
            {vert_mar_Text_pre, vert_mar_Stepper_pre, false},
            {width_Text_pre, width_Stepper_pre, true},
            {height_Text_pre, height_Stepper_pre, true}};
}

bool Print_Wnd::sheetHeldByWindow() const {
    return on(fit_frame_chk);
}

void Print_Wnd::addFittingInputs(FittingInputs& in) const {
    // The label size comes from the steppers, while gaps and margins are parsed from their fields
    // and the counts are passed on as text.
    in.width_Stepper_pre = float(width_Stepper_pre->value());
    in.height_Stepper_pre = float(height_Stepper_pre->value());
    in.horz_mar_Text_pre = decimalOf(horz_mar_Text_pre);
    in.vert_mar_Text_pre = decimalOf(vert_mar_Text_pre);
    in.Col_Text_pre = Col_Text_pre->text();
    in.Row_Text_pre = Row_Text_pre->text();
    in.left_mar_pre = decimalOf(left_mar_pre);
    in.top_mar_pre = decimalOf(top_mar_pre);
}

void Print_Wnd::addPrinterInputs(PrinterValuesInputs& in) const {
    in.left_mar_pre = decimalOf(left_mar_pre);
    in.top_mar_pre = decimalOf(top_mar_pre);
}

void Print_Wnd::showPrinterValues(const PrinterValues& v) {
    Paper_id->setText(v.paperName);
    Size_id->setText(v.sizeText);
    // No value means that the orientation shown is left alone.
    if (v.orientationItem) {
        // Without this, orientationChosen would run in the middle of the update, store the page
        // layout and read the printer again.
        const QSignalBlocker quiet(Orient_ComboBox);
        Orient_ComboBox->setCurrentIndex(*v.orientationItem);
    }
    // Filled only in some cases; otherwise the stock panel keeps its texts. The counts, gaps and
    // label size are not touched either way.
    if (v.customStock) {
        showNumber(left_mar_pre, v.customStock->left_mar_pre);
        showNumber(top_mar_pre, v.customStock->top_mar_pre);
        paper_used_pre->setText(v.customStock->paper_used_pre);
        page_size_pre->setText(v.customStock->page_size_pre);
        orientation_pre->setText(v.customStock->orientation_pre);
        page_width_pre->setText(v.customStock->page_width_pre);
        page_height_pre->setText(v.customStock->page_height_pre);
        layout_group_pre->setText(v.customStock->layout_group_pre);
        description_pre->setText(v.customStock->description_pre);
    }
}
