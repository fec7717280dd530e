#include "DatasourcesTestSupport.h"
#include "datasources/SpreadsheetNumberFormat.h"
#include "datasources/SpreadsheetWriter.h"
#include "platform/Log.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ctime>

namespace {

const QByteArray kNs = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

QByteArray sheet(const QByteArray& dimension, const QByteArray& rows) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet " + kNs + ">";
    if (!dimension.isNull())
        xml += "<dimension ref=\"" + dimension + "\"/>";
    return xml + "<sheetData>" + rows + "</sheetData></worksheet>";
}

QByteArray strings(const QList<QByteArray>& items) {
    QByteArray xml = "<sst " + kNs + ">";
    for (const QByteArray& item : items)
        xml += "<si>" + item + "</si>";
    return xml + "</sst>";
}

// Cell formats by style index: the number format ids, and the workbook's own codes.
const QByteArray kStyles =
    "<styleSheet " + kNs + "><numFmts count=\"9\">"
    "<numFmt numFmtId=\"164\" formatCode=\"[$-409]d-mmm-yy;@\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"h:mm:ss\"/>"
    "<numFmt numFmtId=\"168\" formatCode=\"yyyy-mm-dd hh:mm\"/>"
    "<numFmt numFmtId=\"170\" formatCode=\"0.00%\"/>"
    "<numFmt numFmtId=\"171\" formatCode=\"ddd d mmm\"/>"
    "<numFmt numFmtId=\"172\" formatCode=\"&quot;Day &quot;d;@\"/>"
    "<numFmt numFmtId=\"173\" formatCode=\"mm:ss\"/>"
    "<numFmt numFmtId=\"174\" formatCode=\"h:mm AM/PM\"/>"
    "<numFmt numFmtId=\"175\" formatCode=\"dd\\-mm\\-yyyy\\ hh\\:mm\"/>"
    "</numFmts><cellStyleXfs count=\"1\"><xf numFmtId=\"49\"/></cellStyleXfs><cellXfs>"
    "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"22\"/><xf numFmtId=\"20\"/><xf numFmtId=\"18\"/>"
    "<xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"168\"/><xf numFmtId=\"170\"/><xf numFmtId=\"171\"/>"
    "<xf numFmtId=\"172\"/><xf numFmtId=\"173\"/><xf numFmtId=\"174\"/><xf numFmtId=\"175\"/><xf fontId=\"0\"/>"
    "</cellXfs></styleSheet>";
enum Style { General, F14, F22, F20, F18, C164, C165, C168, Percent, C171, C172, C173, C174, C175, NoNumFmt };

QByteArray workbookXml(const QList<QByteArray>& sheetElements) {
    QByteArray xml = "<workbook " + kNs + "><sheets>";
    for (const QByteArray& s : sheetElements)
        xml += s;
    return xml + "</sheets></workbook>";
}

class SpreadsheetReaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A zone with a daylight-saving gap, and an English locale.
        qputenv("TZ", "America/New_York");
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Packs the parts as a workbook, unpacks it and answers its first sheet's heading and rows.
    void open(const QMap<QString, QByteArray>& parts) {
        QMap<QString, QByteArray> all = parts;
        if (!all.contains(QStringLiteral("xl/workbook.xml")))
            all[QStringLiteral("xl/workbook.xml")] = workbookXml({"<sheet name=\"First\" sheetId=\"1\"/>"});
        const QString path = scratch_.path() + QStringLiteral("/book%1.xlsx").arg(++count_);
        ASSERT_TRUE(dstest::makePackage(scratch_.path(), path, all));
        const SpreadsheetRead unpacked = SpreadsheetWriter::ReadWorkbook(path, true);
        ASSERT_TRUE(unpacked.ok()) << unpacked.failure.toStdString();
        path_ = path;
        Excel_Sheet_Number = 1;
    }
    SpreadsheetRead heading() { return SpreadsheetWriter::ReadData_only_column(); }
    SpreadsheetRead rows() { return SpreadsheetWriter::ReadWorkbook(path_, false); }
    SpreadsheetTable rowsOf(const QByteArray& sheetXml, const QByteArray& styles = kStyles,
                            const QList<QByteArray>& shared = {"<t>zero</t>"},
                            const QByteArray& workbook = {}) {
        QMap<QString, QByteArray> parts{{QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml},
                                        {QStringLiteral("xl/sharedStrings.xml"), strings(shared)}};
        if (!styles.isNull())
            parts[QStringLiteral("xl/styles.xml")] = styles;
        if (!workbook.isNull())
            parts[QStringLiteral("xl/workbook.xml")] = workbook;
        open(parts);
        const SpreadsheetRead read = rows();
        EXPECT_TRUE(read.ok()) << read.failure.toStdString();
        return read.table;
    }

    QTemporaryDir scratch_;
    QString path_;
    int count_ = 0;
};

