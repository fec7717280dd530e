#pragma once
// Copies of the series folder: a backup folder of byte-for-byte copies of the series files, and
// the check of a folder to restore from (the restore itself: SeriesRestore.h). Widget-free; the backup
// window asks the questions and shows the answers.
#include <QString>

// The name of every backup folder.
extern const QString Backup_Folder_name;

// Makes `backupFolder` anew (whatever was there is removed, links not followed) and copies every
// series of `seriesFolder` into it under its own file name, then forces the copies to disk once.
// Answers how many series could not be copied; -1 when the backup folder could not be made.
// A series file that is no regular file (a named pipe, say) is passed over and counted in
// `skipped`.
int Backup_Series_Folder(const QString& seriesFolder, const QString& backupFolder, int* skipped = nullptr);

// The backup folder a restore path stands for: the path itself when it is a folder named
// Backup_Folder_name, or such a folder inside it; empty when neither, or when it lies inside the
// series folder (restoring a folder onto itself).
QString Restore_Source_For(const QString& path, const QString& seriesFolder);

// Empties the series folder: removed and made again.
bool Reset_Series_Folder(const QString& seriesFolder);
