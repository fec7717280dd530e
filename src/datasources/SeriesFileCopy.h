#pragma once
// Copying the files of the series folder to and from a backup. Only regular files are copied:
// a named pipe, a device or a socket in either folder would otherwise block the copy for good,
// and a folder is no series. Widget-free; any thread.
#include <QString>

enum class SeriesCopy { Copied, Skipped, Failed, TooLarge };

// Copies the regular file `source` (links followed) to the new file `target`, which must not
// exist yet. Skipped: `source` is no regular file, and nothing was made. Failed: nothing is left
// at `target`. TooLarge: `source` held more than `maxBytes` (when given) by the time it was
// read, however large it looked before; the copy stops there and nothing is left at `target`.
// The copy is not forced to disk; Sync_Files_Below does that once for a batch.
SeriesCopy Copy_Regular_File(const QString& source, const QString& target, qint64 maxBytes = -1);

// Forces everything written on the file system of `folder` to disk, in one call. False, with the
// system's reason in `error` when given, when it could not be done: a failing disk says so here.
bool Sync_Files_Below(const QString& folder, QString* error = nullptr);

// For tests: Sync_Files_Below fails with `reason` (an errno), as on a failing disk, on any thread;
// 0 gives the system's flush back.
void Set_Files_Flush_Failure(int reason);
