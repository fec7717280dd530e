#include "datasources/SeriesBackup.h"

#include "datasources/SeriesFileCopy.h"
#include "datasources/SeriesStore.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

const QString Backup_Folder_name = QStringLiteral("Zelk_Barcode_Backup");

namespace {

bool inside(const QString& path, const QString& folder) {
    const QString p = QFileInfo(path).canonicalFilePath();
    const QString f = QFileInfo(folder).canonicalFilePath();
    return !p.isEmpty() && !f.isEmpty() && (p == f || p.startsWith(f + QLatin1Char('/')));
}

} // namespace

int Backup_Series_Folder(const QString& seriesFolder, const QString& backupFolder, int* skipped) {
    Delete_Folder(backupFolder);
    if (!Create_Folder(backupFolder))
        return -1;
    int failed = 0;
    int passedOver = 0;
    // The folder is read once: finding each series' file by name, ignoring case, would read the
    // whole folder again for every file whose name is not spelt as it is looked up.
    const QDir folder(seriesFolder);
    QHash<QString, QString> files;
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
        files.insert(entry.toCaseFolded(), entry);
    for (const QString& name : Get_datasheet_File_Name_Array(seriesFolder)) {
        const QString fileName = name + QLatin1Char('.') + batch_file_EXT;
        // The name as spelt wins over another spelling of it.
        const QString source = folder.filePath(
            QFileInfo::exists(folder.filePath(fileName)) ? fileName : files.value(fileName.toCaseFolded(), fileName));
        switch (Copy_Regular_File(source, QDir(backupFolder).filePath(QFileInfo(source).fileName()))) {
        case SeriesCopy::Copied:
            break;
        case SeriesCopy::Skipped:
            Show_NSLog_Message(QStringLiteral("Not backed up, as it is no regular file: %1").arg(source));
            ++passedOver;
            break;
        case SeriesCopy::Failed:
            Show_NSLog_Message(QStringLiteral("Could not copy %1 into the backup").arg(source));
            ++failed;
            break;
        }
    }
    Sync_Files_Below(backupFolder);
    if (skipped)
        *skipped = passedOver;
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

bool Reset_Series_Folder(const QString& seriesFolder) {
    Delete_Folder(seriesFolder);
    return Create_Folder(seriesFolder);
}
