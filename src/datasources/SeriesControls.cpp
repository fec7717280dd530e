/*
 * Turns what is typed into a value generator's controls into a SeriesRule, and keeps those
 * controls in step with each other until then. Series_Limit_Controls installs the ranges and the
 * checks that run when an edit ends, Series_Reset_Controls and Series_Switch_Mode set which group
 * of fields is live, and Series_Rule_From_Controls takes its branch from the checked radio. That
 * last step runs the number checks again, so its answer does not depend on an edit having ended
 * first. No state is kept here: the widgets hold it all.
 */
#include "datasources/SeriesControls.h"

#include "canvas/TypedNumber.h"
#include "datasources/Generate_List.h"
#include "model/Alerts.h"
#include "model/StringHelpers.h"
#include "platform/Alerts.h"
#include "platform/ControlStandIns.h"
#include "platform/OneLineText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <limits>

namespace {
// The result is false every time, so a failed check can show its message, move the focus and leave
// its caller in one return statement.
bool refuse(const QString& message, QWidget* focus) {
    Show_MessageBox(message);
    if (focus)
        focus->setFocus();
    return false;
}

// A From or To the series cannot count to as typed is refused with the range, not cut to the
// largest count nor read as another ("2,5" is not 25, "1e2" is a hundred); the field keeps the
// text for the user to mend.
std::optional<int64_t> typedCount(QLineEdit* field) {
    // The limits are those of a 32-bit integer, which a double holds exactly, so the comparison at
    // either end is not blurred by rounding.
    const LayoutRange range{double(std::numeric_limits<int32_t>::min()),
                            double(std::numeric_limits<int32_t>::max()), QString()};
    const std::optional<double> typed = Whole_Number_From_Text(field->text());
    if (typed && range.holds(*typed))
        return int64_t(*typed);
    Say_Typed_Number_Refused(field, range, true);
    field->setFocus();
    return std::nullopt;
}
} // namespace

void Series_Limit_Controls(const SeriesControls& c) {
    // The steppers keep to the counts generation expects.
    c.count_stepper->setRange(1, 10000);
    c.rand_count_stepper->setRange(1, 10000);
    c.rand_length_stepper->setRange(1, 9);
    for (QLineEdit* field : {c.prefix_txt, c.suffix_txt, c.value_txt, c.rand_prefix_txt, c.rand_suffix_txt})
        tw::keepOneLine(field);
    for (QLineEdit* field : {c.from_txt, c.to_txt})
        // Empty is refused by OK with its own message.
        Take_When_Edit_Ends(field, [field] { return field->text().trimmed().isEmpty() || typedCount(field); });
    const std::pair<QLineEdit*, tw::Stepper*> pairs[] = {
        {c.count_txt, c.count_stepper}, {c.rand_length_txt, c.rand_length_stepper}, {c.rand_count_txt, c.rand_count_stepper}};
    for (const auto& pair : pairs) {
        // The check runs long after this loop, so it captures copies of the two pointers;
        // capturing `pair` by reference would leave it dangling.
        QLineEdit* field = pair.first;
        tw::Stepper* stepper = pair.second;
        Take_When_Edit_Ends(field, [field, stepper] { return Series_Follow_Stepper(field, stepper, field); });
    }
}

void Series_Reset_Controls(const SeriesControls& c) {
    for (QLineEdit* field : {c.prefix_txt, c.suffix_txt, c.from_txt, c.to_txt, c.value_txt, c.rand_prefix_txt,
                             c.rand_suffix_txt})
        field->clear();
    c.manage_digit_chk->setChecked(false);
    // Field and stepper are both set to 1, so each pair agrees without a call to
    // Series_Follow_Stepper.
    for (QLineEdit* field : {c.count_txt, c.rand_length_txt, c.rand_count_txt})
        field->setText(QStringLiteral("1"));
    for (tw::Stepper* stepper : {c.count_stepper, c.rand_length_stepper, c.rand_count_stepper})
        stepper->setValue(1);
    // No `extra` is passed, so a window's further controls keep their enabled state until it
    // switches the mode with its own lists.
    Series_Switch_Mode(c, kSeriesSequential);
}