// The count and the heading always agree: the columns are those up to the widest row that holds
// a cell, whatever the declared dimension says.
TEST_F(SpreadsheetReaderTest, TheHeadingRowAndTheColumnCountFollowTheCellsPresent) {
    const struct {
        QByteArray dimension; // null: none
        QByteArray rows;
        int columns;
        QStringList heading; // empty: no heading row
    } cases[] = {
        {"A1:C5", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c></row>", 3,
         {"Name", "Untitled Column 2", "City"}},
        {"B2:D4", "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"D2\" t=\"s\"><v>1</v></c></row>", 4,
         {"Untitled Column 1", "Name", "Untitled Column 3", "City"}},
        {"A10:C20", "<row r=\"10\"><c r=\"C10\"><v>5</v></c></row>", 3, {"Untitled Column 1", "Untitled Column 2", "5"}},
        {"A1", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>", 1, {"Name"}},
        {"A1", "", 0, {}},
        {"A1:", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>", 1, {"Name"}},
        // A cell beyond the declared dimension is kept.
        {"A1:A2", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row><row r=\"2\"><c r=\"C2\"><v>7</v></c></row>", 3,
         {"Name", "Untitled Column 2", "Untitled Column 3"}},
        // Without a dimension the sheet is as wide as its widest row.
        {QByteArray(), "<row><c t=\"s\"><v>0</v></c></row><row><c/><c/><c r=\"C2\"><v>1</v></c></row>", 3,
         {"Name", "Untitled Column 2", "Untitled Column 3"}},
        // A dimension larger than the cells is not trusted.
        {"A1:XFD1048576", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>", 2,
         {"Name", "City"}},
        {"A1:XFD3", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
                    "<row r=\"3\"><c r=\"C3\"><v>1</v></c></row>", 3,
         {"Name", "City", "Untitled Column 3"}},
    };
    for (const auto& c : cases) {
        open({{QStringLiteral("xl/worksheets/sheet1.xml"), sheet(c.dimension, c.rows)},
              {QStringLiteral("xl/sharedStrings.xml"), strings({"<t>Name</t>", "<t>City</t>"})},
              {QStringLiteral("xl/styles.xml"), kStyles}});
        EXPECT_EQ(Excel_Sheet_Columns, 1) << "an unpack starts from one column";
        const SpreadsheetRead read = heading();
        ASSERT_TRUE(read.ok()) << read.failure.toStdString();
        EXPECT_EQ(Excel_Sheet_Columns, c.columns) << c.dimension.constData();
        EXPECT_EQ(read.table, c.heading.isEmpty() ? SpreadsheetTable() : SpreadsheetTable{c.heading})
            << c.dimension.constData();
        if (!c.heading.isEmpty())
            EXPECT_EQ(Excel_Sheet_Columns, c.heading.size()) << c.dimension.constData();
    }
}

TEST_F(SpreadsheetReaderTest, RowsAreTakenAsTheyStandInTheFile) {
    // Rows 1, 2 and 5 only give three rows; a row holding only B3 has B's value in place.
    EXPECT_EQ(rowsOf(sheet("A1:D5", "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"D1\"><v>4</v></c></row>"
                                    "<row r=\"3\"><c r=\"B3\"><v>2</v></c></row>"
                                    "<row r=\"5\"></row>")),
              SpreadsheetTable({{"1", "", "", "4"}, {"", "2"}, {}}));
    // Cells and rows without "r" take the next place.
    EXPECT_EQ(rowsOf(sheet("A1:C2", "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E1\"><v>5</v></c><c><v>6</v></c></row>"
                                    "<row><c r=\"B2\"><v>b</v></c><c><v>c</v></c></row>")),
              SpreadsheetTable({{"1", "2", "", "", "5", "6"}, {"", "b", "c"}}));
}

TEST_F(SpreadsheetReaderTest, SharedStringsJoinTheirRunsAndKeepTheirCharacters) {
    const QList<QByteArray> shared = {
        "<t>plain</t>",
        "<r><rPr><b/></rPr><t>Hel</t></r>\n  <r><t>lo</t></r>",
        "<t>漢字</t><rPh sb=\"0\" eb=\"2\"><t>かんじ</t></rPh><phoneticPr fontId=\"1\"/>",
        "<t xml:space=\"preserve\">  two blanks </t>",
        "<t>a_x000D__x0007_b_x005F_x0041_</t>",
        "<t>last</t>",
    };
    const SpreadsheetTable table = rowsOf(sheet("A1:H1", "<row r=\"1\">"
                                                         "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                                                         "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c>"
                                                         "<c r=\"E1\" t=\"s\"><v>4</v></c><c r=\"F1\" t=\"s\"><v>6</v></c>"
                                                         "<c r=\"G1\" t=\"s\"><v>7</v></c><c r=\"H1\" t=\"s\"><v>-1</v></c>"
                                                         "</row>"),
                                          kStyles, shared);
    // Index 6 equals the count and reads as the last string; 7 and -1 read as nothing.
    EXPECT_EQ(table, SpreadsheetTable({{"plain", "Hello", "漢字", "  two blanks ", "a\r\ab_x0041_", "last", "", ""}}));
}

TEST_F(SpreadsheetReaderTest, CellsReadAsTheUserSeesThem) {
    const struct {
        QByteArray cell; // inside <c r="A1" ...>
        QString expected;
    } cases[] = {
        {"t=\"b\"><v>1</v>", "true"},
        {"t=\"b\"><v>0</v>", "false"},
        {"t=\"b\"><f>1=1</f><v>1</v>", "true"},
        {"><f>1+2</f><v>3</v>", "3"},
        {"t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v>", "ab"},
        {"t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r></is>", "inline"},
        {"t=\"inlineStr\"><is><t>東京</t><rPh sb=\"0\" eb=\"2\"><t>トウキョウ</t></rPh><phoneticPr fontId=\"1\"/></is>", "東京"},
        {"t=\"e\"><f>1/0</f><v>#DIV/0!</v>", "#DIV/0!"},
        {"s=\"1\"><v>45000</v>", "15-03-2023"},
        {"s=\"2\"><v>45000.5</v>", "15-03-2023 12:00:00 PM"},
        {"s=\"3\"><v>0.75</v>", "06:00:00 PM"},
        {"s=\"4\"><v>0.5</v>", "12:00 PM"},
        {"s=\"5\"><v>45000</v>", "15-Mar-23"},
        {"s=\"1\"><v>1</v>", "31-12-1899"},
        {"s=\"1\"><v>2</v>", "01-01-1900"},
        {"s=\"1\"><v>61</v>", "01-03-1900"},
        // A text that is no number keeps its text, whatever the format says.
        {"s=\"1\"><v>abc</v>", "abc"},
        {"s=\"1\" t=\"str\"><v>45000</v>", "45000"},
        // Serials beyond the calendar, and below it, are shown as the numbers they are.
        {"s=\"1\"><v>99999999999</v>", "99999999999"},
        {"s=\"1\"><v>1e308</v>", "1e308"},
        {"s=\"1\"><v>-1</v>", "-1"},
        // Seconds that round to 60 carry into the minute, and a whole day into the date; a
        // value with a time of day keeps showing its time, and a time alone stays a time.
        {"s=\"3\"><v>0.000689814814814815</v>", "12:01:00 AM"},
        {"s=\"2\"><v>44999.99999999</v>", "15-03-2023 12:00:00 AM"},
        {"s=\"2\"><v>45000.99999999</v>", "16-03-2023 12:00:00 AM"},
        {"s=\"1\"><v>45000.99999999</v>", "16-03-2023 12:00:00 AM"},
        {"s=\"3\"><v>0.99999999</v>", "12:00:00 AM"},
        {"s=\"7\"><v>45000.99999999</v>", "2023-03-16 00:00"},
        // The workbook's own formats, whatever their number.
        {"s=\"6\"><v>0.75</v>", "18:00:00"},
        {"s=\"7\"><v>45000.25</v>", "2023-03-15 06:00"},
        {"s=\"8\"><v>0.5</v>", "50.00%"},
        {"s=\"9\"><v>45000</v>", "Wed 15 Mar"},
        {"s=\"10\"><v>45000</v>", "Day 15"},
        {"s=\"11\"><v>0.000694444444444444</v>", "01:00"},
        {"s=\"12\"><v>0.75</v>", "6:00 PM"},
        {"s=\"13\"><v>45000.75</v>", "15-03-2023 18:00"},
        // A wall-clock time in the zone's daylight-saving gap stays as it was written.
        {"s=\"7\"><v>44997.1041666667</v>", "2023-03-12 02:30"},
        // ISO date cells.
        {"t=\"d\"><v>2023-03-15</v>", "15-03-2023"},
        {"t=\"d\"><v>2023-03-15T06:30:00</v>", "15-03-2023 06:30:00 AM"},
        {"t=\"d\" s=\"7\"><v>2023-03-15T06:30:00</v>", "2023-03-15 06:30"},
        // A cell format without a number format, and a style the workbook lacks, are general.
        {"s=\"14\"><v>45000</v>", "45000"},
        {"s=\"99\"><v>45000</v>", "45000"},
    };
    for (const auto& c : cases) {
        const SpreadsheetTable table = rowsOf(sheet("A1", "<row r=\"1\"><c r=\"A1\" " + c.cell + "</c></row>"));
        EXPECT_EQ(table, SpreadsheetTable({{c.expected}})) << c.cell.constData();
    }
}

// A workbook saved with the 1904 date system counts its serials from 1 January 1904, in every
// date and date-time format, built in or its own; times and the 1900 system stay as they were.
TEST_F(SpreadsheetReaderTest, DatesCountFromTheWorkbooksOwnDateSystem) {
    const QByteArray none;
    const struct {
        QByteArray properties; // the workbook's properties element, before its sheets
        QByteArray cell;       // inside <c r="A1" ...>
        QString expected;
    } cases[] = {
        {"<workbookPr date1904=\"1\"/>", "s=\"1\"><v>43538</v>", "15-03-2023"},
        {"<workbookPr date1904=\"true\"/>", "s=\"1\"><v>43538</v>", "15-03-2023"},
        {"<workbookPr date1904=\"1\"/>", "s=\"2\"><v>43538.5</v>", "15-03-2023 12:00:00 PM"},
        {"<workbookPr date1904=\"1\"/>", "s=\"5\"><v>43538</v>", "15-Mar-23"},
        {"<workbookPr date1904=\"1\"/>", "s=\"7\"><v>0</v>", "1904-01-01 00:00"},
        {"<workbookPr date1904=\"1\"/>", "s=\"7\"><v>43538.25</v>", "2023-03-15 06:00"},
        {"<workbookPr date1904=\"1\" defaultThemeVersion=\"124226\"/>", "s=\"9\"><v>43538</v>", "Wed 15 Mar"},
        // Day 0 of the 1904 system is 1 January 1904, a real date the sheet shows, under a built-in
        // date or date-time id as under a code; an ISO date cell of that day too.
        {"<workbookPr date1904=\"1\"/>", "s=\"1\"><v>0</v>", "01-01-1904"},
        {"<workbookPr date1904=\"1\"/>", "s=\"1\"><v>0.5</v>", "01-01-1904 12:00:00 PM"},
        {"<workbookPr date1904=\"1\"/>", "s=\"2\"><v>0.75</v>", "01-01-1904 06:00:00 PM"},
        {"<workbookPr date1904=\"1\"/>", "s=\"3\"><v>0.75</v>", "01-01-1904 06:00:00 PM"},
        {"<workbookPr date1904=\"1\"/>", "s=\"1\" t=\"d\"><v>1904-01-01</v>", "01-01-1904"},
        {"<workbookPr date1904=\"1\"/>", "t=\"d\"><v>1904-01-01T18:00:00</v>", "01-01-1904 06:00:00 PM"},
        // A time code, a duration and an ISO date cell are the same in either system.
        {"<workbookPr date1904=\"1\"/>", "s=\"6\"><v>1.75</v>", "18:00:00"},
        {"<workbookPr date1904=\"1\"/>", "s=\"6\"><v>0.75</v>", "18:00:00"},
        {"<workbookPr date1904=\"1\"/>", "t=\"d\"><v>2023-03-15</v>", "15-03-2023"},
        {none, "s=\"1\" t=\"d\"><v>1904-01-01</v>", "01-01-1904"},
        // The 1900 system's day 0 is no date a sheet shows: a time alone.
        {none, "s=\"3\"><v>0.75</v>", "06:00:00 PM"},
        // The 1900 system: no attribute, no properties, or the attribute off.
        {"<workbookPr/>", "s=\"1\"><v>45000</v>", "15-03-2023"},
        {none, "s=\"1\"><v>45000</v>", "15-03-2023"},
        {"<workbookPr date1904=\"false\"/>", "s=\"1\"><v>43538</v>", "14-03-2019"},
        {"<workbookPr date1904=\"0\"/>", "s=\"7\"><v>0</v>", "1899-12-30 00:00"},
    };
    for (const auto& c : cases) {
        const QByteArray workbook = "<workbook " + kNs + ">" + c.properties +
                                    "<sheets><sheet name=\"First\" sheetId=\"1\"/></sheets></workbook>";
        const SpreadsheetTable table =
            rowsOf(sheet("A1", "<row r=\"1\"><c r=\"A1\" " + c.cell + "</c></row>"), kStyles, {"<t>zero</t>"},
                   workbook);
        ASSERT_EQ(table.size(), 1) << c.cell.constData();
        EXPECT_EQ(table[0].value(0).toStdString(), c.expected.toStdString())
            << c.properties.constData() << " " << c.cell.constData();
    }
}

// The built-in date formats a workbook names by id alone, East-Asian editions' among them, read
// as dates in the program's date layout; ids on which editions disagree stay numbers.
TEST_F(SpreadsheetReaderTest, BuiltInDateFormatsReadAsDates) {
    struct Case {
        int id;
        const char* value;
        const char* shown;
    };
    QList<Case> cases;
    for (const int id : {14, 15, 16, 17, 19, 21, 27, 28, 29, 30, 31, 50, 51, 52, 53, 54, 55, 57, 58})
        cases.append({id, "45000", "15-03-2023"});
    cases.append({22, "45000.5", "15-03-2023 12:00:00 PM"});
    cases.append({31, "45000.25", "15-03-2023 06:00:00 AM"});
    for (const int id : {32, 33, 34, 35, 36, 56})
        cases.append({id, "45000", "45000"});
    QByteArray cellXfs, cells;
    int style = 0;
    for (const Case& c : cases) {
        cellXfs += "<xf numFmtId=\"" + QByteArray::number(c.id) + "\"/>";
        cells += "<c s=\"" + QByteArray::number(style++) + "\"><v>" + c.value + "</v></c>";
    }
    const QByteArray styles = "<styleSheet " + kNs + "><cellXfs>" + cellXfs + "</cellXfs></styleSheet>";
    const SpreadsheetTable table = rowsOf(sheet("A1", "<row r=\"1\">" + cells + "</row>"), styles);
    ASSERT_EQ(table.size(), 1);
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(table[0].value(i).toStdString(), cases[i].shown) << cases[i].id << " " << cases[i].value;
}

// A text cell shows through its format's text section, literals and all, whether its string is
// shared, inline or a formula's; numbers under the same codes show as before, and the heading row
// keeps the text that names the column.
TEST_F(SpreadsheetReaderTest, TextCellsShowThroughTheirTextSection) {
    const struct {
        const char* code;
        QByteArray cell; // inside <c s="…" ...>, the shared strings being "ab12" and "Code"
        const char* shown;
    } cases[] = {
        {"\"SKU-\"@", "t=\"s\"><v>0</v>", "SKU-ab12"},
        {"\"SKU-\"@", "t=\"inlineStr\"><is><t>ab12</t></is>", "SKU-ab12"},
        {"\"SKU-\"@", "t=\"str\"><f>LOWER(\"AB\")&amp;12</f><v>ab12</v>", "SKU-ab12"},
        {"@\" kg\"", "t=\"s\"><v>0</v>", "ab12 kg"},
        {"@\" kg\"", "t=\"inlineStr\"><is><t>ab12</t></is>", "ab12 kg"},
        {"0;-0;0;\"T:\"@", "t=\"s\"><v>0</v>", "T:ab12"},
        {"0;-0;0;\"T:\"@", "t=\"inlineStr\"><is><t>ab12</t></is>", "T:ab12"},
        {"[Red]\\#@", "t=\"s\"><v>0</v>", "#ab12"},
        {"yyyy-mm-dd;\"D \"@", "t=\"s\"><v>0</v>", "D ab12"},
        // A fourth section without "@" shows its literal in place of the text; General in a text
        // section is the text.
        {"0;-0;0;\"n/a\"", "t=\"s\"><v>0</v>", "n/a"},
        {"0;-0;0;\"x\"General", "t=\"s\"><v>0</v>", "xab12"},
        // An empty text section hides the text, as ;;; hides a cell in the sheet.
        {";;;", "t=\"s\"><v>0</v>", ""},
        {"0;-0;0;", "t=\"inlineStr\"><is><t>ab12</t></is>", ""},
        // "@" alone, or a code without a text section, shows the text as it is.
        {"0000000000000;@", "t=\"s\"><v>0</v>", "ab12"},
        {"0.00", "t=\"s\"><v>0</v>", "ab12"},
        {"@", "t=\"inlineStr\"><is><t>ab12</t></is>", "ab12"},
        {"\"a\"@;0", "t=\"s\"><v>0</v>", "ab12"},
        // Numbers under the same codes.
        {"\"SKU-\"@", "><v>12</v>", "12"},
        {"@\" kg\"", "><v>12</v>", "12"},
        {"0;-0;0;\"T:\"@", "><v>12</v>", "12"},
        {"0;-0;0;\"T:\"@", "><v>-3</v>", "-3"},
        {"0;-0;0;\"T:\"@", "><v>0</v>", "0"},
    };
    for (const auto& c : cases) {
        const QByteArray styles =
            "<styleSheet " + kNs + "><numFmts><numFmt numFmtId=\"164\" formatCode=\"" +
            QByteArray(c.code).replace("&", "&amp;").replace("\"", "&quot;") +
            "\"/></numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>";
        const QByteArray rows = "<row r=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>1</v></c></row>"
                                "<row r=\"2\"><c r=\"A2\" s=\"1\" " +
                                c.cell + "</c></row>";
        const SpreadsheetTable table = rowsOf(sheet("A1:A2", rows), styles, {"<t>ab12</t>", "<t>Code</t>"});
        ASSERT_EQ(table.size(), 2) << c.code;
        EXPECT_EQ(table[1].value(0).toStdString(), c.shown) << c.code << " " << c.cell.constData();
        EXPECT_EQ(heading().table, SpreadsheetTable({{"Code"}})) << c.code;
    }
}

// A workbook as the most common spreadsheet program saves product codes and prices: numbers
// with zero-padding, decimal, thousands, percent and currency formats, decimals stored with 17
// digits, beside a date, a formula's cached value and a text cell. Each reads as the sheet shows it.
TEST_F(SpreadsheetReaderTest, NumberCellsReadAsTheirFormatShowsThem) {
    const QByteArray styles =
        "<styleSheet " + kNs + "><numFmts count=\"5\">"
        "<numFmt numFmtId=\"164\" formatCode=\"0000000000000\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"000000000000\"/>"
        "<numFmt numFmtId=\"166\" formatCode=\"&quot;$&quot;#,##0.00\"/>"
        "<numFmt numFmtId=\"167\" formatCode=\"[$-409]d-mmm-yy;@\"/>"
        "<numFmt numFmtId=\"168\" formatCode=\"#,##0.00\\ [$\xe2\x82\xac-407];[Red]\\-#,##0.00\\ [$\xe2\x82\xac-407]\"/>"
        "</numFmts><cellXfs>"
        "<xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"2\"/><xf numFmtId=\"3\"/>"
        "<xf numFmtId=\"9\"/><xf numFmtId=\"166\"/><xf numFmtId=\"167\"/><xf numFmtId=\"49\"/><xf numFmtId=\"168\"/>"
        "<xf numFmtId=\"12\"/>"
        "</cellXfs></styleSheet>";
    const struct {
        QByteArray cell; // inside <c r="A2" ...>
        QString shown;
    } cases[] = {
        {"s=\"1\"><v>401234567879</v>", "0401234567879"},
        {"s=\"1\"><v>4012345678</v>", "0004012345678"},
        {"s=\"2\"><v>36000291452</v>", "036000291452"},
        {"s=\"1\"><f>A3*10</f><v>401234567879</v>", "0401234567879"},
        {"><v>2.0499999999999998</v>", "2.05"},
        {"><v>0.57999999999999996</v>", "0.58"},
        {"><f>0.1+0.2</f><v>0.30000000000000004</v>", "0.3"},
        {"><v>401234567879</v>", "401234567879"},
        {"s=\"3\"><v>2.5</v>", "2.50"},
        {"s=\"3\"><v>2.0499999999999998</v>", "2.05"},
        {"s=\"4\"><v>1234</v>", "1,234"},
        {"s=\"4\"><v>-1234567.5</v>", "-1,234,568"},
        {"s=\"5\"><v>0.25</v>", "25%"},
        {"s=\"6\"><v>1234.5</v>", "$1,234.50"},
        {"s=\"9\"><v>-1234.5</v>", "-1,234.50 \u20ac"},
        {"s=\"7\"><v>45000</v>", "15-Mar-23"},
        // The text format shows a number as General; a format not laid out here (a fraction)
        // shows General too, never another digit.
        {"s=\"8\"><v>401234567879</v>", "401234567879"},
        {"s=\"10\"><v>1.25</v>", "1.25"},
        {"s=\"99\"><v>0.57999999999999996</v>", "0.58"},
        // Texts stay as they are, whatever the format.
        {"s=\"1\" t=\"s\"><v>0</v>", "00123"},
        {"s=\"1\" t=\"str\"><f>\"0\"&amp;\"1\"</f><v>01</v>", "01"},
        {"s=\"3\"><v>n/a</v>", "n/a"},
    };
    for (const auto& c : cases) {
        const SpreadsheetTable table =
            rowsOf(sheet("A1:A2", "<row r=\"1\"><c r=\"A1\" " + c.cell + "</c></row>"), styles, {"<t>00123</t>"});
        EXPECT_EQ(table, SpreadsheetTable({{c.shown}})) << c.cell.constData();
        // The heading row shows numbers as the sheet does too.
        if (!c.cell.contains("s=\"7\"")) {
            EXPECT_EQ(heading().table, SpreadsheetTable({{c.shown}})) << c.cell.constData();
        }
    }
}

// Codes as spreadsheet programs write them to keep a column's codes typed as text and as
// numbers (a text section holding "@", in any place), durations and the built-in time formats
// a workbook names by their ids alone: each cell reads as the sheet shows it.
TEST_F(SpreadsheetReaderTest, TextSectionsAndDurationsReadAsTheSheetShowsThem) {
    const struct {
        const char* code; // a code of the workbook's own, or empty for the built-in id
        int builtIn;
        const char* value;
        const char* shown;
    } cases[] = {
        {"0000000000000;@", 0, "401234567879", "0401234567879"},
        {"0000000000000;@", 0, "-401234567879", "-0401234567879"},
        {"000000000000;@", 0, "36000291452", "036000291452"},
        {"00000;@", 0, "1234", "01234"},
        {"0.00;@", 0, "2.5", "2.50"},
        {"#,##0;@", 0, "1234", "1,234"},
        {"000;-000;@", 0, "-5", "-005"},
        {"000;-000;@", 0, "0", "000"},
        {"0;-0;@", 0, "0", "0"},
        {"0;-0;@", 0, "-3", "-3"},
        {"0000;\"No. \"@", 0, "12", "0012"},
        {"0000;@\" pcs\"", 0, "12", "0012"},
        // A quoted "@" is a literal, not a text section; a code of text alone shows General.
        {"0\"@\"", 0, "5", "5@"},
        {"@", 0, "401234567879", "401234567879"},
        {"[$-409]d-mmm-yy;@", 0, "45000", "15-Mar-23"},
        // Elapsed hours, minutes and seconds count from the serial's zero.
        {"[h]:mm", 0, "1.5", "36:00"},
        {"[h]:mm", 0, "0.75", "18:00"},
        {"[h]:mm", 0, "45000.5", "1080012:00"},
        {"[hh]:mm", 0, "0.125", "03:00"},
        {"[mm]:ss", 0, "0.0625", "90:00"},
        {"[s]", 0, "0.01", "864"},
        {"[h]:mm:ss", 0, "0.99999999", "24:00:00"},
        // A bracket written as a literal is no elapsed field.
        {"\\[h\\]", 0, "1.5", "[12]"},
        // The built-in time formats, and a second's fraction rounded as shown.
        {"", 18, "0.75", "6:00 PM"},
        {"", 45, "0.000868055555555556", "01:15"},
        {"", 46, "1.5", "36:00:00"},
        {"", 47, "0.000873842592592593", "0115.5"},
        {"mm:ss.00", 0, "0.0000142824074074074", "00:01.23"},
    };
    QByteArray numFmts, cellXfs, cells;
    int style = 0;
    for (const auto& c : cases) {
        const int id = *c.code ? 164 + style : c.builtIn;
        if (*c.code)
            numFmts += "<numFmt numFmtId=\"" + QByteArray::number(id) + "\" formatCode=\"" +
                       QByteArray(c.code).replace("\"", "&quot;") + "\"/>";
        cellXfs += "<xf numFmtId=\"" + QByteArray::number(id) + "\"/>";
        cells += "<c s=\"" + QByteArray::number(style++) + "\"><v>" + c.value + "</v></c>";
    }
    const QByteArray styles = "<styleSheet " + kNs + "><numFmts>" + numFmts + "</numFmts><cellXfs>" + cellXfs +
                              "</cellXfs></styleSheet>";
    const SpreadsheetTable table = rowsOf(sheet("A1", "<row r=\"1\">" + cells + "</row>"), styles);
    ASSERT_EQ(table.size(), 1);
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
        EXPECT_EQ(table[0].value(i).toStdString(), cases[i].shown)
            << cases[i].code << " " << cases[i].builtIn << " " << cases[i].value;
}

TEST_F(SpreadsheetReaderTest, AWorkbookWithoutStylesShowsGeneralNumbers) {
    EXPECT_EQ(rowsOf(sheet("A1:B1", "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>45000</v></c><c r=\"B1\"><v>2</v></c></row>"),
                     QByteArray()),
              SpreadsheetTable({{"45000", "2"}}));
}

TEST_F(SpreadsheetReaderTest, SheetNamesComeInWorkbookOrder) {
    open({{QStringLiteral("xl/workbook.xml"),
           workbookXml({"<sheet name=\"One\" sheetId=\"1\"/>", "<sheet sheetId=\"2\"/>", "<sheet name=\"Three &amp; 3\"/>"})},
          {QStringLiteral("xl/worksheets/sheet1.xml"), sheet("A1", "")}});
    EXPECT_EQ(SpreadsheetWriter::Read_Sheet_Name(), QStringList({"One", "", "Three & 3"}));
}

TEST_F(SpreadsheetReaderTest, TheChosenSheetPartIsRead) {
    open({{QStringLiteral("xl/worksheets/sheet1.xml"), sheet("A1", "<row><c><v>1</v></c></row>")},
          {QStringLiteral("xl/worksheets/sheet2.xml"), sheet("A1", "<row><c><v>2</v></c></row>")}});
    Excel_Sheet_Number = 2;
    EXPECT_EQ(rows().table, SpreadsheetTable({{"2"}}));
}

TEST_F(SpreadsheetReaderTest, FailuresCarryTheirReason) {
    QStringList logged;
    const tw::LogSink previous = tw::setLogSink([&](const QString& line) { logged.append(line); });

    // A missing worksheet part: a log line and an empty table.
    open({{QStringLiteral("xl/worksheets/sheet1.xml"), sheet("A1", "<row><c><v>1</v></c></row>")}});
    Excel_Sheet_Number = 3;
    SpreadsheetRead read = rows();
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.table.isEmpty());
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].startsWith(QStringLiteral("Error: "))) << logged[0].toStdString();
    read = heading();
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.table.isEmpty());

    const struct {
        QByteArray sheetXml;
        QList<QByteArray> shared;
    } broken[] = {
        {sheet("A1", "<row><c r=\"XFE1\"><v>1</v></c></row>"), {"<t>a</t>"}},
        {sheet("A1", "<row><c r=\"1\"><v>1</v></c></row>"), {"<t>a</t>"}},
        {sheet("A1", "<row><c t=\"s\"><v>0</v></c></row>"), {}},
        {sheet("A1", "<row><c><v>1</v></row>"), {"<t>a</t>"}},
        // No document type is read, so no entity can be declared to expand.
        {"<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
         "<worksheet " + kNs + "><sheetData><row><c t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData></worksheet>",
         {"<t>a</t>"}},
        {"<?xml version=\"1.0\"?><!DOCTYPE worksheet SYSTEM \"file:///etc/passwd\"><worksheet " + kNs + "/>", {"<t>a</t>"}},
    };
    for (const auto& b : broken) {
        open({{QStringLiteral("xl/worksheets/sheet1.xml"), b.sheetXml},
              {QStringLiteral("xl/sharedStrings.xml"), strings(b.shared)}});
        read = rows();
        EXPECT_FALSE(read.ok()) << b.sheetXml.constData();
        EXPECT_TRUE(read.table.isEmpty());
    }

    // Rows mode after a write, before the next unpack, has no workbook to read.
    ASSERT_TRUE(SpreadsheetWriter::WriteWorkbook(scratch_.path() + QStringLiteral("/w.xlsx"), {{"a"}}, false));
    EXPECT_EQ(rows().failure, QStringLiteral("No workbook is open (it could not be read, or another was written since): "
                                             "open the workbook again."));

    // A file that is no package unpacks nothing, and nothing of the last workbook stays.
    const QString notZip = scratch_.path() + QStringLiteral("/plain.xlsx");
    QFile file(notZip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a workbook");
    file.close();
    EXPECT_FALSE(SpreadsheetWriter::ReadWorkbook(notZip, true).ok());
    EXPECT_TRUE(SpreadsheetWriter::Read_Sheet_Name().isEmpty());
    EXPECT_FALSE(heading().ok());
    tw::setLogSink(previous);
}

