// The backup window driven through its controls: backups, restores that replace or add, resets,
// and the copies that fail.
#include "WizardTestSupport.h"
#include "support/FixedFileChooser.h"
#include "support/RefusedExclusiveRename.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "datasources/Backup_Restore.h"
#include "datasources/FolderSwap.h"
#include "datasources/SeriesBackup.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesFileCopy.h"
#include "datasources/SeriesRestore.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace wiztest;

namespace {

QByteArray readAll(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A folder as a run cut short left it, each file holding its own name.
void makeFolderIn(const QString& parent, const QString& name, const QStringList& files) {
    const QString path = QDir(parent).filePath(name);
    ASSERT_TRUE(QDir().mkpath(path));
    for (const QString& file : files) {
        QFile out(QDir(path).filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.toUtf8());
    }
}

struct BackupWindow : ::testing::Test {
    SeriesFolder folder;
    QTemporaryDir elsewhere;
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    std::shared_ptr<FixedChooser> chooser = std::make_shared<FixedChooser>();
    std::shared_ptr<tw::FileChooser> previous;
    Backup_Restore& b = Backup_Restore::defaultInstance();

    void SetUp() override { previous = tw::setFileChooser(chooser); }
    void TearDown() override { tw::setFileChooser(previous); }

    // Opens the window, lets `steps` work its controls and answers the code it ended with.
    int run(const std::function<void()>& steps) {
        runner->script = [&](QDialog& dialog) {
            steps();
            // A restore runs behind the progress panel and ends the window when it is done.
            EXPECT_TRUE(Wait_For_Progress_Jobs(30000));
            return dialog.result();
        };
        return b.Open_Backup_Restore_Wnd();
    }
    int backUpInto(const QString& place) {
        chooser->path = place;
        return run([&] {
            b.Backup_Browse->click();
            b.OK_btn->click();
        });
    }
    // The place typed into the path field rather than browsed for.
    int backUpTyped(const QString& place) {
        return run([&] {
            b.Backup_Path->setText(place);
            b.OK_btn->click();
        });
    }
    int restoreFrom(const QString& place, bool replacing) {
        chooser->path = place;
        return run([&] {
            b.Restore_Radio->click();
            (replacing ? b.Restore_Replace_Radio : b.Restore_Append_Radio)->click();
            b.Restore_Browse->click();
            b.OK_btn->click();
        });
    }
    QString backup() const { return elsewhere.filePath(Backup_Folder_name); }
    void writeBackup(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(backup());
        QFile out(QDir(backup()).filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // What lies beside the series folder, the series folder itself included.
    QStringList besideSeries() const {
        return QDir(folder.scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QStringList backupEntries() const {
        return QDir(backup()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(BackupWindow, OpensOnBackupAndTitlesOkByTheAction) {
    run([&] {
        EXPECT_TRUE(b.Backup_Radio->isChecked());
        EXPECT_TRUE(b.backup_Box->isEnabled());
        EXPECT_FALSE(b.retore_Box->isEnabled());
        EXPECT_EQ(b.OK_btn->text(), QStringLiteral("Backup"));
        EXPECT_TRUE(b.Backup_Path->isReadOnly());
        b.Reset_Radio->click();
        EXPECT_EQ(b.OK_btn->text(), QStringLiteral("Reset"));
        EXPECT_TRUE(b.reset_Box->isEnabled());
        EXPECT_FALSE(b.backup_Box->isEnabled());
        b.Restore_Radio->click();
        EXPECT_EQ(b.OK_btn->text(), QStringLiteral("Restore"));
        b.OK_btn->click();
        b.Backup_Radio->click();
        b.OK_btn->click();
        b.Cancel_btn->click();
    });
    EXPECT_EQ(alerts->messages(), (QStringList{"Please select backup folder to restore data.", "Please select backup folder."}));
    EXPECT_EQ(b.lastAction(), Backup_Restore::Action::None);
}

TEST_F(BackupWindow, BacksUpEverySeriesByteForByteAndAsksBeforeReplacingABackup) {
    EXPECT_EQ(backUpInto(elsewhere.path()), 1);
    EXPECT_TRUE(QFileInfo(backup()).isDir());
    EXPECT_TRUE(backupEntries().isEmpty());
    EXPECT_EQ(alerts->messages(), QStringList{"Backup has been saved successfully."});

    folder.write("Prices.txt", "1.50\n\xC3\xA9\n");
    folder.write("B.TXT", "b\n");
    folder.write("notes.csv", "not a series\n");
    alerts->answer(1); // No: the old backup stays
    EXPECT_EQ(backUpInto(elsewhere.path()), 0);
    EXPECT_TRUE(backupEntries().isEmpty());
    alerts->answer(0); // Yes
    EXPECT_EQ(backUpInto(elsewhere.path()), 1);
    EXPECT_EQ(alerts->messages().at(1),
              QStringLiteral("Selected location already contains a backup folder.\n\nDo you want to replace it with new backup?"));
    EXPECT_EQ(backupEntries(), (QStringList{"B.TXT", "Prices.txt"}));
    EXPECT_EQ(readAll(QDir(backup()).filePath("Prices.txt")), QByteArray("1.50\n\xC3\xA9\n"));
    EXPECT_EQ(b.lastAction(), Backup_Restore::Action::Backup);
}

// Whatever place is typed, a backup takes a folder of its own and replaces only an earlier
// backup: never the series folder, a folder holding it, nor a folder of the user's.
TEST_F(BackupWindow, ATypedPlaceGetsAFolderOfItsOwnAndNothingThereIsLost) {
    folder.write("Prices.txt", "1\n");
    const auto make = [&](const QString& relative, const QByteArray& bytes) {
        const QString path = elsewhere.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    make("docs/letter.odt", "letter");
    make("docs/photos/cat.png", "cat");
    // A folder of the user's that happens to bear the backup's name, and a file that does.
    make("mine/Zelk_Barcode_Backup/notes.txt", "notes");
    make("mine/Zelk_Barcode_Backup/old/keep.txt", "keep");
    make("file/Zelk_Barcode_Backup", "a file");
    // One of the user's holding files only, none of them a series.
    make("user/Zelk_Barcode_Backup/letter.odt", "letter");
    make("user/Zelk_Barcode_Backup/photo.jpg", "photo");
    // A link by the backup's name to the folder that holds the series folder.
    QDir().mkpath(elsewhere.filePath("link"));
    ASSERT_TRUE(QFile::link(folder.scratch.path(), elsewhere.filePath("link/Zelk_Barcode_Backup")));

    const QString seriesRefused =
        QStringLiteral("A backup cannot be saved in the series folder \"%1\", nor in a folder that holds it. "
                       "Please choose another place.")
            .arg(folder.path);
    const auto notABackup = [](const QString& place) {
        return QStringLiteral("\"%1\" is there already and is not a backup folder, so it was left as it is. "
                              "Please choose another place.")
            .arg(place);
    };
    const QString saved = QStringLiteral("Backup has been saved successfully.");
    struct Case {
        QString typed;
        QString message;
        QString backupAt; // where the backup went, empty when refused
    } cases[] = {
        {folder.path, seriesRefused, {}},
        {folder.path + "/", seriesRefused, {}},
        {QDir(folder.path).filePath(Backup_Folder_name), seriesRefused, {}},
        {elsewhere.filePath("link/Zelk_Barcode_Backup"), seriesRefused, {}},
        {elsewhere.filePath("mine/Zelk_Barcode_Backup"), notABackup(elsewhere.filePath("mine/Zelk_Barcode_Backup")), {}},
        {elsewhere.filePath("file/Zelk_Barcode_Backup"), notABackup(elsewhere.filePath("file/Zelk_Barcode_Backup")), {}},
        {elsewhere.filePath("user/Zelk_Barcode_Backup"), notABackup(elsewhere.filePath("user/Zelk_Barcode_Backup")), {}},
        {folder.scratch.path(), saved, folder.scratch.filePath(Backup_Folder_name)},
        {"  " + elsewhere.filePath("docs") + "  ", saved, elsewhere.filePath("docs/Zelk_Barcode_Backup")},
    };
    for (const Case& c : cases) {
        ScopedScriptedAlerts seen; // every question answered Yes
        EXPECT_EQ(backUpTyped(c.typed), c.backupAt.isEmpty() ? 0 : 1) << c.typed;
        EXPECT_EQ(seen->messages().value(seen->messages().size() - 1), c.message) << c.typed;
        EXPECT_EQ(folder.entries(), QStringList{"Prices.txt"}) << c.typed;
        EXPECT_EQ(folder.read("Prices.txt"), QByteArray("1\n")) << c.typed;
        if (!c.backupAt.isEmpty()) {
            EXPECT_EQ(b.Backup_Path->text(), c.backupAt);
            EXPECT_EQ(readAll(QDir(c.backupAt).filePath("Prices.txt")), QByteArray("1\n")) << c.typed;
        }
    }
    for (const char* kept : {"docs/letter.odt", "docs/photos/cat.png", "mine/Zelk_Barcode_Backup/notes.txt",
                             "mine/Zelk_Barcode_Backup/old/keep.txt", "file/Zelk_Barcode_Backup",
                             "user/Zelk_Barcode_Backup/letter.odt", "user/Zelk_Barcode_Backup/photo.jpg"})
        EXPECT_TRUE(QFileInfo(elsewhere.filePath(kept)).isFile()) << kept;
    EXPECT_TRUE(QFileInfo(elsewhere.filePath("link/Zelk_Barcode_Backup")).isSymLink());
    // Beside the series folder: the series folder and the one backup made there, nothing left over.
    EXPECT_EQ(besideSeries(), (QStringList{"DataSet", "Zelk_Barcode_Backup"}));
}

// The new backup takes the old one's place only when it is whole.
TEST_F(BackupWindow, ABackupThatCannotBeMadeWholeLeavesTheOldOne) {
    folder.write("A.txt", "a\n");
    writeBackup("Old.txt", "old\n");
    // Reading this file from its start fails, whoever runs the test.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), folder.file("Unreadable.txt")));
    EXPECT_EQ(backUpInto(elsewhere.path()), 1);
    EXPECT_EQ(alerts->messages().last(),
              QStringLiteral("1 series could not be copied. The backup was not saved; the one there before was kept.\n"
                             "Unreadable.txt"));
    EXPECT_EQ(backupEntries(), QStringList{"Old.txt"});
    EXPECT_EQ(readAll(QDir(backup()).filePath("Old.txt")), QByteArray("old\n"));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{Backup_Folder_name});

    // Once every series can be read, the old backup is replaced by the new one.
    QFile::remove(folder.file("Unreadable.txt"));
    EXPECT_EQ(backUpInto(elsewhere.path()), 1);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Backup has been saved successfully."));
    EXPECT_EQ(backupEntries(), QStringList{"A.txt"});
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{Backup_Folder_name});
}

TEST_F(BackupWindow, ReplacingABackupThatIsALinkRemovesTheLinkOnly) {
    const QString linked = elsewhere.filePath("precious");
    QDir().mkpath(linked);
    QFile keep(QDir(linked).filePath("keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("mine\n");
    keep.close();
    ASSERT_TRUE(QFile::link(linked, backup()));
    folder.write("A.txt", "a\n");
    alerts->answer(0); // Yes
    EXPECT_EQ(backUpInto(elsewhere.path()), 1);
    EXPECT_FALSE(QFileInfo(backup()).isSymLink());
    EXPECT_EQ(backupEntries(), QStringList{"A.txt"});
    EXPECT_EQ(readAll(QDir(linked).filePath("keep.txt")), QByteArray("mine\n"));
}

TEST_F(BackupWindow, RestoresFromTheBackupOrItsParentAndRefusesOtherFolders) {
    folder.write("Old.txt", "old\n");
    QDir().mkpath(backup());
    QFile(folder.file("Old.txt")).copy(QDir(backup()).filePath("Kept.txt"));
    QDir().mkpath(elsewhere.filePath("other"));
    struct Case {
        QString place;
        bool accepted;
    } cases[] = {{elsewhere.filePath("other"), false}, {folder.path, false},
                 {elsewhere.path(), true},             {backup(), true}};
    for (const Case& c : cases) {
        ScopedScriptedAlerts seen;
        EXPECT_EQ(restoreFrom(c.place, true), c.accepted ? 1 : 0) << c.place;
        EXPECT_EQ(seen->messages().last(), c.accepted ? QStringLiteral("Data has been restored successfully.")
                                                      : QStringLiteral("Please select backup folder to restore data."));
    }
    // Replacing leaves only what the backup holds.
    EXPECT_EQ(folder.entries(), QStringList{"Kept.txt"});
    EXPECT_EQ(Get_datasheet_File_Name_Array(Data_Folder_Path), QStringList{"Kept"});
    EXPECT_EQ(b.lastAction(), Backup_Restore::Action::Restore);
}

TEST_F(BackupWindow, AppendingKeepsEverySeriesUnderAFreeName) {
    folder.write("Prices.txt", "current\n");
    QDir().mkpath(backup());
    QFile out(QDir(backup()).filePath("Prices.txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("backed up\n");
    out.close();
    EXPECT_EQ(restoreFrom(elsewhere.path(), false), 1);
    EXPECT_EQ(restoreFrom(elsewhere.path(), false), 1);
    EXPECT_EQ(folder.entries(), (QStringList{"Prices (1).TXT", "Prices (2).TXT", "Prices.txt"}));
    EXPECT_EQ(Get_datasheet_File_Name_Array(Data_Folder_Path), (QStringList{"Prices (1)", "Prices (2)", "Prices"}));
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Prices (2)")), QStringList{"backed up"});
    EXPECT_EQ(folder.read("Prices.txt"), QByteArray("current\n"));
}

// Where the file system has no exclusive rename, each copy is moved in by a link, which refuses
// a taken name just as well: every series is added, and none already there is replaced.
TEST_F(BackupWindow, AddingWorksWithoutTheExclusiveRename) {
    folder.write("Prices.txt", "current\n");
    for (const char* name : {"Prices.txt", "Stock.txt", "Names.txt"})
        writeBackup(name, QByteArray(name) + "\n");
    const ScopedRefusedExclusiveRename noExclusiveRename;
    EXPECT_EQ(restoreFrom(backup(), false), 1);
    EXPECT_GT(noExclusiveRename.refused(), 0);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Data has been restored successfully."));
    EXPECT_EQ(folder.entries(), (QStringList{"Names.txt", "Prices (1).TXT", "Prices.txt", "Stock.txt"}));
    EXPECT_EQ(folder.read("Prices.txt"), QByteArray("current\n"));
    EXPECT_EQ(folder.read("Prices (1).TXT"), QByteArray("Prices.txt\n"));
    EXPECT_EQ(besideSeries(), QStringList{"DataSet"});
}

TEST_F(BackupWindow, ACopyThatFailsIsReportedAndAReplacingRestoreChangesNothing) {
    folder.write("Mine.txt", "mine\n");
    QDir().mkpath(backup());
    QFile good(QDir(backup()).filePath("Good.txt"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("good\n");
    good.close();
    // A link whose target is gone cannot be copied, whoever runs the test.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("gone.txt"), QDir(backup()).filePath("Broken.txt")));
    EXPECT_EQ(restoreFrom(backup(), true), 1);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("1 series could not be copied. The series were left as they were."));
    EXPECT_EQ(folder.entries(), QStringList{"Mine.txt"});
    EXPECT_EQ(folder.read("Mine.txt"), QByteArray("mine\n"));
    // Nothing is left beside the series folder either.
    EXPECT_EQ(QDir(folder.scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"DataSet"});

    EXPECT_EQ(restoreFrom(backup(), false), 1);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("1 series could not be copied."));
    EXPECT_EQ(folder.entries(), (QStringList{"Good.txt", "Mine.txt"}));
}

namespace {

// A disk that fails to flush what was written to it, for one test.
struct FailingFlush {
    FailingFlush() { Set_Files_Flush_Failure(EIO); }
    ~FailingFlush() { Set_Files_Flush_Failure(0); }
};

} // namespace

// The disk fails the flush of the copies just made: a restore, replacing or adding, says why and
// leaves the series folder as it was with nothing staged beside it; a backup keeps the earlier one.
TEST_F(BackupWindow, AFlushTheDiskFailsChangesNeitherTheSeriesNorTheBackup) {
    folder.write("Mine.txt", "mine\n");
    writeBackup("Old.txt", "old\n");
    const QString reason = QString::fromLocal8Bit(std::strerror(EIO));
    const FailingFlush failing;
    for (const bool replacing : {true, false}) {
        SCOPED_TRACE(replacing ? "replacing" : "adding");
        EXPECT_EQ(restoreFrom(backup(), replacing), 1);
        EXPECT_EQ(alerts->messages().last(),
                  QStringLiteral("The restored series could not be written to disk: %1. The series were left as they "
                                 "were.")
                      .arg(reason));
        EXPECT_EQ(folder.entries(), QStringList{"Mine.txt"});
        EXPECT_EQ(folder.read("Mine.txt"), QByteArray("mine\n"));
        EXPECT_EQ(besideSeries(), QStringList{"DataSet"});
    }

    alerts->answer(0); // Yes, replace the backup there
    EXPECT_EQ(backUpInto(elsewhere.path()), 1);
    EXPECT_EQ(alerts->messages().last(),
              QStringLiteral("The backup could not be written to disk: %1. The backup was not saved; the one there "
                             "before was kept.")
                  .arg(reason));
    EXPECT_EQ(backupEntries(), QStringList{"Old.txt"});
    EXPECT_EQ(readAll(QDir(backup()).filePath("Old.txt")), QByteArray("old\n"));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{Backup_Folder_name});
}

// A series folder the backup cannot read is no empty one: nothing is saved and the earlier
// backup stays.
TEST_F(BackupWindow, ABackupOfASeriesFolderThatCannotBeReadFailsAndKeepsTheEarlierBackup) {
    folder.write("A.txt", "a\n");
    writeBackup("Good.txt", "good\n");
    const QString plainFile = folder.scratch.filePath("plain");
    QFile(plainFile).open(QIODevice::WriteOnly);
    struct Case {
        QString seriesFolder;
        bool unreadable; // made unreadable by its mode, which binds every user but root
    } cases[] = {{folder.scratch.filePath("Missing"), false}, {plainFile, false}, {folder.path, true}};
    for (const Case& c : cases) {
        if (c.unreadable && ::geteuid() == 0)
            continue;
        Data_Folder_Path = c.seriesFolder;
        if (c.unreadable)
            ASSERT_EQ(::chmod(QFile::encodeName(c.seriesFolder).constData(), 0), 0);
        ScopedScriptedAlerts seen; // Yes to replacing
        backUpInto(elsewhere.path());
        if (c.unreadable)
            ::chmod(QFile::encodeName(c.seriesFolder).constData(), 0700);
        EXPECT_EQ(seen->messages().last(),
                  QStringLiteral("The series folder \"%1\" could not be read, so no backup was saved. "
                                 "The backup there before was kept.")
                      .arg(c.seriesFolder))
            << c.seriesFolder;
        EXPECT_EQ(backupEntries(), QStringList{"Good.txt"}) << c.seriesFolder;
        EXPECT_EQ(readAll(QDir(backup()).filePath("Good.txt")), QByteArray("good\n"));
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{Backup_Folder_name});
    }
    Data_Folder_Path = folder.path;
    EXPECT_EQ(folder.entries(), QStringList{"A.txt"});

    // Likewise a backup that cannot be read is no empty one: replacing from it keeps the series.
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(backup()).constData(), 0), 0);
        EXPECT_EQ(restoreFrom(backup(), true), 0);
        ::chmod(QFile::encodeName(backup()).constData(), 0700);
        EXPECT_EQ(alerts->messages().last(),
                  QStringLiteral("The backup could not be restored; the series were left as they were."));
        EXPECT_EQ(folder.entries(), QStringList{"A.txt"});
    }
}

// Each series file is copied once under its own name, even where two differ only in the case of
// their extension.
TEST_F(BackupWindow, SeriesNamedAlikeButForTheCaseOfTheirExtensionAreEachBackedUp) {
    folder.write("Prices.txt", "1\n");
    folder.write("Prices.TXT", "2\n");
    EXPECT_EQ(backUpInto(elsewhere.path()), 1);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Backup has been saved successfully."));
    EXPECT_EQ(backupEntries(), (QStringList{"Prices.TXT", "Prices.txt"}));
    EXPECT_EQ(readAll(QDir(backup()).filePath("Prices.txt")), QByteArray("1\n"));
    EXPECT_EQ(readAll(QDir(backup()).filePath("Prices.TXT")), QByteArray("2\n"));
}

// A backup killed part-way leaves the earlier backup or the new one whole at its place, and the
// next backup there settles it before asking whether to replace it. An earlier backup moved aside
// by a run that never recorded its end is never removed: where another backup stands it is kept,
// and the user is told where, once.
TEST_F(BackupWindow, WhatAKilledBackupLeftIsSettledBeforeTheNextOneAsks) {
    folder.write("A.txt", "a\n");
    // Named after a process long gone.
    const QString movedAside = QStringLiteral(".Zelk_Barcode_Backup.replaced-999999999-1");
    const QString staging = QStringLiteral(".Zelk_Barcode_Backup.saving-999999999-2");
    const QString kept = QStringLiteral(".Zelk_Barcode_Backup.kept");
    const QString question =
        QStringLiteral("Selected location already contains a backup folder.\n\nDo you want to replace it with new backup?");
    struct Case {
        const char* when;
        QStringList place, movedAside, staging; // what each held when the run was killed
        bool placeThere;
        QStringList expected; // what the place then holds
        bool asideKept;       // the earlier backup moved aside is kept beside, and told of
    } cases[] = {
        {"between the two moves", {}, {"Old.txt"}, {"New.txt"}, false, {"Old.txt"}, false},
        {"after the exchange", {"New.txt"}, {}, {"Old.txt"}, true, {"New.txt"}, false},
        {"after the two moves, no series backed up", {}, {"Old.txt"}, {}, true, {"Old.txt"}, false},
        {"after the two moves, before the end was recorded", {"New.txt"}, {"Old.txt"}, {}, true, {"New.txt"}, true},
    };
    for (const Case& c : cases) {
        for (const QString& name : {Backup_Folder_name, movedAside, staging})
            Delete_Folder(elsewhere.filePath(name));
        QFile::remove(elsewhere.filePath(kept));
        if (c.placeThere)
            makeFolderIn(elsewhere.path(), Backup_Folder_name, c.place);
        if (!c.movedAside.isEmpty())
            makeFolderIn(elsewhere.path(), movedAside, c.movedAside);
        if (!c.staging.isEmpty())
            makeFolderIn(elsewhere.path(), staging, c.staging);
        QStringList expectedMessages{question};
        if (c.asideKept)
            expectedMessages.prepend(Kept_Backup_Message({elsewhere.filePath(movedAside)}, backup()));
        // Asked twice: what was kept is told of once.
        for (int round = 0; round < 2; ++round) {
            ScopedScriptedAlerts seen;
            seen->answer(c.asideKept && round == 0 ? 0 : 1); // No: the backup found there stays
            seen->answer(1);
            EXPECT_EQ(backUpInto(elsewhere.path()), 0) << c.when;
            EXPECT_EQ(seen->messages(), round == 0 ? expectedMessages : QStringList{question}) << c.when;
        }
        EXPECT_EQ(backupEntries(), c.expected) << c.when;
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  c.asideKept ? QStringList({kept, movedAside, Backup_Folder_name}) : QStringList{Backup_Folder_name})
            << c.when;
        if (c.asideKept)
            EXPECT_EQ(readAll(elsewhere.filePath(movedAside + "/Old.txt")), QByteArray("Old.txt")) << c.when;
    }
    EXPECT_EQ(folder.entries(), QStringList{"A.txt"});
}

// A backup cut short between its two moves has no backup at its place; a restore from there
// finds the earlier one, put back, whether the backup folder or the folder holding it is chosen.
TEST_F(BackupWindow, ARestoreFindsTheBackupACutShortBackupHadMovedAside) {
    folder.write("Mine.txt", "mine\n");
    for (const QString& chosen : {elsewhere.path(), backup()}) {
        Delete_Folder(backup());
        makeFolderIn(elsewhere.path(), ".Zelk_Barcode_Backup.replaced-1-1", {"Old.txt"});
        makeFolderIn(elsewhere.path(), ".Zelk_Barcode_Backup.saving-1-2", {"New.txt"});
        ScopedScriptedAlerts seen;
        EXPECT_EQ(restoreFrom(chosen, true), 1) << chosen;
        EXPECT_EQ(seen->messages().last(), QStringLiteral("Data has been restored successfully.")) << chosen;
        EXPECT_EQ(folder.entries(), QStringList{"Old.txt"}) << chosen;
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{Backup_Folder_name});
    }
}

TEST_F(BackupWindow, ResetEmptiesTheSeriesFolder) {
    folder.write("A.txt", "a\n");
    alerts->answer(1); // No
    EXPECT_EQ(run([&] {
                  b.Reset_Radio->click();
                  b.OK_btn->click();
              }),
              0);
    EXPECT_EQ(folder.entries(), QStringList{"A.txt"});
    EXPECT_EQ(run([&] {
                  b.Reset_Radio->click();
                  b.OK_btn->click();
              }),
              1);
    EXPECT_TRUE(QFileInfo(folder.path).isDir());
    EXPECT_TRUE(folder.entries().isEmpty());
    EXPECT_EQ(alerts->messages(),
              (QStringList{"Do you want to reset to default data?", "Do you want to reset to default data?",
                           "Data has been reset successfully."}));
    EXPECT_EQ(b.lastAction(), Backup_Restore::Action::Reset);
}

TEST_F(BackupWindow, AResetWhoseFolderCannotBeMadeAgainSaysSoRatherThanSuccess) {
    QFile blocker(folder.scratch.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Data_Folder_Path = folder.scratch.filePath("blocker/DataSet");
    EXPECT_EQ(run([&] {
                  b.Reset_Radio->click();
                  b.OK_btn->click();
              }),
              1);
    EXPECT_EQ(alerts->messages(), (QStringList{"Do you want to reset to default data?",
                                               QStringLiteral("The folder \"%1\" cannot be created.")
                                                   .arg(folder.scratch.filePath("blocker/DataSet"))}));
    EXPECT_TRUE(QFileInfo(folder.scratch.filePath("blocker")).isFile());
}

// A reset that cannot empty the series folder names what it left rather than reporting success.
TEST_F(BackupWindow, AResetThatCannotEmptyTheSeriesFolderSaysWhatWasLeft) {
    folder.write("A.txt", "a\n");
    struct Case {
        QString seriesFolder;
        QString firstLeft;
    } cases[] = {
        // Entries no one may remove, whoever runs the test.
        {QStringLiteral("/proc/self/fdinfo"), QStringLiteral("0")},
        // A folder that cannot be written, which binds every user but root.
        {folder.path, QStringLiteral("A.txt")},
    };
    for (const Case& c : cases) {
        const bool readOnly = c.seriesFolder == folder.path;
        if (readOnly && ::geteuid() == 0)
            continue;
        Data_Folder_Path = c.seriesFolder;
        if (readOnly)
            ASSERT_EQ(::chmod(QFile::encodeName(c.seriesFolder).constData(), 0500), 0);
        ScopedScriptedAlerts seen; // Yes
        EXPECT_EQ(run([&] {
                      b.Reset_Radio->click();
                      b.OK_btn->click();
                  }),
                  1);
        if (readOnly)
            ::chmod(QFile::encodeName(c.seriesFolder).constData(), 0700);
        ASSERT_EQ(seen->messages().size(), 2) << c.seriesFolder;
        EXPECT_TRUE(seen->messages().at(1).startsWith(
            QStringLiteral("The series folder \"%1\" could not be emptied; these were not removed:\n%2")
                .arg(c.seriesFolder, c.firstLeft)))
            << seen->messages().at(1);
    }
    Data_Folder_Path = folder.path;
    EXPECT_EQ(folder.entries(), QStringList{"A.txt"});
}

TEST_F(BackupWindow, ANamedPipeIsPassedOverByBackupAndRestoreInsteadOfBlockingThem) {
    // Opening a pipe for reading waits for a writer that never comes.
    folder.write("Prices.txt", "1\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("Pipe.txt")).constData(), 0600), 0);
    EXPECT_EQ(backUpInto(elsewhere.path()), 1);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Backup has been saved successfully."));
    EXPECT_EQ(backupEntries(), QStringList{"Prices.txt"});

    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(backup()).filePath("Queue.txt")).constData(), 0600), 0);
    QDir().mkpath(QDir(backup()).filePath("Folder.txt"));
    for (const bool replacing : {true, false}) {
        ScopedScriptedAlerts seen;
        EXPECT_EQ(restoreFrom(backup(), replacing), 1) << replacing;
        EXPECT_EQ(seen->messages().last(), QStringLiteral("Data has been restored successfully.\n\n2 entries were passed "
                                                          "over: they are not regular files."));
    }
    // Replaced by the backup's one series, then that series added again under a free name.
    EXPECT_EQ(folder.entries(), (QStringList{"Prices (1).TXT", "Prices.txt"}));
    EXPECT_EQ(besideSeries(), QStringList{"DataSet"});
}

TEST_F(BackupWindow, AddingNamesEachCopyFreelyAmongTheSeriesAndTheOtherCopies) {
    // Names are compared without regard to case; a free name keeps its spelling.
    for (const char* name : {"PRICES.TXT", "Prices (1).TXT", "a%1b.txt"})
        folder.write(name, "current\n");
    for (const char* name : {"Prices.txt", "prices (2).txt", "a%1b.txt", "noext", ".hidden", "New.txt"})
        writeBackup(name, QByteArray(name) + "\n");
    EXPECT_EQ(restoreFrom(backup(), false), 1);
    // Copies are named in the backup's order: "Prices.txt" takes "Prices (2).TXT" before
    // "prices (2).txt" comes, which then takes a number of its own.
    EXPECT_EQ(folder.entries(), (QStringList{".hidden", "New.txt", "PRICES.TXT", "Prices (1).TXT", "Prices (2).TXT",
                                             "a%1b (1).TXT", "a%1b.txt", "noext", "prices (2) (1).TXT"}));
    EXPECT_EQ(folder.read("Prices (2).TXT"), QByteArray("Prices.txt\n"));
    EXPECT_EQ(folder.read("PRICES.TXT"), QByteArray("current\n"));
}

TEST_F(BackupWindow, WhatAKilledRestoreLeftBesideTheSeriesFolderIsSettledByTheNextRestore) {
    folder.write("Mine.txt", "mine\n");
    writeBackup("Kept.txt", "kept\n");
    QDir beside(folder.scratch.path());
    // Staging folders of restores killed half-way (of a process long gone, and of the old naming
    // without a process), and a series folder another killed run's swap had moved aside before it
    // moved its replacement in and recorded that: it may hold the only copy of those series.
    for (const char* name : {".DataSet.restoring-999999999-0123", ".DataSet.restoring-0123456789abcdef"})
        makeFolderIn(beside.path(), name, {"Half.txt"});
    const QString movedAside = QStringLiteral(".DataSet.replaced-999999998-4567");
    makeFolderIn(beside.path(), movedAside, {"Older.txt"});
    const QStringList left{".DataSet.kept", movedAside, "DataSet"};
    EXPECT_EQ(restoreFrom(backup(), false), 1);
    EXPECT_EQ(alerts->messages().mid(1),
              (QStringList{Kept_Series_Message({beside.filePath(movedAside)}, folder.path),
                           "Data has been restored successfully."}));
    EXPECT_EQ(besideSeries(), left);
    EXPECT_EQ(folder.entries(), (QStringList{"Kept.txt", "Mine.txt"}));

    // Killed between the two moves of a replacing restore: the series folder is gone and the one
    // just moved aside comes back, rather than the one kept before; nothing is told again.
    ASSERT_TRUE(beside.rename("DataSet", ".DataSet.replaced-999999999-89ab"));
    const int told = int(alerts->messages().size());
    Remove_Stale_Restore_Folders(folder.path);
    EXPECT_EQ(alerts->messages().size(), told);
    EXPECT_EQ(besideSeries(), left);
    EXPECT_EQ(folder.entries(), (QStringList{"Kept.txt", "Mine.txt"}));
    EXPECT_EQ(readAll(beside.filePath(movedAside + "/Older.txt")), QByteArray("Older.txt"));
}

TEST_F(BackupWindow, StopOnTheProgressPanelLeavesTheSeriesFolderAsItWas) {
    folder.write("Mine.txt", "mine\n");
    for (int i = 0; i < 20; ++i)
        writeBackup(QStringLiteral("S%1.txt").arg(i), "s\n");
    // Stop pressed as the panel comes up, answered Yes.
    Send_Modeless* panel = b.progress().send_modls_wnd();
    struct ShowWatch : QObject {
        Send_Modeless* panel;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == panel && e->type() == QEvent::Show)
                panel->_stop_btn->click();
            return false;
        }
    } watch;
    watch.panel = panel;
    panel->installEventFilter(&watch);
    for (const bool replacing : {true, false}) {
        ScopedScriptedAlerts seen;
        EXPECT_EQ(restoreFrom(backup(), replacing), 0) << replacing;
        EXPECT_TRUE(seen->messages().contains(QStringLiteral("Are you sure you want to stop?")));
        EXPECT_EQ(seen->messages().last(), QStringLiteral("The restore was stopped; the series were left as they were."));
        EXPECT_EQ(folder.entries(), QStringList{"Mine.txt"});
        EXPECT_EQ(besideSeries(), QStringList{"DataSet"});
    }
    panel->removeEventFilter(&watch);
    // A restore after a stopped one runs to its end.
    EXPECT_EQ(restoreFrom(backup(), true), 1);
    EXPECT_EQ(folder.entries().size(), 20);
}

// Copies named alike but for case share one count: each takes the next free number, whatever
// its spelling, and a later restore goes on from where the names end.
TEST_F(BackupWindow, ManyNamesDifferingOnlyInCaseTakeFreeNumbersInTurn) {
    folder.write("ABCDEF.txt", "current\n");
    const QString letters = QStringLiteral("abcdef");
    QStringList variants;
    for (int mask = 0; mask < (1 << letters.size()); ++mask) {
        QString name = letters;
        for (int i = 0; i < letters.size(); ++i)
            if (mask & (1 << i))
                name[i] = name[i].toUpper();
        variants << name;
        writeBackup(name + QStringLiteral(".txt"), name.toUtf8() + "\n");
    }
    const QRegularExpression numbered(QStringLiteral("^(\\w+) \\((\\d+)\\)\\.TXT$"));
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(restoreFrom(backup(), false), 1);
        EXPECT_EQ(alerts->messages().last(), QStringLiteral("Data has been restored successfully."));
        QList<int> numbers;
        for (const QString& entry : folder.entries()) {
            if (entry == QLatin1String("ABCDEF.txt"))
                continue;
            const QRegularExpressionMatch match = numbered.match(entry);
            ASSERT_TRUE(match.hasMatch()) << entry.toStdString();
            // Each copy keeps its own spelling and its own values.
            EXPECT_TRUE(variants.contains(match.captured(1))) << entry.toStdString();
            EXPECT_EQ(folder.read(entry), match.captured(1).toUtf8() + "\n");
            numbers << match.captured(2).toInt();
        }
        std::sort(numbers.begin(), numbers.end());
        QList<int> expected;
        for (int n = 1; n <= round * int(variants.size()); ++n)
            expected << n;
        EXPECT_EQ(numbers, expected) << round;
    }
    EXPECT_EQ(folder.read("ABCDEF.txt"), QByteArray("current\n"));
}

// Stop while the copies are moved in ends the moving there: what was moved in stays, the rest goes
// with the staging folder, and nothing is left beside the series folder.
TEST_F(BackupWindow, StopWhileAddingEndsBetweenTwoCopies) {
    folder.write("Prices.txt", "current\n");
    for (int i = 0; i < 10; ++i)
        writeBackup(QStringLiteral("PRICES%1.txt").arg(i), "backed up\n");
    writeBackup(QStringLiteral("Prices.txt"), "backed up\n");
    Series_Restore restore(backup(), folder.path, Series_Restore::Mode::Append);
    ASSERT_TRUE(restore.Begin());
    for (int i = 0; i < restore.Count(); ++i)
        restore.Copy_Entry(i);
    int asked = 0;
    EXPECT_TRUE(restore.Commit([&] { return ++asked > 4; }));
    EXPECT_TRUE(restore.stopped());
    EXPECT_EQ(restore.added(), 4);
    EXPECT_EQ(restore.staged(), 11);
    EXPECT_EQ(folder.entries().size(), 5);
    EXPECT_EQ(folder.read("Prices.txt"), QByteArray("current\n"));
    EXPECT_EQ(besideSeries(), QStringList{"DataSet"});
}

} // namespace

