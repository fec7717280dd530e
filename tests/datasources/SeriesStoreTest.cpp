// The series files: listing, lookup, the one read rule and the one writer.
#include "datasources/SeriesBound.h"
#include "datasources/SeriesStore.h"
#include "model/Globals.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedAlerts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <ostream>

// Readable failures.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(SeriesStore, ListsSeriesFilesSortedByWholeName) {
    QTemporaryDir folder;
    for (const char* name : {"b.txt", "A.TXT", "notes.rtf", "c.txt.bak", "a.txt", "a-b.txt"})
        writeBytes(folder.filePath(QLatin1String(name)), "x\n");
    QDir(folder.path()).mkdir(QStringLiteral("old.txt"));
    // Upper case before lower case, and "a-b.txt" before "a.txt" because "-" sorts before ".".
    EXPECT_EQ(Get_datasheet_File_Name_Array(folder.path()),
              (QStringList{QStringLiteral("A"), QStringLiteral("a-b"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(Get_datasheet_File_Name_Array(folder.filePath(QStringLiteral("missing"))), QStringList());
}

TEST(SeriesStore, LooksUpNamesIgnoringCase) {
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("Codes.TXT")), "C1\nC2\n");
    writeBytes(folder.filePath(QStringLiteral("b.txt")), "B\n");
    EXPECT_EQ(Get_Data_SetIndex_According_Name(folder.path(), QStringLiteral("CODES")), 0);
    EXPECT_EQ(Get_Data_SetIndex_According_Name(folder.path(), QStringLiteral("B")), 1);
    EXPECT_EQ(Get_Data_SetIndex_According_Name(folder.path(), QStringLiteral("unknown")), -1);
    // "Codes.TXT" is listed as "Codes" and reads as "Codes" too.
    EXPECT_EQ(Get_First_Value_Of_Dataset(folder.path(), QStringLiteral("Codes")), QStringLiteral("C1"));
    EXPECT_EQ(Get_Data_Set_Series_Item_Count(folder.path(), QStringLiteral("codes")), 2);

    // Writing "Codes" replaces that file instead of making a second one beside it.
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Codes"), {QStringLiteral("N")}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Codes.TXT"), QStringLiteral("b.txt")}));
    EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("Codes.TXT"))), QByteArray("N\n"));
}

TEST(SeriesStore, WritesEachValueFollowedByALineFeed) {
    QTemporaryDir folder;
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Three"), {QStringLiteral("1"), QString(), QStringLiteral("3")}));
    EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("Three.txt"))), QByteArray("1\n\n3\n"));
    const std::optional<QStringList> values = Read_Series(folder.path(), QStringLiteral("Three"));
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (QStringList{QStringLiteral("1"), QString(), QStringLiteral("3")}));
    EXPECT_EQ(Get_Data_Set_Series_Item_Count(folder.path(), QStringLiteral("Three")), 3);
    // Non-ASCII values go out as UTF-8 without a byte-order mark.
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Wide"), {QStringLiteral("é")}));
    EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("Wide.txt"))), QByteArray("\xC3\xA9\n"));
}

TEST(SeriesStore, WriterLeavesTheOldContentWhenItCannotWrite) {
    QTemporaryDir folder;
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Kept"), {QStringLiteral("old")}));
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    const bool written = Write_Series(folder.path(), QStringLiteral("Kept"), {QStringLiteral("new")}, &error);
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!written) // root may write anyway; then there is nothing to check
        EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("Kept.txt"))), QByteArray("old\n"));
    EXPECT_FALSE(Write_Series(folder.path(), QStringLiteral("a/b"), {QStringLiteral("x")}));
}

