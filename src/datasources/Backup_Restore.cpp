/*
 * Runs a modal window that copies the series folder into a backup folder, brings a backup back, or
 * empties the series folder. The radio buttons pick the action and OK_Click dispatches to it:
 * backup and reset do their work within that click, while a restore is staged by a progress job
 * and reported later by endRestore on the GUI thread. While that job runs, restoring_ makes OK and
 * Cancel do nothing. Paths that return early leave the window open for another try; the others go
 * through finish, which records the action and closes the window with 1.
 */
#include "datasources/Backup_Restore.h"

#include "datasources/DataTableView.h"
#include "datasources/SeriesBackup.h"
#include "datasources/SeriesRestore.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/ButtonState.h"
#include "platform/FileChooser.h"
#include "platform/Alerts.h"
#include "platform/ModalRunner.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

namespace {

// Shown by restore both when no path is given and when no source is found under the path.
const QString kChooseRestoreFolder = QStringLiteral("Please select backup folder to restore data.");

// The button starts without a parent; the layout it is added to hands it to the widget that owns
// the layout.
QRadioButton* radio(const QString& title, const char* name) {
    auto* button = new QRadioButton(title);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(title);
    return button;
}

// The accessible name is separate from the title because both browse buttons read "Browse…" and
// can be told apart only by what they browse for.
QPushButton* button(const QString& title, const char* name, const QString& accessibleName) {
    auto* made = new QPushButton(title);
    made->setObjectName(QLatin1String(name));
    made->setAccessibleName(accessibleName);
    return made;
}

// A read-only path field and its browse button on one row of `box`.
QLineEdit* pathRow(QVBoxLayout* box, const char* name, const QString& accessibleName, QPushButton** browse,
                   const char* browseName) {
    auto* row = new QHBoxLayout;
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(accessibleName);
    // The user cannot type here, so a path comes from the folder chooser or from code, as when
    // backUp writes back the folder it settled on.
    field->setReadOnly(true);
    field->setMinimumWidth(300);
    *browse = button(QStringLiteral("Browse…"), browseName, QStringLiteral("Browse for ") + accessibleName.toLower());
    row->addWidget(field, 1);
    row->addWidget(*browse);
    // The row has no parent until this call, which also gives the field and the button to the
    // widget that owns the box.
    box->addLayout(row);
    return field;
}

// Both callers take an empty answer as no choice and leave their field as it was.
QString chooseFolder(const QString& title) {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Folder;
    request.title = title;
    return tw::runFileChooser(request);
}

QString failureText(int failed) {
    return failed == 1 ? QStringLiteral("1 series could not be copied.")
                       : QStringLiteral("%1 series could not be copied.").arg(failed);
}

// The message with the lines that name what was refused or left: the first few, as a message
// box is no list.
QString withListed(QString message, const QStringList& lines) {
    // With five lines the message gets the first three and then "(and 2 more)"; with exactly three
    // it gets no such tail.
    constexpr int kShown = 3;
    for (int i = 0; i < lines.size() && i < kShown; ++i)
        message += QStringLiteral("\n") + lines.at(i);
    if (lines.size() > kShown)
        message += QStringLiteral("\n(and %1 more)").arg(lines.size() - kShown);
    return message;
}

// Meant for text shown to the user; the paths passed to file functions are not converted.
QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The message with a note of the entries passed over, when there were any.
QString withSkipped(const QString& message, int skipped) {
    // Zero gives the message back unchanged, so callers can wrap any message without testing the
    // count first.
    if (skipped <= 0)
        return message;
    return message + QStringLiteral("\n\n") +
           (skipped == 1 ? QStringLiteral("1 entry was passed over: it is not a regular file.")
                         : QStringLiteral("%1 entries were passed over: they are not regular files.").arg(skipped));
}

} // namespace

// A restore on its way through the progress job: the steps, and how far they came.
struct RestoreRun {
    RestoreRun(const QString& backup, Series_Restore::Mode mode) : restore(backup, Data_Folder_Path, mode) {}
    Series_Restore restore;
    // The mode as it was when the restore was confirmed; endRestore words its report by this and
    // not by the radio button.
    bool replacing = false;
    // Set just before Commit is called, so it is true even if Commit throws. While it is false the
    // series folder has not been changed.
    bool reachedCommit = false;
    // The answer of Commit; it stays false when Commit throws or is not reached.
    bool placed = false;
    // The text of an exception caught in a job step, kept for endRestore because the step itself
    // shows no message.
    QString failure;
};

