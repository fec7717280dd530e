#pragma once
// What the print and PDF export windows share of their controls: a number field and its arrows
// kept together, and the record total and range (Total, From, To and the two radios) by the
// batch box. Each window hands its own controls in; one implementation serves both.
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QString>
#include <initializer_list>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QObject;
class QRadioButton;
class QSpinBox;
class QWidget;
namespace tw {
class Stepper;
}

namespace sheetcontrols {

// Qt's check box has three states; only a checked box counts as on.
bool on(const QCheckBox* box);
int fieldValue(const QLineEdit* field);
// The field's (or the text's) decimal; 0 when it holds none.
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

// The total and range controls of a window.
struct RangeControls {
    QCheckBox* print_with_batch_chk = nullptr;
    QRadioButton* All_print_rd = nullptr;
    QRadioButton* Sel_print_rd = nullptr;
    QLabel *tot_label = nullptr, *from_label = nullptr, *to_label = nullptr;
    QLineEdit *Total_Text = nullptr, *from_Text = nullptr, *To_Text = nullptr;
    tw::Stepper *Total_Stepper = nullptr, *from_Stepper = nullptr, *To_Stepper = nullptr;

    bool batchOn() const;
    // `Set_Tot_Value`: "TOT" the Total, "TO" the To, "A" both (and From 1 without the batch).
    void Set_Tot_Value(int value, int max, const QString& set_for) const;
    void All_print_RD_Clicked() const;
    void Sel_print_RD_Clicked() const;
    void Set_Enable_Diable_Range_Box() const;
};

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