// A full disk (writes past the process's file size limit fail as on one): a series written
// whole or value by value is refused with the reason and keeps its old content, and no file is
// left beside it. The small ones sit in the write buffer until the commit; of the large one,
// either a value on the way or only the buffered tail fails.
TEST(SeriesStore, WritesOnAFullDiskKeepTheOldSeries) {
    QStringList many;
    for (int i = 0; i < 10300; ++i)
        many << QStringLiteral("value-%1").arg(i, 6, 10, QLatin1Char('0'));
    const qint64 manyBytes = Series_File_Size(many);
    const QStringList few{QStringLiteral("new 1"), QStringLiteral("new 2")};
    enum class Road { Whole, Stream };
    struct Case {
        const char* what;
        Road road;
        QStringList values;
        rlim_t limit;
        bool written;
    } const cases[] = {
        {"whole, small", Road::Whole, few, 4, false},
        {"whole, large", Road::Whole, many, rlim_t(manyBytes / 2), false},
        {"stream, small", Road::Stream, few, 4, false},
        {"stream, a value fails", Road::Stream, many, rlim_t(manyBytes / 2), false},
        {"stream, the tail fails", Road::Stream, many, rlim_t(manyBytes - 100), false},
        {"stream, within the limit", Road::Stream, many, rlim_t(manyBytes), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Prices.txt"));
        writeBytes(path, "old 1\nold 2\n");
        const int answer = Run_With_File_Size_Limit(c.limit, [&] {
            QString error;
            bool written = false;
            if (c.road == Road::Whole) {
                written = Write_Series(folder.path(), QStringLiteral("Prices"), c.values, &error);
            } else {
                Series_Stream_Writer writer(folder.path(), QStringLiteral("Prices"));
                if (!writer.Open(&error))
                    return 3;
                for (const QString& value : c.values)
                    if (!writer.Append(value))
                        break;
                written = writer.Commit(&error);
            }
            if (written)
                return 1;
            return error.isEmpty() ? 2 : 0;
        });
        EXPECT_EQ(answer, c.written ? 1 : 0);
        EXPECT_EQ(readBytes(path), c.written ? Series_File_Bytes(c.values) : QByteArray("old 1\nold 2\n"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Prices.txt")});
    }
}

TEST(SeriesStore, ReadRule) {
    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<QStringList> values;
    } cases[] = {
        {"blanks and line feeds are one empty value", "  \n \n", QStringList{QString()}},
        {"an empty file is one empty value", "", QStringList{QString()}},
        {"carriage returns stay on every value but the last", "a\r\nb\r\nc\r\n",
         QStringList{QStringLiteral("a\r"), QStringLiteral("b\r"), QStringLiteral("c")}},
        {"a byte-order mark is dropped", "\xEF\xBB\xBFx\ny\n", QStringList{QStringLiteral("x"), QStringLiteral("y")}},
        {"empty values inside count", "1\n\n3\n", QStringList{QStringLiteral("1"), QString(), QStringLiteral("3")}},
        // A column whose top cells are empty keeps its rows.
        {"leading empty values stay", "\n\nC3\nC4\n", QStringList{QString(), QString(), QStringLiteral("C3"), QStringLiteral("C4")}},
        {"trailing empty lines and blanks go", "a\nb \n\n  \n", QStringList{QStringLiteral("a"), QStringLiteral("b")}},
        {"pieces are not trimmed", " a \n b", QStringList{QStringLiteral(" a "), QStringLiteral(" b")}},
        {"invalid UTF-8 has no values", "ok\n\xFF\xFE\x80\n", std::nullopt},
        {"a sequence cut by a line feed is invalid", "\xC3\n\xA9\n", std::nullopt},
        {"only the first byte-order mark is dropped", "\xEF\xBB\xBF\xEF\xBB\xBFx", QStringList{QStringLiteral("\uFEFFx")}},
        // The end trim works across lines as on the whole text: blanks first, then controls.
        {"a control after a blank line", "a \n\x01", QStringList{QStringLiteral("a ")}},
        {"only blanks and controls", "\n \x01\n", QStringList{QString(), QStringLiteral(" ")}},
        {"a control ends a run of blank lines", "x\n\n \n\x01\n\n", QStringList{QStringLiteral("x"), QString(), QStringLiteral(" ")}},
        {"a long run of line feeds after a value", "x" + QByteArray(1 << 16, '\n'), QStringList{QStringLiteral("x")}},
        {"a trimmed character that is not ASCII", "a\n\xC2\xA0\n\t", QStringList{QStringLiteral("a")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Series_Values_From_Bytes(c.bytes), c.values) << c.what;
}

TEST(SeriesStore, ARewrittenFileReadsAnew) {
    QTemporaryDir folder;
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Names"), {QStringLiteral("a1")}));
    EXPECT_EQ(Get_First_Value_Of_Dataset(folder.path(), QStringLiteral("Names")), QStringLiteral("a1"));
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Names"), {QStringLiteral("b1")}));
    EXPECT_EQ(Get_First_Value_Of_Dataset(folder.path(), QStringLiteral("Names")), QStringLiteral("b1"));
    // Changed in place by another program, to the same size.
    writeBytes(folder.filePath(QStringLiteral("Names.txt")), "c1\n");
    {
        // The file system's clock may not have moved since the last write: the edit dates itself.
        QFile edited(folder.filePath(QStringLiteral("Names.txt")));
        ASSERT_TRUE(edited.open(QIODevice::ReadWrite));
        edited.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }
    EXPECT_EQ(Get_First_Value_Of_Dataset(folder.path(), QStringLiteral("Names")), QStringLiteral("c1"));
    QFile::remove(folder.filePath(QStringLiteral("Names.txt")));
    EXPECT_EQ(Get_Data_Set_Series_Item_Count(folder.path(), QStringLiteral("Names")), 0);
}

TEST(SeriesStore, MissingAndUndecodableFilesHaveNoValues) {
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("Bad.txt")), "\xC3\x28\n");
    for (const QString& name : {QStringLiteral("Bad"), QStringLiteral("Missing")}) {
        EXPECT_EQ(Get_Data_Set_Series_Item_Count(folder.path(), name), 0) << name;
        EXPECT_EQ(Get_First_Value_Of_Dataset(folder.path(), name), QString()) << name;
        EXPECT_FALSE(Read_Series(folder.path(), name)) << name;
    }
    EXPECT_TRUE(Series_File_Exists(folder.path(), QStringLiteral("bad")));
    EXPECT_FALSE(Series_File_Exists(folder.path(), QStringLiteral("Missing")));
}

// A file that is there and not UTF-8 is named as unreadable, for a bound object to say so rather
// than show no value; a missing file is no series, and an empty one is one empty value.
TEST(SeriesStore, AnUndecodableFileIsNamedAndAnEmptyOneIsRead) {
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("Bad.txt")), "\xC3\x28\n");
    writeBytes(folder.filePath(QStringLiteral("Empty.txt")), "");
    writeBytes(folder.filePath(QStringLiteral("Blank.txt")), "\n\n");
    const SeriesRead bad = Read_Series_Checked(folder.path(), QStringLiteral("Bad"));
    EXPECT_FALSE(bad.values);
    EXPECT_EQ(bad.failure, Series_Unreadable_Message(folder.filePath(QStringLiteral("Bad.txt"))));
    const SeriesRead missing = Read_Series_Checked(folder.path(), QStringLiteral("Missing"));
    EXPECT_FALSE(missing.values);
    EXPECT_TRUE(missing.failure.isEmpty());
    for (const QString& name : {QStringLiteral("Empty"), QStringLiteral("Blank")}) {
        const SeriesRead read = Read_Series_Checked(folder.path(), name);
        EXPECT_EQ(read.values, QStringList{QString()}) << name;
        EXPECT_TRUE(read.failure.isEmpty()) << name;
    }
}

