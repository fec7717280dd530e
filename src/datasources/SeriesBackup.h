#pragma once
// Copies of the series folder: a backup folder of byte-for-byte copies of the series files, and
// the restore of such a folder, replacing the series or adding to them. Widget-free; the backup
// window asks the questions and shows the answers.
#include <QString>

// The name of every backup folder.
extern const QString Backup_Folder_name;

// Makes `backupFolder` anew (whatever was there is removed, links not followed) and copies every
// series of `seriesFolder` into it under its own file name. Answers how many series could not be
// copied; -1 when the backup folder could not be made.
int Backup_Series_Folder(const QString& seriesFolder, const QString& backupFolder);

// The backup folder a restore path stands for: the path itself when it is a folder named
// Backup_Folder_name, or such a folder inside it; empty when neither, or when it lies inside the
// series folder (restoring a folder onto itself).
QString Restore_Source_For(const QString& path, const QString& seriesFolder);

// Copies every entry of `backup` into a new folder beside the series folder and swaps it in only
// when every copy succeeded; otherwise the series folder stays as it was. Answers how many
// entries could not be copied (-1: the new folder could not be made or swapped in).
int Restore_Series_Replacing(const QString& backup, const QString& seriesFolder);

// Copies every entry of `backup` into the series folder; a name already taken (ignoring case)
// gets the first free "name (n)" with its extension in upper case, so no series is overwritten.
// Answers how many entries could not be copied.
int Restore_Series_Appending(const QString& backup, const QString& seriesFolder);

// Empties the series folder: removed and made again.
bool Reset_Series_Folder(const QString& seriesFolder);
