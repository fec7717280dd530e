#pragma once
// The rows the object panels are made of, each control named and given its accessible name,
// and the one way a numeric setting's field and stepper run their panel's handler.
#include <QString>
#include <functional>

class QAbstractButton;
class QAbstractSpinBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QObject;
class QRadioButton;
class QSlider;
class QVBoxLayout;
class QWidget;

namespace tw {
class ColorWell;
class Stepper;
} // namespace tw

namespace panels {

using Handler = std::function<void(QObject* sender)>;

// The tab page's layout, empty: a column the panel puts its controls into.
QVBoxLayout* freshLayout(QWidget* page);
// The page's scrolling column of rows, its spare height below the last row.
QFormLayout* pageColumn(QWidget* page);
// A colour well on its own captioned row.
tw::ColorWell* wellRow(QFormLayout* form, const QString& caption, const char* name);
// A radio button on its own row.
QRadioButton* radioRow(QFormLayout* form, const QString& caption, const char* name);
// A field and a whole-number stepper in `min`..`max`, under a caption label named `labelName`
// (none when null) so that the three can be shown and hidden together.
tw::Stepper* wholeNumberRow(QFormLayout* form, const QString& caption, const char* fieldName,
                            const char* stepperName, QLineEdit** field, int min, int max,
                            const char* labelName = nullptr, QLabel** label = nullptr);
// The same with a stepper of `decimals` places.
QDoubleSpinBox* decimalRow(QFormLayout* form, const QString& caption, const char* fieldName, const char* stepperName,
                           QLineEdit** field, double min, double max, int decimals);
// A slider in `min`..`max` and the field showing its value.
QSlider* sliderRow(QFormLayout* form, const QString& caption, const char* sliderName, const char* fieldName,
                   QLineEdit** field, int min, int max);

// Runs `handler` with the stepper as sender when the user steps it, and with the field as
// sender when the user finishes typing a number there, after the number went into the stepper.
void onNumber(QAbstractSpinBox* stepper, QLineEdit* field, Handler handler);
// Runs `act` when the box is ticked or cleared, or the choice becomes the chosen one, however
// that happens (a click, the keyboard, an assistive client's toggle, the panel's own code), but
// not while the panel is being filled from the selection: the fill sets what follows itself.
void onState(QAbstractButton* button, const std::function<void()>& act);
// Whether `sender` is exactly a stepper (the handlers copy its value into the field then).
bool isStepper(const QObject* sender);
// The stepper's value as the field shows it: "%d" for a whole number.
QString numberText(double value);

// The accessible name of a control that has no caption of its own.
void nameFor(QWidget* control, const QString& name);
// Every control of `page` without an accessible name takes its form caption's text (the
// buddy label), its own title, or its object name read as words.
void nameUnnamedControls(QWidget* page);

} // namespace panels
