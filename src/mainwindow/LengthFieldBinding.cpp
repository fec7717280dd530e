#include "mainwindow/LengthFieldBinding.h"

#include "canvas/TypedNumber.h"
#include "canvas/UnitFields.h"
#include "mainwindow/PanelTexts.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>

LengthFieldBinding::LengthFieldBinding(UnitFieldGroup& group, QWidget* root,
                                       std::function<LayoutRange()> range)
    : group_(group), root_(root), range_(std::move(range)) {
    for (LengthField& field : group_.fields)
        pairs_.push_back({&field, root->findChild<QLineEdit*>(field.textName),
                          root->findChild<QDoubleSpinBox*>(field.stepperName), field.value});
    for (Pair& pair : pairs_) {
        if (pair.text) {
            connect(pair.text, &QLineEdit::textEdited, this, [this, &pair](const QString& text) { typed(pair, text); });
            connect(pair.text, &QLineEdit::editingFinished, this, [this, &pair] { ended(pair); });
        }
        if (pair.stepper)
            connect(pair.stepper, &QDoubleSpinBox::valueChanged, this, [this, &pair](double v) {
                if (writing_)
                    return;
                pair.field->value = v;
                showPair(pair);
            });
    }
}

bool LengthFieldBinding::hasRange(const Pair& pair) const {
    return pair.range || range_;
}

LayoutRange LengthFieldBinding::rangeOf(const Pair& pair) const {
    return pair.range ? pair.range() : range_();
}

bool LengthFieldBinding::takes(const Pair& pair, double value) const {
    return !hasRange(pair) || rangeOf(pair).holds(value);
}

void LengthFieldBinding::setFieldRange(const QString& textName, std::function<LayoutRange()> range) {
    for (Pair& pair : pairs_)
        if (pair.field->textName == textName) {
            pair.range = range;
            showPair(pair);
        }
}

void LengthFieldBinding::typed(Pair& pair, const QString& text) {
    // A number outside the range never reaches the model, not even while it is being typed.
    const std::optional<double> typedNumber = Number_From_Text(text);
    if (!typedNumber || !takes(pair, *typedNumber))
        return;
    const double v = *typedNumber;
    pair.field->value = v;
    if (pair.stepper) {
        writing_ = true;
        const QSignalBlocker blocker(pair.stepper);
        pair.stepper->setValue(v);
        writing_ = false;
    }
}

void LengthFieldBinding::ended(Pair& pair) {
    const std::optional<double> typedNumber = Number_From_Text(pair.text->text());
    const bool number = typedNumber.has_value();
    if (number && takes(pair, *typedNumber)) {
        pair.shown = pair.field->value;
        return;
    }
    if (!hasRange(pair)) {
        // A text that is not a number is not taken: the field shows the value again.
        if (!number)
            showPair(pair);
        return;
    }
    // The field goes back to its value from before the edit (a number typed on the way to this
    // text may have reached the model) before the message takes the keyboard, so the preview
    // drawn after this never shows a value the field does not.
    pair.field->value = pair.shown;
    showPair(pair);
    Say_Typed_Number_Refused(pair.text, rangeOf(pair), false);
}

void LengthFieldBinding::showPair(Pair& pair) {
    writing_ = true;
    pair.shown = pair.field->value;
    if (pair.text)
        pair.text->setText(pair.field->shownText());
    if (pair.stepper) {
        const QSignalBlocker blocker(pair.stepper);
        // The arrows reach as far as typing does, in the unit of the moment.
        if (hasRange(pair)) {
            const LayoutRange range = rangeOf(pair);
            pair.stepper->setRange(range.low, range.high);
        }
        pair.stepper->setValue(pair.field->value);
    }
    writing_ = false;
}

void LengthFieldBinding::show() {
    for (Pair& pair : pairs_)
        showPair(pair);
    applyCaptions(root_, group_.captions);
}

void LengthFieldBinding::setValue(const QString& textName, double value) {
    for (Pair& pair : pairs_)
        if (pair.field->textName == textName) {
            pair.field->value = value;
            showPair(pair);
        }
}

double LengthFieldBinding::value(const QString& textName) const {
    const LengthField* field = group_.field(textName);
    return field ? field->value : 0.0;
}