TEST(SeriesStore, PathCheckAnswersYesForAnInvalidPath) {
    ScopedScriptedAlerts alerts;
    QTemporaryDir folder;
    EXPECT_FALSE(Check_And_Validate_File_Path(QStringLiteral("  %1  ").arg(folder.path())));
    EXPECT_TRUE(alerts->messages().isEmpty());
    for (const QString& path : {QString(), QStringLiteral("   "), folder.filePath(QStringLiteral("none.xlsx"))})
        EXPECT_TRUE(Check_And_Validate_File_Path(path)) << path;
    EXPECT_EQ(alerts->messages(), QStringList(3, QStringLiteral("Please select valid file path.")));
}

TEST(SeriesStore, AWriteOverTheBoundIsRefusedAndWritesNothing) {
    // A series no read would take is never written; as many values as a read takes are.
    QTemporaryDir folder;
    const QStringList over(kMaxSeriesValues + 1, QStringLiteral("v"));
    QString error;
    EXPECT_FALSE(Write_Series(folder.path(), QStringLiteral("Over"), over, &error));
    EXPECT_EQ(error, Series_Too_Large_To_Save_Message(QStringLiteral("Over")));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(Write_Series(folder.path(), QStringLiteral("Full"), over.mid(1)));
}

TEST(SeriesStore, FilesOverTheBoundAreRefusedByName) {
    QTemporaryDir folder;
    const auto at = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    QByteArray full;
    for (qsizetype i = 0; i < kMaxSeriesValues; ++i)
        full += "v\n";
    writeBytes(at("Full.txt"), full + "\n \n");
    writeBytes(at("Lines.txt"), full + "v\n");
    // The space is a value of its own: the control after it stops the end trim.
    writeBytes(at("Space.txt"), full + " \n\x01");
    {
        // Sparse: over the size bound without taking the disk.
        QFile big(at("Big.txt"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kMaxSeriesFileBytes + 1));
    }
    const SeriesRead within = Read_Series_Checked(folder.path(), QStringLiteral("Full"));
    EXPECT_TRUE(within.failure.isEmpty());
    ASSERT_TRUE(within.values);
    EXPECT_EQ(within.values->size(), kMaxSeriesValues);
    EXPECT_EQ(Series_File_Bound_Failure(at("Full.txt")), QString());
    for (const char* name : {"Lines", "Space", "Big"}) {
        SCOPED_TRACE(name);
        const QString path = at((std::string(name) + ".txt").c_str());
        const SeriesRead read = Read_Series_Checked(folder.path(), QString::fromLatin1(name));
        // Not "no series": the message names the file.
        EXPECT_FALSE(read.values);
        EXPECT_EQ(read.failure, Series_Too_Large_Message(path));
        EXPECT_TRUE(read.failure.contains(path));
        EXPECT_EQ(Series_File_Bound_Failure(path), Series_Too_Large_Message(path));
    }
    EXPECT_EQ(Read_Series_Checked(folder.path(), QStringLiteral("Missing")).failure, QString());
}
