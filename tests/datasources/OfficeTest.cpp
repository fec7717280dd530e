// LibreOffice as the independent party: it turns hand-written flat ODF spreadsheets into .xlsx
// for our reader, and opens the workbooks our writer makes. It starts once for the whole run,
// headless, with a private profile, converting every file in that one call.
#include "DatasourcesTestSupport.h"
#include "IndependentCheck.h"
#include "datasources/SpreadsheetWriter.h"
#include "export/ValueListExport.h"
#include "platform/Places.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The value list as its Export command writes it: a heading row over four text columns.
const QList<BarcodeValueRow> kValueList = {
    {"12", "H", "F", "2"}, {"007", "", "Fü", "1"}, {"Ørsted", "x", "", "1000"}};

// The rows mix what should become a number ("1", "-2.5") with what only looks like one ("007", the
// 20 digits), plus XML signs and outer blanks. No row is empty at its end, so the table can be
// compared without trimming.
const SpreadsheetTable kOurTable = {
    {"Batch Value"},
    {"1"},
    {"007"},
    {"x & <y>"},
    {"12345678901234567890"},
    {"-2.5"},
    {" padded "},
};

// Shares one scratch folder: inputs go to "in", results to "out", and the profile lies beside
// them. The conversion runs before the first test, so a new input has to be added to the list in
// SetUpTestSuite.
class OfficeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        tw::setResourceFolderOverride(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES_DIR));
        scratch_ = new QTemporaryDir();
        const QString in = scratch_->path() + QStringLiteral("/in");
        QDir().mkpath(in);
        // Our own files are converted from .xlsx to .xlsx, so what the tests read back is what
        // LibreOffice understood and saved, not our bytes.
        ASSERT_TRUE(SpreadsheetWriter::WriteWorkbook(in + QStringLiteral("/ours.xlsx"), kOurTable, false));
        QStringList inputs;
        // entryList gives bare names, hence the folder put in front of each. All results land in
        // one folder under their base names, so no two inputs may share one.
        for (const QString& name : QDir(dstest::sourceDir() + QStringLiteral("/office")).entryList({QStringLiteral("*.fods")}))
            inputs.append(dstest::sourceDir() + QStringLiteral("/office/") + name);
        inputs.append(in + QStringLiteral("/ours.xlsx"));
        ASSERT_TRUE(Write_Value_List(in + QStringLiteral("/valuelist.xlsx"), kValueList));
        inputs.append(in + QStringLiteral("/valuelist.xlsx"));
        // LibreOffice expects the profile as a URL, not a path. With a profile of its own, the run
        // is not handed over to an office already open on the desktop.
        const QString profile = QUrl::fromLocalFile(scratch_->path() + QStringLiteral("/profile")).toString();
        QByteArray out;
        const int code = dstest::runProgram(
            QStringLiteral("soffice"),
            QStringList{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                        QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QStringLiteral("xlsx"),
                        QStringLiteral("--outdir"), scratch_->path() + QStringLiteral("/out")} +
                inputs,
            &out, 180000);
        // Tells only about the run as a whole, so each test also checks that its own converted
        // file exists.
        ASSERT_EQ(code, 0) << out.constData();
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }
    static QString converted(const char* name) {
        return scratch_->path() + QStringLiteral("/out/") + QLatin1String(name);
    }
    static QTemporaryDir* scratch_;
};

QTemporaryDir* OfficeTest::scratch_ = nullptr;

TEST_F(OfficeTest, RichTextFormulasAndEmptyHeadingsReadAsOpenpyxlReadsThem) {
    const QString path = converted("rich.xlsx");
    ASSERT_TRUE(QFileInfo::exists(path));
    QString failure;
    const QJsonObject dumped = dstest::dumpWithOpenpyxl({path}, &failure).value(path).toObject();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // Opens the workbook for the calls below that take no path: the sheet names, and the headings
    // of the sheet chosen by Excel_Sheet_Number.
    ASSERT_TRUE(SpreadsheetWriter::ReadWorkbook(path, true).ok());
    const QStringList names = SpreadsheetWriter::Read_Sheet_Name();
    // Stops the test here on a mismatch, since the loop and the sheet numbers further down rely on
    // these two sheets in this order.
    ASSERT_EQ(names, QStringList({"Rich text", "Empty headings"}));
    EXPECT_EQ(names, dstest::dumpedSheetNames(dumped));
    for (int sheet = 0; sheet < names.size(); ++sheet) {
        Excel_Sheet_Number = sheet + 1;
        ASSERT_TRUE(SpreadsheetWriter::ReadData_only_column().ok());
        const SpreadsheetRead rows = SpreadsheetWriter::ReadWorkbook(path, false);
        ASSERT_TRUE(rows.ok()) << rows.failure.toStdString();
        EXPECT_EQ(dstest::difference(rows.table, dstest::dumpedTexts(dumped, sheet)), QString()) << sheet + 1;
    }
    // What a user sees, spelled out.
    Excel_Sheet_Number = 1;
    EXPECT_EQ(dstest::trimmed(SpreadsheetWriter::ReadWorkbook(path, false).table),
              SpreadsheetTable({{"Text", "Sum", "Joined"}, {"Hello", "3", "abc"}, {"plain and bold", "7.5", "007"}}));
    Excel_Sheet_Number = 2;
    // An empty heading is named after its column's place in the sheet, not by a count of the empty
    // ones: the second gap is in column 4 and becomes "Untitled Column 4".
    EXPECT_EQ(SpreadsheetWriter::ReadData_only_column().table,
              SpreadsheetTable({{"First", "Untitled Column 2", "Third", "Untitled Column 4"}}));
}

TEST_F(OfficeTest, OurWorkbookOpensInLibreOffice) {
    const QString path = converted("ours.xlsx");
    ASSERT_TRUE(QFileInfo::exists(path)) << "LibreOffice could not open our workbook";
    QString failure;
    const QJsonObject dumped = dstest::dumpWithOpenpyxl({path}, &failure).value(path).toObject();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // Compared exactly and not through difference(), which takes numbers as equal within 12
    // digits: at 12345678901234567890 it would let a change of some millions pass.
    EXPECT_EQ(dstest::dumpedTexts(dumped, 0), kOurTable);
    // Even after LibreOffice has saved the file again, "007" and the 20-digit value must still be
    // text, and "1" and "-2.5" numbers.
    EXPECT_EQ(dstest::dumpedKinds(dumped, 0), QStringList({"s", "n", "s", "s", "s", "n", "s"}));
}

TEST_F(OfficeTest, TheExportedValueListOpensInLibreOffice) {
    const QString path = converted("valuelist.xlsx");
    ASSERT_TRUE(QFileInfo::exists(path)) << "LibreOffice could not open the exported value list";
    QString failure;
    const QJsonObject dumped = dstest::dumpWithOpenpyxl({path}, &failure).value(path).toObject();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // Value_List_Table builds the expected table from the same rows that were exported, so the
    // heading row is compared too.
    EXPECT_EQ(dstest::dumpedTexts(dumped, 0), dstest::trimmed(Value_List_Table(kValueList)));
    // Row 0 is the heading, so index 1 is the entry "12", "H", "F", "2", whose value and quantity
    // are numbers. value() gives an empty text if the row is missing, so the check fails without
    // an index out of range.
    EXPECT_EQ(dstest::dumpedKinds(dumped, 0).value(1), QStringLiteral("n,s,s,n"));
}

} // namespace
