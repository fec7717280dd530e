#pragma once
// The progress panel of the long jobs: the job's total, a count text, a determinate bar, Stop,
// and the mail merge's pause line. It holds no job logic: its owner (ProgressOwner) fills it on
// the GUI thread, and Stop only raises Stop_Processing_Now, which the worker polls (holding its
// next step while the question is open).
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class Send_Modeless : public QDialog {
    Q_OBJECT
  public:
    // Shown window-modal over `owner`'s window. The panel made last is the one defaultInstance
    // answers.
    explicit Send_Modeless(QWidget* owner);
    ~Send_Modeless() override;

    static Send_Modeless* defaultInstance();

    // Asks "Are you sure you want to stop?"; Yes raises Stop_Processing_Now. While the question is
    // open the job starts no new step (StopQuestion.h). The panel stays up and Stop stays enabled
    // until the worker's next poll ends the job.
    void Stop_Sending_Pressed();

    // Escape and the close button: Stop, as the button is; the panel never hides itself.
    void reject() override;

    // Writes a count into the panel: total text, progress text and bar. GUI thread only.
    void showCounts(double done, int total, const QString& progressText);
    // The pause line's text (the time left of a pause, or empty). GUI thread only.
    void showPause(const QString& text);

    QLabel* _tot_msg_cnt = nullptr;
    QLabel* _curr_msg_cnt = nullptr;
    QProgressBar* _Curr_Progress = nullptr;
    QPushButton* _stop_btn = nullptr;
    QLabel* pause_label = nullptr;

  signals:
    // After every change of the texts or the bar (tests check the thread it came from).
    void countsShown();
};