// Every file below a folder, by its path relative to it.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

TEST_F(SpreadsheetReaderTest, OnlyTheNeededPartsAreReadStraightFromThePackage) {
    // A thousand entries of a MiB of zeros beside the workbook's parts: none of them is inflated
    // and nothing is written to disk.
    const QString path = scratch_.path() + QStringLiteral("/many.xlsx");
    QByteArray output;
    ASSERT_TRUE(dstest::runPython(QStringLiteral("make_many_entries_workbook.py"), {path}, &output)) << output.constData();
    const QString work = Excel_Temp_Folder();
    const QStringList filesBefore = filesBelow(work);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(SpreadsheetWriter::ReadWorkbook(path, true).ok());
    EXPECT_EQ(SpreadsheetWriter::Read_Sheet_Name(), QStringList{QStringLiteral("Only")});
    Excel_Sheet_Number = 1;
    EXPECT_EQ(heading().table, SpreadsheetTable({{"Name"}}));
    EXPECT_EQ(Excel_Sheet_Columns, 1);
    EXPECT_EQ(SpreadsheetWriter::ReadWorkbook(path, false).table, SpreadsheetTable({{"Name"}, {"7"}}));
    // Unpacking the padding took seconds; reading the three parts takes a moment, even under
    // the sanitizers on a busy machine.
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(filesBelow(work), filesBefore);

    // A part larger than the cap is refused by its header, before anything is inflated.
    const QString oversize = scratch_.path() + QStringLiteral("/oversize.xlsx");
    ASSERT_TRUE(dstest::runPython(QStringLiteral("make_many_entries_workbook.py"), {oversize, QStringLiteral("--oversize-sheet")},
                                  &output))
        << output.constData();
    ASSERT_TRUE(SpreadsheetWriter::ReadWorkbook(oversize, true).ok());
    const SpreadsheetRead refused = heading();
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.failure.contains(QStringLiteral("larger than allowed"))) << refused.failure.toStdString();
    EXPECT_TRUE(refused.table.isEmpty());
    EXPECT_EQ(filesBelow(work), filesBefore);
}

