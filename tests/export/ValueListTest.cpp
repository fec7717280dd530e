// The value list held once: the two primitives, in-place editing, the commands' effects on
// rows and selection, the button table, the record grid and the balancing of series lists.
#include "export/Update_List_Details.h"
#include "export/ValueList.h"
#include "support/ScriptedAlerts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Row = BarcodeValueRow;
// A default-constructed QString is null, yet it compares equal to an empty one, so E can stand on
// either side of the row comparisons below.
const QString E; // the empty text

// Keeps only the value column, so a test can compare order and membership in one line. A changed
// header, footer or quantity does not show here and needs its own check.
QStringList values(const ValueListModel& list) {
    QStringList out;
    for (const Row& r : list.rows())
        out.append(r.value);
    return out;
}

// The rows are V0 to V4 with headers H0 to H4, no footer and quantity 1. The values differ so that
// a move or a deletion shows which row went where, and several tests below rely on these exact
// texts.
QList<Row> fiveRows() {
    QList<Row> rows;
    for (int i = 0; i < 5; ++i)
        rows.append({QStringLiteral("V%1").arg(i), QStringLiteral("H%1").arg(i), E, QStringLiteral("1")});
    return rows;
}

} // namespace

TEST(ValueListPrimitives, QuantitiesAreMadeValidWhenAdded) {
    // Text that does not read as a whole number of at least 1 is stored as 1, and a number above
    // 1000 is cut to 1000, even one too long for any integer type. An acceptable number keeps its
    // typed form apart from outer blanks, so 007 stays 007.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"", "1"},      {"0", "1"},       {"-3", "1"},    {"12a", "1"},  {"1.5", "1"},
                 {"2500", "1000"}, {"007", "007"}, {" 42 ", "42"}, {"1000", "1000"}, {"99999999999999999999", "1000"}};
    for (const auto& k : cases) {
        ValueListModel list;
        ASSERT_EQ(list.Create_Item_List(QStringLiteral(" A "), E, E, QLatin1String(k.typed), 0),
                  ValueListModel::Added::IntoEmptyList);
        EXPECT_EQ(list.row(0).printQuantity, QLatin1String(k.stored)) << k.typed;
        EXPECT_EQ(list.row(0).value, QStringLiteral("A")) << "trimmed";
        // Check_PQ_Number must answer true just where the typed text had to give way to 1. For "0"
        // the stored text is 1 and the typed text is not, so true is expected; for "2500" the
        // stored text is 1000, so false is expected although the quantity was changed.
        EXPECT_EQ(ValueListModel::Check_PQ_Number(QLatin1String(k.typed)), QLatin1String(k.stored) == "1" &&
                                                                               QByteArray(k.typed).trimmed() != "1")
            << k.typed;
    }
}

TEST(ValueListPrimitives, TheSeparatorLineIsNeverAdded) {
    ValueListModel list;
    list.setRows(fiveRows());
    // The separator is exactly 76 equals signs. The second value in the loop wraps it in blanks
    // and a tab, which pins that the comparison is made on trimmed text.
    const QString line(76, u'=');
    for (const QString& value : {line, QStringLiteral("  ") + line + QStringLiteral(" \t")}) {
        EXPECT_EQ(list.Create_Item_List(value, E, E, QStringLiteral("1"), 0), ValueListModel::Added::Refused);
        EXPECT_EQ(list.size(), 5);
    }
    // A line one sign shorter is an ordinary value.
    EXPECT_EQ(list.Create_Item_List(QString(75, u'='), E, E, E, 0), ValueListModel::Added::Inserted);
}

TEST(ValueListPrimitives, AnEmptyRowKeepsItsQuantityWhenAddedButNotWhenReplaced) {
    ValueListModel list;
    // The add keeps the quantity 5 on a row without any text, while the replace below blanks it.
    // Code that sends a textless row through the replace therefore loses its quantity.
    list.Create_Item_List(E, E, E, QStringLiteral("5"), 0);
    EXPECT_EQ(list.row(0), (Row{E, E, E, QStringLiteral("5")}));
    list.Replace_Item_List(E, E, E, QStringLiteral("5"), 0);
    EXPECT_EQ(list.row(0), (Row{E, E, E, E}));
    list.Replace_Item_List(QStringLiteral(" X "), E, E, QStringLiteral("2500"), 0);
    EXPECT_EQ(list.row(0), (Row{QStringLiteral("X"), E, E, QStringLiteral("1000")}));
    // The list holds one row, so index 1 is one past the end. The replace throws there, whereas an
    // add accepts that same index as an append.
    EXPECT_THROW(list.Replace_Item_List(E, E, E, E, 1), std::out_of_range);
}

