#pragma once
// The small per-user setting files of the print window (own label stocks, print profiles): one
// property-list file "<name>.zlk" per entry in a folder, holding a fixed number of strings.
#include <QString>
#include <QStringList>
#include <optional>

// The entries of `folder` (".zlk" files, the extension matched ignoring case, none without a
// name), sorted; none when the folder is not set.
QStringList Zlk_Names_In(const QString& folder);
// Whether the list of `folder` shows an entry `name` (its extension in any case).
bool Zlk_Listed(const QString& folder, const QString& name);
// The file of entry `name`.
QString Zlk_Path(const QString& folder, const QString& name);
// The first `count` strings of an entry; nothing when its file is missing, unreadable, not an
// array or holds fewer than `count` strings.
std::optional<QStringList> Read_Zlk_Strings(const QString& folder, const QString& name, int count);
// Writes the strings beside the entry's file and renames the result over it: a failed write
// leaves the old file as it was and puts the reason into `error`.
bool Write_Zlk_Strings(const QString& folder, const QString& name, const QStringList& strings,
                       QString* error = nullptr);
// Deletes the entry's file; one that cannot be deleted stays, without a message.
void Delete_Zlk(const QString& folder, const QString& name);