// Allocated once and never deleted, so static destruction cannot tear the widgets down after the
// Qt application object has gone.
Backup_Restore& Backup_Restore::defaultInstance() {
    static Backup_Restore* made = new Backup_Restore;
    return *made;
}

Backup_Restore::Backup_Restore() {
    window = Make_Data_Window("Backup_Restore", QStringLiteral("Backup and Restore"));
    auto* column = new QVBoxLayout(window);

    Backup_Radio = radio(QStringLiteral("Backup"), "Backup_Radio");
    Restore_Radio = radio(QStringLiteral("Restore"), "Restore_Radio");
    Reset_Radio = radio(QStringLiteral("Reset"), "Reset_Radio");
    // A button group is exclusive by default, so checking one action unchecks the other two.
    auto* actions = new QButtonGroup(window);

    column->addWidget(Backup_Radio);
    actions->addButton(Backup_Radio);
    backup_Box = new QGroupBox;
    backup_Box->setObjectName(QStringLiteral("backup_Box"));
    auto* box = new QVBoxLayout(backup_Box);
    box->addWidget(new QLabel(QStringLiteral("Save a copy of all series into a backup folder.")));
    Backup_Path = pathRow(box, "Backup_Path", QStringLiteral("Backup folder"), &Backup_Browse, "Browse_backup_Path_Click");
    column->addWidget(backup_Box);

    column->addWidget(Restore_Radio);
    actions->addButton(Restore_Radio);
    retore_Box = new QGroupBox;
    retore_Box->setObjectName(QStringLiteral("retore_Box"));
    box = new QVBoxLayout(retore_Box);
    box->addWidget(new QLabel(QStringLiteral("Bring the series of a backup folder back.")));
    Restore_Path = pathRow(box, "Restore_Path", QStringLiteral("Restore folder"), &Restore_Browse,
                           "Browse_restore_Path_Click");
    Restore_Replace_Radio = radio(QStringLiteral("Replace existing series"), "Restore_Replace_Radio");
    Restore_Append_Radio = radio(QStringLiteral("Add to existing series"), "Restore_Append_Radio");
    // A second group keeps replace-or-add independent of the action: with one group for all five
    // buttons, picking a mode would uncheck Restore.
    auto* modes = new QButtonGroup(window);
    modes->addButton(Restore_Replace_Radio);
    modes->addButton(Restore_Append_Radio);
    box->addWidget(Restore_Append_Radio);
    box->addWidget(Restore_Replace_Radio);
    // Adding never overwrites a series, so it is the choice the window first shows.
    Restore_Append_Radio->setChecked(true);
    column->addWidget(retore_Box);

    column->addWidget(Reset_Radio);
    actions->addButton(Reset_Radio);
    reset_Box = new QGroupBox;
    reset_Box->setObjectName(QStringLiteral("reset_Box"));
    box = new QVBoxLayout(reset_Box);
    box->addWidget(new QLabel(QStringLiteral("Remove every series from the series folder.")));
    column->addWidget(reset_Box);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Cancel_btn = button(QStringLiteral("Cancel"), "Cancel_Click", QStringLiteral("Cancel"));
    OK_btn = button(QStringLiteral("Backup"), "OK_Click", QStringLiteral("Backup"));
    OK_btn->setDefault(true);
    buttons->addWidget(Cancel_btn);
    buttons->addWidget(OK_btn);
    column->addLayout(buttons);

    tw::onStateChange(Backup_Radio, window, [this] { Backup_Radio_Click(); });
    tw::onStateChange(Restore_Radio, window, [this] { Restore_Radio_Click(); });
    tw::onStateChange(Reset_Radio, window, [this] { Reset_Radio_Click(); });
    tw::onStateChange(Restore_Replace_Radio, window, [this] { Restore_Replace_Radio_Click(); });
    tw::onStateChange(Restore_Append_Radio, window, [this] { Restore_Append_Radio_Click(); });
    // The window is the context object of these connections, so they end when it is destroyed.
    QObject::connect(Backup_Browse, &QPushButton::clicked, window, [this] { Browse_backup_Path_Click(); });
    QObject::connect(Restore_Browse, &QPushButton::clicked, window, [this] { Browse_restore_Path_Click(); });
    QObject::connect(OK_btn, &QPushButton::clicked, window, [this] { OK_Click(); });
    QObject::connect(Cancel_btn, &QPushButton::clicked, window, [this] { Cancel_Click(); });
    progress_ = std::make_unique<ProgressOwner>(window, counters_, progressTextOfDone);
}