TEST_F(SpreadsheetReaderTest, EachSheetIsReadFromThePartItsRelationshipNames) {
    // Sheets reordered after they were made: the first sheet lives in sheet2.xml.
    open({{QStringLiteral("xl/workbook.xml"),
           "<workbook " + kNs + " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
           "<sheet name=\"Prices\" sheetId=\"2\" r:id=\"rId2\"/><sheet name=\"Stock\" sheetId=\"1\" r:id=\"rId1\"/>"
           "<sheet name=\"Outside\" sheetId=\"3\" r:id=\"rId3\"/></sheets></workbook>"},
          {QStringLiteral("xl/_rels/workbook.xml.rels"),
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
           "Target=\"worksheets/sheet1.xml\"/>"
           "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
           "Target=\"/xl/worksheets/sheet2.xml\"/>"
           "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
           "Target=\"../../../outside.xml\"/></Relationships>"},
          {QStringLiteral("xl/worksheets/sheet1.xml"), sheet("A1", "<row><c><v>1</v></c></row>")},
          {QStringLiteral("xl/worksheets/sheet2.xml"), sheet("A1", "<row><c><v>2</v></c></row>")},
          {QStringLiteral("xl/worksheets/sheet3.xml"), sheet("A1", "<row><c><v>3</v></c></row>")}});
    EXPECT_EQ(SpreadsheetWriter::Read_Sheet_Name(), QStringList({"Prices", "Stock", "Outside"}));
    Excel_Sheet_Number = 1;
    EXPECT_EQ(rows().table, SpreadsheetTable({{"2"}}));
    Excel_Sheet_Number = 2;
    EXPECT_EQ(rows().table, SpreadsheetTable({{"1"}}));
    // A target that leaves the package is not followed: the sheet's own number stands.
    Excel_Sheet_Number = 3;
    EXPECT_EQ(rows().table, SpreadsheetTable({{"3"}}));
}