// A series in the backup over the bound of a series (here by the values it holds) is refused by
// name: replacing changes nothing, adding takes the others.
TEST_F(BackupWindow, ASeriesOverTheBoundIsRefusedByNameAndNeverRestored) {
    folder.write("Mine.txt", "mine\n");
    writeBackup("Good.txt", "good\n");
    writeBackup("Huge.txt", QByteArray(kMaxSeriesValues + 1, 'x').replace('x', "1\n"));
    EXPECT_EQ(restoreFrom(backup(), true), 1);
    const QString refused = alerts->messages().last();
    EXPECT_TRUE(refused.startsWith(QStringLiteral("1 series could not be copied. The series were left as they were.")))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("Huge.txt"))) << refused.toStdString();
    EXPECT_EQ(folder.entries(), QStringList{"Mine.txt"});

    EXPECT_EQ(restoreFrom(backup(), false), 1);
    EXPECT_TRUE(alerts->messages().last().contains(QStringLiteral("Huge.txt")));
    EXPECT_EQ(folder.entries(), (QStringList{"Good.txt", "Mine.txt"}));
}

namespace {

// The steps of a file system without an exchange, with a look after each, for one test.
struct SwapSteps {
    SwapSteps(bool exchange, std::function<void(const QString&)> after = {}) {
        Set_Folder_Swap_Steps({exchange, std::move(after)});
    }
    ~SwapSteps() { Set_Folder_Swap_Steps({}); }
};

QString besideNamed(const QString& parent, const QString& prefix) {
    const QStringList found = QDir(parent).entryList({prefix + "*"}, QDir::Dirs | QDir::Hidden);
    return found.size() == 1 ? QDir(parent).filePath(found.first()) : QString();
}

} // namespace

