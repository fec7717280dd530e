// Names of exported files: numbering, upper-case extensions, case-insensitive clashes, cleaning.
#include "ExportTestSupport.h"
#include "export/ExportGlobals.h"
#include "export/ExportNames.h"
#include "model/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace exporttest;

namespace {

void touch(const QString& path) {
    writeAll(path, "x");
}

struct ScopedExtension {
    explicit ScopedExtension(const QString& ext) : previous(file_path_ext.get()) { file_path_ext.set(ext); }
    ~ScopedExtension() { file_path_ext.set(previous); }
    QString previous;
};

TEST(ExportNames, FreeNameTable) {
    struct Case {
        const char* existing; // names in the folder, separated by "|"
        const char* asked;
        int counter;
        const char* expected;
    } cases[] = {
        {"", "Name.png", 1, "Name.PNG"},                                  // free: only the extension changes
        {"Name.png", "Name.png", 0, "Name (1).PNG"},                      // counter 0 counts as 1
        {"Name.png", "Name.PNG", 1, "Name (1).PNG"},                      // a clash ignoring case
        {"NAME.PNG|name (1).png", "Name.png", 1, "Name (2).PNG"},         // every candidate ignoring case
        {"Name.png|Name (5).PNG", "Name.png", 5, "Name (6).PNG"},         // numbering starts at the counter
        {"Name.PNG", "Name.png", 3, "Name (3).PNG"},
        {"Notes", "Notes", 1, "Notes (1)"},                               // no extension (a folder counts too)
        {"", ".hidden", 1, ".hidden"},                                    // a leading dot is no extension
        {"Já.pdf", "JÁ.pdf", 1, "JÁ (1).PDF"},                            // case folding beyond ASCII
        {"Label (3).png", "Label (3).png", 3, "Label (3) (3).PNG"},
    };
    // The same answers from the disk and from a batch's kept listing of the folder.
    for (const bool kept : {false, true}) {
        for (const Case& c : cases) {
            QTemporaryDir dir;
            for (const QString& name : QString::fromUtf8(c.existing).split('|', Qt::SkipEmptyParts)) {
                if (name == QLatin1String("Notes"))
                    QDir(dir.path()).mkdir(name);
                else
                    touch(dir.filePath(name));
            }
            std::optional<ExportFolderListing> listing;
            if (kept)
                listing.emplace();
            EXPECT_EQ(Check_Exist_Path_and_Create_New(dir.filePath(QString::fromUtf8(c.asked)), c.counter),
                      dir.filePath(QString::fromUtf8(c.expected)))
                << c.existing << " / " << c.asked << (kept ? " (kept)" : "");
        }
    }
}

// A batch numbering one name over and over: each file written takes the next number, and a
// number someone else takes on disk meanwhile is passed over only while their file is there.
TEST(ExportNames, NumberingOneNameThroughABatch) {
    QTemporaryDir dir;
    const ExportFolderListing listing;
    const QString asked = dir.filePath(QStringLiteral("S.png"));
    const auto next = [&] {
        const QString path = Check_Exist_Path_and_Create_New(asked, 1);
        touch(path);
        Note_Exported_File(path);
        return QFileInfo(path).fileName();
    };
    EXPECT_EQ(next(), QStringLiteral("S.PNG"));
    EXPECT_EQ(next(), QStringLiteral("S (1).PNG"));
    touch(dir.filePath(QStringLiteral("S (2).PNG"))); // theirs, unknown to the listing
    EXPECT_EQ(next(), QStringLiteral("S (3).PNG"));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("S (2).PNG"))));
    EXPECT_EQ(next(), QStringLiteral("S (2).PNG"));
    EXPECT_EQ(next(), QStringLiteral("S (4).PNG"));
    // A name given but never written is given again.
    EXPECT_EQ(Check_Exist_Path_and_Create_New(asked, 1), dir.filePath(QStringLiteral("S (5).PNG")));
    EXPECT_EQ(Check_Exist_Path_and_Create_New(asked, 1), dir.filePath(QStringLiteral("S (5).PNG")));
}

