// A write: the template unpacked into the work folder, its worksheet and shared strings
// written anew, and the folder packed into a side file that then replaces the target.
#include "datasources/SpreadsheetWriter.h"

#include "datasources/SSZipArchive.h"
#include "model/FileHelpers.h"
#include "model/Log.h"
#include "platform/Places.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Logs why; the user is told `reason` (the system's words where it gave some), or else why.
bool failWrite(const QString& why, QString* error, const QString& reason = QString()) {
    Show_NSLog_Message(why);
    if (error)
        *error = reason.isEmpty() ? why : reason;
    return false;
}

} // namespace

bool SpreadsheetWriter::WriteWorkbook(const QString& path, const SpreadsheetTable& table, bool /*hasTitleRow*/,
                                      QString* failure) {
    SpreadsheetWriter& self = instance();
    self.data = table;
    self.readable_ = false;
    if (table.isEmpty())
        return failWrite(QStringLiteral("There are no rows to write to %1.").arg(path), failure);
    const QString work = self.tmpDir;
    if (work.isEmpty())
        return failWrite(QStringLiteral("The temporary folder could not be made."), failure);
    Delete_Folder(work);
    if (!Create_Folder(work + QStringLiteral("xl/worksheets")))
        return failWrite(QStringLiteral("The folder %1 could not be made.").arg(work), failure);

    const QString templatePath = tw::resourceFolder() + QStringLiteral("/Template.xlsx");
    SSZipError error;
    if (!SSZipArchive::unzipFileAtPath(templatePath, work, true, QString(), &error))
        return failWrite(QStringLiteral("The template %1 could not be unpacked: %2").arg(templatePath, error.description), failure);
    if (!self.WriteWorksheetData(work + QStringLiteral("xl/worksheets/sheet1.xml")) ||
        !self.WriteSharedStringsXML(work + QStringLiteral("xl/sharedStrings.xml")))
        return false;

    const QStringList items =
        QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (items.isEmpty())
        return failWrite(QStringLiteral("The folder %1 could not be listed.").arg(work), failure);
    QStringList paths;
    for (const QString& item : items)
        paths.append(work + item);

    // The package is made beside the target and put over it only once it is whole.
    const QFileInfo target(path);
    const QString cannotWrite = QStringLiteral("Error when writing file %1").arg(path);
    QString reason;
    StagedFile side = Begin_Staged_File(target.absolutePath(), target.fileName(), &reason);
    if (!side.isValid())
        return failWrite(cannotWrite, failure, reason);
    if (!SSZipArchive::createZipFileAtPath(side.path(), paths))
        return failWrite(cannotWrite, failure);
    if (!Sync_File_To_Disk(side.path(), &reason) || !Put_Staged_File(side, path, &reason))
        return failWrite(cannotWrite, failure, reason);
    return true;
}
