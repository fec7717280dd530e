#include "model/FolderSetup.h"

#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Copies a shipped seed file into the user's folder unless the user already has one.
void seed(const QString& folder, const QString& seedFolderName, const QString& fileName) {
    const QString target = folder + QLatin1Char('/') + fileName;
    if (QFileInfo::exists(target))
        return;
    const QString source = Resource_Path + QLatin1Char('/') + seedFolderName + QLatin1Char('/') + fileName;
    if (!QFileInfo(source).isFile()) {
        Show_NSLog_Message(QStringLiteral("Seed file missing: %1").arg(source));
        return;
    }
    // Whole or not at all: a seed cut short by a full disk would otherwise stay for good, as a
    // seed is copied only where the user has none. The shipped copy is read-only; the user's
    // own must not be.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly) ||
        !Write_File_Atomically(target, in.readAll(), nullptr, NewFileAccess::OwnerOnly))
        Show_NSLog_Message(QStringLiteral("Cannot copy %1 to %2").arg(source, target));
}

} // namespace

void Check_Path_And_Create_Files() {
    // The shipped resource folder is never written to or pruned here: its fill styles,
    // backgrounds, library pictures and templates ship with the program.
    Create_Folder(Created_Resource_Path);
    Create_Folder(Data_Folder_Path);
    // User templates live in the per-user tree in every edition.
    Create_Folder(Created_Resource_Path + QStringLiteral("/Templates/User"));

    Cropped_Img_Path = Created_Resource_Path + QStringLiteral("/Cropped_Images");
    Create_Folder(Cropped_Img_Path);

    custom_label_path = Created_Resource_Path + QStringLiteral("/CustomProductLabel");
    Create_Folder(custom_label_path);
    seed(custom_label_path, QStringLiteral("CustomProductLabel"), QStringLiteral("Custom1.zlk"));

    print_profile_path = Created_Resource_Path + QStringLiteral("/PrintProfile");
    Create_Folder(print_profile_path);
    seed(print_profile_path, QStringLiteral("PrintProfile"), QStringLiteral("Default.zlk"));
}

void Open_Help_File() {
    const QString path = Resource_Path + QStringLiteral("/Help.pdf");
    if (!QFileInfo(path).isFile()) {
        Show_MessageBox(QStringLiteral("Help file does not exist!"));
        return;
    }
    // Where no program shows PDF files, the reader is told where the guide is, to open it some
    // other way.
    tw::openWithDefaultApplicationOrSay(
        path, QStringLiteral("No program could open the user guide, a PDF file.\n\nThe guide is the file:\n%1")
                  .arg(QDir::toNativeSeparators(path)));
}
