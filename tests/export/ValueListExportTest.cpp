// The value list written as text and as a workbook: the bytes of the text, the workbook read
// back by openpyxl with its cell types, a failed write keeping the old file, and the round trip
// through the text import.
#include "export/ValueListExport.h"
#include "export/ValueListImport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
using Row = BarcodeValueRow;
const QString E;
const QList<Row> kRows = {{"12", "H", "F", "2"}, {"007", E, "Fü", "1"}, {"Ørsted", "x", E, "1000"}};

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(ValueListExport, TextBytesAndPaths) {
    EXPECT_EQ(Value_List_Text(kRows), QByteArray("12\tH\tF\t2\n007\t\tF\xC3\xBC\t1\n\xC3\x98rsted\tx\t\t1000\n"));
    const struct {
        const char* chosen;
        const char* written;
    } paths[] = {{"/d/list.xlsx", "/d/list.xlsx"}, {"/d/list.TXT", "/d/list.TXT"}, {"/d/list", "/d/list.txt"},
                 {"/d/list.csv", "/d/list.csv.txt"}};
    for (const auto& p : paths)
        EXPECT_EQ(Value_List_Export_Path(QLatin1String(p.chosen)), QLatin1String(p.written));
}

TEST(ValueListExport, AFailedWriteLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    ASSERT_TRUE(Write_Value_List(path, kRows));
    EXPECT_EQ(readAll(path), Value_List_Text(kRows));
    // A folder that is a file: nothing can be written there.
    EXPECT_FALSE(Write_Value_List(path + QStringLiteral("/inner.txt"), kRows));
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop the superuser";
    // The folder made read-only: nothing can be written beside the file.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(Write_Value_List(path, {{"new", E, E, "1"}}));
    EXPECT_FALSE(Write_Value_List(dir.filePath(QStringLiteral("list.xlsx")), kRows));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readAll(path), Value_List_Text(kRows));
}

// Written to a file and read back with all four parts ticked, At Start, into an empty list.
TEST(ValueListExport, TextComesBackThroughTheImport) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    ASSERT_TRUE(Write_Value_List(path, kRows));
    const ValueListImport back = File_Into_Value_List({}, path, {true, true, true, true}, true);
    ASSERT_TRUE(back.success);
    EXPECT_EQ(back.rows, kRows);
}

TEST(ValueListExport, TheWorkbookReadByOpenpyxl) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.xlsx"));
    ASSERT_TRUE(Write_Value_List(path, kRows));
    QProcess python;
    python.start(QStringLiteral(TAGWRIGHT_PYTHON),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl, sys\nws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                 "for row in ws.iter_rows(values_only=True):\n"
                                 "    print('|'.join(type(v).__name__ + ':' + ('' if v is None else str(v)) for v in row))\n"),
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).toStdString(),
              QStringLiteral("str:Barcode Value|str:Barcode Header|str:Barcode Footer|str:Print Quantity\n"
                             "int:12|str:H|str:F|int:2\n"
                             "str:007|str:|str:Fü|int:1\n"
                             "str:Ørsted|str:x|str:|int:1000\n")
                  .toStdString())
        << python.readAllStandardError().toStdString();
}
