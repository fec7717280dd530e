#pragma once
// The backup window: the series folder copied into a backup folder, a backup brought back
// (replacing the series or adding to them), or the series folder emptied. One window for the
// process; the main window refreshes its series lists after the action it reports.
#include "progress/ProgressCounters.h"

#include <QPointer>
#include <QString>
#include <memory>

class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ProgressOwner;
struct RestoreRun;

class Backup_Restore {
  public:
    enum class Action { None, Backup, Restore, Reset };

    static Backup_Restore& defaultInstance();

    QPointer<QDialog> window;
    QRadioButton* Backup_Radio = nullptr;
    QRadioButton* Restore_Radio = nullptr;
    QRadioButton* Reset_Radio = nullptr;
    QGroupBox* backup_Box = nullptr;
    QLineEdit* Backup_Path = nullptr;
    QPushButton* Backup_Browse = nullptr;
    QGroupBox* retore_Box = nullptr;
    QLineEdit* Restore_Path = nullptr;
    QPushButton* Restore_Browse = nullptr;
    QRadioButton* Restore_Replace_Radio = nullptr;
    QRadioButton* Restore_Append_Radio = nullptr;
    QGroupBox* reset_Box = nullptr;
    QPushButton* OK_btn = nullptr;
    QPushButton* Cancel_btn = nullptr;

    // Prepares and runs the window; answers 1 after an action was carried out, 0 after Cancel.
    int Open_Backup_Restore_Wnd();
    // The action the last run carried out.
    Action lastAction() const { return lastAction_; }
    // The panel a restore runs behind.
    ProgressOwner& progress() { return *progress_; }

    void Backup_Radio_Click();
    void Restore_Radio_Click();
    void Reset_Radio_Click();
    void Restore_Replace_Radio_Click();
    void Restore_Append_Radio_Click();
    void Browse_backup_Path_Click();
    void Browse_restore_Path_Click();
    void OK_Click();
    void Cancel_Click();

  private:
    Backup_Restore();
    void chooseAction(Action action);
    void backUp();
    void restore();
    void reset();
    void endRestore(const RestoreRun& run);
    void finish(Action action);

    Action lastAction_ = Action::None;
    ProgressCounters counters_;
    std::unique_ptr<ProgressOwner> progress_;
    bool restoring_ = false;
};
