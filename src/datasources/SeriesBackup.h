#pragma once
// Copies of the series folder: a backup folder of byte-for-byte copies of the series files, and
// the check of a folder to restore from (the restore itself: SeriesRestore.h). Widget-free; the backup
// window asks the questions and shows the answers.
#include <QString>
#include <QStringList>

// The name of every backup folder.
extern const QString Backup_Folder_name;

// The backup folder a backup path stands for: the path itself when its last component is
// Backup_Folder_name, else a folder of that name inside it, so that a backup only ever takes a
// folder of its own.
QString Backup_Folder_For(const QString& path);

// Whether `path` is a backup folder as a backup makes it: a folder named Backup_Folder_name
// holding series files only (regular files of the series extension; no folder, no link).
bool Is_Backup_Folder(const QString& path);

// Why no backup may be written at `backupFolder`, empty when one may: it is, holds or lies inside
// the series folder (after links), or something other than a backup folder is there already.
QString Backup_Place_Refusal(const QString& backupFolder, const QString& seriesFolder);

// Settles what a backup cut short left beside `backupFolder` (Remove_Stale_Beside_Folders): an
// earlier backup moved aside comes back where no backup stands, and is kept (said once) where
// one does.
void Remove_Stale_Backup_Folders(const QString& backupFolder);
// The message telling where an earlier backup a backup cut short had moved aside was kept.
QString Kept_Backup_Message(const QStringList& kept, const QString& backupFolder);

struct SeriesBackupResult {
    // Unreadable: the series folder could not be listed. Busy: another backup to the same place
    // is running. Stranded: something took the place of the earlier backup while it was being
    // replaced; the earlier and the new backup are both kept, at `earlier` and `made`.
    // NotWritten: the copies could not be forced to disk; nothing changed at the place.
    enum class Outcome { Saved, Refused, NotMade, NotWritten, Incomplete, Unreadable, Busy, Stranded } outcome =
        Outcome::NotMade;
    QString reason;     // NotWritten: the system's reason
    QString refusal;    // Refused: why
    QStringList failed; // Incomplete: the series files that could not be copied
    int skipped = 0;    // series files passed over as no regular files
    QString earlier;    // Saved: where the earlier backup stays when it could not be removed; Stranded: where it is
    QString made;       // Stranded: where the new backup is
};

// Writes a backup of every series of `seriesFolder` (byte-for-byte, under its own file name) in a
// new folder beside `backupFolder` and forces it to disk; only when it is complete does it take
// the place of what is at `backupFolder`, which must be nothing or an earlier backup. Anything
// else there, or a place within reach of the series folder, is refused and nothing changes; a
// backup that could not be made whole changes nothing either.
SeriesBackupResult Backup_Series_Folder(const QString& seriesFolder, const QString& backupFolder);

// The backup folder a restore path stands for: the path itself when it is a folder named
// Backup_Folder_name, or such a folder inside it; empty when neither, or when it lies inside the
// series folder (restoring a folder onto itself).
QString Restore_Source_For(const QString& path, const QString& seriesFolder);

// Empties the series folder, or the folder it links to (the link stays), and makes it when it is
// missing. NotEmptied: something in it could not be removed, and `notRemoved` names what is left
// (nothing when the folder cannot even be read). NotMade: it could not be made, which is said here.
enum class SeriesReset { Done, NotEmptied, NotMade };
SeriesReset Reset_Series_Folder(const QString& seriesFolder, QStringList& notRemoved);
