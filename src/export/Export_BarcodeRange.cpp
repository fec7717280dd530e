// The options window's range box and the layouts that show or hide it.
#include "export/Export_Barcode.h"

#include "canvas/TypedNumber.h"
#include "model/Globals.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kUnboundedTotal = 999999;

// QLineEdit::setText moves the cursor and drops the selection and undo history, so a field that
// already shows the text is left alone.
void setText(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

} // namespace

// Sets both radios itself, so prepare() can call it without a click and get the same state.
void Export_Barcode::All_print_RD_Clicked() {
    All_print_rd->setChecked(true);
    Sel_print_rd->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{tot_label, Total_Stepper, Total_Text})
        w->setEnabled(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{from_label, from_Text, from_Stepper, to_label, To_Text, To_Stepper})
        w->setEnabled(false);
}

void Export_Barcode::Sel_Print_RD_Clicked() {
    Sel_print_rd->setChecked(true);
    All_print_rd->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{tot_label, Total_Stepper, Total_Text})
        w->setEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{from_label, from_Text, from_Stepper, to_label, To_Text, To_Stepper})
        w->setEnabled(true);
}

void Export_Barcode::From_Stepper_Changed() {
    setText(from_Text, QString::number(from_Stepper->value()));
}

void Export_Barcode::To_Stepper_Changed() {
    setText(To_Text, QString::number(To_Stepper->value()));
}

void Export_Barcode::Total_Val_Changed() {
    setText(Total_Text, QString::number(Total_Stepper->value()));
}

std::optional<int> Export_Barcode::Record_Number(QLineEdit* field) {
    const QSpinBox* stepper = field == Total_Text ? Total_Stepper
                              : field == To_Text  ? To_Stepper
                                                  : from_Stepper;
    // The limit is the record count and not the stepper's maximum, which is 999999 outside a
    // batch.
    const LayoutRange records{1, double(records_ >= 1 ? records_ : kUnboundedTotal)};
    // The stepper still holds the last accepted number, which is why it serves as the text to fall
    // back on.
    const std::optional<double> typed =
        Take_Typed_Number(field, records, true, QString::number(stepper->value()));
    if (!typed)
        return std::nullopt;
    // "5.0" or " 5" is record 5, and shown as the job reads it.
    setText(field, QString::number(int(*typed)));
    return int(*typed);
}

// The value goes back into the stepper only after Record_Number has taken it; a refused edit
// changes no stepper.
bool Export_Barcode::controlTextDidEndEditing(QLineEdit* field) {
    const std::optional<int> value = Record_Number(field);
    if (!value)
        return false;
    if (field == Total_Text)
        Set_Tot_Value(*value, records_, QStringLiteral("TOT"));
    else if (field == To_Text)
        Set_Tot_Value(*value, records_, QStringLiteral("TO"));
    else if (field == from_Text)
        from_Stepper->setValue(*value);
    return true;
}

void Export_Barcode::Set_Tot_Value(int value, int max, const QString& target) {
    if (value <= 0)
        value = 1;
    // Outside a batch the caller's `max` is ignored.
    if (!Use_Data_Sheet_Values.load()) {
        max = kUnboundedTotal;
        value = std::min(value, kUnboundedTotal);
    }
    max = std::max(max, 1);
    // The maximum goes first because QSpinBox cuts setValue to its current range: going from 5 to
    // 12 would otherwise stop at 5. Lowering it below a stepper's value pulls that value down, and
    // the field follows through valueChanged.
    for (QSpinBox* stepper : {Total_Stepper, To_Stepper, from_Stepper})
        stepper->setMaximum(max);
    const bool both = target == QLatin1String("A");
    if (both || target == QLatin1String("TOT")) {
        Total_Stepper->setValue(value);
        // Covers a stepper that already had this value and so sent no change.
        setText(Total_Text, QString::number(value));
    }
    if (both || target == QLatin1String("TO")) {
        To_Stepper->setValue(value);
        setText(To_Text, QString::number(value));
    }
}

// Drops the cached sizes and lays out at once instead of waiting for the event loop.
void Export_Barcode::layOutNow() {
    layout()->invalidate();
    layout()->activate();
}

void Export_Barcode::Show_Hide_Range_Box() {
    const bool batch = Use_Data_Sheet_Values.load();
    const bool series = batch && seriesValue_;
    series_radio_box->setVisible(series);
    export_range_box->setVisible(batch);
    // What moves up: the range box into the series box's place, or the lower box into it.
    int shift = 0;
    // With example tops of 300 for series, 380 for range and 500 for lower, a batch without a
    // series shrinks the window by 80 and a single export by 200; a batch with a series keeps full
    // height.
    if (batch && !series)
        shift = frames_.range.top() - frames_.series.top();
    else if (!batch)
        shift = frames_.lower.top() - frames_.series.top();
    // The first pass lowers the window's minimum height to fit the visible boxes, or the resize
    // could stop short. The second places them in the new size.
    layOutNow();
    // Measured from the stored full height, so repeated calls do not add up.
    resize(frames_.window.width(), frames_.window.height() - shift);
    layOutNow();
}
