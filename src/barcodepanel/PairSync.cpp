#include "barcodepanel/PairSync.h"

#include "canvas/LayoutRange.h"
#include "model/Alerts.h"
#include "platform/ControlStandIns.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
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

QString wholeText(const NumberPair& pair) {
    return QString::asprintf("%d", int(Pair_Value(pair)));
}

QString decimalText(const NumberPair& pair) {
    return pair.decimals < 0 ? QString::number(Pair_Value(pair))
                             : QString::number(Pair_Value(pair), 'f', pair.decimals);
}

LayoutRange stepperRange(const NumberPair& pair) {
    if (auto* whole = qobject_cast<QSpinBox*>(pair.stepper))
        return {double(whole->minimum()), double(whole->maximum()), pair.unit};
    if (auto* decimal = qobject_cast<QDoubleSpinBox*>(pair.stepper))
        return {decimal->minimum(), decimal->maximum(), pair.unit};
    return {};
}

// The field's text into the stepper when it reads a number the stepper holds as it is (in the C
// locale, surrounding blanks allowed; whole pairs take whole numbers only). Otherwise the field
// shows the stepper's value again before the message takes the keyboard, so that the field never
// shows a number the barcode is not drawn with, and the message names the range.
bool takeField(const NumberPair& pair, bool whole) {
    bool ok = false;
    const double typed = QLocale::c().toDouble(pair.text->text().trimmed(), &ok);
    const LayoutRange range = stepperRange(pair);
    if (ok && std::isfinite(typed) && range.holds(typed) && (!whole || typed == std::floor(typed))) {
        setStepper(pair.stepper, typed);
        // A decimal stepper keeps its own number of decimals: the field shows what it holds.
        if (whole || Pair_Value(pair) != typed)
            setField(pair.text, whole ? wholeText(pair) : decimalText(pair));
        return true;
    }
    setField(pair.text, whole ? wholeText(pair) : decimalText(pair));
    const QString name =
        pair.text->accessibleName().isEmpty() ? QStringLiteral("The value") : pair.text->accessibleName();
    Show_MessageBox(whole ? QStringLiteral("%1 must be a whole number %2.").arg(name, range.text())
                          : QStringLiteral("%1 must be %2.").arg(name, range.text()));
    return false;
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