// Replacing takes the series folder's place whole, in one exchange or in two moves, and leaves
// nothing beside it.
TEST_F(BackupWindow, ReplacingWorksWithOrWithoutAnExchange) {
    writeBackup("New.txt", "new\n");
    const QString second = elsewhere.filePath("second");
    for (const bool exchange : {true, false}) {
        const SwapSteps steps(exchange);
        Delete_Folder(folder.path);
        QDir().mkpath(folder.path);
        folder.write("Old.txt", "old\n");
        EXPECT_EQ(restoreFrom(backup(), true), 1);
        EXPECT_EQ(alerts->messages().last(), QStringLiteral("Data has been restored successfully.")) << exchange;
        EXPECT_EQ(folder.entries(), QStringList{"New.txt"}) << exchange;
        EXPECT_EQ(besideSeries(), QStringList{"DataSet"}) << exchange;
        // A backup replacing an earlier one likewise.
        folder.write("Mine.txt", "mine\n");
        EXPECT_EQ(backUpTyped(second), 1);
        EXPECT_EQ(alerts->messages().last(), QStringLiteral("Backup has been saved successfully.")) << exchange;
        EXPECT_EQ(QDir(QDir(second).filePath(Backup_Folder_name)).entryList(QDir::Files), (QStringList{"Mine.txt", "New.txt"}));
        EXPECT_EQ(QDir(second).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{Backup_Folder_name});
    }
}

