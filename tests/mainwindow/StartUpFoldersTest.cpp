// The series folder after a restore was killed part-way, as the next start finds it: the start-up
// as the program runs it (its folders first, then the main window), and a start that made the
// series folder before settling what the restore left.
#include "MainWindowFixture.h"

#include "mainwindow/UserFolders.h"
#include "model/FileHelpers.h"
#include "model/FolderSetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void makeFolder(const QString& path, const QStringList& files) {
    ASSERT_TRUE(QDir().mkpath(path));
    for (const QString& file : files) {
        QFile out(QDir(path).filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.toUtf8());
    }
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(StartUpFolders, ARestoreKilledPartWayLeavesTheOldSeriesOrTheRestoredOnes) {
    const QString user = Created_Resource_Path_For(QApplication::applicationName());
    const QString series = QDir(user).filePath(QStringLiteral("DataSet"));
    // Named after a process long gone.
    const QString movedAside = QDir(user).filePath(QStringLiteral(".DataSet.replaced-999999999-1"));
    const QString staging = QDir(user).filePath(QStringLiteral(".DataSet.restoring-999999999-2"));
    struct Case {
        const char* when;
        bool seriesThere;
        QStringList series, movedAside, staging; // what each held when the restore was killed
        QStringList expected;                    // the series the start finds
    } cases[] = {
        {"between the two moves", false, {}, {"Old.txt"}, {"New.txt"}, {"Old.txt"}},
        {"after the exchange", true, {"New.txt"}, {}, {"Old.txt"}, {"New.txt"}},
        {"after the two moves", true, {"New.txt"}, {"Old.txt"}, {}, {"New.txt"}},
        {"while copying", true, {"Old.txt"}, {}, {"Half.txt"}, {"Old.txt"}},
    };
    for (const bool asTheProgramStarts : {true, false}) {
        for (const Case& c : cases) {
            const std::string row = std::string(c.when) + (asTheProgramStarts ? "" : ", series folder made first");
            for (const QString& path : {series, movedAside, staging})
                Delete_Folder(path);
            if (c.seriesThere)
                makeFolder(series, c.series);
            if (!c.movedAside.isEmpty())
                makeFolder(movedAside, c.movedAside);
            if (!c.staging.isEmpty())
                makeFolder(staging, c.staging);
            Created_Resource_Path = user;
            Data_Folder_Path = series;
            if (asTheProgramStarts)
                Prepare_User_Folders();
            else
                Check_Path_And_Create_Files();
            auto window = buildWindow(Edition::Full);
            EXPECT_EQ(entries(series), c.expected) << row;
            for (const QString& entry : entries(user))
                EXPECT_FALSE(entry.startsWith(QLatin1String(".DataSet"))) << row << " " << entry.toStdString();
        }
    }
    Delete_Folder(series);
}

} // namespace
