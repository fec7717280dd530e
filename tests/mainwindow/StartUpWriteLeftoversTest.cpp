// A write killed between naming its new file and the rename: the next start clears the file it
// left in each folder the program writes whole files of its own into (the series, the settings,
// own label stocks, print profiles), and nothing else there.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/UserFolders.h"
#include "model/FileHelpers.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(StartUpFolders, TheStartClearsWhatAKilledWriteLeftInTheProgramsOwnFolders) {
    const QString user = Created_Resource_Path_For(QApplication::applicationName());
    // A series named as long as the file system allows; its staging name carries the start of it.
    const QString longSeries = QString(246, QLatin1Char('S')) + QStringLiteral(".txt");
    const QByteArray longLeftover = "." + QByteArray(40, 'S') + ".77aa0c3e.tmp";
    const struct {
        const char* folder; // within the user's folder of the program
        QStringList kept;   // the user's files, and a name the writer never gives
        const char* leftover;
    } cases[] = {
        {"DataSet", {"Prices.txt", "Prices.txt.backup"}, ".Prices.txt.5e0c11fa.tmp"},
        {"DataSet", {longSeries}, longLeftover.constData()},
        {".", {"com.rezuredovoza.plist", ".notes.tmp"}, ".com.rezuredovoza.plist.0a1b2c3d.tmp"},
        {"CustomProductLabel", {"Mine.zlk", "Mine.zlk.tmp"}, ".Mine.zlk.89abcdef.tmp"},
        {"PrintProfile", {"Office.zlk", ".Office.zlk.tmp"}, ".Office.zlk.01234567.tmp"},
    };
    for (const auto& c : cases) {
        const QDir folder(QDir(user).filePath(QLatin1String(c.folder)));
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        for (const QString& name : c.kept + QStringList{QLatin1String(c.leftover)}) {
            QFile out(folder.filePath(name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(name.toUtf8());
        }
    }
    Created_Resource_Path = user;
    Data_Folder_Path = QDir(user).filePath(QStringLiteral("DataSet"));
    Prepare_User_Folders();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QDir folder(QDir(user).filePath(QLatin1String(c.folder)));
        const QStringList left = everythingIn(folder.path());
        EXPECT_FALSE(left.contains(QLatin1String(c.leftover)));
        for (const QString& name : c.kept) {
            EXPECT_TRUE(left.contains(name)) << name.toStdString();
            QFile::remove(folder.filePath(name));
        }
        QFile::remove(folder.filePath(QLatin1String(c.leftover)));
    }
    Delete_Folder(Data_Folder_Path);
}

} // namespace