// Another start of the program between a replacing restore's two moves makes the series folder
// again, and a series may be saved into it. The restore still takes the place of an empty folder;
// of one holding a series it says what is where, and nothing is deleted then or at a later start.
TEST_F(BackupWindow, AStartDuringAReplacingRestoreLosesNoSeries) {
    writeBackup("New.txt", "new\n");
    for (const bool seriesSaved : {false, true}) {
        Delete_Folder(folder.path);
        QDir().mkpath(folder.path);
        folder.write("Old.txt", "old\n");
        const SwapSteps steps(false, [&](const QString& step) {
            if (step != QLatin1String("moved aside"))
                return;
            // As the other start does: the restore's folders are left to it while it runs.
            Remove_Stale_Restore_Folders(folder.path);
            Create_Folder(folder.path);
            if (seriesSaved)
                folder.write("Other.txt", "other\n");
        });
        ScopedScriptedAlerts seen;
        EXPECT_EQ(restoreFrom(backup(), true), 1);
        if (!seriesSaved) {
            EXPECT_EQ(seen->messages().last(), QStringLiteral("Data has been restored successfully."));
            EXPECT_EQ(folder.entries(), QStringList{"New.txt"});
            EXPECT_EQ(besideSeries(), QStringList{"DataSet"});
            continue;
        }
        const QString aside = besideNamed(folder.scratch.path(), ".DataSet.replaced-");
        const QString staging = besideNamed(folder.scratch.path(), ".DataSet.restoring-");
        ASSERT_FALSE(aside.isEmpty());
        ASSERT_FALSE(staging.isEmpty());
        EXPECT_EQ(seen->messages().last(),
                  QStringLiteral("The series folder \"%1\" could not be replaced: something else took its place during "
                                 "the restore, so the series it held could not be put back either. Nothing was deleted: "
                                 "the series it held are in \"%2\", and the restored series in \"%3\".")
                      .arg(folder.path, aside, staging));
        // Told once: a later start or restore keeps both and says nothing more.
        for (int start = 0; start < 2; ++start) {
            Remove_Stale_Restore_Folders(folder.path);
            EXPECT_EQ(folder.entries(), QStringList{"Other.txt"});
            EXPECT_EQ(readAll(QDir(aside).filePath("Old.txt")), QByteArray("old\n"));
            EXPECT_EQ(readAll(QDir(staging).filePath("New.txt")), QByteArray("new\n"));
        }
        EXPECT_EQ(seen->messages().size(), 2);
    }
}

