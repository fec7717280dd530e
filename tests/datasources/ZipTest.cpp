/*
 * Checks packing and unpacking of zip packages through SSZipArchive: error codes, where entries
 * land, overwriting, limits and a round trip. Most packages to unpack come from a Python script
 * that runs once for the whole suite, while the others are built inside a test's own scratch
 * folder. Tests unpack into dest() below that folder and then inspect both the result and what
 * lies around it.
 */
#include "DatasourcesTestSupport.h"
#include "datasources/SSZipArchive.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZipTest : public ::testing::Test {
protected:
    // The fixture packages are built once and shared, so tests must treat them as read-only. What
    // a test writes belongs in scratch_, which is new for each test.
    static void SetUpTestSuite() {
        fixtures_ = new QTemporaryDir();
        QByteArray out;
        ASSERT_TRUE(dstest::runPython(QStringLiteral("make_zip_fixtures.py"), {fixtures_->path()}, &out)) << out.constData();
    }
    static void TearDownTestSuite() {
        // Deleting the object removes the folder with the packages, so fixture() is usable only
        // between suite setup and teardown.
        delete fixtures_;
        fixtures_ = nullptr;
    }
    static QString fixture(const QString& name) { return fixtures_->path() + QLatin1Char('/') + name; }
    // Gives the path without creating the folder. One test relies on its absence, and others
    // create it themselves when they need it.
    QString dest() const { return scratch_.path() + QStringLiteral("/dest"); }
    // Every file below the scratch folder, relative to it.
    QStringList allFiles() const {
        QStringList out;
        QDir root(scratch_.path());
        for (const QFileInfo& info : root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            // Goes one folder deep: a folder is listed together with its direct entries as
            // folder/name. Links are listed by name and not entered, so a link to a folder doesn't
            // repeat that folder's content.
            if (info.isDir() && !info.isSymLink()) {
                out.append(info.fileName());
                QDir sub(info.filePath());
                for (const QString& name : sub.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                    out.append(info.fileName() + QLatin1Char('/') + name);
            } else {
                out.append(info.fileName());
            }
        }
        out.sort();
        return out;
    }

    static QTemporaryDir* fixtures_;
    QTemporaryDir scratch_;
};

QTemporaryDir* ZipTest::fixtures_ = nullptr;