TEST(ValueListPrimitives, TheFirstAddAppendsWhateverTheIndexLaterAddsMustBeInTheList) {
    ValueListModel list;
    // With no rows yet the index is not checked: 7 is accepted and the row lands at 0.
    EXPECT_EQ(list.Create_Item_List(QStringLiteral("A"), E, E, E, 7), ValueListModel::Added::IntoEmptyList);
    // An index equal to the size appends. After this the list is A, B, and the insertion of C at 0
    // pushes both down, giving C, A, B.
    EXPECT_EQ(list.Create_Item_List(QStringLiteral("B"), E, E, E, 1), ValueListModel::Added::Inserted);
    EXPECT_EQ(list.Create_Item_List(QStringLiteral("C"), E, E, E, 0), ValueListModel::Added::Inserted);
    EXPECT_EQ(values(list), (QStringList{"C", "A", "B"}));
    // Three rows allow the indexes 0 to 3, so 4 and -1 throw. The size check that follows makes
    // sure a throwing add has left nothing behind.
    EXPECT_THROW(list.Create_Item_List(QStringLiteral("D"), E, E, E, 4), std::out_of_range);
    EXPECT_THROW(list.Create_Item_List(QStringLiteral("D"), E, E, E, -1), std::out_of_range);
    EXPECT_EQ(list.size(), 3);
}

TEST(ValueListTable, ColumnsAreKeyedAndQuantitiesEditedInPlaceAreTakenOrRefused) {
    ValueListModel list;
    list.setRows({{QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("2")}});
    ASSERT_EQ(list.columnCount(), 4);
    EXPECT_EQ((QStringList{ValueListModel::Column_Key(0), ValueListModel::Column_Key(1), ValueListModel::Column_Key(2),
                           ValueListModel::Column_Key(3)}),
              (QStringList{"Value", "Header", "Footer", "PQ"}));
    EXPECT_EQ(list.index(0, 1).data().toString(), QStringLiteral("H"));
    // A quantity the list cannot hold is refused and the cell keeps its own; an emptied one is
    // the list's one copy.
    const struct {
        // Editing in place is stricter than adding a row: 99999 is turned down here, not cut to
        // 1000, and abc is turned down, not replaced by 1. Only the emptied cell falls back to 1.
        const char* typed;
        bool taken;
        const char* stored;
    } cases[] = {{"-5", false, "2"}, {"99999", false, "2"}, {"abc", false, "2"}, {"1.000", false, "2"},
                 {"12", true, "12"}, {" 7 ", true, "7"},    {"", true, "1"}};
    for (const auto& k : cases) {
        // The row is set afresh for each case, so a stored 2 after a refusal is the cell's own
        // quantity and not what an earlier case left.
        list.setRows({{QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("2")}});
        EXPECT_EQ(list.setData(list.index(0, 3), QString::fromLatin1(k.typed)), k.taken) << k.typed;
        EXPECT_EQ(list.row(0).printQuantity, QLatin1String(k.stored)) << k.typed;
    }
    // Other cells keep the text as typed, blanks and all.
    EXPECT_TRUE(list.setData(list.index(0, 0), QStringLiteral(" typed ")));
    EXPECT_EQ(list.row(0).value, QStringLiteral(" typed "));
    // Row 3 does not exist in a table of one row, so the write must answer false, and reading row
    // 5 must give an invalid variant.
    EXPECT_FALSE(list.setData(list.index(3, 0), QStringLiteral("x")));
    EXPECT_FALSE(list.index(5, 0).data().isValid());
}

