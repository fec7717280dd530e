// Workbooks as makers other than the big spreadsheet suites write them, read through the calls
// every import window makes: the sheets offered, a sheet's heading row and its rows, or the
// message the window shows.
#include "DatasourcesTestSupport.h"
#include "datasources/SpreadsheetImport.h"
#include "datasources/SpreadsheetWriter.h"
#include "platform/Log.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WorkbookMakers : public ::testing::Test {
protected:
    static QTemporaryDir* books;
    static void SetUpTestSuite() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        books = new QTemporaryDir;
        QByteArray out;
        ASSERT_TRUE(dstest::runPython(QStringLiteral("make_maker_workbooks.py"), {books->path()}, &out)) << out.data();
    }
    static void TearDownTestSuite() {
        delete books;
        books = nullptr;
    }
    static QString book(const char* name) { return books->filePath(QLatin1String(name)); }
    void SetUp() override {
        previous_ = tw::setLogSink([](const QString&) {});
    }
    void TearDown() override { tw::setLogSink(previous_); }
    tw::LogSink previous_;
};
QTemporaryDir* WorkbookMakers::books = nullptr;

// The sheets offered, as the sheet box shows them: part, then the tab's name.
QStringList offered(const QList<WorkbookSheet>& sheets) {
    QStringList out;
    for (const WorkbookSheet& sheet : sheets)
        out << sheet.part + QLatin1Char('/') + sheet.name;
    return out;
}

// Every part is found through the relationships, whatever it is called and in either namespace;
// a part the relationships name but the package lacks is named in the message.
TEST_F(WorkbookMakers, PartsAreFoundThroughTheRelationships) {
    const struct {
        const char* book;
        QStringList sheets; // part/tab, as offered
        int item;           // the one read
        QList<QStringList> rows;
    } cases[] = {
        {"shared_caps.xlsx", {"sheet1/Data"}, 0, {{"Code"}, {"X-1"}, {"X-2"}}},
        {"styles_caps.xlsx", {"sheet1/Prices"}, 0, {{"Price", "Day"}, {"1.50", "05-03-2024"}}},
        {"workbook2.xlsx", {"sheet1/Names"}, 0, {{"Name"}, {"Ann"}}},
        {"case.xlsx", {"sheet1/Kinds"}, 0, {{"Kind"}, {"lower"}}},
        // The chart sheet is not offered, and each item reads the tab it names.
        {"strict.xlsx", {"sheet2/Beta", "sheet1/Alpha"}, 0, {{"Beta"}, {"Beta value"}}},
        {"strict.xlsx", {"sheet2/Beta", "sheet1/Alpha"}, 1, {{"Alpha"}, {"Alpha value"}}},
    };
    for (const auto& c : cases) {
        QString failure;
        const QList<WorkbookSheet> sheets = Open_Workbook_Sheets(book(c.book), &failure);
        EXPECT_EQ(failure.toStdString(), "") << c.book;
        EXPECT_EQ(offered(sheets), c.sheets) << c.book;
        if (c.item >= sheets.size()) {
            ADD_FAILURE() << c.book << " offers no sheet " << c.item;
            continue;
        }
        const int key = sheets.at(c.item).key;
        EXPECT_EQ(Read_Heading_Row(key, &failure), c.rows.front()) << c.book;
        EXPECT_EQ(Read_Sheet_Rows(key, &failure), c.rows) << c.book;
        EXPECT_EQ(failure.toStdString(), "") << c.book;
    }

    QString failure;
    EXPECT_TRUE(Open_Workbook_Sheets(book("no_shared.xlsx"), &failure).isEmpty());
    EXPECT_EQ(failure.toStdString(), "The file is not a workbook that can be read: its part xl/sharedStrings.xml is "
                                     "missing.");
}

// A formula whose result the file does not hold, or whose workbook asks to be recalculated on
// load, is never read as empty or as the zero its writer put there: the read names the sheet
// and the cells. A sheet without formulas beside it reads as ever.
TEST_F(WorkbookMakers, FormulasWithoutTrustedResultsStopTheRead) {
    const struct {
        const char* book;
        int item;
        QString failure; // empty: read through
        QList<QStringList> rows;
    } cases[] = {
        {"formulas.xlsx", 0,
         QStringLiteral("The sheet \u201cSums\u201d has formulas whose results the file does not hold (cells C2, C3, "
                        "in column C). Formulas are not computed here: open the workbook in a spreadsheet program, "
                        "save it there, and read it again."),
         {}},
        {"recalc.xlsx", 0,
         QStringLiteral("The workbook asks to be recalculated when it is opened, so the results the sheet "
                        "\u201cTotals\u201d holds for its formulas may be out of date (cell B2, in column B). "
                        "Formulas are not computed here: open the workbook in a spreadsheet program, save it there, "
                        "and read it again."),
         {}},
        {"recalc.xlsx", 1, QString(), {{"Item"}, {"a"}}},
    };
    for (const auto& c : cases) {
        QString failure;
        const QList<WorkbookSheet> sheets = Open_Workbook_Sheets(book(c.book), &failure);
        if (c.item >= sheets.size()) {
            ADD_FAILURE() << c.book << " offers no sheet " << c.item;
            continue;
        }
        const QList<QStringList> rows = Read_Sheet_Rows(sheets.at(c.item).key, &failure);
        EXPECT_EQ(failure.toStdString(), c.failure.toStdString()) << c.book << " " << c.item;
        EXPECT_EQ(rows, c.rows) << c.book << " " << c.item;
    }
}

} // namespace
