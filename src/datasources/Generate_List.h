#pragma once
// The series generator: a sequence, a repeated value or random numbers, written as a new series
// or handed to the series wizard's value list, as the two flags its opener sets say. The values
// are made on a worker behind the progress panel; a stopped run writes no series and hands no
// value over. One window for the process.
#include "datasources/SeriesControls.h"
#include "progress/ProgressCounters.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class ProgressOwner;
class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace tw {
class Stepper;
}

class Generate_List {
  public:
    static Generate_List& defaultInstance();
    ~Generate_List();

    // 1: the values become a new series file named in the window; otherwise they go to the series
    // wizard. 1 in `file_name_Insert`: the wizard's list of series is rebuilt afterwards.
    int32_t file_name_required = 0;
    int32_t file_name_Insert = 0;

    QPointer<QDialog> window;
    QRadioButton* radioButton_Sequntial = nullptr;
    QRadioButton* radioButton_Constant = nullptr;
    QRadioButton* radioButton_Random = nullptr;
    QLineEdit* seq_file_name = nullptr;
    QLineEdit* const_file_name = nullptr;
    QLineEdit* rndm_file_name = nullptr;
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
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;

    // Resets every control and runs the window; answers 1 after OK, 0 after Cancel.
    int Open_Wnd();
    void OKPressed();
    void CancelPressed();
    void Sequintial_Radio_Pressed();
    void Constant_Radio_Pressed();
    void Random_Radio_Pressed();
    void Count_Stepper_Pressed(QObject* sender);
    void Random_Length_Stepper_Pressed(QObject* sender);
    void Random_Count_Stepper_Pressed(QObject* sender);
    void Help_btn_Pressed();
    // Whether a run is making values now (OK and Cancel wait for it).
    bool generating() const { return generating_; }

  private:
    Generate_List();
    void reset();
    void enableMode(int mode);
    SeriesControls controls() const;
    void generate(const QString& seriesName);
    void endRun(int code);

    ProgressCounters counters_;
    std::unique_ptr<ProgressOwner> progress_;
    bool generating_ = false;
};

// The title and text of the leading zeros' help.
QString Leading_Zeros_Help_Title();
QString Leading_Zeros_Help_Text();
