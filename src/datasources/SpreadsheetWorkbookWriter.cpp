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

bool failWrite(const QString& why) {
    Show_NSLog_Message(why);
    return false;
}

} // namespace

bool SpreadsheetWriter::WriteWorkbook(const QString& path, const SpreadsheetTable& table, bool /*hasTitleRow*/) {
    SpreadsheetWriter& self = instance();
    self.data = table;
    self.readable_ = false;
    if (table.isEmpty())
        return failWrite(QStringLiteral("There are no rows to write to %1.").arg(path));
    const QString work = self.tmpDir;
    if (work.isEmpty())
        return failWrite(QStringLiteral("The temporary folder could not be made."));
    Delete_Folder(work);
    if (!Create_Folder(work + QStringLiteral("xl/worksheets")))
        return failWrite(QStringLiteral("The folder %1 could not be made.").arg(work));

    const QString templatePath = tw::resourceFolder() + QStringLiteral("/Template.xlsx");
    SSZipError error;
    if (!SSZipArchive::unzipFileAtPath(templatePath, work, true, QString(), &error))
        return failWrite(QStringLiteral("The template %1 could not be unpacked: %2").arg(templatePath, error.description));
    if (!self.WriteWorksheetData(work + QStringLiteral("xl/worksheets/sheet1.xml")) ||
        !self.WriteSharedStringsXML(work + QStringLiteral("xl/sharedStrings.xml")))
        return false;

    const QStringList items =
        QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (items.isEmpty())
        return failWrite(QStringLiteral("The folder %1 could not be listed.").arg(work));
    QStringList paths;
    for (const QString& item : items)
        paths.append(work + item);

    // The package is made beside the target and put over it only once it is whole.
    const QFileInfo target(path);
    StagedFile side = Begin_Staged_File(target.absolutePath(), target.fileName());
    if (!side.isValid() || !SSZipArchive::createZipFileAtPath(side.path(), paths) ||
        !Sync_File_To_Disk(side.path()) || !Put_Staged_File(side, path))
        return failWrite(QStringLiteral("Error when writing file %1").arg(path));
    return true;
}
