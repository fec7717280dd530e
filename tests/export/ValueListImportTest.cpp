// What a text, CSV, RTF file or a sheet makes of the value list: the slots of tab-separated
// lines, the fallback of empty fields, At Start and At End, the success rule, the cut of long
// values and the encodings.
#include "export/ValueListImport.h"

#include "datasources/SeriesBound.h"
#include "model/StringHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Row = BarcodeValueRow;
const QString E;
const ValueListParts kValue{true, false, false, false};
const ValueListParts kAll{true, true, true, true};

QList<Row> rowsOf(int n) {
    QList<Row> rows;
    for (int i = 0; i < n; ++i)
        rows.append({QStringLiteral("V%1").arg(i), QStringLiteral("H%1").arg(i), QStringLiteral("F%1").arg(i),
                     QStringLiteral("%1").arg(i + 2)});
    return rows;
}

QStringList valuesOf(const QList<Row>& rows) {
    QStringList out;
    for (const Row& r : rows)
        out << r.value;
    return out;
}

} // namespace

TEST(ValueListTextImport, TheTickedPartsTakeTheirSlots) {
    const struct {
        const char* text;
        ValueListParts parts;
        Row first;
    } cases[] = {
        // No tabs, Value only: the trimmed line.
        {"  abc  \nxyz", kValue, {"abc", E, E, "1"}},
        // No tabs, Value and Header: both take the line.
        {"abc\nxyz", {true, true, false, false}, {"abc", "abc", E, "1"}},
        // Tab-separated, all four: fields 1 to 4, further fields ignored.
        {"v\thh\tf\t3\textra", kAll, {"v", "hh", "f", "3"}},
        // Tab-separated, Header and PQ: fields 1 and 2.
        {"head\t12", {false, true, false, true}, {E, "head", E, "12"}},
        // No second field of two characters: not tab-separated, later slots repeat the last field.
        {"A\t7", kAll, {"A", "7", "7", "7"}},
        {"A\tB", {true, false, true, false}, {"A", E, "B", "1"}},
    };
    for (const auto& k : cases) {
        const ValueListImport r =
            Text_Into_Value_List({}, QString::fromUtf8(k.text), ImportTextKind::Text, k.parts, false);
        ASSERT_TRUE(r.success) << k.text;
        EXPECT_EQ(r.rows.front(), k.first) << k.text;
    }
}

TEST(ValueListTextImport, EmptyFieldsKeepTheRowsOwnTextAtStartOnly) {
    const QString text = QStringLiteral("a\tbb\t\t5");
    const ValueListImport atStart = Text_Into_Value_List(rowsOf(2), text, ImportTextKind::Text, kAll, true);
    EXPECT_EQ(atStart.rows.at(0), (Row{"a", "bb", "F0", "5"}));
    const ValueListImport atEnd = Text_Into_Value_List(rowsOf(2), text, ImportTextKind::Text, kAll, false);
    EXPECT_EQ(atEnd.rows.at(2), (Row{"a", "bb", E, "5"}));
    // Value and PQ ticked: an empty second field falls back to the row's own PQ, not its Header.
    const ValueListImport pq = Text_Into_Value_List(rowsOf(2), QStringLiteral("x\t\ny\t\t\nlong\t25"),
                                                    ImportTextKind::Text, {true, false, false, true}, true);
    EXPECT_EQ(pq.rows.at(0), (Row{"x", "H0", "F0", "2"}));
}

