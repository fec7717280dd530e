#pragma once
// The controls both value generators share (the series generator and the value list's
// generator) and what they do with them: the mode switch, the steppers that follow their fields
// and the counts typed into them, and the reading of a series rule with its messages. Each
// window builds its own controls and hands them here, so the two windows behave as one.
#include "datasources/SeriesGenerator.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QObject;
class QPushButton;
class QRadioButton;
class QWidget;
namespace tw {
class Stepper;
}

struct SeriesControls {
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
};

enum SeriesMode { kSeriesSequential = 0, kSeriesConstant = 1, kSeriesRandom = 2 };

// Set once when the window is built: the steppers' ranges; the value fields kept on one line, as a
// value with a line break would be two in the series; and what each counting field takes when its
// edit ends: a count its stepper holds as typed, a From or To the series can count to. Any other
// text is refused there with the range, never read as another number: a count goes back to its
// stepper's, a From or To stays for the user to mend.
void Series_Limit_Controls(const SeriesControls& c);
// Every field back to its opening text, the sequential mode on.
void Series_Reset_Controls(const SeriesControls& c);
// `mode`'s radio on, the other two off, and only `mode`'s controls enabled; `extra` holds each
// mode's further controls (the series names), enabled with it.
void Series_Switch_Mode(const SeriesControls& c, int mode, const QList<QWidget*> extra[3] = nullptr);
// The stepper and its field follow whichever of the two the user changed. A count typed into the
// field reaches the stepper when the stepper holds it as it is; any other text is refused with
// the stepper's range, and the field shows the stepper's count again.
bool Series_Follow_Stepper(QObject* sender, tw::Stepper* stepper, QLineEdit* field);
// The rule the controls describe, or false after the mode's message (focus on its field).
bool Series_Rule_From_Controls(const SeriesControls& c, SeriesRule* rule);
// The leading zeros' help alert with `text` under its title.
void Series_Show_Help(const QString& text);