// A formula's stored result is what the cell shows, an empty text result included; a formula
// with no result held, of any type, stops the read, in the heading row as below it.
TEST_F(SpreadsheetReaderTest, FormulasShowTheirStoredResults) {
    EXPECT_EQ(rowsOf(sheet("A1", "<row r=\"1\"><c r=\"A1\"><f>1+1</f><v>2</v></c><c r=\"B1\" t=\"str\"><f>\"\"</f><v></v></c>"
                               "<c r=\"C1\" t=\"b\"><f>TRUE()</f><v>1</v></c><c r=\"D1\" t=\"str\"><f>\"x\"</f><v>x</v></c>"
                               "</row>")),
              SpreadsheetTable({{"2", "", "true", "x"}}));
    for (const QByteArray cell : {QByteArray("<c r=\"B2\"><f>1+1</f></c>"), QByteArray("<c r=\"B2\"><f>1+1</f><v></v></c>"),
                                  QByteArray("<c r=\"B2\" t=\"b\"><f>TRUE()</f><v></v></c>"),
                                  QByteArray("<c r=\"B2\" t=\"str\"><f>\"x\"</f></c>")}) {
        open({{QStringLiteral("xl/worksheets/sheet1.xml"),
               sheet("A1", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\">" + cell + "</row>")}});
        const SpreadsheetRead read = rows();
        EXPECT_TRUE(read.failure.startsWith(QStringLiteral("The sheet \u201cFirst\u201d has formulas whose results the "
                                                          "file does not hold (cell B2, in column B).")))
            << read.failure.toStdString() << " " << cell.constData();
        EXPECT_TRUE(read.table.isEmpty());
    }
    // The heading row alone: a formula without a result there is named too.
    open({{QStringLiteral("xl/worksheets/sheet1.xml"), sheet("A1", "<row r=\"1\"><c r=\"A1\"><f>1+1</f></c></row>")}});
    EXPECT_FALSE(heading().ok());
}

