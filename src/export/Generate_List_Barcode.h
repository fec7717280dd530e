#pragma once
// The value list's generator: the series generator's three modes and rules in a window of its
// own that writes each value into the chosen columns of the value list, from its first row
// (At Start, overwriting those columns and adding rows once the list runs out) or after its last
// row (At End). One window for the process; it runs through the modal runner.
#include "datasources/SeriesControls.h"

#include <QPointer>

class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ValueListModel;

// The leading zeros' help text of this window.
QString Value_List_Leading_Zeros_Help_Text();

class Generate_List_Barcode {
  public:
    static Generate_List_Barcode* defaultInstance();

    QPointer<QDialog> window;
    QRadioButton* radioButton_Sequntial = nullptr;
    QRadioButton* radioButton_Constant = nullptr;
    QRadioButton* radioButton_Random = nullptr;
    QLineEdit* prefix_txt = nullptr;
    QLineEdit* suffix_txt = nullptr;
    QLineEdit* from_txt = nullptr;
    QLineEdit* to_txt = nullptr;
    QCheckBox* manage_digit_chk = nullptr;
    QPushButton* help_btn = nullptr;
    QLineEdit* value_txt = nullptr;
    QLineEdit* count_txt = nullptr;
    tw::Stepper* count_stepper = nullptr;
    QLineEdit* rand_prefix_txt = nullptr;
    QLineEdit* rand_suffix_txt = nullptr;
    QLineEdit* rand_length_txt = nullptr;
    tw::Stepper* rand_length_stepper = nullptr;
    QLineEdit* rand_count_txt = nullptr;
    tw::Stepper* rand_count_stepper = nullptr;
    QCheckBox* chk_value = nullptr;
    QCheckBox* chk_header = nullptr;
    QCheckBox* chk_footer = nullptr;
    QCheckBox* chk_pq = nullptr;
    QRadioButton* radioButton_At_Start = nullptr;
    QRadioButton* radioButton_At_End = nullptr;
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;

    // Resets the controls, runs the window on `list` and answers 1 after OK (or a failure while
    // generating), 0 after Cancel. Keyboard focus stays where it was.
    int Open_Wnd(ValueListModel& list);
    void OKPressed();
    void CancelPressed();
    void Sequintial_Radio_Pressed();
    void Constant_Radio_Pressed();
    void Random_Radio_Pressed();
    void Start_Radio_Pressed();
    void End_Radio_Pressed();
    void Count_Stepper_Pressed(QObject* sender);
    void Random_Length_Stepper_Pressed(QObject* sender);
    void Random_Count_Stepper_Pressed(QObject* sender);
    void Help_btn_Pressed();

  private:
    Generate_List_Barcode();
    SeriesControls controls() const;
    void reset();
    void endRun(int code);

    ValueListModel* list_ = nullptr;
};
