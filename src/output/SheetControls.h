#pragma once
// Small helpers of the print and PDF export windows' controls: a number field and its arrows
// kept together, the alignment buttons' pictures and the preview's snapshot view.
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
int fieldValue(const QLineEdit* field);
// The text's or the field's decimal; 0 when it holds none.
float decimalOf(const QString& text);
float decimalOf(const QLineEdit* field);
// A field and its arrows follow each other: the arrows' sender gives the field its value, any
// other sender the arrows the field's.
void syncWhole(QObject* sender, QLineEdit* field, QSpinBox* stepper);
void syncDecimal(QObject* sender, QLineEdit* field, QDoubleSpinBox* stepper, bool twoPlaces);
void setWhole(QLineEdit* field, QSpinBox* stepper, int value);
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
