#pragma once
// Small helpers of the print and PDF export windows' controls: a number field and its arrows
// kept together, the alignment buttons' pictures and the preview's snapshot view.
#include "canvas/LayoutRange.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QString>
#include <initializer_list>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QObject;
class QSpinBox;
class QWidget;
namespace sheetcontrols {

// Qt's check box has three states; only a checked box counts as on.
bool on(const QCheckBox* box);
// The text's or the field's decimal; 0 when it holds none.
float decimalOf(const QString& text);
float decimalOf(const QLineEdit* field);
// A field and its arrows follow each other: the arrows' sender gives the field its value, any
// other sender the arrows the field's when they can hold it as it is (the one rule of typed
// numbers; decimal fields are lengths in millimetres). False when the field's text was refused:
// the field shows the arrows' value again and nothing changed.
bool syncWhole(QObject* sender, QLineEdit* field, QSpinBox* stepper);
bool syncDecimal(QObject* sender, QLineEdit* field, QDoubleSpinBox* stepper, bool twoPlaces);
void setWhole(QLineEdit* field, QSpinBox* stepper, int value);
// A number held by its field alone (no arrows), which the program reads when it uses it: the
// field takes a typed number only as the one rule of typed numbers allows in `range`, and goes
// back to the number shown last by showNumber or taken from the user (empty: 0, or nothing when
// an empty field is allowed, for a check of its own to ask for). A whole number taken is shown
// as its digits, as the program uses it.
void keepNumber(QLineEdit* field, const LayoutRange& range, bool whole, bool emptyAllowed = false);
void showNumber(QLineEdit* field, const QString& text);
// A sheet's length in millimetres, as far as the sheet's arrows reach.
LayoutRange sheetLengthRange();
void setDecimal(QLineEdit* field, QDoubleSpinBox* stepper, double value, bool twoPlaces = false);
void enable(std::initializer_list<QWidget*> widgets, bool enabled);

} // namespace sheetcontrols

// The picture of an alignment button: the sheet's nine places with the block at `place`
// (0..8), filled when chosen.
QIcon Alignment_Button_Icon(int place, bool chosen);

// Shows the preview's snapshot scaled into whatever room the window gives it.
class SnapshotView : public QLabel {
  public:
    void setSnapshot(const QImage& image);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage image_;
};
