// Our reader against openpyxl's reading of workbooks openpyxl wrote, and our written workbooks
// read by openpyxl.
#include "DatasourcesTestSupport.h"
#include "IndependentCheck.h"
#include "datasources/SpreadsheetWriter.h"
#include "platform/Places.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The workbooks are made once and shared by the tests. The reader keeps its state in globals such
// as Excel_Sheet_Number, so a test must set the sheet it wants before it reads.
class IndependentReadersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Fixes the default locale, which would otherwise come from the machine running the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        tw::setResourceFolderOverride(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES_DIR));
        folder_ = new QTemporaryDir();
        QByteArray out;
        ASSERT_TRUE(dstest::runPython(QStringLiteral("make_openpyxl_workbooks.py"), {folder_->path()}, &out))
            << out.constData();
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the folder with its workbooks, so paths from
        // file() hold only while the suite runs.
        delete folder_;
        folder_ = nullptr;
    }
    static QString file(const char* name) { return folder_->path() + QLatin1Char('/') + QLatin1String(name); }

    // Reads every sheet of the workbook with our reader and compares it with openpyxl's reading.
    static void compareAllSheets(const QString& path) {
        QString failure;
        // The dump is looked up by the same path text that was passed in, so both must be spelled
        // alike.
        const QJsonObject dumped = dstest::dumpWithOpenpyxl({path}, &failure).value(path).toObject();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        // Has to come first: Read_Sheet_Name takes no path and answers for the workbook opened
        // here.
        ASSERT_TRUE(SpreadsheetWriter::ReadWorkbook(path, true).ok());
        const QStringList names = SpreadsheetWriter::Read_Sheet_Name();
        EXPECT_EQ(names, dstest::dumpedSheetNames(dumped));
        for (int sheet = 0; sheet < names.size(); ++sheet) {
            // The reader counts sheets from 1, the dump from 0. The number must be set before both
            // reads below, as neither is told the sheet by argument.
            Excel_Sheet_Number = sheet + 1;
            const SpreadsheetRead heading = SpreadsheetWriter::ReadData_only_column();
            ASSERT_TRUE(heading.ok()) << heading.failure.toStdString();
            const SpreadsheetRead rows = SpreadsheetWriter::ReadWorkbook(path, false);
            ASSERT_TRUE(rows.ok()) << rows.failure.toStdString();
            const SpreadsheetTable theirs = dstest::dumpedTexts(dumped, sheet);
            // Comparing the description with an empty text makes a failure name the first
            // differing cell, where a bare comparison would print both tables.
            EXPECT_EQ(dstest::difference(rows.table, theirs), QString()) << path.toStdString() << " sheet " << sheet + 1;
            // The heading names every column openpyxl sees.
            ASSERT_EQ(heading.table.size(), 1);
            EXPECT_EQ(heading.table.first().size(), Excel_Sheet_Columns);
        }
    }

    static QTemporaryDir* folder_;
};

QTemporaryDir* IndependentReadersTest::folder_ = nullptr;

TEST_F(IndependentReadersTest, MixedCellsReadAsOpenpyxlReadsThem) {
    compareAllSheets(file("mixed.xlsx"));
}

TEST_F(IndependentReadersTest, DatesOfA1904WorkbookReadAsOpenpyxlReadsThem) {
    compareAllSheets(file("mac_1904.xlsx"));
}

TEST_F(IndependentReadersTest, EverySheetOfAWorkbookIsItsOwnPart) {
    compareAllSheets(file("two_sheets.xlsx"));
    compareAllSheets(file("twelve_sheets.xlsx"));
    // Twelve sheets give two-digit numbers, where an order by text would put sheet 10 before sheet
    // 2. The number is set here so that the check does not lean on where the loop stopped.
    Excel_Sheet_Number = 12;
    EXPECT_EQ(SpreadsheetWriter::ReadWorkbook(file("twelve_sheets.xlsx"), false).table,
              SpreadsheetTable({{"sheet 12", "12"}}));
}

TEST_F(IndependentReadersTest, ALongSheetIsReadWhole) {
    compareAllSheets(file("big.xlsx"));
    // Looks at the shared table left by the last read, so it must follow compareAllSheets. The
    // fixed figures would catch a loss of rows even if both readers had it.
    EXPECT_EQ(spreadsheet->data.size(), 10002);
    EXPECT_EQ(spreadsheet->data.last(), QStringList({"10001", "value 10001"}));
}

TEST_F(IndependentReadersTest, OurWorkbooksOpenInOpenpyxlWithTheirValuesAndKinds) {
    // Each row probes something a writer can lose: leading zeros, blanks at the ends, a tab,
    // characters outside ASCII, XML signs. As a number, 12345678901234567890 would lose its last
    // digits, so it has to be stored as text.
    const SpreadsheetTable table = {
        {"Barcode Value", "Barcode Header", "Barcode Footer", "Print Quantity"},
        {"007", " lead", "trail ", "1"},
        // openpyxl decodes only the escaped "_" of "_xHHHH_", so no control character here.
        {"12345678901234567890", "tab\there", "_x0041_", "-2.5"},
        {"Ünïcödé 😀", "a & <b>", "", "1000"},
    };
    const QString path = folder_->path() + QStringLiteral("/ours.xlsx");
    ASSERT_TRUE(SpreadsheetWriter::WriteWorkbook(path, table, false));
    QString failure;
    const QJsonObject dumped = dstest::dumpWithOpenpyxl({path}, &failure).value(path).toObject();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(dstest::dumpedSheetNames(dumped), QStringList{QStringLiteral("Sheet1")});
    EXPECT_EQ(dstest::dumpedTexts(dumped, 0), dstest::trimmed(table));
    // "s" is text and "n" a number: "007" stays text while "1", "-2.5" and "1000" become numbers.
    // The empty footer in the last row still counts as a text cell.
    EXPECT_EQ(dstest::dumpedKinds(dumped, 0),
              QStringList({"s,s,s,s", "s,s,s,n", "s,s,s,n", "s,s,s,n"}));
}

} // namespace