TEST_F(SpreadsheetReaderTest, AReadNeverChangesATableHandedOutBefore) {
    const SpreadsheetTable first = rowsOf(sheet("A1", "<row><c><v>1</v></c></row>"));
    const SpreadsheetTable kept = first;
    rowsOf(sheet("A1", "<row><c><v>2</v></c></row>"));
    EXPECT_EQ(first, kept);
    EXPECT_EQ(spreadsheet->data, SpreadsheetTable({{"2"}}));
}

// Each row: a number format code, a number, and what a spreadsheet program shows (the examples
// of the number-format grammar, and what the common spreadsheet programs show for them).
TEST(SpreadsheetFormats, NumbersShowAsTheirCodeLaysThemOut) {
    const struct {
        const char* code;
        double value;
        const char* shown;
    } cases[] = {
        // General: 15 significant digits, no trailing zeros, exponents only far out.
        {"General", 2.0499999999999998, "2.05"},
        {"General", 0.57999999999999996, "0.58"},
        {"General", 0.30000000000000004, "0.3"},
        {"General", 401234567879, "401234567879"},
        {"General", -1.5, "-1.5"},
        {"General", 0, "0"},
        {"General", 100, "100"},
        {"General", 123456789012345, "123456789012345"},
        {"General", 1e15, "1E+15"},
        {"General", 123456789012345678.0, "1.23456789012346E+17"},
        {"General", 0.000000001, "0.000000001"},
        {"General", 1.5e-10, "1.5E-10"},
        {"general", 3, "3"},
        {"General\" pcs\"", 3, "3 pcs"},
        // Zero padding.
        {"0000000000000", 401234567879, "0401234567879"},
        {"000000000000", 36000291452, "036000291452"},
        {"0000000000000", 12345678901234, "12345678901234"},
        {"000-000", 123456, "123-456"},
        {"0", -0.4, "-0"},
        // Decimals, rounded half away from zero on the digits the cell shows.
        {"0.00", 2.5, "2.50"},
        {"0.00", 2.0499999999999998, "2.05"},
        {"0.0", 2.0499999999999998, "2.1"},
        {"0.0", -0.05, "-0.1"},
        {"0.00", 0.004, "0.00"},
        {"0.00", 9.999, "10.00"},
        {"#.##", 1, "1."},
        {"#.##", 1.5, "1.5"},
        {"#.00", 0.5, ".50"},
        {"0.0?", 1.5, "1.5 "},
        // Thousands separators and scaling commas.
        {"#,##0", 1234, "1,234"},
        {"#,##0", 1234567.8, "1,234,568"},
        {"#,##0", 0, "0"},
        {"#,##0", -1234, "-1,234"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0,", 1234567, "1,235"},
        {"0.0,,", 1234567, "1.2"},
        // Percent.
        {"0%", 0.5, "50%"},
        {"0.00%", 0.1234, "12.34%"},
        {"0.00%", 0.57999999999999996, "58.00%"},
        // Literals, currency, padding and fill; colours dropped.
        {"\"$\"#,##0.00", 1234.5, "$1,234.50"},
        {"\"$\"#,##0.00", -5, "-$5.00"},
        {"[$\xe2\x82\xac-407]#,##0.00", 1234.5, "\xe2\x82\xac" "1,234.50"},
        {"#,##0.00\\ [$\xe2\x82\xac-1]", 1234.5, "1,234.50 \xe2\x82\xac"},
        {"[$-409]#,##0", 1234, "1,234"},
        {"0 \"pcs\"", 12, "12 pcs"},
        {"0\\ \\k\\g", 12, "12 kg"},
        {"_-* #,##0.00_-", 1234.5, " 1,234.50 "},
        {"$#,##0_);($#,##0)", 1234, "$1,234 "},
        {"$#,##0_);($#,##0)", -1234, "($1,234)"},
        // Sections: positive; negative; zero; text.
        {"#,##0;[Red]-#,##0", -1234, "-1,234"},
        {"#,##0 ;(#,##0)", -1234, "(1,234)"},
        {"#,##0 ;(#,##0)", 1234, "1,234 "},
        {"0.00;-0.00;\"zero\"", 0, "zero"},
        {"0.00;-0.00;\"zero\";@", -2, "-2.00"},
        {"0;-0;", 0, ""},
        {"0;\"minus \"0", -3, "minus 3"},
        // Scientific and engineering notation.
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 0.00012345, "1.23E-04"},
        {"0.00E+00", 9.999, "1.00E+01"},
        {"0.00E+00", 0, "0.00E+00"},
        {"0.0E-0", 12345, "1.2E4"},
        {"##0.0E+0", 12345, "12.3E+3"},
        // Not laid out here: General, never another digit.
        {"# ?/?", 1.25, "1.25"},
        {"[>100]0;0.0", 5.5, "5.5"},
        {"@", 401234567879, "401234567879"},
        {"0.00\"", 2.0499999999999998, "2.05"},
        {"0;0;0;0;0", 7, "7"},
        {"[DBNum1]0", 7, "7"},
        {"0.0.0", 7, "7"},
        {"", 2.0499999999999998, "2.05"},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(SpreadsheetNumberFormat::parse(code).format(c.value), QString::fromUtf8(c.shown)) << c.code;
    }
    // The built-in formats of those shapes, by id; others have no code here.
    const struct {
        int id;
        const char* code;
    } builtIns[] = {{0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"},
                    {10, "0.00%"}, {11, "0.00E+00"}, {37, "#,##0 ;(#,##0)"}, {48, "##0.0E+0"}, {49, "@"},
                    {14, ""}, {18, ""}, {164, ""}};
    for (const auto& b : builtIns)
        EXPECT_EQ(Spreadsheet_Builtin_Number_Code(b.id), QString::fromUtf8(b.code)) << b.id;
    // A code longer than any spreadsheet program keeps is not laid out.
    EXPECT_FALSE(SpreadsheetNumberFormat::parse(QString(300, QLatin1Char('0'))).understood());
    EXPECT_EQ(SpreadsheetNumberFormat::parse(QString(300, QLatin1Char('0'))).format(5), QStringLiteral("5"));
}

TEST(SpreadsheetFormats, CodesBecomeDatePatterns) {
    const struct {
        const char* code;
        const char* pattern;
    } cases[] = {
        {"[$-409]d-mmm-yy;@", "d-MMM-yy"},
        {"h:mm AM/PM", "h:mm a"},
        {"h:mm", "H:mm"},
        {"hh:mm:ss", "HH:mm:ss"},
        {"mm:ss", "mm:ss"},
        {"m/d/yy h:mm", "M/d/yy H:mm"},
        {"yyyy-mm-dd hh:mm", "yyyy-MM-dd HH:mm"},
        {"dddd, mmmm dd, yyyy", "EEEE, MMMM dd, yyyy"},
        {"ddd", "EEE"},
        {"\"Day \"d", "'Day 'd"},
        {"dd\\-mm\\-yyyy", "dd-MM-yyyy"},
        {"[h]:mm:ss", "[h]:mm:ss"},
        {"[mm]:ss", "[mm]:ss"},
        {"\\[h\\]", "'['H']'"},
        {"mm:ss.0", "mm:ss.S"},
        {"[Red]dd/mm/yyyy;[Blue]General", "dd/MM/yyyy"},
        {"h \"o'clock\"", "H' o''clock'"},
    };
    SpreadsheetWriter& s = SpreadsheetWriter::instance();
    for (const auto& c : cases) {
        s.Styles_Fmt_Code = {{QStringLiteral("164"), QString::fromUtf8(c.code)}};
        EXPECT_EQ(s.Get_Date_Time_Format_String(164), QString::fromUtf8(c.pattern)) << c.code;
    }
    EXPECT_EQ(s.Get_Date_Time_Format_String(14), QString()) << "a built-in format the workbook does not list";
}

} // namespace
