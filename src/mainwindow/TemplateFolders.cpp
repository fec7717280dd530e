/*
 * Lists template folders as image objects, each with its path, file name and an identifier.
 * Resource templates are identified by folder and file, so their identifiers stay the same from
 * one listing to the next, while the user's templates draw on the running counter
 * User_Defined_File. A folder that does not exist gives an empty list.
 */
#include "mainwindow/TemplateFolders.h"

#include "mainwindow/TemplateBrowser.h"
#include "model/Globals.h"

#include <QDir>

namespace {
// The folder's previews in name order (the file system gives no order of its own).
QStringList previewNames(const QDir& folder) {
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (Is_Template_Preview(name))
            names << name;
    return names;
}
} // namespace

QString Resource_Templates_Folder() {
    return Resource_Path + QStringLiteral("/Templates/AllType");
}

QString User_Templates_Folder() {
    return Created_Resource_Path + QStringLiteral("/Templates/User");
}

QList<MyImageObject> Category_Templates(const QString& categoryFolder) {
    QList<MyImageObject> items;
    const QDir folder(categoryFolder);
    const QString category = folder.dirName();
    for (const QString& name : previewNames(folder))
        items << MyImageObject::initWithImage_Path(folder.filePath(name), name, category + QLatin1Char('/') + name);
    return items;
}

QList<MyImageObject> All_Resource_Templates() {
    QList<MyImageObject> items;
    const QDir root(Resource_Templates_Folder());
    for (const QString& category : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // The name is compared exactly, so only a folder spelled "User" is left out.
        if (category == QLatin1String("User"))
            continue;
        items << Category_Templates(root.filePath(category));
    }
    return items;
}

QList<MyImageObject> User_Templates() {
    QList<MyImageObject> items;
    const QDir folder(User_Templates_Folder());
    for (const QString& name : previewNames(folder)) {
        // Counted up before use: from 4, the next template becomes "TEMP5.png". The counter is not
        // reset here, so listing the same folder again gives its templates new identifiers.
        ++User_Defined_File;
        items << MyImageObject::initWithImage_Path(folder.filePath(name), name,
                                                   QStringLiteral("TEMP%1.png").arg(User_Defined_File));
    }
    return items;
}