// Blocks in runModal until the run ends and returns its code: 1 from finish, 0 from Cancel_Click.
// When the window is already running, it returns 0 at once and leaves lastAction_ and the fields
// of that run alone.
int Backup_Restore::Open_Backup_Restore_Wnd() {
    // Opened again while it runs (its menu item and its toolbar button): brought to the front as it is.
    if (tw::raiseIfRunningModal(*window))
        return 0;
    // Cleared before each run, so a run that ends without reaching finish reports None and not the
    // action of the run before.
    lastAction_ = Action::None;
    try {
        // Each run starts on Backup with empty paths. The replace-or-add buttons are not touched,
        // so that choice carries over from the previous run.
        chooseAction(Action::Backup);
        Backup_Path->clear();
        Restore_Path->clear();
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        return 0;
    }
    // The same dialog is used for each run, and its result still holds the code of the last one.
    window->setResult(0);
    const int code = tw::runModal(*window);
    window->hide();
    return code;
}

// Keeps the radio buttons, the enabled box and the OK caption in step, for the opening of the
// window and for the radio handlers alike. The boxes of the other actions are disabled but not
// cleared, so a chosen path survives a switch to another action and back.
void Backup_Restore::chooseAction(Action action) {
    // Qt ignores unchecking the checked button of an exclusive group. Going from Backup to
    // Restore, this line therefore does nothing, and it is the setChecked(true) on Restore that
    // clears Backup.
    Backup_Radio->setChecked(action == Action::Backup);
    Restore_Radio->setChecked(action == Action::Restore);
    Reset_Radio->setChecked(action == Action::Reset);
    backup_Box->setEnabled(action == Action::Backup);
    retore_Box->setEnabled(action == Action::Restore);
    reset_Box->setEnabled(action == Action::Reset);
    const QString title = action == Action::Restore ? QStringLiteral("Restore")
                          : action == Action::Reset ? QStringLiteral("Reset")
                                                    : QStringLiteral("Backup");
    OK_btn->setText(title);
    OK_btn->setAccessibleName(title);
}

void Backup_Restore::Backup_Radio_Click() { chooseAction(Action::Backup); }
void Backup_Restore::Restore_Radio_Click() { chooseAction(Action::Restore); }
void Backup_Restore::Reset_Radio_Click() { chooseAction(Action::Reset); }

// The chosen button is checked first, which already unchecks the other one; in an exclusive group
// the checked button cannot be unchecked directly.
void Backup_Restore::Restore_Replace_Radio_Click() {
    Restore_Replace_Radio->setChecked(true);
    Restore_Append_Radio->setChecked(false);
}

void Backup_Restore::Restore_Append_Radio_Click() {
    Restore_Append_Radio->setChecked(true);
    Restore_Replace_Radio->setChecked(false);
}

