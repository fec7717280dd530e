// The series files: listing, lookup, the one read rule and the one writer.
#include "datasources/SeriesStore.h"
#include "model/Globals.h"
#include "support/ScriptedAlerts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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

TEST(SeriesStore, PathCheckAnswersYesForAnInvalidPath) {
    ScopedScriptedAlerts alerts;
    QTemporaryDir folder;
    EXPECT_FALSE(Check_And_Validate_File_Path(QStringLiteral("  %1  ").arg(folder.path())));
    EXPECT_TRUE(alerts->messages().isEmpty());
    for (const QString& path : {QString(), QStringLiteral("   "), folder.filePath(QStringLiteral("none.xlsx"))})
        EXPECT_TRUE(Check_And_Validate_File_Path(path)) << path;
    EXPECT_EQ(alerts->messages(), QStringList(3, QStringLiteral("Please select valid file path.")));
}