// A backup whose place something took while the earlier backup was moved aside keeps both and
// says where.
TEST_F(BackupWindow, ABackupWhosePlaceWasTakenMeanwhileSaysWhereBothBackupsAre) {
    folder.write("A.txt", "a\n");
    writeBackup("Old.txt", "old\n");
    const SwapSteps steps(false, [&](const QString& step) {
        if (step == QLatin1String("moved aside"))
            makeFolderIn(elsewhere.path(), Backup_Folder_name, {"Other.txt"});
    });
    EXPECT_EQ(backUpInto(elsewhere.path()), 1);
    const QString earlier = besideNamed(elsewhere.path(), ".Zelk_Barcode_Backup.replaced-");
    const QString made = besideNamed(elsewhere.path(), ".Zelk_Barcode_Backup.saving-");
    EXPECT_EQ(alerts->messages().last(),
              QStringLiteral("The backup could not be put in place at \"%1\": something else took the place of the "
                             "earlier backup meanwhile. Nothing was deleted: the earlier backup is in \"%2\", the new "
                             "one in \"%3\".")
                  .arg(backup(), earlier, made));
    EXPECT_EQ(backupEntries(), QStringList{"Other.txt"});
    EXPECT_EQ(readAll(QDir(earlier).filePath("Old.txt")), QByteArray("old\n"));
    EXPECT_EQ(readAll(QDir(made).filePath("A.txt")), QByteArray("a\n"));
}

