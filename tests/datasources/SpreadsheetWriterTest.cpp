/*
 * Checks the workbook writer by writing tables to .xlsx packages in a scratch folder and then
 * looking inside them or reading them back. The fixture's write() packs a table and unpacks the
 * result, sheetOf() and stringsOf() fetch the worksheet and the shared strings from it, and
 * parseSheet() reduces a worksheet to its cells where the exact bytes don't matter. The tests of
 * column names, number recognition and text escaping call their functions directly and need no
 * fixture. A write needs the template from the resource folder, so the override made in SetUp has
 * to be in place first.
 */
#include "DatasourcesTestSupport.h"
#include "datasources/SSZipArchive.h"
#include "datasources/SpreadsheetText.h"
#include "datasources/SpreadsheetWriter.h"
#include "platform/Places.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The type is the raw t attribute: "s" for a shared string, empty when the attribute is absent, as
// on number cells. For "s" the value is an index into the shared strings, not the text itself.
struct CellXml {
    QString type;
    QString value;
    bool operator==(const CellXml& o) const { return type == o.type && value == o.value; }
};

// The cells of a written worksheet by reference, and the attributes a test looks at.
struct SheetXml {
    QString dimension;
    QString activeCell;
    QStringList spans;
    QMap<QString, CellXml> cells;
};

// Looks at start elements alone. A v element carries no reference of its own, so its text goes to
// the cell whose c element came last, which is why ref outlives one turn of the loop. An absent
// attribute reads as an empty string.
SheetXml parseSheet(const QByteArray& bytes) {
    SheetXml sheet;
    QXmlStreamReader xml(bytes);
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("dimension"))
            sheet.dimension = a.value(QLatin1String("ref")).toString();
        else if (xml.name() == QLatin1String("selection"))
            sheet.activeCell = a.value(QLatin1String("activeCell")).toString();
        else if (xml.name() == QLatin1String("row"))
            sheet.spans.append(a.value(QLatin1String("spans")).toString());
        else if (xml.name() == QLatin1String("c")) {
            ref = a.value(QLatin1String("r")).toString();
            // Indexing creates the map entry, so a cell without a v element still counts in cells,
            // with an empty value.
            sheet.cells[ref].type = a.value(QLatin1String("t")).toString();
        } else if (xml.name() == QLatin1String("v"))
            sheet.cells[ref].value = xml.readElementText();
    }
    // The loop also ends at a parse error, because atEnd() is true then. This check keeps a broken
    // sheet from passing as a merely short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return sheet;
}

class SpreadsheetWriterTest : public ::testing::Test {
protected:
    // Points the writer at the template in the source tree. TearDown clears the override even when
    // a test changed it and then stopped at a failed assertion.
    void SetUp() override { tw::setResourceFolderOverride(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES_DIR)); }
    void TearDown() override { tw::setResourceFolderOverride(QString()); }

    // Writes the table and unpacks the package into a folder of its own; answers that folder.
    QString write(const SpreadsheetTable& table) {
        // The counter is raised here and reused for the folder below, so out1.xlsx belongs to
        // unpacked1 and a test may call write() more than once without mixing packages.
        const QString target = scratch_.path() + QStringLiteral("/out%1.xlsx").arg(++count_);
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and can't be
        // used in a function that returns one.
        EXPECT_TRUE(SpreadsheetWriter::WriteWorkbook(target, table, false));
        const QString folder = scratch_.path() + QStringLiteral("/unpacked%1").arg(count_);
        EXPECT_TRUE(SSZipArchive::unzipFileAtPath(target, folder, true));
        return folder;
    }
    static QByteArray sheetOf(const QString& folder) {
        return dstest::readFile(folder + QStringLiteral("/xl/worksheets/sheet1.xml"));
    }
    static QByteArray stringsOf(const QString& folder) {
        return dstest::readFile(folder + QStringLiteral("/xl/sharedStrings.xml"));
    }

    // GoogleTest builds a new fixture object for each test, so the folder starts empty and the
    // counter at zero. The folder is removed when the object is destroyed.
    QTemporaryDir scratch_;
    int count_ = 0;
};

