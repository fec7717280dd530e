#pragma once
// The unit window: one row per unit (inch, centimetre, millimetre) in the radio matrix
// `unit_matrix`, OK and Cancel. It runs modally through the modal runner; OK ends the run with
// 1, Cancel (or closing it) with 0.
#include <QDialog>

class QPushButton;

namespace tw {
class RadioMatrix;
}

class UnitPrefWindow : public QDialog {
  public:
    explicit UnitPrefWindow(QWidget* parent);

    tw::RadioMatrix* unit_matrix = nullptr;
    QPushButton* OK_btn = nullptr;
    QPushButton* Cancel_btn = nullptr;
};
