#pragma once
// Binds a group of length fields (unrounded values, see canvas/UnitFields.h) to the window's
// text fields and steppers of the same names, both ways: the model's value is shown as "%.2f"
// in the text field and unrounded in the stepper; a number the user types, or a stepper click,
// replaces the model's value. Shown text is never read back as a value, so switching units
// back and forth does not drift by the two decimals shown.
#include "canvas/LayoutRange.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QDoubleSpinBox;
class QLineEdit;
class QWidget;
struct LengthField;
struct UnitFieldGroup;

class LengthFieldBinding : public QObject {
  public:
    // Finds each field's text field and stepper by name under `root`; a field without its
    // controls is kept in the model only. With a `range` (asked each time, as the unit may have
    // changed) a field takes only numbers inside it, its stepper included; when editing ends on
    // any other text, the field shows its value from before the edit again and a message names
    // the range. Without one, a text that is no number is not taken and the field shows the value.
    LengthFieldBinding(UnitFieldGroup& group, QWidget* root, std::function<LayoutRange()> range = {});

    // Every field's value into its controls, and the group's captions onto the labels and
    // boxes of those names.
    void show();
    // Sets a field's value (the model first) and shows it; unknown names change nothing.
    void setValue(const QString& textName, double value);
    double value(const QString& textName) const;
    // A field whose range is its own rather than the group's (as the bars' height, which must
    // draw something); asked each time, as the group's range is.
    void setFieldRange(const QString& textName, std::function<LayoutRange()> range);

  private:
    struct Pair {
        LengthField* field;
        QLineEdit* text;
        QDoubleSpinBox* stepper;
        double shown = 0; // the value last shown or taken: what a refused edit goes back to
        std::function<LayoutRange()> range; // its own range, when it has one
    };
    void showPair(Pair& pair);
    void typed(Pair& pair, const QString& text);
    void ended(Pair& pair);
    // The range a pair's field takes: its own, else the group's (false without either).
    bool hasRange(const Pair& pair) const;
    LayoutRange rangeOf(const Pair& pair) const;
    bool takes(const Pair& pair, double value) const;

    UnitFieldGroup& group_;
    QWidget* root_;
    std::vector<Pair> pairs_;
    std::function<LayoutRange()> range_;
    bool writing_ = false;
};

