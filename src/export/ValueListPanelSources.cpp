// The batch sources of the barcode setting mode: the batch switch and the two source radios,
// the series combos kept on one record, the fields bound to the selected row or series record,
// the record grid of printing and PDF export, and the mode's record count.
#include "export/ValueListPanel.h"

#include "datasources/SeriesStore.h"
#include "export/ValueList.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/LoggedOperation.h"
#include "model/StringHelpers.h"
#include "platform/ComboTexts.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

#include <exception>
#include <functional>

namespace {
// A null box counts as not ticked, so callers need no null test of their own.
bool ticked(const QAbstractButton* box) { return box && box->isChecked(); }

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// One part of the barcode: its box, its typed field and its two series combos.
struct Part {
    QCheckBox* box;
    QLineEdit* field;
    QComboBox* list;
    QComboBox* values;
    // While this text is empty, Show_Hide_Datasheet_Control keeps the values combo disabled.
    QLineEdit* inUse;
};
} // namespace

// Part 0 is the value and 1 the header; any other number falls through to the footer, so an index
// from outside has to be range-checked before it gets here. For the value, `field` is the linear
// dataText alone: dataText_2D is not in the record, and code that fills or locks the value has to
// treat it separately.
static Part partOf(const ValueListControls& c, int part) {
    switch (part) {
    case 0:
        return {c.barcode_value_chk, c.dataText, c.val_combo_list, c.val_combo_value, c.val_list_name_txt};
    case 1:
        return {c.barcode_header_chk, c.HeaderText, c.hdr_combo_list, c.hdr_combo_value, c.hdr_list_name_txt};
    default:
        return {c.barcode_footer_chk, c.FooterText, c.ftr_combo_list, c.ftr_combo_value, c.ftr_list_name_txt};
    }
}

