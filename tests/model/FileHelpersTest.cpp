#include "model/FileHelpers.h"
#include "model/DateHelpers.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "support/FileSizeLimit.h"
#include "support/ReportedNameLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

TEST(FileHelpers, CreateFolderIsPrivateAndRefusesAFile) {
    QTemporaryDir tmp;
    const QString deep = tmp.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(Create_Folder(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(deep).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);
    EXPECT_TRUE(Create_Folder(deep)); // exists already

    const QString file = tmp.filePath(QStringLiteral("plain"));
    touch(file);
    EXPECT_FALSE(Create_Folder(file));
    EXPECT_FALSE(Create_Folder(file + QStringLiteral("/below")));
    EXPECT_TRUE(QFileInfo(file).isFile());
}

TEST(FileHelpers, Listings) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    touch(root + QStringLiteral("/b.txt"));
    touch(root + QStringLiteral("/a.tar.gz"));
    touch(root + QStringLiteral("/Zeta/inner.png"));
    QDir().mkpath(root + QStringLiteral("/alpha/deep.folder"));

    EXPECT_EQ(Get_Folder_Array_At_Path(root), (QStringList{"Zeta", "alpha"}));
    EXPECT_EQ(Get_Files_Array_At_Path(root, false), (QStringList{"a.tar.gz", "b.txt"}));
    EXPECT_EQ(Get_Files_Array_At_Path(root, true), (QStringList{"a.tar", "b"}));
    EXPECT_EQ(Get_Folders_And_Sub_Folder_Array_At_Path(root), (QStringList{"Zeta", "alpha", "alpha/deep"}));
    EXPECT_EQ(Get_Files_And_Folder_Array_At_Path(root),
              (QStringList{"Zeta", "Zeta/inner", "a.tar", "alpha", "alpha/deep", "b"}));
    EXPECT_TRUE(Get_Folder_Array_At_Path(root + QStringLiteral("/b.txt")).isEmpty());
    EXPECT_TRUE(Get_Files_Array_At_Path(root + QStringLiteral("/missing"), true).isEmpty());
}

