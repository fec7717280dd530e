#pragma once
// Binds a group of length fields (unrounded values, see canvas/UnitFields.h) to the window's
// text fields and steppers of the same names, both ways: the model's value is shown as "%.2f"
// in the text field and unrounded in the stepper; a number the user types, or a stepper click,
// replaces the model's value. Shown text is never read back as a value, so switching units
// back and forth does not drift by the two decimals shown.
#include <QObject>
#include <QString>
#include <vector>

class QDoubleSpinBox;
class QLineEdit;
class QWidget;
struct LengthField;
struct UnitFieldGroup;

class LengthFieldBinding : public QObject {
  public:
    // Finds each field's text field and stepper by name under `root`; a field without its
    // controls is kept in the model only.
    LengthFieldBinding(UnitFieldGroup& group, QWidget* root);

    // Every field's value into its controls, and the group's captions onto the labels and
    // boxes of those names.
    void show();
    // Sets a field's value (the model first) and shows it; unknown names change nothing.
    void setValue(const QString& textName, double value);
    double value(const QString& textName) const;

  private:
    struct Pair {
        LengthField* field;
        QLineEdit* text;
        QDoubleSpinBox* stepper;
    };
    void showPair(const Pair& pair);
    void typed(Pair& pair, const QString& text);

    UnitFieldGroup& group_;
    QWidget* root_;
    std::vector<Pair> pairs_;
    bool writing_ = false;
};

// The number a length field's text holds (C locale, surrounding blanks allowed); false when it
// holds none or a non-finite one.
bool lengthFromText(const QString& text, double* value);
