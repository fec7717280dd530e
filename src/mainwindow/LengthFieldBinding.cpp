#include "mainwindow/LengthFieldBinding.h"

#include "canvas/UnitFields.h"
#include "mainwindow/PanelTexts.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <cmath>

bool lengthFromText(const QString& text, double* value) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

LengthFieldBinding::LengthFieldBinding(UnitFieldGroup& group, QWidget* root) : group_(group), root_(root) {
    for (LengthField& field : group_.fields)
        pairs_.push_back({&field, root->findChild<QLineEdit*>(field.textName),
                          root->findChild<QDoubleSpinBox*>(field.stepperName)});
    for (Pair& pair : pairs_) {
        if (pair.text) {
            connect(pair.text, &QLineEdit::textEdited, this, [this, &pair](const QString& text) { typed(pair, text); });
            // A text that is not a number is not taken: the field shows the value again.
            connect(pair.text, &QLineEdit::editingFinished, this, [this, &pair] {
                double v = 0;
                if (!lengthFromText(pair.text->text(), &v))
                    showPair(pair);
            });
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

void LengthFieldBinding::typed(Pair& pair, const QString& text) {
    double v = 0;
    if (!lengthFromText(text, &v))
        return;
    pair.field->value = v;
    if (pair.stepper) {
        writing_ = true;
        const QSignalBlocker blocker(pair.stepper);
        pair.stepper->setValue(v);
        writing_ = false;
    }
}

void LengthFieldBinding::showPair(const Pair& pair) {
    writing_ = true;
    if (pair.text)
        pair.text->setText(pair.field->shownText());
    if (pair.stepper) {
        const QSignalBlocker blocker(pair.stepper);
        pair.stepper->setValue(pair.field->value);
    }
    writing_ = false;
}

void LengthFieldBinding::show() {
    for (const Pair& pair : pairs_)
        showPair(pair);
    applyCaptions(root_, group_.captions);
}

void LengthFieldBinding::setValue(const QString& textName, double value) {
    for (const Pair& pair : pairs_)
        if (pair.field->textName == textName) {
            pair.field->value = value;
            showPair(pair);
        }
}

double LengthFieldBinding::value(const QString& textName) const {
    const LengthField* field = group_.field(textName);
    return field ? field->value : 0.0;
}