TEST_F(SpreadsheetWriterTest, ValueListExportIsWrittenExactly) {
    // Nine of the twelve cells are strings: four headings, then "Header", "Footer", "A-1", the
    // empty text and "Foot & <b>". They take the indexes 0 to 8 in row order, while 123456789012,
    // 1 and 2 are stored as numbers without a t attribute.
    const QString folder = write({{"Barcode Value", "Barcode Header", "Barcode Footer", "Print Quantity"},
                                  {"123456789012", "Header", "Footer", "1"},
                                  {"A-1", "", "Foot & <b>", "2"}});
    // The comparison is byte for byte, indentation included, so a change of whitespace or
    // attribute order in the writer has to be repeated here. The dimension runs to D3 for four
    // columns and three rows, and the selected cell is that last one.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\" mc:Ignorable=\"x14ac\">\n"
        "    <dimension ref=\"A1:D3\"/>\n"
        "    <sheetViews>\n"
        "        <sheetView tabSelected=\"1\" workbookViewId=\"0\">\n"
        "            <selection activeCell=\"D3\" sqref=\"D3\"/>\n"
        "        </sheetView>\n"
        "    </sheetViews>\n"
        "    <sheetFormatPr baseColWidth=\"10\" defaultRowHeight=\"15\" x14ac:dyDescent=\"0\"/>\n"
        "    <sheetData>\n"
        "        <row r=\"1\" spans=\"1:4\">\n"
        "            <c r=\"A1\" t=\"s\">\n                <v>0</v>\n            </c>\n"
        "            <c r=\"B1\" t=\"s\">\n                <v>1</v>\n            </c>\n"
        "            <c r=\"C1\" t=\"s\">\n                <v>2</v>\n            </c>\n"
        "            <c r=\"D1\" t=\"s\">\n                <v>3</v>\n            </c>\n"
        "        </row>\n"
        "        <row r=\"2\" spans=\"1:4\">\n"
        "            <c r=\"A2\">\n                <v>123456789012</v>\n            </c>\n"
        "            <c r=\"B2\" t=\"s\">\n                <v>4</v>\n            </c>\n"
        "            <c r=\"C2\" t=\"s\">\n                <v>5</v>\n            </c>\n"
        "            <c r=\"D2\">\n                <v>1</v>\n            </c>\n"
        "        </row>\n"
        "        <row r=\"3\" spans=\"1:4\">\n"
        "            <c r=\"A3\" t=\"s\">\n                <v>6</v>\n            </c>\n"
        "            <c r=\"B3\" t=\"s\">\n                <v>7</v>\n            </c>\n"
        "            <c r=\"C3\" t=\"s\">\n                <v>8</v>\n            </c>\n"
        "            <c r=\"D3\">\n                <v>2</v>\n            </c>\n"
        "        </row>\n"
        "    </sheetData>\n"
        "    <pageMargins left=\"0.75\" right=\"0.75\" top=\"1\" bottom=\"0.5\" header=\"0.5\" footer=\"0.5\"/>\n"
        "    <extLst>\n"
        "        <ext xmlns:mx=\"http://schemas.microsoft.com/office/mac/excel/2008/main\" "
        "uri=\"{64002731-A6B0-56B0-2670-7721B7C09600}\">\n"
        "            <mx:PLV Mode=\"0\" OnePage=\"0\" WScale=\"0\"/>\n"
        "        </ext>\n"
        "    </extLst>\n"
        "</worksheet>\n";
    EXPECT_EQ(sheetOf(folder).toStdString(), expected.toStdString());
    const QByteArray strings = stringsOf(folder);
    EXPECT_TRUE(strings.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                   "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                   "count=\"9\" uniqueCount=\"9\">\n"
                                   "    <si>\n        <t>Barcode Value</t>\n    </si>\n"))
        << strings.constData();
    // The ampersand and the angle brackets have to be XML-escaped, or the part would not parse.
    EXPECT_TRUE(strings.contains("<t>Foot &amp; &lt;b&gt;</t>")) << strings.constData();
    EXPECT_TRUE(strings.contains("<t></t>")) << "the empty text is a shared string";
}

TEST_F(SpreadsheetWriterTest, SeriesExportMixesNumberAndStringCells) {
    // Indexes count string cells, not rows: the heading in A1 gets 0 and "x" in A4 gets 1,
    // although two number cells lie between them.
    const SheetXml sheet = parseSheet(sheetOf(write({{"Batch Value"}, {"1"}, {"2"}, {"x"}})));
    EXPECT_EQ(sheet.dimension, QStringLiteral("A1:A4"));
    EXPECT_EQ(sheet.activeCell, QStringLiteral("A4"));
    const QMap<QString, CellXml> cells = {{"A1", {"s", "0"}}, {"A2", {"", "1"}}, {"A3", {"", "2"}}, {"A4", {"s", "1"}}};
    EXPECT_EQ(sheet.cells, cells);
}