TEST(ValueListTextImport, AtStartReplacesThenAddsAndAtEndNeedsANewRow) {
    const ValueListImport three =
        Text_Into_Value_List(rowsOf(5), QStringLiteral("a\nb\nc"), ImportTextKind::Text, kValue, true);
    ASSERT_TRUE(three.success);
    EXPECT_EQ(valuesOf(three.rows), (QStringList{"a", "b", "c", "V3", "V4"}));
    EXPECT_EQ(three.rows.at(0).header, QStringLiteral("H0"));
    const ValueListImport seven = Text_Into_Value_List(rowsOf(5), QStringLiteral("a\nb\nc\nd\ne\nf\ng"),
                                                       ImportTextKind::Text, kValue, true);
    EXPECT_EQ(valuesOf(seven.rows), (QStringList{"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(seven.rows.at(6), (Row{"g", E, E, "1"}));
    // At End, the separator line is refused: no row added, no success, the list as it was.
    const ValueListImport none =
        Text_Into_Value_List(rowsOf(2), QString(76, QLatin1Char('=')), ImportTextKind::Text, kValue, false);
    EXPECT_FALSE(none.success);
    EXPECT_EQ(none.failure, QStringLiteral("Either file is corrupted or selected file contains invalid characters."));
}

TEST(ValueListTextImport, LinesAndFields) {
    // A 1500-character line is cut to 1000; a CSV field is taken whole.
    const QString long1500(1500, QLatin1Char('x'));
    EXPECT_EQ(
        Text_Into_Value_List({}, long1500, ImportTextKind::Text, kValue, false).rows.front().value.size(),
        1000);
    EXPECT_EQ(
        Text_Into_Value_List({}, long1500, ImportTextKind::Csv, kValue, false).rows.front().value.size(),
        1500);
    // The cut never splits a surrogate pair: 999 letters and an emoji keep the letters alone.
    const QString emoji = QString(999, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("tail");
    EXPECT_EQ(Text_Into_Value_List({}, emoji, ImportTextKind::Text, kValue, false).rows.front().value,
              QString(999, QLatin1Char('x')));
    // A CRLF blank line holds a carriage return and makes a row; an empty line does not.
    EXPECT_EQ(valuesOf(Text_Into_Value_List({}, QStringLiteral("a\r\n\r\nb\n\nc"), ImportTextKind::Text,
                                            kValue, false)
                           .rows),
              (QStringList{"a", E, "b", "c"}));
    // CSV by the CSV rule: LF lines, one column, quoted commas; empty fields skipped; backslashes stay.
    EXPECT_EQ(valuesOf(Text_Into_Value_List({}, QStringLiteral("a,b\nc\n\"d, e\",,f\\g"), ImportTextKind::Csv,
                                            kValue, false)
                           .rows),
              (QStringList{"a", "b", "c", "d, e", "f\\g"}));
}

// A quantity from a text or CSV file is its digits alone, whatever the desktop: a grouped, decimal
// or worded one fails the import, named, with the list as it was; one over 1,000 is 1,000, told.
TEST(ValueListTextImport, QuantitiesByTheListsRule) {
    const ValueListParts valueAndPq{true, false, false, true};
    const struct {
        const char* text;
        ImportTextKind kind;
        ValueListParts parts;
        const char* failure; // nullptr: taken
        const char* notice;
    } cases[] = {
        {"A\t1.000\nB\t2000\nC\t12 copies", ImportTextKind::Text, valueAndPq,
         "2 print quantities of the file are not whole numbers of copies from 1 up:\n\"1.000\" (value "
         "\"A\")\n"
         "\"12 copies\" (value \"C\")\nCorrect the file and import it again; the list is unchanged.",
         nullptr},
        {"\"1,500\",2.5",
         ImportTextKind::Csv,
         {false, false, false, true},
         "2 print quantities of the file are not whole numbers of copies from 1 "
         "up:\n\"1,500\"\n\"2.5\"\nCorrect "
         "the file and import it again; the list is unchanged.",
         nullptr},
        {"A\t2000\nB\t5000", ImportTextKind::Text, valueAndPq, nullptr,
         "2 print quantities of the file are over 1,000, the most one row prints: they are 1,000 in the "
         "list."},
        {"A\t1000\nB\t007", ImportTextKind::Text, valueAndPq, nullptr, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        const ValueListImport r =
            Text_Into_Value_List(rowsOf(2), QString::fromUtf8(k.text), k.kind, k.parts, false);
        if (k.failure) {
            EXPECT_FALSE(r.success);
            EXPECT_TRUE(r.rows.isEmpty());
            EXPECT_EQ(r.failure, QString::fromUtf8(k.failure));
        } else {
            ASSERT_TRUE(r.success);
            EXPECT_EQ(r.notice, QString::fromUtf8(k.notice));
        }
    }
    EXPECT_EQ(
        Text_Into_Value_List({}, QStringLiteral("A\t2000\nB\t007"), ImportTextKind::Text, valueAndPq, false)
            .rows,
        (QList<Row>{{"A", E, E, "1000"}, {"B", E, E, "007"}}));
}

TEST(ValueListTextImport, AStopLeavesNothing) {
    std::atomic<uint8_t> stop{1};
    const ValueListImport r =
        Text_Into_Value_List(rowsOf(2), QStringLiteral("a\nb"), ImportTextKind::Text, kValue, false, &stop);
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.failure.isEmpty());
}

TEST(ValueListTextImport, EncodingsGiveTheSameRows) {
    QTemporaryDir dir;
    const QString text = QStringLiteral("Café\tMüller\nØrsted\tzz");
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"utf8.txt", text.toUtf8()},
        {"utf16.txt", QByteArray("\xFF\xFE", 2) +
                          QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)},
        {"latin1.txt", text.toLatin1()},
        // Line ends of every kind, and a last line with or without one.
        {"utf8-bom-crlf.txt", "\xEF\xBB\xBF" + QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8() + "\r\n"},
        {"cp1252-blank-lines.txt", "\n\n" + text.toLatin1() + "\n\n"},
    };
    for (const auto& f : files) {
        const QString path = dir.filePath(QLatin1String(f.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.bytes);
        file.close();
        const ValueListImport r = File_Into_Value_List({}, path, {true, true, false, false}, false);
        ASSERT_TRUE(r.success) << f.name;
        EXPECT_EQ(r.rows.at(0), (Row{"Café", "Müller", E, "1"})) << f.name;
        EXPECT_EQ(r.rows.at(1).value, QStringLiteral("Ørsted")) << f.name;
    }
    // An RTF file gives its plain text.
    const QString rtf = dir.filePath(QStringLiteral("a.rtf"));
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b one\\b0\\par two}");
    file.close();
    EXPECT_EQ(valuesOf(File_Into_Value_List({}, rtf, kValue, false).rows), (QStringList{"one", "two"}));
    EXPECT_FALSE(File_Into_Value_List({}, dir.filePath(QStringLiteral("missing.txt")), kValue, false).success);
}

TEST(ValueListSheetImport, RowsInSheetOrder) {
    const QList<QStringList> sheet = {{"Code", "Name"}, {"1", "one"}, {"2", "two"}, {"3", "three"}};
    const ValueListSheetColumns valueOnly{0, -1, -1, -1};
    // At Start over five rows: three values overwritten, parts not ticked kept, two rows as they were.
    const ValueListImport over = Sheet_Into_Value_List(rowsOf(5), sheet, true, valueOnly, true);
    ASSERT_TRUE(over.success);
    EXPECT_EQ(valuesOf(over.rows), (QStringList{"1", "2", "3", "V3", "V4"}));
    EXPECT_EQ(over.rows.at(0).header, QStringLiteral("H0"));
    // Two rows: two overwritten, one added after them (the heading is no row here: heading ticked).
    EXPECT_EQ(valuesOf(Sheet_Into_Value_List(rowsOf(2), sheet, false, valueOnly, true).rows),
              (QStringList{"Code", "1", "2", "3"}));
    // Value and Header on one column take the same cell.
    EXPECT_EQ(Sheet_Into_Value_List({}, sheet, true, {1, 1, -1, -1}, false).rows.at(0), (Row{"one", "one", E, "1"}));
    // A refused row (the separator line) takes no position; an empty ticked cell is still a row.
    const QList<QStringList> refused = {{"a"}, {QString(76, QLatin1Char('='))}, {"", "x"}, {"b"}};
    EXPECT_EQ(valuesOf(Sheet_Into_Value_List({}, refused, false, valueOnly, false).rows), (QStringList{"a", E, "b"}));
    // Only a heading row: nothing added, the message.
    EXPECT_FALSE(Sheet_Into_Value_List(rowsOf(1), {{"Code"}}, true, valueOnly, false).success);
}

// A quantity cell as the workbook reader shows it: "," between thousands and "." before the
// decimals, whatever the desktop's locale.
TEST(ValueListSheetImport, PrintQuantitiesAreTheWholeNumbersTheirCellsShow) {
    const ValueListSheetColumns valueAndPq{0, -1, -1, 1};
    const struct {
        const char* shown;
        const char* quantity; // nullptr: the cell is named and the import fails
    } cases[] = {
        {"1,200", "1000"}, {"3.00", "3"},   {"25", "25"},     {"1,000.00", "1000"}, {"007", "7"},
        {" 12 ", "12"},    {"", "1"},       {"2.50", nullptr}, {"0", nullptr},      {"-3", nullptr},
        {"abc", nullptr},  {"12,34", nullptr}, {"1,2345", nullptr}, {"1234,567", nullptr}, {"3.", nullptr},
        {"1E+03", nullptr}, {",100", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const ValueListImport imported =
            Sheet_Into_Value_List(rowsOf(1), {{"Code", "Qty"}, {"A1", c.shown}}, true, valueAndPq, true);
        if (c.quantity) {
            ASSERT_TRUE(imported.success);
            EXPECT_EQ(imported.rows.at(0).printQuantity, QLatin1String(c.quantity));
        } else {
            EXPECT_FALSE(imported.success);
            EXPECT_TRUE(imported.failure.contains(QStringLiteral("\"%1\" (value \"A1\")").arg(Trim_Str(c.shown))))
                << imported.failure.toStdString();
        }
    }
    // Every cell that holds no quantity is named, the first ten by what they show.
    QList<QStringList> sheet;
    for (int i = 0; i < 12; ++i)
        sheet.append({QString(), QStringLiteral("x%1").arg(i)});
    const ValueListImport many = Sheet_Into_Value_List({}, sheet, false, {-1, -1, -1, 1}, false);
    EXPECT_FALSE(many.success);
    EXPECT_TRUE(many.failure.startsWith(QStringLiteral("12 print quantities of the sheet are not whole numbers")));
    EXPECT_TRUE(many.failure.contains(QStringLiteral("\n\"x9\"\nand 2 more\n"))) << many.failure.toStdString();
    // The quantities over the most a row prints are counted for the notice; none, no notice.
    EXPECT_EQ(Sheet_Into_Value_List({}, {{"A", "5,000"}}, false, valueAndPq, false).notice,
              QStringLiteral("A print quantity of the sheet is over 1,000, the most one row prints: it is 1,000 in "
                             "the list."));
    EXPECT_EQ(Sheet_Into_Value_List({}, {{"A", "999"}}, false, valueAndPq, false).notice, QString());
}

TEST(ValueListTextImport, FilesByTheCsvQuoteRuleAndTheBound) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    // A quote inside a field is part of it and does not join it to the next.
    EXPECT_EQ(valuesOf(File_Into_Value_List({}, write("q.csv", "ab\"c,d\"e,f\n"), kValue, false).rows),
              (QStringList{"ab\"c", "d\"e", "f"}));
    // More lines than a series may hold values are refused before a row is made.
    QByteArray lines;
    for (qsizetype i = 0; i <= kMaxSeriesValues; ++i)
        lines += "a\n";
    const ValueListImport over = File_Into_Value_List(rowsOf(2), write("over.txt", lines), kValue, false);
    EXPECT_FALSE(over.success);
    EXPECT_EQ(over.failure, Import_Too_Large_Message());
}