void Backup_Restore::Browse_backup_Path_Click() {
    try {
        // The chooser picks the parent folder: choosing /srv/data puts /srv/data/ followed by
        // Backup_Folder_name into the field.
        const QString folder = chooseFolder(QStringLiteral("Choose where to save the backup"));
        if (!folder.isEmpty())
            Backup_Path->setText(QDir(folder).filePath(Backup_Folder_name));
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

void Backup_Restore::Browse_restore_Path_Click() {
    try {
        // The folder is taken as chosen, with nothing appended, because restore accepts a backup
        // folder itself as well as the folder that holds one.
        const QString folder = chooseFolder(QStringLiteral("Choose the backup to restore"));
        if (!folder.isEmpty())
            Restore_Path->setText(folder);
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

void Backup_Restore::OK_Click() {
    // A click can still arrive while the restore job runs; without this test it could start a
    // second action on the same series folder.
    if (restoring_)
        return;
    // An exception must not leave a slot and pass through the Qt event loop. For a restore this
    // covers the preparation only, as the job's steps catch their own.
    try {
        if (Backup_Radio->isChecked())
            backUp();
        else if (Restore_Radio->isChecked())
            restore();
        else if (Reset_Radio->isChecked())
            reset();
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

// Settles the path, checks it, clears what a cut-short backup left, asks, and then copies. The
// refused, unreadable and busy outcomes return and leave the window open; the others break and
// reach finish, which closes it whether or not a new backup was put in place.
void Backup_Restore::backUp() {
    const QString typed = Trim_Str(Backup_Path->text());
    if (typed.isEmpty())
        return Show_MessageBox(QStringLiteral("Please select backup folder."));
    // A backup takes a folder of its own, as browsing makes it; the field shows where it goes.
    const QString path = Backup_Folder_For(typed);
    // Written back before the checks, so a refusal or a question speaks of the path the user sees
    // in the field.
    Backup_Path->setText(path);
    // The place is checked before Remove_Stale_Backup_Folders works on it, so a refused path is
    // left untouched.
    const QString refusal = Backup_Place_Refusal(path, Data_Folder_Path);
    if (!refusal.isEmpty())
        return Show_MessageBox(refusal);
    // A backup cut short there is settled first, so the question is asked of what is there.
    Remove_Stale_Backup_Folders(path);
    if (Is_Backup_Folder(path) &&
        !Show_YES_NO_MessageBox(QStringLiteral(
            "Selected location already contains a backup folder.\n\nDo you want to replace it with new backup?")))
        return;
    const SeriesBackupResult result = Backup_Series_Folder(Data_Folder_Path, path);
    // Several cases ask Is_Backup_Folder again after the failure, so the message mentions an
    // earlier backup only if one is there now.
    switch (result.outcome) {
    case SeriesBackupResult::Outcome::Refused:
        return Show_MessageBox(result.refusal);
    case SeriesBackupResult::Outcome::Unreadable:
        return Show_MessageBox(
            QStringLiteral("The series folder \"%1\" could not be read, so no backup was saved.")
                .arg(QDir::toNativeSeparators(Data_Folder_Path)) +
            (Is_Backup_Folder(path) ? QStringLiteral(" The backup there before was kept.") : QString()));
    case SeriesBackupResult::Outcome::NotMade:
        Show_MessageBox(QStringLiteral("The backup folder \"%1\" could not be made.").arg(QDir::toNativeSeparators(path)) +
                        (Is_Backup_Folder(path) ? QStringLiteral(" The backup there before was kept.") : QString()));
        break;
    case SeriesBackupResult::Outcome::NotWritten:
        Show_MessageBox(QStringLiteral("The backup could not be written to disk: %1.").arg(result.reason) +
                        (Is_Backup_Folder(path) ? QStringLiteral(" The backup was not saved; the one there before was kept.")
                                                : QStringLiteral(" The backup was not saved.")));
        break;
    // The text is built from the inside out. With five failed series, one skipped entry and no
    // earlier backup it reads "5 series could not be copied. The backup was not saved.", then
    // three of the failed lines, "(and 2 more)", and last the note on the skipped entry.
    case SeriesBackupResult::Outcome::Incomplete:
        Show_MessageBox(withSkipped(
            withListed(failureText(int(result.failed.size())) +
                             (Is_Backup_Folder(path) ? QStringLiteral(" The backup was not saved; the one there before was kept.")
                                                     : QStringLiteral(" The backup was not saved.")),
                         result.failed),
            result.skipped));
        break;
    case SeriesBackupResult::Outcome::Busy:
        return Show_MessageBox(QStringLiteral("Another backup to \"%1\" is being saved. Please try again when it has "
                                              "finished.")
                                   .arg(native(path)));
    // Two complete folders are left under other names here, so the message must give both paths:
    // this function keeps them nowhere else.
    case SeriesBackupResult::Outcome::Stranded:
        Show_MessageBox(QStringLiteral("The backup could not be put in place at \"%1\": something else took the place of "
                                       "the earlier backup meanwhile. Nothing was deleted: the earlier backup is in "
                                       "\"%2\", the new one in \"%3\".")
                            .arg(native(path), native(result.earlier), native(result.made)));
        break;
    // An earlier backup that could not be removed does not make the new one a failure; a non-empty
    // result.earlier only adds its location to the message.
    case SeriesBackupResult::Outcome::Saved:
        Show_MessageBox(withSkipped(
            QStringLiteral("Backup has been saved successfully.") +
                (result.earlier.isEmpty()
                     ? QString()
                     : QStringLiteral("\n\nThe earlier backup could not be removed; it is in \"%1\".").arg(native(result.earlier))),
            result.skipped));
        break;
    }
    finish(Action::Backup);
}

// Prepares the restore on the GUI thread and hands the copying to a progress job. Each return
// before restoring_ is set leaves the window open and ready for another try.
void Backup_Restore::restore() {
    const QString path = Trim_Str(Restore_Path->text());
    if (path.isEmpty())
        return Show_MessageBox(kChooseRestoreFolder);
    // A backup cut short between its two moves has its earlier backup beside its place: it is
    // put back before the place is looked at.
    Remove_Stale_Backup_Folders(QDir(path).filePath(Backup_Folder_name));
    // The user may have chosen the backup folder itself and not its parent. cleanPath drops a
    // trailing slash, without which fileName() would be empty and the comparison would fail.
    if (QFileInfo(QDir::cleanPath(path)).fileName() == Backup_Folder_name)
        Remove_Stale_Backup_Folders(path);
    const QString source = Restore_Source_For(path, Data_Folder_Path);
    if (source.isEmpty())
        return Show_MessageBox(kChooseRestoreFolder);
    // Read once, so that the question, the mode of the restore and the final report all speak of
    // the same choice.
    const bool replacing = Restore_Replace_Radio->isChecked();
    if (!Show_YES_NO_MessageBox(
            replacing ? QStringLiteral("Are you sure, you want to replace the existing data with the selected data Backup?")
                      : QStringLiteral("Are you sure, you want to append the selected data Backup with the existing data?")))
        return;
    // Both job callbacks use the run after this function's own pointer is gone, and shared
    // ownership keeps it alive until the last of them is released.
    auto run = std::make_shared<RestoreRun>(source, replacing ? Series_Restore::Mode::Replace : Series_Restore::Mode::Append);
    run->replacing = replacing;
    if (!run->restore.Begin())
        return Show_MessageBox(run->restore.busy()
                                   ? QStringLiteral("Another restore of the series is running. Please try again when it "
                                                    "has finished.")
                                   : QStringLiteral("The backup could not be restored; the series were left as they were."));

    // The copies go to a folder of their own while the panel counts them; Stop before the last
    // step leaves the series folder as it was, and only the last step changes it.
    const int entries = run->restore.Count();
    // Set after the last early return. From here on only the finished callback clears it, so a new
    // return below this line would leave OK and Cancel dead.
    restoring_ = true;
    ProgressJob job;
    // One step for each entry and one for the commit: with 5 entries, indexes 0 to 4 copy and
    // index 5 commits. With no entries, index 0 is the commit.
    job.total = entries + 1;
    job.item = [run, entries](int index) {
        try {
            if (index < entries) {
                run->restore.Copy_Entry(index);
            } else {
                run->reachedCommit = true;
                // Adding moves the copies in one by one; Stop may end it between two.
                run->placed = run->restore.Commit([] { return Stop_Processing_Now.load() != 0; });
            }
        } catch (const std::exception& failure) {
            // The exception is kept as text and not passed on to the progress runner. Raising the
            // flag that also stands for Stop keeps a failed copy from going on to the commit.
            run->failure = QString::fromUtf8(failure.what());
            Stop_Processing_Now = 1;
        }
    };
    job.finished = [this, run](const ProgressOutcome&) {
        // The copies are given up before endRestore runs, so its message that the series were left
        // as they were comes after the clearing up. Once Commit has been called, Abandon is not.
        if (!run->reachedCommit)
            run->restore.Abandon();
        // Widgets and restoring_ may be touched on the GUI thread only. The flag is cleared before
        // endRestore, so the window answers again if that returns without closing it.
        tw::runOnGuiThreadAndWait([this, run] {
            restoring_ = false;
            endRestore(*run);
        });
    };
    Start_Progress_Job(*progress_, std::move(job));
}

// Picks one message by how far the run came; the order of the tests matters, as several conditions
// can hold at once.
void Backup_Restore::endRestore(const RestoreRun& run) {
    const int failed = run.restore.failed();
    const int skipped = run.restore.skipped();
    // These two cases end before the commit, with the series folder unchanged, so they return and
    // leave the window open for another try.
    if (!run.failure.isEmpty() && !run.reachedCommit)
        return Show_MessageBox(run.failure + QStringLiteral(" The series were left as they were."));
    if (!run.reachedCommit)
        return Show_MessageBox(QStringLiteral("The restore was stopped; the series were left as they were."));
    // A flush failure is tested before the general !placed case, which would otherwise hide its
    // reason; the stranded case comes before it likewise, to name both folders. A stopped run is
    // tested before failed copies, so with 2 of 5 staged series added the user reads those numbers
    // and not the list of failures.
    if (!run.restore.flushFailure().isEmpty())
        Show_MessageBox(QStringLiteral("The restored series could not be written to disk: %1. The series were left as "
                                       "they were.")
                            .arg(run.restore.flushFailure()));
    else if (!run.placed && !run.restore.strandedNew().isEmpty())
        Show_MessageBox(QStringLiteral("The series folder \"%1\" could not be replaced: something else took its place "
                                       "during the restore, so the series it held could not be put back either. Nothing "
                                       "was deleted: the series it held are in \"%2\", and the restored series in \"%3\".")
                            .arg(native(run.restore.seriesFolder()), native(run.restore.oldLeft()),
                                 native(run.restore.strandedNew())));
    else if (!run.placed)
        Show_MessageBox(QStringLiteral("The series folder could not be replaced; it was left as it was."));
    else if (run.restore.stopped())
        Show_MessageBox(QStringLiteral("The restore was stopped: %1 of %2 series were added, the others were not.")
                            .arg(run.restore.added())
                            .arg(run.restore.staged()));
    else if (failed > 0 && run.replacing)
        Show_MessageBox(withSkipped(withListed(failureText(failed) + QStringLiteral(" The series were left as they were."),
                                                 run.restore.refusals()),
                                    skipped));
    else if (failed > 0)
        Show_MessageBox(withSkipped(withListed(failureText(failed), run.restore.refusals()), skipped));
    else
        Show_MessageBox(withSkipped(
            QStringLiteral("Data has been restored successfully.") +
                (run.restore.oldLeft().isEmpty()
                     ? QString()
                     : QStringLiteral("\n\nThe series the folder held before could not be removed; they are in \"%1\".")
                           .arg(native(run.restore.oldLeft()))),
            skipped));
    // Reached once the commit step was begun, whatever came of it, because the series folder may
    // have changed and the caller's lists with it.
    finish(Action::Restore);
}

void Backup_Restore::reset() {
    if (!Show_YES_NO_MessageBox(QStringLiteral("\nDo you want to reset to default data?")))
        return;
    // The series are gone either way, so the main window's lists are refreshed either way.
    QStringList notRemoved;
    // Reset_Series_Folder fills notRemoved with what it could not delete. Each outcome breaks and
    // goes on to finish; only a No to the question leaves the window open.
    switch (Reset_Series_Folder(Data_Folder_Path, notRemoved)) {
    case SeriesReset::Done:
        Show_MessageBox(QStringLiteral("Data has been reset successfully."));
        break;
    // The braces are needed: without them the jump to the next case label would skip the
    // initialisation of folder, which C++ does not allow.
    case SeriesReset::NotEmptied: {
        const QString folder = QDir::toNativeSeparators(Data_Folder_Path);
        // An empty list means that no single entry can be named, so the message speaks of the
        // folder alone; otherwise up to three entries follow.
        Show_MessageBox(notRemoved.isEmpty()
                            ? QStringLiteral("The series folder \"%1\" could not be emptied.").arg(folder)
                            : withListed(QStringLiteral("The series folder \"%1\" could not be emptied; "
                                                        "these were not removed:")
                                             .arg(folder),
                                         notRemoved));
        break;
    }
    case SeriesReset::NotMade:
        break; // said where it failed
    }
    finish(Action::Reset);
}

// The action is stored before done ends the modal run, so a caller that reads lastAction() once
// Open_Backup_Restore_Wnd has returned sees it.
void Backup_Restore::finish(Action action) {
    lastAction_ = action;
    window->done(1);
}

void Backup_Restore::Cancel_Click() {
    // The window has to stay until the job's finished callback has reported to it; a running
    // restore is ended by Stop and not by Cancel.
    if (restoring_)
        return;
    lastAction_ = Action::None;
    window->done(0);
}
