#include "barcodepanel/PairSync.h"

#include "canvas/TypedNumber.h"
#include "platform/ControlStandIns.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>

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

QString wholeText(const NumberPair& pair) {
    return QString::asprintf("%d", int(Pair_Value(pair)));
}

QString decimalText(const NumberPair& pair) {
    return pair.decimals < 0 ? QString::number(Pair_Value(pair))
                             : QString::number(Pair_Value(pair), 'f', pair.decimals);
}

// The field's text into the stepper when it reads a number the stepper holds as it is (whole
// pairs take whole numbers only); otherwise it is refused by the one rule of typed numbers, and
// the field shows the stepper's value: the field never shows a number the barcode is not drawn with.
bool takeField(const NumberPair& pair, bool whole) {
    const std::optional<double> typed = Take_Typed_Number(pair.text, Stepper_Range(pair.stepper, pair.unit),
                                                          whole, whole ? wholeText(pair) : decimalText(pair));
    if (!typed)
        return false;
    setStepper(pair.stepper, *typed);
    // A decimal stepper keeps its own number of decimals: the field shows what it holds.
    if (whole || Pair_Value(pair) != *typed)
        setField(pair.text, whole ? wholeText(pair) : decimalText(pair));
    return true;
}

} // namespace

double Pair_Value(const NumberPair& pair) {
    if (auto* whole = qobject_cast<QSpinBox*>(pair.stepper))
        return whole->value();
    if (auto* decimal = qobject_cast<QDoubleSpinBox*>(pair.stepper))
        return decimal->value();
    return 0;
}

bool Sync_Decimal_Pair(const QObject* sender, const NumberPair& pair) {
    if (!pair.complete())
        return true;
    if (!Sender_Is_Stepper(sender))
        return takeField(pair, false);
    setField(pair.text, decimalText(pair));
    return true;
}

bool Sync_Whole_Pair(const QObject* sender, const NumberPair& pair) {
    if (!pair.complete())
        return true;
    if (!Sender_Is_Stepper(sender))
        return takeField(pair, true);
    setField(pair.text, wholeText(pair));
    return true;
}

void Set_Whole_Pair(const NumberPair& pair, int value) {
    if (!pair.complete())
        return;
    setStepper(pair.stepper, value);
    setField(pair.text, QString::asprintf("%d", value));
}