TEST_F(SpreadsheetWriterTest, SharedStringsAreOnePerStringCell) {
    // Equal texts are not merged. The three cells give three entries, and uniqueCount is 3 as well
    // although there is one distinct text.
    const QString folder = write({{"same", "same", "same"}});
    const QByteArray strings = stringsOf(folder);
    EXPECT_TRUE(strings.contains("count=\"3\" uniqueCount=\"3\"")) << strings.constData();
    EXPECT_EQ(strings.count("<t>same</t>"), 3);

    // A table without string cells leaves a bare root.
    EXPECT_EQ(stringsOf(write({{"1", "2.5"}, {"-3"}})).toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>\n");
}

TEST_F(SpreadsheetWriterTest, ALongerRowIsWrittenWholeUnderTheFirstRowsSpan) {
    // The width comes from the first row here: two columns and two rows give A1:B2, and both rows
    // carry the span 1:2. The second row's extra cells are still written, as D2 shows.
    const SheetXml sheet = parseSheet(sheetOf(write({{"a", "b"}, {"1", "2", "3", "4"}})));
    EXPECT_EQ(sheet.dimension, QStringLiteral("A1:B2"));
    EXPECT_EQ(sheet.spans, QStringList({"1:2", "1:2"}));
    EXPECT_EQ(sheet.cells.value("D2"), (CellXml{"", "4"}));
}

TEST_F(SpreadsheetWriterTest, AnEmptyFirstRowStillGivesAValidSheet) {
    // An empty first row has no width to offer, yet the dimension must be a valid range. Here it
    // covers the two columns of the second row, and the empty row adds no cell.
    const SheetXml sheet = parseSheet(sheetOf(write({{}, {"x", "y"}})));
    EXPECT_EQ(sheet.dimension, QStringLiteral("A1:B2"));
    EXPECT_EQ(sheet.cells.size(), 2);
}

TEST(SpreadsheetColumns, NamesFollowTheCellReferenceRule) {
    // Names count in base 26 without a zero digit: 27 is 1*26+1, so AA, and 703 is 1*676+1*26+1,
    // so AAA. XFD is 24*676+6*26+4 = 16384. Zero has no name and gives an empty string.
    const struct {
        int number;
        const char* name;
    } cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}, {0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpreadsheetWriter::ColumnIndexToName(c.number), QLatin1String(c.name)) << c.number;
        // Zero is left out because its empty name can't be turned back into a number.
        if (c.number > 0) {
            EXPECT_EQ(Get_Col_index(QLatin1String(c.name), 64), c.number);
            // The second argument moves the base of the result and is not applied per letter: AA
            // gives 27 with 64 and 26 with 65.
            EXPECT_EQ(Get_Col_index(QLatin1String(c.name), 65), c.number - 1);
        }
    }
    // XFE would be 16385, one past the last column, and gives -1 instead of a number.
    EXPECT_EQ(Get_Col_index(QStringLiteral("XFE"), 64), -1) << "beyond the last column";
    EXPECT_EQ(Get_Column_Char_Str(QStringLiteral("AB12")), QStringLiteral("AB"));
    EXPECT_EQ(Asc_Val(QStringLiteral("A")), 65);
    EXPECT_EQ(Asc_Val(QString()), 0);
}

