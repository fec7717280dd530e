#include "datasources/SeriesBackup.h"

#include "datasources/FolderSwap.h"
#include "datasources/SeriesFileCopy.h"
#include "datasources/SeriesStore.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

const QString Backup_Folder_name = QStringLiteral("Zelk_Barcode_Backup");

namespace {

const QString kSaving = QStringLiteral("saving");

// The path with every link followed, for a path that need not exist yet: its nearest existing
// folder made canonical, and the rest as it stands.
QString resolved(const QString& path) {
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QStringList rest;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        rest.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = existing;
    for (const QString& piece : rest)
        canonical = QDir(canonical).filePath(piece);
    return canonical;
}

bool sameOrBelow(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Whether `path` is `folder` or lies inside it, after links.
bool inside(const QString& path, const QString& folder) { return sameOrBelow(resolved(path), resolved(folder)); }

// Copies each series file into `target` under its own name; answers the names of the files that
// could not be copied.
QStringList copySeries(const QString& seriesFolder, const QStringList& files, const QString& target, int& skipped) {
    QStringList failed;
    const QDir folder(seriesFolder);
    for (const QString& fileName : files) {
        const QString source = folder.filePath(fileName);
        switch (Copy_Regular_File(source, QDir(target).filePath(fileName))) {
        case SeriesCopy::Copied:
            break;
        case SeriesCopy::Skipped:
            Show_NSLog_Message(QStringLiteral("Not backed up, as it is no regular file: %1").arg(source));
            ++skipped;
            break;
        case SeriesCopy::Failed:
        case SeriesCopy::TooLarge: // no bound is asked of a backup: it keeps each file whole
            Show_NSLog_Message(QStringLiteral("Could not copy %1 into the backup").arg(source));
            failed.append(fileName);
            break;
        }
    }
    return failed;
}

} // namespace

QString Backup_Folder_For(const QString& path) {
    if (path.isEmpty())
        return QString();
    const QString clean = QDir::cleanPath(path);
    return QFileInfo(clean).fileName() == Backup_Folder_name ? clean : QDir(clean).filePath(Backup_Folder_name);
}

bool Is_Backup_Folder(const QString& path) {
    const QFileInfo info(QDir::cleanPath(path));
    if (info.fileName() != Backup_Folder_name || !info.isDir())
        return false;
    // A backup holds series files and nothing else: a folder of that name holding anything else
    // is the user's own.
    const QFileInfoList entries =
        QDir(info.filePath()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::all_of(entries.begin(), entries.end(), [](const QFileInfo& entry) {
        return entry.isFile() && !entry.isSymLink() && Is_Series_File_Name(entry.fileName());
    });
}

QString Backup_Place_Refusal(const QString& backupFolder, const QString& seriesFolder) {
    if (!seriesFolder.isEmpty() && (inside(backupFolder, seriesFolder) || inside(seriesFolder, backupFolder)))
        return QStringLiteral("A backup cannot be saved in the series folder \"%1\", nor in a folder that holds it. "
                              "Please choose another place.")
            .arg(QDir::toNativeSeparators(seriesFolder));
    const QFileInfo there(backupFolder);
    if ((there.exists() || there.isSymLink()) && !Is_Backup_Folder(backupFolder))
        return QStringLiteral("\"%1\" is there already and is not a backup folder, so it was left as it is. "
                              "Please choose another place.")
            .arg(QDir::toNativeSeparators(backupFolder));
    return QString();
}

QString Kept_Backup_Message(const QStringList& kept, const QString& backupFolder) {
    QStringList places;
    for (const QString& path : kept)
        places << QDir::toNativeSeparators(path);
    return QStringLiteral("A backup was cut short earlier. \"%1\" holds another backup now, so the backup there before "
                          "it was kept in:\n%2")
        .arg(QDir::toNativeSeparators(backupFolder), places.join(QLatin1Char('\n')));
}

namespace {

void tellKept(const QStringList& kept, const QString& backupFolder) {
    if (!kept.isEmpty())
        Show_MessageBox(Kept_Backup_Message(kept, backupFolder));
}

} // namespace

void Remove_Stale_Backup_Folders(const QString& backupFolder) {
    tellKept(Remove_Stale_Beside_Folders(backupFolder, kSaving), backupFolder);
}

SeriesBackupResult Backup_Series_Folder(const QString& seriesFolder, const QString& backupFolder) {
    SeriesBackupResult result;
    result.refusal = Backup_Place_Refusal(backupFolder, seriesFolder);
    if (!result.refusal.isEmpty()) {
        result.outcome = SeriesBackupResult::Outcome::Refused;
        return result;
    }
    // The series are listed before anything changes: a folder that cannot be read would
    // otherwise give an empty backup in place of a good one.
    const std::optional<QStringList> series = Series_File_Entries(seriesFolder);
    if (!series) {
        result.outcome = SeriesBackupResult::Outcome::Unreadable;
        return result;
    }
    const QString made = Beside_Folder(backupFolder, kSaving);
    if (!Create_Folder(QFileInfo(made).path()))
        return result;
    // Held until the backup is in place, so no other run settles this one's folders as left over.
    const Beside_Folder_Lock lock(backupFolder);
    if (!lock.held()) {
        if (lock.busy())
            result.outcome = SeriesBackupResult::Outcome::Busy;
        return result;
    }
    tellKept(Settle_Beside_Folders(lock, kSaving), backupFolder);
    // The new backup is made whole beside the old one, which it replaces only then.
    if (!Create_Folder(made))
        return result;
    result.failed = copySeries(seriesFolder, *series, made, result.skipped);
    if (!result.failed.isEmpty()) {
        Delete_Folder(made);
        result.outcome = SeriesBackupResult::Outcome::Incomplete;
        return result;
    }
    if (!Sync_Files_Below(made, &result.reason)) {
        Show_NSLog_Message(QStringLiteral("Could not write the backup to disk: %1").arg(result.reason));
        Delete_Folder(made);
        result.outcome = SeriesBackupResult::Outcome::NotWritten;
        return result;
    }
    // Looked at again: something else may have come to the place while the copies were made.
    result.refusal = Backup_Place_Refusal(backupFolder, seriesFolder);
    if (!result.refusal.isEmpty()) {
        Delete_Folder(made);
        result.outcome = SeriesBackupResult::Outcome::Refused;
        return result;
    }
    const FolderSwapResult swap = Swap_Folder_In(made, backupFolder);
    switch (swap.outcome) {
    case FolderSwapResult::Outcome::Unchanged:
        Delete_Folder(made);
        break;
    case FolderSwapResult::Outcome::Stranded:
        result.outcome = SeriesBackupResult::Outcome::Stranded;
        result.earlier = swap.oldFolder;
        result.made = swap.newFolder;
        break;
    case FolderSwapResult::Outcome::Swapped:
        result.outcome = SeriesBackupResult::Outcome::Saved;
        result.earlier = swap.oldFolder;
        break;
    }
    return result;
}

QString Restore_Source_For(const QString& path, const QString& seriesFolder) {
    if (path.isEmpty())
        return QString();
    QString source;
    const QString within = QDir(path).filePath(Backup_Folder_name);
    if (QFileInfo(within).isDir())
        source = within;
    else if (QFileInfo(path).isDir() && QFileInfo(QDir::cleanPath(path)).fileName() == Backup_Folder_name)
        source = path;
    if (source.isEmpty() || inside(source, seriesFolder))
        return QString();
    return source;
}

SeriesReset Reset_Series_Folder(const QString& seriesFolder, QStringList& notRemoved) {
    // Emptied where it is, so a series folder that links elsewhere (a synced folder) stays
    // linked and its series go, rather than the link giving way to a new folder.
    const QString folder = Folder_Behind_Links(seriesFolder);
    if (QFileInfo(folder).isDir()) {
        for (const QString& entry : Read_Folder_Entries(folder).value_or(QStringList()))
            Delete_Folder(QDir(folder).filePath(entry));
        // A folder that cannot be written keeps its series, and one that cannot be read may:
        // the reset is then no success.
        const std::optional<QStringList> entries = Read_Folder_Entries(folder);
        notRemoved = entries.value_or(QStringList());
        if (!entries || !entries->isEmpty())
            return SeriesReset::NotEmptied;
        return SeriesReset::Done;
    }
    return Create_Folder_Or_Say(folder) ? SeriesReset::Done : SeriesReset::NotMade;
}