// An earlier backup, or series replaced by a restore, that cannot be removed (read-only) is said
// to be left, and where, on either road.
TEST_F(BackupWindow, WhatAReplacedFolderLeftBecauseItCouldNotBeRemovedIsSaid) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "a read-only folder binds every user but root";
    folder.write("A.txt", "a\n");
    const auto unlock = [](const QString& path) { ::chmod(QFile::encodeName(path).constData(), 0700); };
    for (const bool exchange : {true, false}) {
        const SwapSteps steps(exchange);
        writeBackup("Old.txt", "old\n");
        ASSERT_EQ(::chmod(QFile::encodeName(backup()).constData(), 0500), 0);
        ScopedScriptedAlerts seen; // Yes to replacing
        EXPECT_EQ(backUpInto(elsewhere.path()), 1);
        const QString left = besideNamed(elsewhere.path(), ".Zelk_Barcode_Backup.saving-");
        ASSERT_FALSE(left.isEmpty()) << exchange;
        EXPECT_EQ(seen->messages().last(), QStringLiteral("Backup has been saved successfully.\n\nThe earlier backup "
                                                          "could not be removed; it is in \"%1\".")
                                               .arg(left));
        EXPECT_EQ(backupEntries(), QStringList{"A.txt"});
        unlock(left);
        Delete_Folder(left);

        // The series a restore replaced, from a series folder that cannot be written.
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path).constData(), 0500), 0);
        EXPECT_EQ(restoreFrom(backup(), true), 1);
        const QString old = besideNamed(folder.scratch.path(), ".DataSet.restoring-");
        ASSERT_FALSE(old.isEmpty()) << exchange;
        EXPECT_EQ(seen->messages().last(), QStringLiteral("Data has been restored successfully.\n\nThe series the folder "
                                                          "held before could not be removed; they are in \"%1\".")
                                               .arg(old));
        EXPECT_EQ(folder.entries(), QStringList{"A.txt"});
        EXPECT_EQ(readAll(QDir(old).filePath("A.txt")), QByteArray("a\n"));
        unlock(old);
        Delete_Folder(old);
        Delete_Folder(backup());
    }
}

