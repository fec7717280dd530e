/*
 * Finds the design file that belongs to a preview picture, and tells previews from other files by
 * their extension.
 */
#include "mainwindow/TemplateBrowser.h"

#include <QDir>
#include <QFileInfo>

QString Template_Design_File(const QString& previewPath) {
    const QFileInfo preview(previewPath);
    // Only the last extension is dropped: "a.b.png" gives "a.b.zqr".
    const QString wanted = preview.completeBaseName() + QStringLiteral(".zqr");
    const QDir folder = preview.dir();
    const QString exact = folder.filePath(wanted);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    // With no match the expected path is returned all the same, so a result does not prove that
    // the file exists.
    return exact;
}

bool Is_Template_Preview(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    return extension == QLatin1String("png") || extension == QLatin1String("jpg");
}