// A taken name as long as a name may be is still numbered: the name gives way between whole
// characters, and a numbered name that is taken too is passed over as any other.
TEST(ExportNames, ATakenNameOfFullLengthIsNumberedWithinTheLimit) {
    const QString a3 = QString(QChar(0x3042)); // three bytes
    const QString full = a3.repeated(83) + QStringLiteral("ab.png"); // 255 bytes
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept listing" : "disk");
        QTemporaryDir dir;
        std::optional<ExportFolderListing> listing;
        if (kept)
            listing.emplace();
        touch(dir.filePath(full));
        const QString first = Check_Exist_Path_and_Create_New(dir.filePath(full), 1);
        EXPECT_EQ(first, dir.filePath(a3.repeated(82) + QStringLiteral(" (1).PNG")));
        touch(first);
        EXPECT_TRUE(QFileInfo::exists(first));
        Note_Exported_File(first);
        EXPECT_EQ(Check_Exist_Path_and_Create_New(dir.filePath(full), 1),
                  dir.filePath(a3.repeated(82) + QStringLiteral(" (2).PNG")));
    }
}

TEST(ExportNames, ExportFileNameTable) {
    QTemporaryDir dir;
    touch(dir.filePath("Label (3).png"));
    touch(dir.filePath("Taken.png"));
    struct Case {
        const char* extension;
        const char* name;
        bool useCounter;
        int counter;
        const char* expected; // relative to the folder; "" for no path
    } cases[] = {
        {"png", "Taken", false, 0, "Taken.png"},             // no counter: the disk is not looked at
        {"png", "Taken", true, 0, "Taken (1).PNG"},
        {"png", "Label", true, 3, "Label (3) (3).PNG"},      // next free counter from 3 up
        {"png", "Label", true, 4, "Label (4).PNG"},
        {"png", "a/b.c?", false, 0, "a_b_c.png"},            // reserved characters at the ends; "." and "/" made "_"
        {"PDF", "Этикетка", false, 0, "Zelk_PDF_Label.PDF"}, // not ASCII during PDF export
        {"png", "Этикетка", false, 0, "Этикетка.png"},       // kept during image export
        {"png", "Tab\there", false, 0, "Tab_here.png"},      // control characters made visible
        {"png", "  ", false, 0, ""},                          // nothing left: no path
        {"png", "???", true, 1, ""},
    };
    for (const Case& c : cases) {
        ScopedExtension ext(QString::fromLatin1(c.extension));
        const QString got = Create_And_Check_File_Name(dir.path(), QString::fromUtf8(c.name), c.useCounter, c.counter);
        const QString expected = *c.expected ? dir.filePath(QString::fromUtf8(c.expected)) : QString();
        EXPECT_EQ(got, expected) << c.name;
    }
}

TEST(ExportNames, NulIsDroppedFromTheMiddle) {
    ScopedExtension ext(QStringLiteral("png"));
    const QString name = QStringLiteral("Nul") + QChar(0) + QStringLiteral("in");
    EXPECT_EQ(Create_And_Check_File_Name(QStringLiteral("/out"), name, false, 0), QStringLiteral("/out/Nulin.png"));
}

TEST(ExportNames, LongNamesAreCutOnACharacterBoundaryToLeaveRoomForACounter) {
    QTemporaryDir dir;
    ScopedExtension ext(QStringLiteral("jpg"));
    // Three-byte characters and an emoji of four bytes (two UTF-16 units) across the cut: 79 of
    // them fill 237 of the 238 bytes left beside " (n)" and ".jpg".
    const QString name = QString(79, QChar(0x20AC)) + QStringLiteral("\U0001F600") + QString(120, QChar(0x20AC));
    const QString path = Create_And_Check_File_Name(dir.path(), name, true, 1);
    ASSERT_FALSE(path.isEmpty());
    const QString file = QFileInfo(path).fileName();
    EXPECT_LE(QFile::encodeName(file).size(), 255 - 13 + int(QByteArrayLiteral(" (1)").size()));
    EXPECT_TRUE(file.endsWith(QLatin1String(" (1).JPG")));
    EXPECT_FALSE(file.contains(QChar(QChar::ReplacementCharacter)));
    const QString base = file.left(file.size() - 8);
    EXPECT_TRUE(name.startsWith(base));
    EXPECT_FALSE(base.back().isHighSurrogate());
    // Even the largest counter fits.
    const QString largest = base + QStringLiteral(" (2147483647).JPG");
    EXPECT_LE(QFile::encodeName(largest).size(), 255);
    touch(path);
    EXPECT_TRUE(QFileInfo::exists(path));
}

} // namespace