TEST_F(ZipTest, PackagesThatCannotBeOpenedFailWithTheirCodes) {
    QFile text(scratch_.path() + QStringLiteral("/plain.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a zip package\n");
    text.close();
    struct Case {
        QString path;
        int code;
        QString description;
    };
    // A package that opens but has no first entry gives -2. A file that isn't a zip and a path
    // that doesn't exist both give -1.
    const Case cases[] = {
        {fixture(QStringLiteral("empty.zip")), -2, QStringLiteral("failed to open first file in zip file")},
        {text.fileName(), -1, QStringLiteral("failed to open zip file")},
        {scratch_.path() + QStringLiteral("/missing.zip"), -1, QStringLiteral("failed to open zip file")},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a code left from the previous case can't satisfy the
        // checks.
        SSZipError error;
        EXPECT_FALSE(SSZipArchive::unzipFileAtPath(c.path, dest(), true, QString(), &error)) << c.path.toStdString();
        EXPECT_EQ(error.domain, QStringLiteral("SSZipArchiveErrorDomain"));
        EXPECT_EQ(error.code, c.code) << c.path.toStdString();
        EXPECT_EQ(error.description, c.description);
        EXPECT_FALSE(QFileInfo::exists(dest())) << "nothing is created";
    }
}

TEST_F(ZipTest, EntriesLandAtTheirNamesWithTheirFolders) {
    const struct {
        const char* package;
        const char* made;
        bool folder;
    } cases[] = {
        {"folder.zip", "d", true},
        {"nested.zip", "a/b/c.xml", false},
        {"backslashes.zip", "xl/worksheets/sheet1.xml", false},
    };
    for (const auto& c : cases) {
        // Each package gets its own folder, which doesn't exist yet. Otherwise the count of
        // entries below would include those of earlier cases.
        const QString to = dest() + QLatin1Char('/') + QLatin1String(c.package);
        ASSERT_TRUE(SSZipArchive::unzipFileAtPath(fixture(QLatin1String(c.package)), to, true)) << c.package;
        const QFileInfo made(to + QLatin1Char('/') + QLatin1String(c.made));
        EXPECT_TRUE(made.exists()) << c.made;
        EXPECT_EQ(made.isDir(), c.folder) << c.made;
        // Only the entry and the folders on its way: nothing else appears.
        QStringList everything;
        QDir root(to);
        for (QDirIterator it(to, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            everything.append(root.relativeFilePath(it.next()));
        // One entry per path component: "a/b/c.xml" has two slashes and so makes three entries, a,
        // a/b and a/b/c.xml, while "d" makes one.
        EXPECT_EQ(everything.size(), QString::fromLatin1(c.made).count(QLatin1Char('/')) + 1) << everything.join(',').toStdString();
    }
}

TEST_F(ZipTest, OverwriteDecidesWhetherAnExistingFileIsReplaced) {
    QDir().mkpath(dest());
    const QString existing = dest() + QStringLiteral("/dated.txt");
    // The file is reset to the old text on each pass. Keeping it still counts as success, so the
    // return value is true both times. The overwriting pass must come last, because the date
    // checked after the loop is the one taken from the entry.
    for (bool overwrite : {false, true}) {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("old\n");
        file.close();
        ASSERT_TRUE(SSZipArchive::unzipFileAtPath(fixture(QStringLiteral("dated.zip")), dest(), overwrite));
        EXPECT_EQ(dstest::readFile(existing), overwrite ? QByteArray("new\n") : QByteArray("old\n"));
    }
    // The entry's date is read as local time.
    EXPECT_EQ(QFileInfo(existing).lastModified(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6)));
}

TEST_F(ZipTest, HostilePackagesFailAndWriteNothingOutside) {
    const QString outside = scratch_.path() + QStringLiteral("/outside");
    QDir().mkpath(outside);
    // Names that would lead out of the destination are refused by name, and linked.zip fails on
    // writing. For damaged or oversized entries, the path that must be absent is the entry's own
    // file, so no partial file may remain.
    const struct {
        const char* package;
        int code;
        const char* absent; // what must not exist afterwards, below the scratch folder
    } cases[] = {
        {"dotdot.zip", SSZipArchive::UnsafeName, "evil"},
        {"absolute.zip", SSZipArchive::UnsafeName, "dest/abs"},
        {"inner_dotdot.zip", SSZipArchive::UnsafeName, "evil"},
        {"backslash.zip", SSZipArchive::UnsafeName, "evil"},
        {"inner_backslash.zip", SSZipArchive::UnsafeName, "evil"},
        {"linked.zip", SSZipArchive::WriteFailed, "outside/owned"},
        {"oversize.zip", SSZipArchive::OverLimit, "dest/zeros.bin"},
        {"truncated.zip", SSZipArchive::DamagedEntry, "dest/cut.bin"},
        {"bad_crc.zip", SSZipArchive::DamagedEntry, "dest/data.txt"},
    };
    for (const auto& c : cases) {
        // Removing the tree deletes the link but not the folder it points to. Every case thus
        // starts with a destination that holds nothing but that link.
        QDir(dest()).removeRecursively();
        QDir().mkpath(dest());
        // An entry written below dest/sub would land in the outside folder through this link.
        ASSERT_TRUE(QFile::link(outside, dest() + QStringLiteral("/sub")));
        SSZipError error;
        EXPECT_FALSE(SSZipArchive::unzipFileAtPath(fixture(QLatin1String(c.package)), dest(), true, QString(), &error))
            << c.package;
        EXPECT_EQ(error.code, c.code) << c.package << ": " << error.description.toStdString();
        EXPECT_FALSE(QFileInfo::exists(scratch_.path() + QLatin1Char('/') + QLatin1String(c.absent))) << c.package;
        // An absolute entry name must not be written at the root of the file system either.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/abs")));
        EXPECT_TRUE(QDir(outside).isEmpty()) << c.package;
        // No side file of a broken entry is left behind.
        for (const QString& name : QDir(dest()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_TRUE(name == QLatin1String("first.txt")) << c.package << " left " << name.toStdString();
    }
    // This is the state after the last case in the table. Its first.txt was unpacked before the
    // damaged entry and stays, so reordering the cases may change this list.
    EXPECT_EQ(allFiles(), QStringList({QStringLiteral("dest"), QStringLiteral("dest/first.txt"), QStringLiteral("dest/sub"),
                                       QStringLiteral("outside")}));
}

TEST_F(ZipTest, TheTotalOfAnUnpackIsCapped) {
    const QString package = scratch_.path() + QStringLiteral("/two.zip");
    ASSERT_TRUE(dstest::makePackage(scratch_.path(), package,
                                    {{QStringLiteral("a.bin"), QByteArray(1000, 'a')}, {QStringLiteral("b.bin"), QByteArray(1000, 'b')}}));
    SSZipLimits limits;
    // The two entries unpack to 1000 bytes each. The first fits into 1500, the second would bring
    // the total to 2000 and must not appear.
    limits.maxTotalBytes = 1500;
    SSZipError error;
    EXPECT_FALSE(SSZipArchive::unzipFileAtPath(package, dest(), true, QString(), &error, limits));
    EXPECT_EQ(error.code, SSZipArchive::OverLimit);
    EXPECT_FALSE(QFileInfo::exists(dest() + QStringLiteral("/b.bin")));
    // The limit is inclusive: exactly 2000 bytes are accepted. This call also shows that the error
    // pointer may be null.
    limits.maxTotalBytes = 2000;
    EXPECT_TRUE(SSZipArchive::unzipFileAtPath(package, dest(), true, QString(), nullptr, limits));
}

TEST_F(ZipTest, PackingNamesEntriesRelativeToTheListedFolder) {
    const QString base = scratch_.path() + QStringLiteral("/src");
    QDir().mkpath(base + QStringLiteral("/empty/f"));
    dstest::writeFiles(base + QStringLiteral("/full"), {{QStringLiteral("f/g"), QByteArray("gee\n")}});
    // Entry names start at the last folder of the listed path, with or without a trailing slash.
    // An empty folder gets an entry of its own, "f/", while a filled one is represented by its
    // file alone. The last field is the size, 4 for "gee" and its newline.
    const struct {
        QString listed;
        QStringList entries;
    } cases[] = {
        {base + QStringLiteral("/empty/f"), {QStringLiteral("f/ 8 1980-0-0-0-0-0 0")}},
        {base + QStringLiteral("/empty/f/"), {QStringLiteral("f/ 8 1980-0-0-0-0-0 0")}},
        {base + QStringLiteral("/full/f"), {QStringLiteral("f/g 8 1980-0-0-0-0-0 4")}},
        {base + QStringLiteral("/full/f/"), {QStringLiteral("f/g 8 1980-0-0-0-0-0 4")}},
    };
    for (const auto& c : cases) {
        // All cases write to the same path, so the single expected entry also shows that an
        // existing package is replaced, not extended.
        const QString package = scratch_.path() + QStringLiteral("/out.zip");
        ASSERT_TRUE(SSZipArchive::createZipFileAtPath(package, {c.listed}));
        EXPECT_EQ(dstest::zipEntries(package), c.entries) << c.listed.toStdString();
    }
}

TEST_F(ZipTest, PackingReportsWhatItCouldNotAdd) {
    const QString package = scratch_.path() + QStringLiteral("/out.zip");
    EXPECT_FALSE(SSZipArchive::createZipFileAtPath(package, {scratch_.path() + QStringLiteral("/missing")}));
    // Nothing is listed here, so the failure comes from the folder that doesn't exist for the
    // package itself.
    EXPECT_FALSE(SSZipArchive::createZipFileAtPath(scratch_.path() + QStringLiteral("/no/such/folder/out.zip"), {}));
}

TEST_F(ZipTest, WhatIsPackedUnpacksTheSame) {
    // Covers nested folders, a name with brackets, a larger file and one without any content.
    const QMap<QString, QByteArray> files = {{QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray(50000, 'x')},
                                             {QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")},
                                             {QStringLiteral("docProps/app.xml"), QByteArray()}};
    const QString package = scratch_.path() + QStringLiteral("/round.zip");
    ASSERT_TRUE(dstest::makePackage(scratch_.path(), package, files));
    ASSERT_TRUE(SSZipArchive::unzipFileAtPath(package, dest(), true));
    for (auto it = files.begin(); it != files.end(); ++it)
        EXPECT_EQ(dstest::readFile(dest() + QLatin1Char('/') + it.key()), it.value()) << it.key().toStdString();
}

} // namespace