TEST(ValueListCommands, DeletingSelectsTheRowThatTookTheLargestPlace) {
    const struct {
        // The expected index counts in the shortened list. Deleting 1 and 2 leaves V0, V3, V4 and
        // selects 2, the largest deleted place, which now holds V4. Deleting 4 leaves no row at
        // that place, so the selection goes to 0. The order of the selected indexes does not
        // matter, and -1 means no selection, both when nothing is left and when nothing was
        // deleted.
        QList<int> selected;
        int next;
        QStringList left;
    } cases[] = {
        {{4}, 0, {"V0", "V1", "V2", "V3"}},
        {{1, 2}, 2, {"V0", "V3", "V4"}},
        {{2, 1}, 2, {"V0", "V3", "V4"}},
        {{0, 1, 2, 3, 4}, -1, {}},
        {{}, -1, {"V0", "V1", "V2", "V3", "V4"}},
    };
    for (const auto& k : cases) {
        ValueListModel list;
    list.setRows(fiveRows());
        EXPECT_EQ(list.Delete_Rows(k.selected), k.next);
        EXPECT_EQ(values(list), k.left);
    }
}

TEST(ValueListCommands, BlankRowsAreThoseWithNoTextAndQuantityEmptyOrOne) {
    ValueListModel list;
    // The first two rows are blank, one with quantity 1 and one with none. The third has no text
    // either, but its quantity of 2 is enough to keep it.
    list.setRows({{E, E, E, QStringLiteral("1")},
                                  {E, E, E, E},
                                  {E, E, E, QStringLiteral("2")},
                                  {QStringLiteral("A"), E, E, QStringLiteral("1")}});
    ASSERT_TRUE(list.Has_Blank_Row());
    list.Delete_Blank_Rows();
    EXPECT_EQ(list.rows(), (QList<Row>{{E, E, E, QStringLiteral("2")}, {QStringLiteral("A"), E, E, QStringLiteral("1")}}));
    EXPECT_FALSE(list.Has_Blank_Row());
}

TEST(ValueListCommands, ClearingGoesThroughTheReplacePrimitive) {
    const QList<Row> start = {{QStringLiteral("V"), E, E, QStringLiteral("7")},
                              {QStringLiteral("V"), QStringLiteral("H"), E, QStringLiteral("7")}};
    ValueListModel values;
    values.setRows(start);
    // Clearing the values leaves the first row without text, so the replace also blanks its 7. The
    // second row still has its header and therefore keeps its 7.
    values.Clear_Column(0);
    EXPECT_EQ(values.rows(), (QList<Row>{{E, E, E, E}, {E, QStringLiteral("H"), E, QStringLiteral("7")}}));

    ValueListModel quantities;
    quantities.setRows({{QStringLiteral("A"), E, E, QStringLiteral("250")},
                                        {QStringLiteral("B"), E, E, QStringLiteral("abc")},
                                        {E, E, E, E}});
    // Each row must end at 1, including the third, which has no text and whose quantity an
    // ordinary replace would leave empty. The flag checked afterwards must be down once the
    // command has returned, so that it does not stay set between commands.
    quantities.Clear_Print_Quantities();
    for (const Row& r : quantities.rows())
        EXPECT_EQ(r.printQuantity, QStringLiteral("1")) << r.value.toStdString();
    EXPECT_FALSE(quantities.clear_PQ_Flag);

    ValueListModel all;
    all.setRows(start);
    // With all texts gone, both rows fall under the replace rule for textless rows and lose their
    // 7 as well. The rows themselves stay; clearing does not shorten the list.
    all.Clear_All_Records();
    EXPECT_EQ(all.rows(), (QList<Row>{{E, E, E, E}, {E, E, E, E}}));
    EXPECT_FALSE(all.clear_PQ_Flag);
}

TEST(ValueListCommands, MovedRowsAreWrittenAgainThroughThePrimitives) {
    QList<Row> rows = fiveRows();
    rows[2].printQuantity = QStringLiteral("abc"); // typed in place before the mend
    ValueListModel up;
    up.setRows(rows);
    // The row at 2 goes to place 1 and V1 slides down. Being written again makes its quantity abc
    // come out as 1, so a move can change a row's contents as well as its place.
    up.Move_And_Replace_List_Item(2, 1);
    EXPECT_EQ(values(up), (QStringList{"V0", "V2", "V1", "V3", "V4"}));
    EXPECT_EQ(up.row(1).printQuantity, QStringLiteral("1"));

    ValueListModel top;
    top.setRows(rows);
    EXPECT_TRUE(top.Move_To_Top(2));
    EXPECT_EQ(values(top), (QStringList{"V2", "V0", "V1", "V3", "V4"}));
    EXPECT_EQ(top.row(0).printQuantity, QStringLiteral("1"));

    ValueListModel bottom;
    bottom.setRows(rows);
    EXPECT_TRUE(bottom.Move_To_Bottom(1));
    EXPECT_EQ(values(bottom), (QStringList{"V0", "V2", "V3", "V4", "V1"}));

    // The separator text can enter through setRows, which does not refuse it, but the add does. A
    // move that removed the old row before the new one was accepted would lose it, so Move_To_Top
    // must answer false and leave the list as it was.
    rows[3].value = QString(76, u'=');
    ValueListModel separator;
    separator.setRows(rows);
    EXPECT_FALSE(separator.Move_To_Top(3));
    EXPECT_EQ(separator.rows(), rows) << "nothing added, nothing removed";
}

