#pragma once
// A folder replaced as a whole: its new contents are made in a folder beside it, which takes its
// place only once complete, so a run that fails, is stopped or is killed leaves the old folder.
// What a killed run left beside the folder is cleared by the next run. Widget-free; any thread.
#include <QString>

// A new folder name beside `folder`, ".<folder's name>.<purpose>-<process id>-<random>": hidden,
// and telling another process whether the run that made it still runs.
QString Beside_Folder(const QString& folder, const QString& purpose);

// Puts the folder `made` at `folder`, then removes the old folder (or link). The two trade names
// in one step where the file system allows it; elsewhere the old one is moved aside and `made`
// moved in. False when it could not be done; `folder` is then as it was and `made` is still there.
bool Swap_Folder_In(const QString& made, const QString& folder);

// Clears what a killed run left beside `folder`: folders of `purpose` are removed (they hold
// copies, or the old folder an exchange already replaced). A folder moved aside by Swap_Folder_In
// is put back when `folder` is missing or empty, removed when the folder that replaced it stands
// there, and kept (and logged) when something else stands there. Folders of a run still going in
// another process are left alone.
void Remove_Stale_Beside_Folders(const QString& folder, const QString& purpose);

// Makes the entries of a folder (names made, moved or removed) durable.
void Sync_Folder_Entries(const QString& folder);
