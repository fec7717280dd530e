// A series write killed between naming its new file and the rename: the next start clears the
// file it left in the series folder, and nothing else there.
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

TEST(StartUpFolders, TheStartClearsWhatAKilledSeriesWriteLeft) {
    const QString user = Created_Resource_Path_For(QApplication::applicationName());
    const QString series = QDir(user).filePath(QStringLiteral("DataSet"));
    ASSERT_TRUE(QDir().mkpath(series));
    for (const char* name : {"Prices.txt", ".Prices.txt.5e0c11fa.tmp", "Prices.txt.backup"}) {
        QFile out(QDir(series).filePath(QLatin1String(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(name);
    }
    Created_Resource_Path = user;
    Data_Folder_Path = series;
    Prepare_User_Folders();
    EXPECT_EQ(QDir(series).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("Prices.txt"), QStringLiteral("Prices.txt.backup")}));
    Delete_Folder(series);
}

} // namespace