// A series folder that is a link (a synced folder) stays one: a restore or a reset changes the
// folder it leads to, and nothing is made beside the link.
TEST_F(BackupWindow, ASeriesFolderThatIsALinkStaysALinkWhileItsFolderChanges) {
    const QString synced = elsewhere.filePath("Synced/Series");
    const QString link = folder.scratch.filePath("Linked");
    ASSERT_TRUE(QFile::link(synced, link));
    Data_Folder_Path = link;
    writeBackup("New.txt", "new\n");
    struct Case {
        const char* action;
        std::function<int()> run;
        QString message;
        QStringList expected;
    } cases[] = {
        {"replacing", [&] { return restoreFrom(backup(), true); }, "Data has been restored successfully.", {"New.txt"}},
        {"adding", [&] { return restoreFrom(backup(), false); }, "Data has been restored successfully.",
         {"Mine.txt", "New.txt"}},
        {"reset",
         [&] {
             return run([&] {
                 b.Reset_Radio->click();
                 b.OK_btn->click();
             });
         },
         "Data has been reset successfully.", {}},
    };
    for (const Case& c : cases) {
        Delete_Folder(synced);
        makeFolderIn(elsewhere.filePath("Synced"), "Series", {"Mine.txt"});
        ScopedScriptedAlerts seen;
        EXPECT_EQ(c.run(), 1) << c.action;
        EXPECT_EQ(seen->messages().last(), c.message) << c.action;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.action;
        EXPECT_EQ(QDir(synced).entryList(QDir::Files | QDir::Hidden), c.expected) << c.action;
        EXPECT_EQ(QDir(elsewhere.filePath("Synced")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Series"})
            << c.action;
        EXPECT_EQ(besideSeries(), (QStringList{"DataSet", "Linked"})) << c.action;
    }
    Data_Folder_Path = folder.path;
}

// A copy stops at its bound, however large the file looked before it was read: a file under
// /proc looks empty and is not.
TEST(SeriesFileCopy, ACopyStopsAtItsBoundHoweverLargeTheFileLookedFirst) {
    QTemporaryDir scratch;
    const QString ten = scratch.filePath("ten.txt");
    {
        QFile out(ten);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("0123456789");
    }
    struct Case {
        QString source;
        qint64 bound;
        SeriesCopy expected;
    } cases[] = {
        {ten, 10, SeriesCopy::Copied},
        {ten, -1, SeriesCopy::Copied},
        {ten, 9, SeriesCopy::TooLarge},
        {QStringLiteral("/proc/self/status"), 64, SeriesCopy::TooLarge},
        {QStringLiteral("/proc/self/status"), -1, SeriesCopy::Copied},
    };
    int made = 0;
    for (const Case& c : cases) {
        const QString target = scratch.filePath(QStringLiteral("copy%1").arg(made++));
        EXPECT_EQ(Copy_Regular_File(c.source, target, c.bound), c.expected) << c.source << " " << c.bound;
        EXPECT_EQ(QFileInfo::exists(target), c.expected == SeriesCopy::Copied) << c.source;
        if (c.source == ten && c.expected == SeriesCopy::Copied)
            EXPECT_EQ(readAll(target), QByteArray("0123456789"));
    }
    EXPECT_GT(QFileInfo(scratch.filePath("copy4")).size(), 64);
}

// While another run (another instance of the program) works on the same place, a restore or
// backup there changes nothing and says why.
TEST_F(BackupWindow, ARunWhileAnotherWorksOnTheSamePlaceChangesNothingAndSaysSo) {
    folder.write("Mine.txt", "mine\n");
    writeBackup("Old.txt", "old\n");
    struct Case {
        const char* action;
        QString place; // whose lock the other run holds
        std::function<int()> run;
        QString message;
    } cases[] = {
        {"restoring", folder.path, [&] { return restoreFrom(backup(), true); },
         "Another restore of the series is running. Please try again when it has finished."},
        {"backing up", backup(), [&] { return backUpInto(elsewhere.path()); },
         QStringLiteral("Another backup to \"%1\" is being saved. Please try again when it has finished.").arg(backup())},
    };
    for (const Case& c : cases) {
        const int other = ::open(QFile::encodeName(Beside_Folder_Lock_File(c.place)).constData(),
                                 O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
        ScopedScriptedAlerts seen; // Yes to every question
        EXPECT_EQ(c.run(), 0) << c.action;
        ::close(other);
        QFile::remove(Beside_Folder_Lock_File(c.place));
        EXPECT_EQ(seen->messages().last(), c.message) << c.action;
        EXPECT_EQ(folder.entries(), QStringList{"Mine.txt"}) << c.action;
        EXPECT_EQ(backupEntries(), QStringList{"Old.txt"}) << c.action;
        EXPECT_EQ(besideSeries(), QStringList{"DataSet"}) << c.action;
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{Backup_Folder_name});
    }
}