TEST(SpreadsheetText, OnlyCanonicalDecimalsAreNumberCells) {
    // A text becomes a number cell only if it would come back unchanged. "007" would return as 7
    // and "1.50" as 1.5, so both stay strings. The limit of 15 significant digits is what a double
    // keeps for any decimal.
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"0", true}, {"7", true}, {"-12", true}, {"3.25", true}, {"0.5", true}, {"-0.001", true},
        {"123456789012345", true},      // 15 significant digits
        {"0.000123456789012345", true}, // leading zeros are not significant
        {"007", false}, {"1.50", false}, {"1.", false}, {".5", false}, {"+1", false}, {"-0", false},
        {"1e5", false}, {"1,5", false}, {" 1", false}, {"1 ", false}, {"", false}, {"-", false},
        {"1234567890123456", false},      // 16 digits would lose the last
        {"12345678901234567890", false},  // a long barcode number
        {"0.1234567890123456", false}, {"١٢", false},
    };
    // Decoding as UTF-8 matters for the row with Arabic-Indic digits, which must be refused
    // although Unicode classes them as digits.
    for (const auto& c : cases)
        EXPECT_EQ(Is_Spreadsheet_Number(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(SpreadsheetText, ForbiddenCharactersAreEscapedAndComeBack) {
    // A forbidden character becomes _xHHHH_ with four hex digits. Text that already looks like
    // that has its first underscore escaped as _x005F_, otherwise "_x0041_" would read back as
    // "A". A carriage return is escaped because XML parsers turn it into a newline. An unpaired
    // surrogate is escaped, while the pair forming an emoji is kept.
    const struct {
        QString text;
        QString escaped;
    } cases[] = {
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QString(QChar(1)) + QStringLiteral("a"), QStringLiteral("_x0001_a")},
        {QStringLiteral("a\rb"), QStringLiteral("a_x000D_b")},
        {QStringLiteral("tab\tline\n"), QStringLiteral("tab\tline\n")},
        {QStringLiteral("_x0041_"), QStringLiteral("_x005F_x0041_")},
        {QStringLiteral("_x41_ and _xZZZZ_"), QStringLiteral("_x41_ and _xZZZZ_")},
        {QString(QChar(0xFFFE)), QStringLiteral("_xFFFE_")},
        {QString(QChar(0xD800)) + QStringLiteral("z"), QStringLiteral("_xD800_z")},
        {QStringLiteral("😀"), QStringLiteral("😀")},
    };
    // Both directions run over the same rows, so unescaping must also leave "_x41_" and "_xZZZZ_"
    // alone.
    for (const auto& c : cases) {
        EXPECT_EQ(Escape_Spreadsheet_Text(c.text), c.escaped) << c.text.toStdString();
        EXPECT_EQ(Unescape_Spreadsheet_Text(c.escaped), c.text) << c.escaped.toStdString();
    }
}

TEST_F(SpreadsheetWriterTest, TextsNeedingCareAreWrittenSoTheyComeBack) {
    // Spaces at either end need xml:space="preserve", since readers may otherwise trim them. The
    // space within "in side" doesn't.
    const QString folder = write({{" lead", "trail ", QStringLiteral("bell") + QChar(7), "_x0041_", "in side"}});
    const QByteArray strings = stringsOf(folder);
    EXPECT_TRUE(strings.contains("<t xml:space=\"preserve\"> lead</t>")) << strings.constData();
    EXPECT_TRUE(strings.contains("<t xml:space=\"preserve\">trail </t>"));
    EXPECT_TRUE(strings.contains("<t>bell_x0007_</t>"));
    EXPECT_TRUE(strings.contains("<t>_x005F_x0041_</t>"));
    EXPECT_TRUE(strings.contains("<t>in side</t>"));
}

TEST_F(SpreadsheetWriterTest, EveryWrittenPartIsWellFormed) {
    const QString folder = write({{"h", QStringLiteral("x") + QChar(1), "3"}, {"a&b", "<c>", "\"q\""}});
    QStringList parts;
    // Hidden files are included because the package's root relationships part is named .rels,
    // which counts as hidden on Unix.
    for (QDirIterator it(folder, {QStringLiteral("*.xml"), QStringLiteral("*.rels")}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        parts.append(it.next());
    // An ASSERT, so that xmllint is not started on an incomplete or empty list of parts.
    ASSERT_EQ(parts.size(), 9) << parts.join(' ').toStdString();
    QByteArray out;
    EXPECT_EQ(dstest::runProgram(QStringLiteral("xmllint"), QStringList{QStringLiteral("--noout")} + parts, &out), 0)
        << out.constData();
}

TEST_F(SpreadsheetWriterTest, TheShippedTemplateIsWhatItsScriptMakes) {
    const QString made = scratch_.path() + QStringLiteral("/Template.xlsx");
    QByteArray out;
    ASSERT_TRUE(dstest::runProgram(QStringLiteral(TAGWRIGHT_PYTHON),
                                   {QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES_DIR "/../scripts/xlsx-template/make_template.py"), made},
                                   &out) == 0)
        << out.constData();
    const QString shipped = QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES_DIR "/Template.xlsx");
    const QStringList entries = dstest::zipEntries(made);
    // The listings are compared first. Once they agree, walking the entries of one package covers
    // both.
    EXPECT_EQ(dstest::zipEntries(shipped), entries);
    ASSERT_TRUE(SSZipArchive::unzipFileAtPath(made, scratch_.path() + QStringLiteral("/made"), true));
    ASSERT_TRUE(SSZipArchive::unzipFileAtPath(shipped, scratch_.path() + QStringLiteral("/shipped"), true));
    for (const QString& line : entries) {
        // An entry line starts with the name, followed by a space and further fields, so the part
        // before the first space is the path. This holds for names without spaces.
        const QString name = line.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(dstest::readFile(scratch_.path() + QStringLiteral("/shipped/") + name),
                  dstest::readFile(scratch_.path() + QStringLiteral("/made/") + name))
            << name.toStdString();
    }
}

TEST_F(SpreadsheetWriterTest, AMissingTemplateFailsAndLeavesTheTargetAlone) {
    const QString target = scratch_.path() + QStringLiteral("/kept.xlsx");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier");
    file.close();
    // No such folder exists, so the template can't be found. The write must fail before it touches
    // the target, which still holds "earlier".
    tw::setResourceFolderOverride(scratch_.path() + QStringLiteral("/no-resources"));
    EXPECT_FALSE(SpreadsheetWriter::WriteWorkbook(target, {{"a"}}, false));
    EXPECT_EQ(dstest::readFile(target), QByteArray("earlier"));
    // With the template available again, the next two failures have causes of their own: a table
    // without rows and a target folder that doesn't exist.
    tw::setResourceFolderOverride(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES_DIR));
    EXPECT_FALSE(SpreadsheetWriter::WriteWorkbook(target, {}, false)) << "no rows";
    EXPECT_FALSE(SpreadsheetWriter::WriteWorkbook(scratch_.path() + QStringLiteral("/no/folder/x.xlsx"), {{"a"}}, false));
    EXPECT_TRUE(SpreadsheetWriter::WriteWorkbook(target, {{"a"}}, false));
    // A zip package starts with the letters PK, so this shows that the earlier content was
    // replaced.
    EXPECT_TRUE(dstest::readFile(target).startsWith("PK"));
    // No side file is left beside the target.
    EXPECT_EQ(QDir(scratch_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.xlsx")});
}

TEST_F(SpreadsheetWriterTest, WhatIsWrittenReadsBackEqual) {
    // The values are picked for what could change on the way: leading zeros, twenty digits, outer
    // spaces, text that looks like an escape, control characters, line breaks and characters
    // beyond ASCII.
    const SpreadsheetTable table = {
        {"Barcode Value", "Barcode Header", "Barcode Footer", "Print Quantity"},
        {"007", "", " spaced ", "1"},
        {"12345678901234567890", "a_x0041_b", QStringLiteral("ctl") + QChar(2) + QStringLiteral("\r\n"), "-2.5"},
        {"Ünïcödé 😀", "line\nbreak", "tab\there", "0"},
    };
    const QString target = scratch_.path() + QStringLiteral("/round.xlsx");
    ASSERT_TRUE(SpreadsheetWriter::WriteWorkbook(target, table, false));
    ASSERT_TRUE(SpreadsheetWriter::ReadWorkbook(target, true).ok());
    EXPECT_EQ(SpreadsheetWriter::Read_Sheet_Name(), QStringList{QStringLiteral("Sheet1")});
    // ReadData_only_column() takes neither a path nor a sheet, so the workbook has to be opened
    // and this global set before the call.
    Excel_Sheet_Number = 1;
    const SpreadsheetRead heading = SpreadsheetWriter::ReadData_only_column();
    ASSERT_TRUE(heading.ok()) << heading.failure.toStdString();
    EXPECT_EQ(heading.table, SpreadsheetTable{table.first()});
    const SpreadsheetRead rows = SpreadsheetWriter::ReadWorkbook(target, false);
    ASSERT_TRUE(rows.ok()) << rows.failure.toStdString();
    // The empty text of row 2 is a cell; a row ends at its last cell.
    EXPECT_EQ(rows.table, table);
}

} // namespace
