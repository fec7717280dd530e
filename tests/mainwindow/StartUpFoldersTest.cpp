// The series folder after a restore was cut short, as the next start finds it: the start-up as the
// program runs it (its folders first, then the main window), and a start that made the series
// folder before settling what the restore left. The leftovers are crafted as a run killed at each
// step (or one whose swap failed) leaves them; its lock is held by the test where the run still
// works, and its process id is one that lives (ids are reused), which proves nothing.
#include "MainWindowFixture.h"
#include "support/ScriptedAlerts.h"

#include "datasources/FolderSwap.h"
#include "datasources/SeriesRestore.h"
#include "mainwindow/UserFolders.h"
#include "model/FileHelpers.h"
#include "model/FolderSetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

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

// What lies beside the series folder under the names runs make there.
QStringList besideSeries(const QString& user) {
    QStringList found;
    for (const QString& entry : entries(user))
        if (entry.startsWith(QLatin1String(".DataSet.")))
            found << entry;
    return found;
}

// The lock of a run still working, held on its own open file as another process would hold it.
struct LiveRun {
    int fd = -1;
    explicit LiveRun(const QString& series) {
        fd = ::open(QFile::encodeName(Beside_Folder_Lock_File(series)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    ~LiveRun() {
        ::close(fd); // as the kernel does when the process dies; the file stays
    }
};

TEST(StartUpFolders, WhatACutShortRestoreLeftIsSettledOnlyOnceItsRunIsGoneAndNoSeriesAreLost) {
    const QString user = Created_Resource_Path_For(QApplication::applicationName());
    const QString series = QDir(user).filePath(QStringLiteral("DataSet"));
    // Named after a process that runs (the first one): a process id proves nothing.
    const QString aside = QStringLiteral(".DataSet.replaced-1-1");
    const QString staging = QStringLiteral(".DataSet.restoring-1-2");
    const QString record = QStringLiteral(".DataSet.kept");
    const QStringList none;
    struct Case {
        const char* when;
        bool seriesThere;
        QStringList series, aside, staging; // what each held as the run left it (none: not there; {""}: empty)
        bool recorded;                      // the run recorded both as kept, as a stranded swap does
        QStringList expected;               // the series the start finds once the run is gone
        bool asideKept;                     // and the folder moved aside, kept beside (told of once)
    } cases[] = {
        {"killed between the two moves", false, {}, {"Old.txt"}, {"New.txt"}, false, {"Old.txt"}, false},
        {"killed between the two moves, series folder made again", true, {}, {"Old.txt"}, {}, false, {"Old.txt"}, false},
        {"killed after the exchange", true, {"New.txt"}, {}, {"Old.txt"}, false, {"New.txt"}, false},
        {"killed after the two moves, end recorded", true, {"New.txt"}, {}, {"Old.txt"}, false, {"New.txt"}, false},
        {"killed after the two moves, end not recorded", true, {"New.txt"}, {"Old.txt"}, {}, false, {"New.txt"}, true},
        {"killed while copying", true, {"Old.txt"}, {}, {"Half.txt"}, false, {"Old.txt"}, false},
        {"killed moving an empty series folder aside", true, {"New.txt"}, {""}, {}, false, {"New.txt"}, false},
        {"a swap that failed and could not move back", true, {"Other.txt"}, {"Old.txt"}, {"New.txt"}, true,
         {"Other.txt"}, true},
    };
    Created_Resource_Path = user;
    Data_Folder_Path = series;
    for (const bool asTheProgramStarts : {true, false}) {
        for (const Case& c : cases) {
            const std::string row = std::string(c.when) + (asTheProgramStarts ? "" : ", series folder made first");
            for (const QString& name : {QStringLiteral("DataSet"), aside, staging})
                Delete_Folder(QDir(user).filePath(name));
            QFile::remove(QDir(user).filePath(record));
            if (c.seriesThere)
                makeFolder(series, c.series);
            if (!c.aside.isEmpty())
                makeFolder(QDir(user).filePath(aside), c.aside.filter(QRegularExpression(".")));
            if (!c.staging.isEmpty())
                makeFolder(QDir(user).filePath(staging), c.staging);
            if (c.recorded) {
                QFile out(QDir(user).filePath(record));
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write((aside + "\n" + staging + "\n").toUtf8());
            }
            const QStringList left = besideSeries(user);
            const auto start = [&] {
                if (asTheProgramStarts)
                    Prepare_User_Folders();
                else
                    Check_Path_And_Create_Files();
                auto window = buildWindow(Edition::Full);
            };

            // While the run works, nothing of it is touched, nor anything said.
            {
                const LiveRun run(series);
                ScopedScriptedAlerts seen;
                start();
                EXPECT_EQ(entries(series), c.series) << row;
                QStringList withLock = left + QStringList{QStringLiteral(".DataSet.lock")};
                withLock.sort();
                EXPECT_EQ(besideSeries(user), withLock) << row;
                EXPECT_TRUE(seen->messages().isEmpty()) << row;
            }
            // Once it is gone (its lock's file left behind), and at each start after.
            for (int round = 0; round < 2; ++round) {
                ScopedScriptedAlerts seen;
                start();
                EXPECT_EQ(entries(series), c.expected) << row << " " << round;
                if (c.asideKept) {
                    EXPECT_EQ(entries(QDir(user).filePath(aside)), QStringList{"Old.txt"}) << row;
                    EXPECT_EQ(besideSeries(user), c.recorded ? QStringList({record, aside, staging})
                                                             : QStringList({record, aside}))
                        << row;
                } else {
                    EXPECT_EQ(besideSeries(user), QStringList()) << row << " " << round;
                }
                const bool told = c.asideKept && !c.recorded && round == 0;
                EXPECT_EQ(seen->messages(),
                          told ? QStringList{Kept_Series_Message({QDir(user).filePath(aside)}, series)} : QStringList())
                    << row << " " << round;
            }
        }
    }
    Delete_Folder(series);
}

} // namespace
