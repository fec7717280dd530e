#include "barcodepanel/PairSync.h"

#include "platform/ControlStandIns.h"
#include "platform/TextNumbers.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>

bool Sender_Is_Stepper(const QObject* sender) {
    if (!sender)
        return false;
    const QMetaObject* kind = sender->metaObject();
    return kind == &tw::Stepper::staticMetaObject || kind == &QDoubleSpinBox::staticMetaObject ||
           kind == &QSpinBox::staticMetaObject;
}

namespace {

void setStepper(QAbstractSpinBox* stepper, double value) {
    const QSignalBlocker quiet(stepper);
    if (auto* whole = qobject_cast<QSpinBox*>(stepper))
        whole->setValue(int(value));
    else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(stepper))
        decimal->setValue(value);
}

void setField(QLineEdit* field, const QString& text) {
    const QSignalBlocker quiet(field);
    field->setText(text);
}

} // namespace

double Pair_Value(const NumberPair& pair) {
    if (auto* whole = qobject_cast<QSpinBox*>(pair.stepper))
        return whole->value();
    if (auto* decimal = qobject_cast<QDoubleSpinBox*>(pair.stepper))
        return decimal->value();
    return 0;
}

void Sync_Decimal_Pair(const QObject* sender, const NumberPair& pair) {
    if (!pair.complete())
        return;
    if (Sender_Is_Stepper(sender))
        setField(pair.text, QString::number(Pair_Value(pair)));
    else
        setStepper(pair.stepper, tw::textDoubleValue(pair.text->text()));
}

void Sync_Whole_Pair(const QObject* sender, const NumberPair& pair) {
    if (!pair.complete())
        return;
    if (Sender_Is_Stepper(sender))
        setField(pair.text, QString::asprintf("%d", int(Pair_Value(pair))));
    else
        setStepper(pair.stepper, tw::textIntValue(pair.text->text()));
}

void Set_Whole_Pair(const NumberPair& pair, int value) {
    if (!pair.complete())
        return;
    setStepper(pair.stepper, value);
    setField(pair.text, QString::asprintf("%d", value));
}
