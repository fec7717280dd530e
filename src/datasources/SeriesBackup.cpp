#include "datasources/SeriesBackup.h"

#include "datasources/SeriesStore.h"
#include "model/FileHelpers.h"
#include "model/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

const QString Backup_Folder_name = QStringLiteral("Zelk_Barcode_Backup");

namespace {

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A copy of a file (its bytes) or of a folder with everything in it; links are read through, so a
// link whose target is gone is a copy that fails.
bool copyEntry(const QString& source, const QString& target) {
    const QFileInfo info(source);
    if (info.isDir() && !info.isSymLink()) {
        if (!QDir().mkpath(target))
            return false;
        bool all = true;
        for (const QString& name : entriesOf(source))
            all = copyEntry(QDir(source).filePath(name), QDir(target).filePath(name)) && all;
        return all;
    }
    if (info.isDir())
        return false;
    return QFile::copy(source, target);
}

QString besideFolder(const QString& folder, const QString& purpose) {
    const QFileInfo info(QDir::cleanPath(folder));
    return QDir(info.absolutePath())
        .filePath(QStringLiteral(".%1.%2-%3").arg(info.fileName(), purpose, QUuid::createUuid().toString(QUuid::Id128)));
}

bool inside(const QString& path, const QString& folder) {
    const QString p = QFileInfo(path).canonicalFilePath();
    const QString f = QFileInfo(folder).canonicalFilePath();
    return !p.isEmpty() && !f.isEmpty() && (p == f || p.startsWith(f + QLatin1Char('/')));
}

} // namespace

int Backup_Series_Folder(const QString& seriesFolder, const QString& backupFolder) {
    Delete_Folder(backupFolder);
    if (!Create_Folder(backupFolder))
        return -1;
    int failed = 0;
    for (const QString& name : Get_datasheet_File_Name_Array(seriesFolder)) {
        const QString source = Series_File_Path(seriesFolder, name);
        if (!QFile::copy(source, QDir(backupFolder).filePath(QFileInfo(source).fileName()))) {
            Show_NSLog_Message(QStringLiteral("Could not copy %1 into the backup").arg(source));
            ++failed;
        }
    }
    return failed;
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

int Restore_Series_Replacing(const QString& backup, const QString& seriesFolder) {
    const QString staged = besideFolder(seriesFolder, QStringLiteral("restoring"));
    if (!QDir().mkpath(staged))
        return -1;
    int failed = 0;
    for (const QString& name : entriesOf(backup))
        if (!copyEntry(QDir(backup).filePath(name), QDir(staged).filePath(name))) {
            Show_NSLog_Message(QStringLiteral("Could not restore %1").arg(name));
            ++failed;
        }
    if (failed > 0) {
        Delete_Folder(staged);
        return failed;
    }
    // The old folder is moved aside first and comes back if the new one cannot take its place.
    const QString old = besideFolder(seriesFolder, QStringLiteral("replaced"));
    const bool hadFolder = QFileInfo::exists(seriesFolder) || QFileInfo(seriesFolder).isSymLink();
    if (hadFolder && !QDir().rename(seriesFolder, old)) {
        Delete_Folder(staged);
        return -1;
    }
    if (!QDir().rename(staged, seriesFolder)) {
        if (hadFolder)
            QDir().rename(old, seriesFolder);
        Delete_Folder(staged);
        return -1;
    }
    if (hadFolder)
        Delete_Folder(old);
    return 0;
}

int Restore_Series_Appending(const QString& backup, const QString& seriesFolder) {
    Create_Folder(seriesFolder);
    QSet<QString> taken;
    for (const QString& name : entriesOf(seriesFolder))
        taken.insert(name.toCaseFolded());
    int failed = 0;
    for (const QString& name : entriesOf(backup)) {
        // A free name is kept as it is; a taken one gets the shared "name (n).EXT" search.
        const QString target = taken.contains(name.toCaseFolded())
                                   ? QFileInfo(Check_Exist_Path_and_Create_New(QDir(seriesFolder).filePath(name), 1)).fileName()
                                   : name;
        if (copyEntry(QDir(backup).filePath(name), QDir(seriesFolder).filePath(target))) {
            taken.insert(target.toCaseFolded());
        } else {
            Show_NSLog_Message(QStringLiteral("Could not restore %1").arg(name));
            ++failed;
        }
    }
    return failed;
}

bool Reset_Series_Folder(const QString& seriesFolder) {
    Delete_Folder(seriesFolder);
    return Create_Folder(seriesFolder);
}
