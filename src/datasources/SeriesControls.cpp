#include "datasources/SeriesControls.h"

#include "canvas/TypedNumber.h"
#include "datasources/Generate_List.h"
#include "model/Alerts.h"
#include "model/StringHelpers.h"
#include "platform/Alerts.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>
#include <limits>

namespace {
bool refuse(const QString& message, QWidget* focus) {
    Show_MessageBox(message);
    if (focus)
        focus->setFocus();
    return false;
}

// A From or To the series cannot count to as typed is refused with the range, not cut to the
// largest count; the field keeps the text for the user to mend.
bool holdsCount(QLineEdit* field) {
    const LayoutRange range{double(std::numeric_limits<int32_t>::min()),
                            double(std::numeric_limits<int32_t>::max()), QString()};
    const std::optional<double> typed = Number_From_Text(field->text());
    if (typed && range.holds(*typed) && *typed == std::floor(*typed))
        return true;
    Say_Typed_Number_Refused(field, range, true);
    field->setFocus();
    return false;
}
} // namespace

void Series_Limit_Controls(const SeriesControls& c, QValidator* formatter) {
    // The steppers keep to the counts generation expects.
    c.count_stepper->setRange(1, 10000);
    c.rand_count_stepper->setRange(1, 10000);
    c.rand_length_stepper->setRange(1, 9);
    for (QLineEdit* field : {c.from_txt, c.to_txt, c.count_txt, c.rand_count_txt, c.rand_length_txt})
        field->setValidator(formatter);
}

void Series_Reset_Controls(const SeriesControls& c) {
    for (QLineEdit* field : {c.prefix_txt, c.suffix_txt, c.from_txt, c.to_txt, c.value_txt, c.rand_prefix_txt,
                             c.rand_suffix_txt})
        field->clear();
    c.manage_digit_chk->setChecked(false);
    for (QLineEdit* field : {c.count_txt, c.rand_length_txt, c.rand_count_txt})
        field->setText(QStringLiteral("1"));
    for (tw::Stepper* stepper : {c.count_stepper, c.rand_length_stepper, c.rand_count_stepper})
        stepper->setValue(1);
    Series_Switch_Mode(c, kSeriesSequential);
}

void Series_Switch_Mode(const SeriesControls& c, int mode, const QList<QWidget*> extra[3]) {
    const QList<QWidget*> byMode[3] = {
        {c.prefix_txt, c.suffix_txt, c.from_txt, c.to_txt, c.manage_digit_chk, c.help_btn},
        {c.value_txt, c.count_txt, c.count_stepper},
        {c.rand_prefix_txt, c.rand_suffix_txt, c.rand_length_txt, c.rand_length_stepper, c.rand_count_txt,
         c.rand_count_stepper}};
    QRadioButton* radios[3] = {c.radioButton_Sequntial, c.radioButton_Constant, c.radioButton_Random};
    for (int m = 0; m < 3; ++m) {
        radios[m]->setChecked(m == mode);
        for (QWidget* control : byMode[m])
            control->setEnabled(m == mode);
        if (extra)
            for (QWidget* control : extra[m])
                control->setEnabled(m == mode);
    }
}

void Series_Follow_Stepper(QObject* sender, tw::Stepper* stepper, QLineEdit* field) {
    Keep_Whole_Pair(sender, stepper, field);
}

bool Series_Rule_From_Controls(const SeriesControls& c, SeriesRule* rule) {
    if (c.radioButton_Sequntial->isChecked()) {
        if (c.from_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'From' value."), c.from_txt);
        if (c.to_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'To' value."), c.to_txt);
        if (!holdsCount(c.from_txt) || !holdsCount(c.to_txt))
            return false;
        rule->from = Integer_Value_Of(c.from_txt->text());
        rule->to = Integer_Value_Of(c.to_txt->text());
        if (rule->from >= rule->to)
            return refuse(QStringLiteral("'From' value must be smaller than 'To' value."), c.from_txt);
        if (rule->to - rule->from + 1 > kMaxSequentialValues)
            return refuse(QStringLiteral("Please enter valid 'To' value."), c.to_txt);
        rule->mode = SeriesRule::Mode::Sequential;
        rule->prefix = c.prefix_txt->text();
        rule->suffix = c.suffix_txt->text();
        if (c.manage_digit_chk->isChecked())
            rule->padLength = Series_Pad_Length(c.from_txt->text(), c.to_txt->text());
    } else if (c.radioButton_Constant->isChecked()) {
        if (c.value_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'Value'."), c.value_txt);
        if (c.count_txt->text().isEmpty() || Integer_Value_Of(c.count_txt->text()) < 1)
            return refuse(QStringLiteral("Please enter valid 'Count' value."), c.count_txt);
        rule->mode = SeriesRule::Mode::Constant;
        rule->constant = c.value_txt->text();
        rule->count = Integer_Value_Of(c.count_txt->text());
    } else {
        if (c.rand_count_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'Count' value."), c.rand_count_txt);
        if (c.rand_length_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'Length' value."), c.rand_length_txt);
        if (Integer_Value_Of(c.rand_count_txt->text()) < 1)
            return refuse(QStringLiteral("Please enter valid 'Count' value."), c.rand_count_txt);
        rule->mode = SeriesRule::Mode::Random;
        rule->prefix = c.rand_prefix_txt->text();
        rule->suffix = c.rand_suffix_txt->text();
        rule->count = Integer_Value_Of(c.rand_count_txt->text());
        rule->digits = Integer_Value_Of(c.rand_length_txt->text());
    }
    return true;
}

void Series_Show_Help(const QString& text) {
    tw::AlertRequest request;
    request.message = Leading_Zeros_Help_Title();
    request.informativeText = text;
    request.buttons = {QStringLiteral("OK")};
    tw::runAlert(request);
}