// Brings the controls in line with the batch switch and the source radios. There are three
// outcomes: batch from series (combos shown, typed fields hidden), batch from the value list
// (typed fields shown, list enabled), and manual entry (typed fields editable, both sources
// disabled).
void ValueListPanel::Show_Hide_Datasheet_Control() {
    Run_Logged("Show_Hide_Datasheet_Control", [this] {
        const ValueListControls& c = c_;
        c_.List->viewport()->update();
        if (ticked(c.data_source_chkbox)) {
            c.data_source_txt_box->setText(QStringLiteral("Batch Processing"));
            c.Custom_Sheet_RD->setEnabled(true);
            c.Data_Set_Sheet_RD->setEnabled(true);
            // The part boxes follow the source; the binding below acts on them once.
            for (QCheckBox* box : {c.barcode_value_chk, c.barcode_header_chk, c.barcode_footer_chk}) {
                const QSignalBlocker quiet(box);
                box->setChecked(true);
            }
            SetObjEnabled(c.batch_chk_Gp_Bx, true);
            // Set before any binding below, because set_list_value_to_text_box returns at once
            // while this flag is false.
            Use_Data_Sheet_Values = true;
            if (!ticked(c.Custom_Sheet_RD)) {
                SetObjEnabled(c.data_Sheet_Gp_Bx, false);
                c.List->setEnabled(false);
                for (QWidget* typed : std::initializer_list<QWidget*>{c.dataText, c.dataText_2D, c.HeaderText,
                                                                      c.FooterText})
                    typed->hide();
                for (int part = 0; part < 3; ++part) {
                    const Part p = partOf(c_, part);
                    p.list->show();
                    p.values->show();
                    // The values can be picked only once a series name stands in the part's name
                    // field.
                    p.values->setEnabled(!p.inUse->text().isEmpty());
                }
                // The names go in before the binding, which reads the combos as they stand.
                Fill_Combo_List_Reading_Data_List_File();
                bind_all();
            } else {
                SetObjEnabled(c.data_Sheet_Gp_Bx, true);
                Show_Barcode_Val_Hdr_Ftr_Txt_Box();
                c.List->setEnabled(true);
                if (model_->isEmpty())
                    Add_Row_Top_Menu();
                else
                    List_Operation_Button_State();
                // The first row is selected before bind_all runs, since the row binding reads the
                // selected row. If the list is still empty, this call does nothing.
                Mark_List_New_Selection_barcode(0);
            }
            // Locked here as well as in the binding, because bindPartToRow returns before its own
            // locking when a filled list has no selected row.
            c.dataText->setReadOnly(ticked(c.barcode_value_chk));
            c.dataText_2D->setReadOnly(ticked(c.barcode_value_chk));
            c.HeaderText->setReadOnly(ticked(c.barcode_header_chk));
            c.FooterText->setReadOnly(ticked(c.barcode_footer_chk));
            bind_all();
            return;
        }
        // Manual entry: with the flag off, set_list_value_to_text_box leaves the fields alone, so
        // later selection changes in the list cannot overwrite typed text.
        Use_Data_Sheet_Values = false;
        for (QCheckBox* box : {c.barcode_value_chk, c.barcode_header_chk, c.barcode_footer_chk}) {
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
        c.data_source_txt_box->setText(QStringLiteral("Manual"));
        c.Custom_Sheet_RD->setEnabled(false);
        c.Data_Set_Sheet_RD->setEnabled(false);
        SetObjEnabled(c.batch_chk_Gp_Bx, false);
        SetObjEnabled(c.data_Sheet_Gp_Bx, false);
        Show_Barcode_Val_Hdr_Ftr_Txt_Box();
        for (QLineEdit* field : {c.dataText, c.HeaderText, c.FooterText})
            field->setReadOnly(false);
        c.dataText_2D->setReadOnly(false);
        c.List->setEnabled(false);
        for (QLineEdit* field : {c.dataText, c.HeaderText, c.FooterText})
            host_.showFieldNormally(field);
        // Defaults into the empty fields only; the closing regeneration draws them.
        const QSignalBlocker value(c.dataText), value2D(c.dataText_2D), header(c.HeaderText), footer(c.FooterText);
        if (c.dataText->text().isEmpty())
            c.dataText->setText(QStringLiteral("123456789012"));
        if (host_.twoDValue().isEmpty())
            host_.setTwoDValue(QStringLiteral("123456789012"));
        if (c.HeaderText->text().isEmpty())
            c.HeaderText->setText(QStringLiteral("HEADER"));
        if (c.FooterText->text().isEmpty())
            c.FooterText->setText(QStringLiteral("FOOTER"));
    });
}

// The radios' actions run only when a click switched the source (see connectValueList): a
// click on the radio already on changes nothing.
void ValueListPanel::Custom_Sheet_Check() {
    // Both radios are set because different methods read different ones: bind_all and the record
    // count ask Custom_Sheet_RD, while bindPartToRow and set_list_value_to_text_box ask
    // Data_Set_Sheet_RD. If the two disagreed, the fields and the count would follow different
    // sources.
    c_.Custom_Sheet_RD->setChecked(true);
    c_.Data_Set_Sheet_RD->setChecked(false);
    Show_Hide_Datasheet_Control();
    host_.redrawPreview();
}

void ValueListPanel::Data_Set_Sheet_Check() {
    c_.Custom_Sheet_RD->setChecked(false);
    c_.Data_Set_Sheet_RD->setChecked(true);
    Show_Hide_Datasheet_Control();
    host_.redrawPreview();
}

// Returns to the typed fields and hides all six combos. The value has two editors, and the kind of
// barcode in the preview decides which one shows; header and footer have one each.
void ValueListPanel::Show_Barcode_Val_Hdr_Ftr_Txt_Box() {
    const bool twoD = host_.previewIsTwoDimensional();
    c_.dataText->setVisible(!twoD);
    c_.dataText_2D->setVisible(twoD);
    c_.HeaderText->show();
    c_.FooterText->show();
    for (int part = 0; part < 3; ++part) {
        const Part p = partOf(c_, part);
        p.list->hide();
        p.values->hide();
    }
}

// A list with at most one entry counts as not yet filled; the rest of the code treats index 0 as
// no series chosen. A list with two or more entries is left as it is, which keeps its selection.
// The arguments are ignored.
void ValueListPanel::Fill_Combo_List_Reading_Data_List_File(int, const QString&) {
    Run_Logged("Fill_Combo_List_Reading_Data_List_File", [this] {
        for (QComboBox* list : {c_.val_combo_list, c_.hdr_combo_list, c_.ftr_combo_list})
            if (list->count() <= 1)
                host_.fillSeriesNames(list);
    });
}

// Reads the chosen series of each ticked part, passes all three lists to Balance_Series_Lists, and
// writes the results back to the combos that took part. A part that is unticked, has no series
// chosen or fails to read goes in as an empty list, and its combo is not rewritten.
int ValueListPanel::Balance_Datasheet_Combo_Max_Count() {
    int longest = 0;
    Run_Logged("Balance_Datasheet_Combo_Max_Count", [&] {
        QStringList lists[3];
        QList<int> qualifying;
        for (int part = 0; part < 3; ++part) {
            const Part p = partOf(c_, part);
            if (!ticked(p.box) || p.list->currentIndex() <= 0)
                continue;
            // A series over the bound or unreadable is named to the user and its values stay.
            const SeriesRead read = Read_Series_Checked(Data_Folder_Path, p.list->currentText());
            if (!read.failure.isEmpty()) {
                Show_MessageBox(read.failure);
                continue;
            }
            qualifying.append(part);
            lists[part] = read.values.value_or(QStringList{});
        }
        longest = Balance_Series_Lists({&lists[0], &lists[1], &lists[2]});
        for (int part : qualifying) {
            QComboBox* values = partOf(c_, part).values;
            // The position is read before the texts are replaced, then restored if it still
            // exists. With index 4, six new values keep 4, three new values go back to 0, and no
            // values give -1.
            const int kept = values->currentIndex();
            const QSignalBlocker quiet(values);
            tw::Set_Combo_Texts(*values, lists[part]);
            values->setCurrentIndex(kept >= 0 && kept < values->count() ? kept : (values->count() > 0 ? 0 : -1));
        }
    });
    return longest;
}

// Moves the other ticked parts to the record picked in part `which`. The combo_sel flag makes a
// nested call return at once, so one change cannot set off another round.
void ValueListPanel::Combo_Selection_Change(int which) {
    if (combo_sel)
        return;
    combo_sel = true;
    Run_Logged("Combo_Selection_Change", [this, which] {
        if (which < 0 || which > 2)
            return;
        // A stored Last_Selected_Index wins over the combo's own position; the combo is asked only
        // when the stored index is -1. A caller that moves to another record therefore has to
        // store the index before calling.
        const int k = Last_Selected_Index != -1 ? Last_Selected_Index : partOf(c_, which).values->currentIndex();
        for (int part = 0; part < 3; ++part) {
            const Part p = partOf(c_, part);
            if (part == which || !ticked(p.box) || p.list->currentIndex() <= 0)
                continue;
            const QSignalBlocker quiet(p.values);
            // A series too short for the record is deselected: record 7 in a combo of five values
            // gives -1.
            p.values->setCurrentIndex(k >= 0 && k < p.values->count() ? k : -1);
        }
    });
    combo_sel = false;
}

// The parts are bound first and set_list_value_to_text_box runs last, because it reads the fields
// of unticked parts and then requests the redraw for the finished set.
void ValueListPanel::bind_all() {
    Run_Logged("bind_all", [this] {
        const bool series = !ticked(c_.Custom_Sheet_RD);
        for (int part = 0; part < 3; ++part)
            series ? bindPartToSeries(part) : bindPartToRow(part);
        set_list_value_to_text_box();
    });
}

// Binds one part to its series. Unticked, the part gets its typed field back, editable, and loses
// its combos. Ticked, the combos take the field's place, yet the hidden field still receives the
// text, since it holds the part's content for the barcode.
void ValueListPanel::bindPartToSeries(int part) {
    const Part p = partOf(c_, part);
    const bool value = part == 0;
    const bool twoD = host_.previewIsTwoDimensional();
    if (!ticked(p.box)) {
        if (value) {
            c_.dataText->setReadOnly(false);
            c_.dataText_2D->setReadOnly(false);
            c_.dataText->setVisible(!twoD);
            c_.dataText_2D->setVisible(twoD);
        } else {
            p.field->setReadOnly(false);
            p.field->show();
        }
        p.list->hide();
        p.values->hide();
        return;
    }
    if (value) {
        c_.dataText->hide();
        c_.dataText_2D->hide();
    } else {
        p.field->hide();
    }
    p.list->show();
    p.values->show();
    // With nothing selected the first entry is used, and an empty combo gives an empty text.
    const int index = p.values->currentIndex() >= 0 ? p.values->currentIndex() : 0;
    const QString text = Trim_Str(p.values->count() > 0 ? p.values->itemText(index) : QString());
    // Both value editors are silenced, so that filling them does not count as typing by the user.
    const QSignalBlocker quiet(p.field), quiet2D(c_.dataText_2D);
    p.field->setText(text);
    p.field->setReadOnly(true);
    if (value) {
        host_.setTwoDValue(text);
        c_.dataText_2D->setReadOnly(true);
    }
}

// Binds one part to the selected row of the value list, or hands over to the series binding when
// that source is on, so callers need not know which source is active.
void ValueListPanel::bindPartToRow(int part) {
    if (ticked(c_.Data_Set_Sheet_RD))
        return bindPartToSeries(part);
    const Part p = partOf(c_, part);
    const bool value = part == 0;
    if (!ticked(p.box)) {
        p.field->setReadOnly(false);
        if (value)
            c_.dataText_2D->setReadOnly(false);
        return;
    }
    if (!model_->isEmpty()) {
        // A filled list without a selection leaves the part's text and its lock unchanged. An
        // empty list skips this block: the text stays, but the field is still locked below.
        const int row = selectedListRow();
        if (row < 0)
            return;
        const BarcodeValueRow r = model_->row(row);
        const QString text = Trim_Str(value ? r.value : part == 1 ? r.header : r.footer);
        const QSignalBlocker quiet(p.field), quiet2D(c_.dataText_2D);
        p.field->setText(text);
        if (value)
            host_.setTwoDValue(text);
    }
    p.field->setReadOnly(true);
    if (value)
        c_.dataText_2D->setReadOnly(true);
}

void ValueListPanel::Bind_Data_with_Barcode_VALUE() { bindPartToRow(0); }
void ValueListPanel::Bind_Data_with_Barcode_HEADER() { bindPartToRow(1); }
void ValueListPanel::Bind_Data_with_Barcode_FOOTER() { bindPartToRow(2); }
void ValueListPanel::Bind_Data_with_Barcode_VALUE_For_Series() { bindPartToSeries(0); }
void ValueListPanel::Bind_Data_with_Barcode_HEADER_For_Series() { bindPartToSeries(1); }
void ValueListPanel::Bind_Data_with_Barcode_FOOTER_For_Series() { bindPartToSeries(2); }

void ValueListPanel::Bind_Data_with_Barcode(int part) {
    Run_Logged("Bind_Data_with_Barcode", [this, part] {
        // Checked here because partOf would take any stray number for the footer.
        if (part >= 0 && part <= 2)
            bindPartToRow(part);
    });
}

// Rebuilds the record grid for the source in use. Outside mode 0, or with the batch switch off, it
// returns before the clear, so an earlier grid stays in place.
void ValueListPanel::Add_Records_In_List(bool expand) {
    Run_Logged("Add_Records_In_List", [this, expand] {
        if (Barcode_Setting_Or_Designing_Mode.load() != 0 || !ticked(c_.data_source_chkbox))
            return;
        // The header and footer texts go along with the ticks, so the grid builders have the typed
        // text for a part that is not taken from the records.
        const GridParts parts{ticked(c_.barcode_value_chk), ticked(c_.barcode_header_chk),
                              ticked(c_.barcode_footer_chk), c_.HeaderText->text(),
                              c_.FooterText->text()};
        List_Barcode_Grid_Value_.clear();
        if (ticked(c_.Custom_Sheet_RD))
            List_Barcode_Grid_Value_ = Value_List_Grid(model_->rows(), parts, expand);
        else
            List_Barcode_Grid_Value_ = Series_Grid(itemsOf(c_.val_combo_value), itemsOf(c_.hdr_combo_value),
                                                   itemsOf(c_.ftr_combo_value), parts);
        Show_NSLog_Message(QStringLiteral("BARCODE_GRID_COUNT : %1").arg(List_Barcode_Grid_Value_.count()));
    });
}

// Refreshes Use_Data_Sheet_Values before counting. Without batch data the count is 1, for the
// single barcode. The value list gives its row count, which can be 0, and the series source counts
// the value combo alone. The result is also stored in Total_Batch_Excel_Card and reported to the
// host.
int ValueListPanel::Get_Barcode_Batch_Count() {
    Check_Data_Sheet_Value_Use_or_Not_Barcode();
    int count = 1;
    if (Use_Data_Sheet_Values.load())
        count = ticked(c_.Custom_Sheet_RD) ? model_->size() : c_.val_combo_value->count();
    Total_Batch_Excel_Card = count;
    host_.recordCountTaken(count);
    return count;
}