TEST(ValueListCommands, ButtonEnabling) {
    // The first row cannot go up and the last cannot go down, so a single row can only be deleted.
    // A selection of -1 counts as neither end: with five rows it leaves all the buttons enabled.
    const struct {
        int rows;
        int selected;
        ListButtonStates states; // delete, top, up, down, bottom
    } cases[] = {
        {0, -1, {false, false, false, false, false}},
        {1, 0, {true, false, false, false, false}},
        {5, 0, {true, false, false, true, true}},
        {5, 2, {true, true, true, true, true}},
        {5, -1, {true, true, true, true, true}},
        {5, 4, {true, true, true, false, false}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(List_Operation_Button_State(k.rows, k.selected), k.states) << k.rows << " " << k.selected;
}

TEST(ValueListGrid, QuantitiesExpandOnlyWhenAsked) {
    const QList<Row> rows = {{QStringLiteral("A"), QStringLiteral("ha"), QStringLiteral("fa"), QStringLiteral("2")},
                             {QStringLiteral("B"), QStringLiteral("hb"), QStringLiteral("fb"), QStringLiteral("1")},
                             {QStringLiteral("C"), QStringLiteral("hc"), QStringLiteral("fc"), QStringLiteral("3")}};
    // The three flags choose, for value, header and footer in turn, whether the text comes from
    // the row. The two texts after them are used where the header or footer flag is off.
    GridParts parts{true, true, true, QStringLiteral("typed header"), QStringLiteral("typed footer")};
    // The quantities 2, 1 and 3 give 2 + 1 + 3 = 6 records, each with a quantity of its own of 1,
    // so that copies are not multiplied a second time.
    const BarcodeRecordGrid expanded = Value_List_Grid(rows, parts, true);
    ASSERT_EQ(expanded.count(), 6);
    QStringList seen;
    for (int k = 0; k < 6; ++k) {
        seen.append(expanded.entry(k).value);
        EXPECT_EQ(expanded.entry(k).printQuantity, QStringLiteral("1"));
    }
    EXPECT_EQ(seen, (QStringList{"A", "A", "B", "C", "C", "C"}));
    EXPECT_EQ(expanded.entry(6), Row{}) << "past the end";
    EXPECT_EQ(Value_List_Grid(rows, parts, false).count(), 3);

    // With the value flag off the record has an empty value, since no typed text exists for it,
    // while the header falls back to the typed one. The quantity reads 1 although row A holds 2
    // and nothing was expanded.
    parts.value = false;
    parts.header = false;
    const Row first = Value_List_Grid(rows, parts, false).entry(0);
    EXPECT_EQ(first, (Row{E, QStringLiteral("typed header"), QStringLiteral("fa"), QStringLiteral("1")}));

    // Quantities that read as nothing give no record.
    const QList<Row> odd = {{QStringLiteral("Z"), E, E, QStringLiteral("0")}, {QStringLiteral("Y"), E, E, QStringLiteral("x")}};
    EXPECT_EQ(Value_List_Grid(odd, parts, true).count(), 0);
}

TEST(ValueListGrid, TheExpandedGridCostsNoMoreThanItsRows) {
    // 10000 rows of 1000 copies make 10,000,000 records. The grid must store one entry per row and
    // work out the row from the record number, so memory follows the rows and not the copies.
    const QList<Row> rows(10000, Row{QStringLiteral("A"), E, E, QStringLiteral("1000")});
    const BarcodeRecordGrid grid = Value_List_Grid(rows, GridParts{true, true, true, E, E}, true);
    EXPECT_EQ(grid.count(), 10'000'000);
    EXPECT_EQ(grid.storedEntries(), 10000);
    EXPECT_EQ(grid.entry(9'999'999).value, QStringLiteral("A"));
}

TEST(ValueListGrid, SeriesGiveOneRecordPerItemOfTheLongest) {
    // The footer flag is off, so the typed footer goes on every record and the list holding f0 is
    // not used.
    const GridParts parts{true, true, false, E, QStringLiteral("typed")};
    const BarcodeRecordGrid grid =
        Series_Grid({"v0", "v1", "v2", "v3", "v4"}, {"h0", "h1", "h2"}, {"f0"}, parts);
    ASSERT_EQ(grid.count(), 5);
    // Index 4 lies past the three headers, so the header is empty rather than repeated from the
    // last one.
    EXPECT_EQ(grid.entry(4), (Row{QStringLiteral("v4"), E, QStringLiteral("typed"), QStringLiteral("1")}));
    EXPECT_EQ(grid.entry(1).header, QStringLiteral("h1"));
}

TEST(ValueListSources, BalancingPadsTheListsInUseToTheLongest) {
    // The lists are passed by pointer and lengthened in place. The headers get two empty texts to
    // reach 5, the longest list stays as it is, and the return value is the common length, 0 when
    // no list is given.
    QStringList values = {"1", "2", "3", "4", "5"};
    QStringList headers = {"a", "b", "c"};
    EXPECT_EQ(Balance_Series_Lists({&values, &headers}), 5);
    EXPECT_EQ(headers, (QStringList{"a", "b", "c", "", ""}));
    EXPECT_EQ(values.size(), 5);
    EXPECT_EQ(Balance_Series_Lists({}), 0);
}

TEST(RowEditor, TheQuantityFieldShowsWhatIsTyped) {
    ScopedScriptedAlerts alerts;
    ValueListModel list;
    list.setRows(fiveRows());
    Update_List_Details editor(list);
    editor.Load_Row(2);
    EXPECT_EQ(editor.m_s_indx_str->text(), QStringLiteral("3")) << "numbered as the table numbers rows";
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {{"1234", "1234"}, {"0012x", "0012x"}, {"10.000", "10.000"}};
    for (const auto& k : cases) {
        editor.m_bar_pq_str->clear();
        // Keys are sent one by one because a line edit applies its validator to typing but not to
        // setText. The field must let through letters, points and leading zeros; making the
        // quantity valid is left to the moment the row is written.
        QTest::keyClicks(editor.m_bar_pq_str, QLatin1String(k.keys));
        EXPECT_EQ(editor.m_bar_pq_str->text(), QLatin1String(k.shown)) << k.keys;
    }
}

TEST(RowEditor, OkWritesTheRowThroughTheReplacePrimitiveCancelLeavesIt) {
    ScopedScriptedAlerts alerts;
    ValueListModel list;
    list.setRows(fiveRows());
    // The editor works on this very list, not on a copy: OK must change it, and rows taken away
    // behind the editor's back must be noticed.
    Update_List_Details editor(list);
    editor.Load_Row(1);
    editor.m_bar_value_str->setText(QStringLiteral(" 4006381333931 "));
    editor.m_bar_pq_str->setText(QStringLiteral("007"));
    editor.ok_btn->click();
    EXPECT_EQ(editor.result(), 1);
    // The value comes back without its blanks and 007 stays as typed, as the replace primitive
    // does it. The header was not touched, so H1 loaded by Load_Row must be written back
    // unchanged.
    EXPECT_EQ(list.row(1),
              (Row{QStringLiteral("4006381333931"), QStringLiteral("H1"), E, QStringLiteral("007")}));
    EXPECT_TRUE(editor.m_bar_value_str->text().isEmpty()) << "fields emptied";

    editor.Load_Row(3);
    editor.m_bar_value_str->setText(QStringLiteral("changed"));
    editor.cancel_btn->click();
    EXPECT_EQ(editor.result(), 0);
    EXPECT_EQ(list.row(3), fiveRows().at(3));

    // A row that is no longer there: the reason is shown and the run still ends with 1.
    editor.Load_Row(4);
    // The list is emptied between loading row 4 and pressing OK, so the index no longer exists
    // when the row is written. The replace throws for such an index, and the editor must turn that
    // into an alert.
    list.setRows({});
    editor.ok_btn->click();
    EXPECT_EQ(editor.result(), 1);
    // The count covers the whole test, so the earlier OK and Cancel must not have shown a message
    // either.
    EXPECT_EQ(alerts->messages().size(), 1);
}
