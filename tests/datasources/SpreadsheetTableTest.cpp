// The design's spreadsheet table: rows, columns and the readers every binding goes through.
#include "datasources/SpreadsheetTable.h"

#include <gtest/gtest.h>
#include <ostream>

// Readable failures.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(SpreadsheetTable, RowsAreNumberedAndTrimmed) {
    SpreadsheetTable table;
    for (const char* first : {" a ", "b", "c"})
        ASSERT_TRUE(table.Create_List_By_Array({QLatin1String(first), QStringLiteral("\tx\n")}, 2));
    ASSERT_EQ(table.Row_Count(), 3);
    EXPECT_EQ(table.ListData[0].value(QStringLiteral("Extension")), QStringLiteral("1"));
    EXPECT_EQ(table.ListData[2].value(QStringLiteral("Extension")), QStringLiteral("3"));
    EXPECT_EQ(table.ListData[0].value(QStringLiteral("Column1")), QStringLiteral("a"));
    EXPECT_EQ(table.ListData[0].value(QStringLiteral("Column2")), QStringLiteral("x"));
    table.Clear_Rows();
    ASSERT_TRUE(table.Create_List_By_Array({QStringLiteral("d")}, 1));
    EXPECT_EQ(table.ListData[0].value(QStringLiteral("Extension")), QStringLiteral("1"));
    // Fewer values than columns append nothing; the rows already there stay.
    EXPECT_FALSE(table.Create_List_By_Array({QStringLiteral("e")}, 2));
    EXPECT_EQ(table.Row_Count(), 1);
}

TEST(SpreadsheetTable, ColumnsAndTheirTitles) {
    SpreadsheetTable table;
    table.Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("Code")});
    ASSERT_EQ(table.ColList.size(), 3);
    EXPECT_EQ(table.ColList[2].identifier, QStringLiteral("Column2"));
    EXPECT_EQ(table.ColList[2].width, 100);
    EXPECT_FALSE(table.ColList[2].editable);
    EXPECT_TRUE(table.ColList[2].titleAlignedLeft);
    EXPECT_EQ(SpreadsheetTable::Column_Title_For_Header(QStringLiteral("  "), 2), QStringLiteral("Untitled Column 2"));
    EXPECT_EQ(SpreadsheetTable::Column_Title_For_Header(QStringLiteral(" Code "), 2), QStringLiteral("Code"));
    // The chooser lists the placeholder, then column k as item k.
    EXPECT_EQ(table.Column_Chooser_Items(),
              (QStringList{QStringLiteral("<--Select-->"), QStringLiteral("Name"), QStringLiteral("Code")}));
}

TEST(SpreadsheetTable, CellsAndFirstValues) {
    SpreadsheetTable table;
    for (int i = 0; i < 5; ++i)
        table.Create_List_By_Array({i == 0 ? QString() : QStringLiteral("v%1").arg(i)}, 1);
    const struct {
        int row, column;
        QString cell;
    } cells[] = {
        {4, 1, QStringLiteral("v4")}, {5, 1, QString()}, {-1, 1, QString()}, {2, 0, QStringLiteral("3")},
        {0, 1, QString()},            // an empty cell read as a record value
        {1, 7, QString()},            // a column the row does not hold
    };
    for (const auto& c : cells)
        EXPECT_EQ(table.Cell(c.row, c.column), c.cell) << c.row << "," << c.column;
    EXPECT_EQ(table.First_Value(1), QStringLiteral(" ")); // the empty first cell answers a space
    EXPECT_EQ(table.First_Value(0), QStringLiteral("1"));
    EXPECT_EQ(SpreadsheetTable().First_Value(1), QString());
}