void Series_Switch_Mode(const SeriesControls& c, int mode, const QList<QWidget*> extra[3]) {
    // The rows, the radios and `extra` are all indexed by SeriesMode, so their order must match
    // its values 0, 1 and 2.
    const QList<QWidget*> byMode[3] = {
        {c.prefix_txt, c.suffix_txt, c.from_txt, c.to_txt, c.manage_digit_chk, c.help_btn},
        {c.value_txt, c.count_txt, c.count_stepper},
        {c.rand_prefix_txt, c.rand_suffix_txt, c.rand_length_txt, c.rand_length_stepper, c.rand_count_txt,
         c.rand_count_stepper}};
    QRadioButton* radios[3] = {c.radioButton_Sequntial, c.radioButton_Constant, c.radioButton_Random};
    for (int m = 0; m < 3; ++m) {
        // Qt ignores setChecked(false) on the checked radio of an exclusive group; that one goes
        // off when the new mode's radio comes on.
        radios[m]->setChecked(m == mode);
        for (QWidget* control : byMode[m])
            control->setEnabled(m == mode);
        if (extra)
            for (QWidget* control : extra[m])
                control->setEnabled(m == mode);
    }
}

bool Series_Follow_Stepper(QObject* sender, tw::Stepper* stepper, QLineEdit* field) {
    return Keep_Whole_Pair(sender, stepper, field);
}

namespace {
// The count a field and its stepper agree on; the field's text goes through the stepper's rule
// first, as it does when its edit ends.
std::optional<int> steppedCount(QLineEdit* field, tw::Stepper* stepper) {
    if (!Keep_Whole_Pair(field, stepper, field)) {
        field->setFocus();
        return std::nullopt;
    }
    return stepper->value();
}
} // namespace

// Use the rule only after true: a refused sequential range has already written from and to. Fields
// the chosen mode does not need, and padLength when its box is off, stay as the caller passed
// them.
bool Series_Rule_From_Controls(const SeriesControls& c, SeriesRule* rule) {
    if (c.radioButton_Sequntial->isChecked()) {
        if (c.from_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'From' value."), c.from_txt);
        if (c.to_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'To' value."), c.to_txt);
        const std::optional<int64_t> from = typedCount(c.from_txt);
        // To is read only once From has passed, so one press brings up one refusal.
        const std::optional<int64_t> to = from ? typedCount(c.to_txt) : std::nullopt;
        if (!from || !to)
            return false;
        rule->from = *from;
        rule->to = *to;
        if (rule->from >= rule->to)
            return refuse(QStringLiteral("'From' value must be smaller than 'To' value."), c.from_txt);
        // Both ends count: 5 to 14 makes 14 - 5 + 1 = 10 values.
        if (rule->to - rule->from + 1 > kMaxSequentialValues)
            return refuse(QStringLiteral("Please enter valid 'To' value."), c.to_txt);
        rule->mode = SeriesRule::Mode::Sequential;
        rule->prefix = c.prefix_txt->text();
        rule->suffix = c.suffix_txt->text();
        // The typed texts are passed, not the numbers, because leading zeros are gone once 007 has
        // become 7.
        if (c.manage_digit_chk->isChecked())
            rule->padLength = Series_Pad_Length(c.from_txt->text(), c.to_txt->text());
    } else if (c.radioButton_Constant->isChecked()) {
        if (c.value_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'Value'."), c.value_txt);
        // Tested before steppedCount, whose refusal puts the stepper's count back into the field:
        // 0 is refused here and stays as typed, while 10001 gets past and meets the stepper's
        // limit of 10000.
        if (c.count_txt->text().isEmpty() || Integer_Value_Of(c.count_txt->text()) < 1)
            return refuse(QStringLiteral("Please enter valid 'Count' value."), c.count_txt);
        const std::optional<int> count = steppedCount(c.count_txt, c.count_stepper);
        if (!count)
            return false;
        rule->mode = SeriesRule::Mode::Constant;
        rule->constant = c.value_txt->text();
        rule->count = *count;
    } else {
        if (c.rand_count_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'Count' value."), c.rand_count_txt);
        if (c.rand_length_txt->text().isEmpty())
            return refuse(QStringLiteral("Please enter valid 'Length' value."), c.rand_length_txt);
        if (Integer_Value_Of(c.rand_count_txt->text()) < 1)
            return refuse(QStringLiteral("Please enter valid 'Count' value."), c.rand_count_txt);
        const std::optional<int> count = steppedCount(c.rand_count_txt, c.rand_count_stepper);
        // A length has no lower check of its own: 0 and 12 both fall outside the stepper's 1 to 9
        // and are refused here.
        const std::optional<int> digits = count ? steppedCount(c.rand_length_txt, c.rand_length_stepper) : std::nullopt;
        if (!count || !digits)
            return false;
        rule->mode = SeriesRule::Mode::Random;
        rule->prefix = c.rand_prefix_txt->text();
        rule->suffix = c.rand_suffix_txt->text();
        rule->count = *count;
        rule->digits = *digits;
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