TEST(FileHelpers, CaseInsensitiveLookupAndAtomicWrite) {
    QTemporaryDir tmp;
    touch(tmp.filePath(QStringLiteral("Fill.PNG")));
    EXPECT_EQ(Find_File_Ignoring_Case(tmp.path(), QStringLiteral("fill.png")),
              tmp.filePath(QStringLiteral("Fill.PNG")));
    EXPECT_TRUE(Find_File_Ignoring_Case(tmp.path(), QStringLiteral("../Fill.PNG")).isEmpty());

    const QString target = tmp.filePath(QStringLiteral("out.plist"));
    EXPECT_TRUE(Write_File_Atomically(target, "first"));
    EXPECT_TRUE(Write_File_Atomically(target, "second"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("second"));
    QString reason;
    EXPECT_FALSE(Write_File_Atomically(tmp.filePath(QStringLiteral("no/such/folder/x")), "x", &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST(FileHelpers, UnsyncedAtomicWriteReplacesAndLeavesNothingBehind) {
    QTemporaryDir tmp;
    const QString target = tmp.filePath(QStringLiteral("out.png"));
    EXPECT_TRUE(Write_File_Atomically_Unsynced(target, "first"));
    EXPECT_TRUE(Write_File_Atomically_Unsynced(target, "second"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("second"));
    // A folder in the way, or no folder at all: nothing written, nothing left over.
    QDir(tmp.path()).mkdir(QStringLiteral("taken.png"));
    EXPECT_FALSE(Write_File_Atomically_Unsynced(tmp.filePath(QStringLiteral("taken.png")), "x"));
    EXPECT_FALSE(Write_File_Atomically_Unsynced(tmp.filePath(QStringLiteral("no/such/folder/x")), "x"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"out.png", "taken.png"}));
    // Permissions come from the umask, as for any new file.
    EXPECT_TRUE(QFileInfo(target).permissions() & QFile::ReadOwner);
}

namespace {
QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// Staged bytes are put in place only when asked: at a free name, over a name taken only when
// told to replace, and again once a folder removed meanwhile is made again. Whatever is never
// placed leaves nothing behind.
TEST(FileHelpers, StagedFilesArePlacedOnlyWhereAskedAndLeaveNothingBehind) {
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("batch"));
    ASSERT_TRUE(Create_Folder(folder));
    const QString free = folder + QStringLiteral("/free.png");
    const QString taken = folder + QStringLiteral("/taken.png");
    touch(taken);

    StagedFile first = Stage_File_In(folder, "first");
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(Put_Staged_File_If_Free(first, taken), StagedPlacement::Taken);
    EXPECT_EQ(contentsOf(taken), QByteArray("x"));
    EXPECT_TRUE(first.isValid()); // still the caller's to settle
    EXPECT_EQ(Put_Staged_File_If_Free(first, free), StagedPlacement::Placed);
    EXPECT_FALSE(first.isValid());
    EXPECT_EQ(contentsOf(free), QByteArray("first"));

    StagedFile second = Stage_File_In(folder, "second");
    EXPECT_TRUE(Put_Staged_File(second, taken));
    EXPECT_EQ(contentsOf(taken), QByteArray("second"));
    {
        const StagedFile dropped = Stage_File_In(folder, "dropped");
        EXPECT_TRUE(dropped.isValid());
    }
    EXPECT_EQ(everythingIn(folder), (QStringList{"free.png", "taken.png"}));

    // The folder removed between staging and placing.
    StagedFile late = Stage_File_In(folder, "late");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(Put_Staged_File_If_Free(late, free), StagedPlacement::Gone);
    ASSERT_TRUE(Create_Folder(folder));
    if (!late.isValid()) // its bytes went with the folder: staged again, as a batch does
        late = Stage_File_In(folder, "late");
    EXPECT_EQ(Put_Staged_File_If_Free(late, free), StagedPlacement::Placed);
    EXPECT_EQ(contentsOf(free), QByteArray("late"));
    EXPECT_EQ(everythingIn(folder), QStringList{"free.png"});

    // No folder to write in: nothing staged.
    EXPECT_FALSE(Stage_File_In(tmp.filePath(QStringLiteral("none")), "x").isValid());
}

TEST(FolderSetup, IdempotentSeedsCopiedResourcesUntouched) {
    QTemporaryDir resources, user;
    touch(resources.filePath(QStringLiteral("CustomProductLabel/Custom1.zlk")));
    touch(resources.filePath(QStringLiteral("PrintProfile/Default.zlk")));
    QDir().mkpath(resources.filePath(QStringLiteral("Templates/AllType/Shipping")));
    Resource_Path = resources.path();
    Created_Resource_Path = user.filePath(QStringLiteral("Tagwright"));
    Data_Folder_Path = Created_Resource_Path + QStringLiteral("/DataSet");

    const QStringList before = QDir(resources.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    Check_Path_And_Create_Files();
    for (const char* sub :
         {"DataSet", "Cropped_Images", "CustomProductLabel", "PrintProfile", "Templates/User"})
        EXPECT_TRUE(QFileInfo(Created_Resource_Path + QLatin1Char('/') + QLatin1String(sub)).isDir()) << sub;
    EXPECT_TRUE(QFileInfo::exists(print_profile_path + QStringLiteral("/Default.zlk")));
    EXPECT_TRUE(QFileInfo::exists(custom_label_path + QStringLiteral("/Custom1.zlk")));
    EXPECT_EQ(Cropped_Img_Path, Created_Resource_Path + QStringLiteral("/Cropped_Images"));

    // A profile the user changed is kept on the next run.
    {
        QFile f(print_profile_path + QStringLiteral("/Default.zlk"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    Check_Path_And_Create_Files();
    QFile f(print_profile_path + QStringLiteral("/Default.zlk"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine"));

    EXPECT_EQ(QDir(resources.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_TRUE(QFileInfo(resources.filePath(QStringLiteral("Templates/AllType/Shipping"))).isDir());
}

TEST(DateHelpers, UnicodePatterns) {
    const QDateTime moment(QDate(2026, 3, 7), QTime(15, 4, 9));
    const QLocale c = QLocale::c();
    struct Case {
        const char* pattern;
        const char* out;
    };
    const Case cases[] = {
        {"M-d-yyyy", "3-7-2026"},
        {"MM-dd-yy", "03-07-26"},
        {"dd-MMM-yy", "07-Mar-26"},
        {"yyyy-MM-dd", "2026-03-07"},
        {"h:mm:ss a", "3:04:09 PM"},
        {"HH:mm:ss", "15:04:09"},
        {"yyyyMMdd'T'HHmm00", "20260307T150400"},
        {"'o''clock' h", "o'clock 3"},
    };
    for (const auto& cs : cases)
        EXPECT_EQ(Format_Date_Pattern(moment, QString::fromLatin1(cs.pattern), c),
                  QString::fromLatin1(cs.out))
            << cs.pattern;
}

TEST(DateHelpers, ReadsBackWhatTheyWrite) {
    const QTimeZone zone(QByteArrayLiteral("UTC+05:30"));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* text;
        const char* pattern;
        const char* moment; // "yyyy-MM-dd HH:mm:ss", empty when the text does not read
    };
    const Case cases[] = {
        {"05-03-2025", "dd-MM-yyyy", "2025-03-05 00:00:00"},
        {"5-3-2025", "d-M-yyyy", "2025-03-05 00:00:00"},
        {"09:30 AM", "hh:mm a", "2000-01-01 09:30:00"},
        {"05:00 pm", "hh:mm a", "2000-01-01 17:00:00"},
        {"12:05 AM", "hh:mm a", "2000-01-01 00:05:00"},
        {"12:00 PM", "hh:mm a", "2000-01-01 12:00:00"},
        {"09:30   AM ", "hh:mm a", "2000-01-01 09:30:00"},
        {"20250305T093000", "yyyyMMdd'T'HHmmss", "2025-03-05 09:30:00"},
        {"31-02-2025", "dd-MM-yyyy", ""},
        {"13:00 PM", "hh:mm a", ""},
        {"09:30", "hh:mm a", ""},
        {"09:30 AM x", "hh:mm a", ""},
        {"09:30 上午", "hh:mm a", ""},
        {"05-Mar-2025", "dd-MMM-yyyy", ""},
        {"", "dd-MM-yyyy", ""},
    };
    for (const Case& c : cases) {
        const auto read = Read_Date_Pattern(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), english, zone);
        if (*c.moment == 0) {
            EXPECT_FALSE(read) << c.text;
            continue;
        }
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->timeZone(), zone) << c.text;
        EXPECT_EQ(read->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QString::fromLatin1(c.moment)) << c.text;
    }
    // Every locale reads its own day halves.
    const QDateTime evening(QDate(2025, 3, 5), QTime(17, 45), zone);
    for (const QLocale& locale : {english, QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::German),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        const QString written = Format_Date_Pattern(evening, QStringLiteral("hh:mm a"), locale);
        const auto read = Read_Date_Pattern(written, QStringLiteral("hh:mm a"), locale, zone);
        ASSERT_TRUE(read) << written.toStdString();
        EXPECT_EQ(read->time(), QTime(17, 45)) << written.toStdString();
    }
}

// A full disk (a write past the process's file size limit fails as one would): the write is
// refused with the system's reason, the old file keeps its bytes and nothing is left beside it.
// A small write is only buffered, so its failure comes when the buffer is written out; a large
// one fails on the way.
TEST(FileHelpers, AtomicWriteOnAFullDiskKeepsTheOldFile) {
    struct Case {
        const char* what;
        rlim_t limit;
        qsizetype size;
        NewFileAccess access;
        bool written;
    } const cases[] = {
        {"small, buffered", 16, 100, NewFileAccess::Default, false},
        {"small, owner only", 16, 100, NewFileAccess::OwnerOnly, false},
        {"large", 64 * 1024, 1024 * 1024, NewFileAccess::Default, false},
        {"within the limit", 1024 * 1024, 100, NewFileAccess::Default, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp;
        const QString target = tmp.filePath(QStringLiteral("design.zlk"));
        const QByteArray old = "the old design";
        ASSERT_TRUE(Write_File_Atomically(target, old));
        const QByteArray data(c.size, 'x');
        const int answer = Run_With_File_Size_Limit(c.limit, [&] {
            QString reason;
            const bool written = Write_File_Atomically(target, data, &reason, c.access);
            if (written)
                return 1;
            return reason.isEmpty() ? 2 : 0;
        });
        EXPECT_EQ(answer, c.written ? 1 : 0);
        EXPECT_EQ(contentsOf(target), c.written ? data : old);
        EXPECT_EQ(everythingIn(tmp.path()), QStringList{QStringLiteral("design.zlk")});
    }
}

// What a replaced file was stays so: its permissions, and a link to it stays a link. A file for
// its owner alone is so from the start, over a file others could read too.
TEST(FileHelpers, AtomicWriteKeepsPermissionsAndLinks) {
    QTemporaryDir tmp;
    const QString real = tmp.filePath(QStringLiteral("real.zlk"));
    ASSERT_TRUE(Write_File_Atomically(real, "old"));
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString link = tmp.filePath(QStringLiteral("link.zlk"));
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_TRUE(Write_File_Atomically(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentsOf(real), QByteArray("new"));
    EXPECT_EQ(QFileInfo(real).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    const QString mail = tmp.filePath(QStringLiteral("mail.plist"));
    ASSERT_TRUE(Write_File_Atomically(mail, "open"));
    ASSERT_TRUE(QFile::setPermissions(mail, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    EXPECT_TRUE(Write_File_Atomically(mail, "secret", nullptr, NewFileAccess::OwnerOnly));
    EXPECT_EQ(QFileInfo(mail).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(everythingIn(tmp.path()), (QStringList{"link.zlk", "mail.plist", "real.zlk"}));
}

// What a writer killed before its rename left is cleared; a file a living writer holds, and
// every name the writer does not give, stay.
TEST(FileHelpers, LeftoversOfDeadWritesAreCleared) {
    QTemporaryDir tmp;
    const auto make = [&](const char* name) {
        QFile file(tmp.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("values\n");
    };
    for (const char* name : {"Prices.txt", ".Prices.txt.0a1b2c3d.tmp", ".staged.99999999.tmp", "Prices.txt.backup",
                             "Prices.txt.FtKujN", ".Prices.txt.tmp", "Prices.txt.0a1b2c3d.tmp", ".Prices.txt.0A1B2C3D.tmp",
                             ".held.txt.12345678.tmp"})
        make(name);
    QDir(tmp.path()).mkdir(QStringLiteral(".folder.txt.12345678.tmp"));
    ASSERT_TRUE(QFile::link(tmp.filePath(QStringLiteral("Prices.txt")), tmp.filePath(QStringLiteral(".link.txt.12345678.tmp"))));
    // A writer of this or another process still at work holds its file.
    QFile held(tmp.filePath(QStringLiteral(".held.txt.12345678.tmp")));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);

    Remove_Atomic_Write_Leftovers(tmp.path());
    EXPECT_EQ(everythingIn(tmp.path()),
              (QStringList{".Prices.txt.0A1B2C3D.tmp", ".Prices.txt.tmp", ".folder.txt.12345678.tmp",
                           ".held.txt.12345678.tmp", ".link.txt.12345678.tmp", "Prices.txt", "Prices.txt.0a1b2c3d.tmp",
                           "Prices.txt.FtKujN", "Prices.txt.backup"}));
    EXPECT_EQ(contentsOf(tmp.filePath(QStringLiteral("Prices.txt"))), QByteArray("values\n"));
    held.close();
    Remove_Atomic_Write_Leftovers(tmp.path());
    EXPECT_FALSE(everythingIn(tmp.path()).contains(QStringLiteral(".held.txt.12345678.tmp")));
}

// Another instance's start clears leftovers just after the writer made its hidden file and before
// it locked it, and so removes it: the writer finds its name no longer stands for its file and
// starts again under a fresh one, and the save is whole.
TEST(FileHelpers, AStartClearingBetweenTheWritersMakingAndLockingItsFileFailsNoSave) {
    QTemporaryDir tmp;
    const QString target = tmp.filePath(QStringLiteral("Prices.txt"));
    ASSERT_TRUE(Write_File_Atomically(target, "old\n"));
    int looks = 0;
    Set_Atomic_Write_Look_Before_Lock([&](const QString&) {
        if (looks++ == 0)
            Remove_Atomic_Write_Leftovers(tmp.path());
    });
    QString reason;
    const bool written = Write_File_Atomically(target, "new\n", &reason);
    Set_Atomic_Write_Look_Before_Lock({});
    EXPECT_TRUE(written) << reason.toStdString();
    EXPECT_EQ(looks, 2);
    EXPECT_EQ(contentsOf(target), QByteArray("new\n"));
    EXPECT_EQ(everythingIn(tmp.path()), QStringList{QStringLiteral("Prices.txt")});
}

// A writer killed after making its staging file leaves it under a name no longer than 54 bytes,
// whatever its target's length, nor than the folder's names may be, that begins with the
// target's name and that the next start clears as before. The writer dies in a child, at the
// moment between the file's making and its lock. The folders of short names are file systems
// reporting so (the test's own disk takes 255 bytes).
TEST(FileHelpers, AStagingNameIsBoundedAndClearedAfterAKill) {
    const QString kFace = QString::fromUcs4(U"\U0001F600");
    const struct {
        const char* what;
        QString name;
        QString stem;       // what the staging name carries of it
        qsizetype reported; // the folder's name limit as its file system reports it; 0: the disk's own
    } cases[] = {
        {"short", QStringLiteral("Prices.txt"), QStringLiteral("Prices.txt"), 0},
        {"250 bytes", QString(246, QLatin1Char('L')) + QStringLiteral(".zbs"), QString(40, QLatin1Char('L')), 0},
        {"two-byte characters, cut between them", QStringLiteral("a") + QString(125, QChar(0xE9)) + QStringLiteral(".txt"),
         QStringLiteral("a") + QString(19, QChar(0xE9)), 0},
        {"four-byte characters", kFace.repeated(62) + QStringLiteral(".txt"), kFace.repeated(10), 0},
        {"a folder of 40-byte names", QString(30, QLatin1Char('D')) + QStringLiteral(".zbs"),
         QString(26, QLatin1Char('D')), 40},
        {"a folder of 14-byte names: none of it", QStringLiteral("Prices.txt"), QString(), 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedReportedNameLimit reported(c.reported);
        QTemporaryDir tmp;
        const QString target = tmp.filePath(c.name);
        ASSERT_TRUE(Write_File_Atomically(target, "old\n"));
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Set_Atomic_Write_Look_Before_Lock([](const QString&) { ::_exit(0); });
            Write_File_Atomically(target, "new\n");
            ::_exit(1);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QStringList left = everythingIn(tmp.path());
        left.removeOne(c.name);
        ASSERT_EQ(left.size(), 1);
        const QString staged = left.first();
        EXPECT_TRUE(Is_Atomic_Write_Leftover_Name(staged)) << staged.toStdString();
        EXPECT_LE(QFile::encodeName(staged).size(), c.reported > 0 ? std::min<qsizetype>(c.reported, 54) : 54);
        EXPECT_TRUE(staged.startsWith(QLatin1Char('.') + c.stem + QLatin1Char('.'))) << staged.toStdString();
        Remove_Atomic_Write_Leftovers(tmp.path());
        EXPECT_EQ(everythingIn(tmp.path()), QStringList{c.name});
        EXPECT_EQ(contentsOf(target), QByteArray("old\n"));
    }
}

// A name made from another name is cut between whole characters so that it, with the counter and
// extension added after it, takes no more than a file system's name. Each row is written to disk
// too, so the cut name is one the folder takes.
TEST(FileHelpers, ANameMadeFromANameIsCutBetweenWholeCharactersToFit) {
    const QString a3 = QString(QChar(0x3042));                 // three bytes
    const QString e2 = QString(QChar(0xE9));                   // two bytes
    const QString eAccent = QStringLiteral("e") + QChar(0x301); // one character of three bytes, in two parts
    const QString face = QString::fromUcs4(U"\U0001F600");      // four bytes, two UTF-16 units
    const struct {
        const char* what;
        QString stem;
        QString tail;
        QString kept; // what is left of the stem
    } cases[] = {
        {"short: nothing cut", QStringLiteral("Label"), QStringLiteral("_5.JPG"), QStringLiteral("Label")},
        {"ASCII, counter and extension", QString(260, QLatin1Char('a')), QStringLiteral("_5.JPG"),
         QString(249, QLatin1Char('a'))},
        {"ASCII, no tail", QString(260, QLatin1Char('a')), QString(), QString(255, QLatin1Char('a'))},
        {"two-byte characters, the cut inside one", e2.repeated(130), QStringLiteral(".JPG"), e2.repeated(125)},
        {"two-byte characters, counter, no extension", QStringLiteral("a") + e2.repeated(130), QStringLiteral("_12"),
         QStringLiteral("a") + e2.repeated(125)},
        {"three-byte characters: a 255-byte picture's name", QStringLiteral("Shelf 06 ") + a3.repeated(80) + e2,
         QStringLiteral("_5.JPG"), QStringLiteral("Shelf 06 ") + a3.repeated(80)},
        {"three-byte characters, the cut inside one", a3.repeated(90), QStringLiteral(".PNG"), a3.repeated(83)},
        {"three-byte characters, no tail", a3.repeated(90), QString(), a3.repeated(85)},
        {"a letter and its accent stay together", eAccent.repeated(90), QStringLiteral(".JPG"), eAccent.repeated(83)},
        {"an emoji's halves stay together", face.repeated(70), QStringLiteral(" (1).PDF"), face.repeated(61)},
    };
    QTemporaryDir tmp;
    ASSERT_EQ(File_Name_Byte_Limit(tmp.path()), 255);
    // A folder still to be made answers for the file system it will be on.
    EXPECT_EQ(File_Name_Byte_Limit(tmp.filePath(QStringLiteral("not/yet"))), 255);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString fitted = Fit_File_Name(tmp.path(), c.stem, c.tail);
        EXPECT_EQ(fitted, c.kept + c.tail);
        EXPECT_LE(QFile::encodeName(fitted).size(), 255);
        QFile file(tmp.filePath(fitted));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    }
}

// A file system's name limit is taken as it reports it, up to 255 bytes: FAT and exFAT report
// 1,530 (255 characters of up to six bytes) and take 255 characters; an encrypted home reports
// and takes 143. The name made is written to the test's disk, which takes 255.
TEST(FileHelpers, ANameLimitIsNeverAboveTheSystemsOwn) {
    QTemporaryDir tmp;
    const struct {
        qsizetype reported;
        qsizetype limit;
    } cases[] = {{1530, 255}, {143, 143}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        const ScopedReportedNameLimit reported(c.reported);
        EXPECT_EQ(File_Name_Byte_Limit(tmp.path()), c.limit);
        const QString fitted = Fit_File_Name(tmp.path(), QString(300, QLatin1Char('A')), QStringLiteral(".png"));
        EXPECT_EQ(QFile::encodeName(fitted).size(), c.limit);
        QFile file(tmp.filePath(fitted));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    }
}
