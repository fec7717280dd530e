// The barcode setting mode's value list through the real main window: the batch switch and
// sources, the editing commands with their questions and selection, the row editor, the series
// combos kept on one record, the record grid and the mode's count, a setting file round trip
// and the whole road a user takes.
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/FixedFileChooser.h"
#include "support/KeyboardUser.h"
#include "support/LogLines.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "export/Update_List_Details.h"
#include "export/ValueList.h"
#include "mainwindow/SettingControls.h"
#include "platform/AccessibleNames.h"
#include "platform/FileChooser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <ostream>

// googletest looks for a PrintTo of the type before it tries the stream operator, so failed
// comparisons show the quoted form, in which an empty string stays visible.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const BarcodeValueRow& r, std::ostream* os) {
    *os << '(' << r.value.toStdString() << ", " << r.header.toStdString() << ", " << r.footer.toStdString() << ", "
        << r.printQuantity.toStdString() << ')';
}

namespace {

using Row = BarcodeValueRow;
// A null QString compares equal to an empty one, so E matches a blank field of either kind.
const QString E;
// What the panel inserts when batch goes on with an empty list and when a row is added. Its footer
// is "Footer", while switching batch off fills an empty footer field with "FOOTER"; the two
// defaults are not the same text.
const Row kDefault{QStringLiteral("123456789012"), QStringLiteral("Header"), QStringLiteral("Footer"),
                   QStringLiteral("1")};

using Chooser = QueuedChooser;

// Leaves the window in the barcode mode with batch still off, so that a test can watch the switch
// itself or start from batchOnWith. The controller pointer comes from w and must not be used after
// w is reset.
struct ValueListWindow : ::testing::Test {
    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->applicationDidFinishLaunching();
        c->Barcode_Mode_Select();
    }
    void TearDown() override {
        w.reset();
        // These are globals that outlive the window. Tests here set some of them by hand, and a
        // leftover value would carry over into the next test of the same process.
        Use_Data_Sheet_Values = false;
        Last_Selected_Index = -1;
        Barcode_Setting_Or_Designing_Mode = 0;
        save_flag_des_mode = save_flag_barcode_mode = false;
    }
    template <typename T> T* find(const char* name) const { return w->find<T>(name); }
    QCheckBox* batch() const { return find<QCheckBox>("data_source_chkbox"); }
    void click(const char* name) const { find<QAbstractButton>(name)->click(); }
    // Batch on from the value list, holding `rows`, none selected.
    void batchOnWith(const QList<Row>& rows) {
        // The click toggles, so batch must be off on entry; loops that call this again click the
        // box once more at the end of each pass. On an empty list the click adds the default row,
        // which the next call replaces with the given rows.
        batch()->click();
        c->valueListPanel().setListData_barcode(rows);
        c->valueListPanel().Update_List_Count();
    }
    // Replaces the selection rather than adding to it, and an empty list of rows leaves nothing
    // selected. It goes through the view's selection model, as a user's click does, and the Rows
    // flag widens the index in column 0 to the whole row.
    void select(std::initializer_list<int> rows) {
        QItemSelectionModel* selection = c->List()->selectionModel();
        selection->clearSelection();
        for (int r : rows)
            selection->select(c->valueList().index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QString shownValue() const { return c->barcode.dataText->text(); }

    ScopedScriptedAlerts alerts;
    SeriesFolderGuard folder;
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
};

// The rows differ in their value alone, so a list of values is enough to tell afterwards which
// rows are left and in what order.
QList<Row> rowsNamed(std::initializer_list<const char*> values) {
    QList<Row> rows;
    for (const char* v : values)
        rows.append({QLatin1String(v), QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("1")});
    return rows;
}

QStringList valuesOf(const SKTWindowController& c) {
    QStringList out;
    for (const Row& r : c.valueListPanel().ListData_barcode())
        out << r.value;
    return out;
}

} // namespace

TEST_F(ValueListWindow, BatchOnWithAnEmptyListAddsTheDefaultRowSelectedAndOffFillsEmptyFields) {
    EXPECT_FALSE(find<QGroupBox>("data_Sheet_Gp_Bx")->isEnabled());
    EXPECT_EQ(find<QLabel>("data_source_txt_box")->text(), QStringLiteral("Manual"));
    batch()->click();
    EXPECT_EQ(c->valueListPanel().ListData_barcode(), QList<Row>{kDefault});
    EXPECT_EQ(c->valueListPanel().selectedListRow(), 0);
    EXPECT_EQ(find<QLabel>("tot_row_count")->text(), QStringLiteral("Total Rows : 1"));
    EXPECT_EQ(find<QLabel>("data_source_txt_box")->text(), QStringLiteral("Batch Processing"));
    EXPECT_TRUE(find<QGroupBox>("data_Sheet_Gp_Bx")->isEnabled());
    for (const char* box : {"barcode_value_chk", "barcode_header_chk", "barcode_footer_chk"})
        EXPECT_TRUE(find<QCheckBox>(box)->isChecked()) << box;
    // Row 0 was selected by the switch, and its texts now stand in the barcode's own fields, which
    // are read-only while the list feeds them.
    EXPECT_EQ(shownValue(), QStringLiteral("123456789012"));
    EXPECT_EQ(c->barcode.HeaderText->text(), QStringLiteral("Header"));
    EXPECT_TRUE(c->barcode.dataText->isReadOnly());

    // Off: the empty fields get the defaults, the others keep their text.
    c->barcode.dataText->clear();
    c->barcode.HeaderText->setText(QStringLiteral("Kept"));
    c->barcode.FooterText->clear();
    batch()->click();
    EXPECT_EQ(shownValue(), QStringLiteral("123456789012"));
    EXPECT_EQ(c->barcode.HeaderText->text(), QStringLiteral("Kept"));
    EXPECT_EQ(c->barcode.FooterText->text(), QStringLiteral("FOOTER"));
    EXPECT_FALSE(c->barcode.dataText->isReadOnly());
    EXPECT_FALSE(find<QGroupBox>("data_Sheet_Gp_Bx")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("barcode_value_chk")->isChecked());
    EXPECT_EQ(c->valueListPanel().Get_Barcode_Batch_Count(), 1) << "no source in use";
}

TEST_F(ValueListWindow, TheRadioAlreadyOnChangesNothingTheOtherSwitchesTheSource) {
    batchOnWith(rowsNamed({"5901234123457"}));
    // An emptied picture serves as a probe: any new preview would make it valid again. It must
    // stay invalid after the click on the radio already on, and the last line of the test sees it
    // valid once the source has really changed.
    c->barcodeSetting().barcodePreviewPicture = tw::Picture();
    click("Custom_Sheet_RD");
    EXPECT_FALSE(c->barcodeSetting().barcodePreviewPicture.isValid()) << "no preview made again";
    EXPECT_TRUE(c->settings().Custom_Sheet_RD->isChecked());

    click("Data_Set_Sheet_RD");
    EXPECT_TRUE(c->settings().Data_Set_Sheet_RD->isChecked());
    EXPECT_FALSE(c->settings().Custom_Sheet_RD->isChecked());
    EXPECT_FALSE(find<QGroupBox>("data_Sheet_Gp_Bx")->isEnabled());
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents, so
    // the checks do not depend on the window being on screen. The typed value field and the series
    // combo take each other's place here.
    EXPECT_TRUE(c->barcode.dataText->isHidden());
    EXPECT_FALSE(c->settings().val_combo_list->isHidden());
    EXPECT_EQ(c->settings().val_combo_list->itemText(0), QStringLiteral("<--Select-->"));
    click("Custom_Sheet_RD");
    EXPECT_FALSE(c->barcode.dataText->isHidden());
    EXPECT_TRUE(c->settings().val_combo_list->isHidden());
    EXPECT_TRUE(c->barcodeSetting().barcodePreviewPicture.isValid());
}

TEST_F(ValueListWindow, SeriesAreBalancedAndKeptOnOneRecord) {
    // The records are numbered from 1 after the given prefix: Codes holds V1 to V5, so combo index
    // 4 is V5.
    writeSeries(QStringLiteral("Codes"), 5, QStringLiteral("V"));
    writeSeries(QStringLiteral("Heads"), 3, QStringLiteral("H"));
    writeSeries(QStringLiteral("Feet"), 3, QStringLiteral("F"));
    // The value list is left empty, so the batch count of 5 below can only come from the series.
    batchOnWith({});
    click("Data_Set_Sheet_RD");
    SettingControls& s = c->settings();
    s.val_combo_list->setCurrentText(QStringLiteral("Codes"));
    s.hdr_combo_list->setCurrentText(QStringLiteral("Heads"));
    EXPECT_EQ(s.val_combo_value->count(), 5);
    // Heads has three records and Codes five. The shorter combo is filled up with blank entries to
    // the longer one's length, which lets one index address the same record in both; index 4 of
    // the headers is such a blank.
    EXPECT_EQ(s.hdr_combo_value->count(), 5);
    EXPECT_EQ(s.hdr_combo_value->itemText(4), QString());
    EXPECT_EQ(c->valueListPanel().Get_Barcode_Batch_Count(), 5);

    // Set by hand to put the panel into the state in which it takes its values from the series.
    // Record 4 then gives V5 as the value and the blank padding as the header.
    Use_Data_Sheet_Values = true;
    c->valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(4);
    EXPECT_EQ(shownValue(), QStringLiteral("V5"));
    EXPECT_EQ(c->barcode.HeaderText->text(), QString());

    // A footer combo shorter than the record loses its selection.
    s.ftr_combo_list->blockSignals(true);
    s.ftr_combo_list->setCurrentText(QStringLiteral("Feet"));
    s.ftr_combo_list->blockSignals(false);
    c->binding().Fille_Data_Set_Values_In_Combo(s.ftr_combo_value, QStringLiteral("Feet"));
    // Record 4 lies beyond the footer's indexes 0 to 2, so that combo ends at -1, while the padded
    // header combo can stand at 4. The remembered index counts here, not the 0 passed in the call.
    Last_Selected_Index = 4;
    c->valueListPanel().Combo_Selection_Change(0);
    EXPECT_EQ(s.ftr_combo_value->currentIndex(), -1);
    EXPECT_EQ(s.hdr_combo_value->currentIndex(), 4);

    // The grid of the series: one record per value, the empty header of the padding kept.
    c->valueListPanel().Add_Records_In_List(true);
    ASSERT_EQ(c->valueListPanel().List_Barcode_Grid_Value().count(), 5);
    EXPECT_EQ(c->valueListPanel().List_Barcode_Grid_Value().entry(4).value, QStringLiteral("V5"));
    EXPECT_EQ(c->valueListPanel().List_Barcode_Grid_Value().entry(4).header, QString());
}

TEST_F(ValueListWindow, TheGridAndTheCountFollowTheSourceAndTheBoxes) {
    // Must exist before the grid is filled, since the line with the grid's count is looked for in
    // what it has gathered.
    LogLines log;
    batchOnWith({{QStringLiteral("A"), QStringLiteral("ha"), E, QStringLiteral("2")},
                 {QStringLiteral("B"), QStringLiteral("hb"), E, QStringLiteral("1")},
                 {QStringLiteral("C"), QStringLiteral("hc"), E, QStringLiteral("3")}});
    // The count is of rows, not copies: the quantities 2, 1 and 3 add up to 6, yet this and both
    // totals below say 3.
    EXPECT_EQ(c->valueListPanel().Get_Barcode_Batch_Count(), 3);
    EXPECT_EQ(Total_Batch_Excel_Card.load(), 3);
    EXPECT_EQ(c->Total_Barcode_Label_wd_Batch, 3);
    // With true a row is repeated as often as its print quantity says, in list order: A twice, B
    // once, C three times, six entries in all. With false, further down, a row gives one entry and
    // the count is 3.
    c->valueListPanel().Add_Records_In_List(true);
    const BarcodeRecordGrid& grid = c->valueListPanel().List_Barcode_Grid_Value();
    ASSERT_EQ(grid.count(), 6);
    QStringList order;
    for (int k = 0; k < 6; ++k)
        order << grid.entry(k).value + grid.entry(k).printQuantity;
    EXPECT_EQ(order, (QStringList{"A1", "A1", "B1", "C1", "C1", "C1"}));
    EXPECT_TRUE(log.lines.contains(QStringLiteral("BARCODE_GRID_COUNT : 6")));
    c->valueListPanel().Add_Records_In_List(false);
    EXPECT_EQ(c->valueListPanel().List_Barcode_Grid_Value().count(), 3);

    // Unticked parts: no value, the typed header.
    c->barcode.barcode_value_chk->setChecked(false);
    c->barcode.barcode_header_chk->setChecked(false);
    c->barcode.HeaderText->setText(QStringLiteral("typed"));
    c->valueListPanel().Add_Records_In_List(false);
    EXPECT_EQ(c->valueListPanel().List_Barcode_Grid_Value().entry(1),
              (Row{E, QStringLiteral("typed"), E, QStringLiteral("1")}));

    // Outside the mode or with batch off the grid stays as it was.
    const BarcodeRecordGrid kept = c->valueListPanel().List_Barcode_Grid_Value();
    Barcode_Setting_Or_Designing_Mode = 1;
    c->valueListPanel().Add_Records_In_List(true);
    EXPECT_EQ(c->valueListPanel().List_Barcode_Grid_Value(), kept);
    Barcode_Setting_Or_Designing_Mode = 0;
    batch()->click();
    c->valueListPanel().Add_Records_In_List(true);
    EXPECT_EQ(c->valueListPanel().List_Barcode_Grid_Value(), kept);
}

TEST_F(ValueListWindow, DeletingSelectsAsTheListShrinks) {
    const struct {
        std::initializer_list<int> selected;
        int next;
        QStringList left;
    } cases[] = {{{4}, 0, {"a", "b", "c", "d"}}, {{1, 2}, 2, {"a", "d", "e"}}};
    for (const auto& k : cases) {
        batchOnWith(rowsNamed({"a", "b", "c", "d", "e"}));
        select(k.selected);
        click("delete_list_btn");
        EXPECT_EQ(valuesOf(*c), k.left);
        EXPECT_EQ(c->valueListPanel().selectedListRow(), k.next);
        EXPECT_EQ(find<QLabel>("tot_row_count")->text(), QStringLiteral("Total Rows : %1").arg(k.left.size()));
        // Switches batch off again, because batchOnWith in the next pass toggles it.
        batch()->click();
    }
    // Deleting selected rows asks no question and tells nothing; the messages begin with the
    // commands below that find nothing to do.
    EXPECT_TRUE(alerts->messages().isEmpty());

    batchOnWith(rowsNamed({"a", "b"}));
    select({});
    c->valueListPanel().Del_Sel_Row_Menu();
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Please select at least one record from the list to continue."));
    EXPECT_EQ(valuesOf(*c), (QStringList{"a", "b"}));
    c->valueListPanel().Del_Empty_Row_Menu();
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("There is no blank record in list."));

    // Three of these rows have no text and differ only in their quantity: 1, blank and 2. One of
    // them is still there beside A afterwards, so a row without texts is not deleted in every
    // case.
    batchOnWith({{E, E, E, QStringLiteral("1")}, {E, E, E, E}, {E, E, E, QStringLiteral("2")}, {QStringLiteral("A"), E, E, QStringLiteral("1")}});
    c->valueListPanel().Del_Empty_Row_Menu();
    EXPECT_EQ(valuesOf(*c), (QStringList{"", "A"}));
    EXPECT_EQ(c->valueListPanel().selectedListRow(), 0);
}

TEST_F(ValueListWindow, AddingPutsTheDefaultRowWhereAskedAndSelectsIt) {
    batchOnWith(rowsNamed({"a", "b", "c", "d", "e"}));
    select({3});
    // The new row goes in at the selected position and pushes the old one down: with d selected at
    // 3, the default row becomes row 3 and d row 4. The selection stays on 3 and so is on the new
    // row.
    click("add_list_btn");
    EXPECT_EQ(valuesOf(*c), (QStringList{"a", "b", "c", "123456789012", "d", "e"}));
    EXPECT_EQ(c->valueListPanel().selectedListRow(), 3);
    EXPECT_EQ(find<QLabel>("tot_row_count")->text(), QStringLiteral("Total Rows : 6"));

    using Command = void (ValueListPanel::*)();
    // On an empty list top, bottom and selection all mean the same place. The list is emptied at
    // the start of each pass, so none of the commands sees the row of the one before.
    for (Command add : {&ValueListPanel::Add_Row_Top_Menu, &ValueListPanel::Add_Row_Bottom_Menu,
                        &ValueListPanel::Add_Row_Selection_Menu}) {
        c->valueListPanel().setListData_barcode({});
        (c->valueListPanel().*add)();
        EXPECT_EQ(c->valueListPanel().ListData_barcode(), QList<Row>{kDefault});
        EXPECT_EQ(c->valueListPanel().selectedListRow(), 0);
    }
    // The list still holds the one row added by the last pass, so the bottom is now index 1.
    c->valueListPanel().Add_Row_Bottom_Menu();
    EXPECT_EQ(c->valueListPanel().selectedListRow(), 1);
}

TEST_F(ValueListWindow, QuestionsAnsweredNoChangeNothingAnEmptyListSaysSo) {
    using Command = void (ValueListPanel::*)();
    const struct {
        Command command;
        const char* question;
    } asking[] = {
        {&ValueListPanel::Del_All_Row_Menu, "Do you want to delete all records?"},
        {&ValueListPanel::Clear_Bar_Value_Menu, "Do you want to clear all Barcode Value?"},
        {&ValueListPanel::Clear_Bar_Hdr_Menu, "Do you want to clear all Barcode Header?"},
        {&ValueListPanel::Clear_Bar_Ftr_Menu, "Do you want to clear all Barcode Footer?"},
        {&ValueListPanel::Clear_Print_Qnt_Menu, "Do you want to clear all Barcode Print Quantity?"},
        {&ValueListPanel::Clear_All_Record_Menu, "Do you want to clear all records?"},
    };
    const QList<Row> rows = {{QStringLiteral("V"), QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("7")}};
    for (const auto& k : asking) {
        batchOnWith(rows);
        // The answer has to be there before the command runs, as the box is answered while the
        // command is still running. The number is the button: 1 is No, 0 is Yes.
        alerts->answer(1); // No
        (c->valueListPanel().*k.command)();
        EXPECT_EQ(alerts->messages().last(), QLatin1String(k.question));
        EXPECT_EQ(c->valueListPanel().ListData_barcode(), rows) << k.question;

        // With no rows the same command ends in the notice that the list is empty, and that notice
        // is the last message rather than the question.
        c->valueListPanel().setListData_barcode({});
        (c->valueListPanel().*k.command)();
        EXPECT_EQ(alerts->messages().last(), QStringLiteral("List is empty.")) << k.question;
        batch()->click();
    }
    // Yes: the clearing goes through the replace primitive.
    batchOnWith({{QStringLiteral("V"), E, E, QStringLiteral("7")}, {QStringLiteral("V"), QStringLiteral("H"), E, QStringLiteral("7")}});
    alerts->answer(0);
    c->valueListPanel().Clear_Bar_Value_Menu();
    EXPECT_EQ(c->valueListPanel().ListData_barcode(),
              (QList<Row>{{E, E, E, E}, {E, QStringLiteral("H"), E, QStringLiteral("7")}}));
}

TEST_F(ValueListWindow, ButtonsFollowTheSelectionAndMovesKeepTheRowSelected) {
    // One digit per button in the order delete, top, up, down, last, with 1 for enabled. Row 2 of
    // three gives 11100, since the last row can still go up but not down; row 0 gives 10011.
    const auto states = [&] {
        QString out;
        for (const char* b : {"delete_list_btn", "move_top_list_btn", "move_up_list_btn", "move_down_list_btn",
                              "move_last_list_btn"})
            out += find<QPushButton>(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    };
    batchOnWith(rowsNamed({"a", "b", "c"}));
    select({2});
    EXPECT_EQ(states(), QStringLiteral("11100"));
    select({0});
    EXPECT_EQ(states(), QStringLiteral("10011"));
    // Without a selection all five buttons are enabled, which differs from an empty list, where
    // all five are off.
    select({});
    EXPECT_EQ(states(), QStringLiteral("11111"));
    // The selection travels with b: up takes it from 1 to 0, and the next click, made without
    // selecting again, moves the same b to the end at 2.
    select({1});
    click("move_up_list_btn");
    EXPECT_EQ(valuesOf(*c), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(c->valueListPanel().selectedListRow(), 0);
    click("move_last_list_btn");
    EXPECT_EQ(valuesOf(*c), (QStringList{"a", "c", "b"}));
    EXPECT_EQ(c->valueListPanel().selectedListRow(), 2);
    c->valueListPanel().setListData_barcode({});
    // Setting the rows alone is followed by a reload here, so that the buttons are looked at after
    // the view has caught up with the emptied list.
    c->valueListPanel().Reload_List();
    EXPECT_EQ(states(), QStringLiteral("00000"));
}

TEST_F(ValueListWindow, TheRowEditorOpensForOneRowAndOkShowsTheEditedRow) {
    // Dialogs are handed to this runner instead of waiting for a user. It also notes the names of
    // those it ran, so an empty list proves that two selected rows are refused before an editor
    // opens.
    ScopedScriptedModalRunner runner;
    batchOnWith(rowsNamed({"a", "b"}));
    select({0, 1});
    c->valueListPanel().doubleClickInTable();
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Please select only one record."));
    EXPECT_TRUE(runner->ran.empty());

    // Plays the user inside the editor and returns the dialog's result to the panel. The cast to a
    // reference throws if another kind of dialog arrives, and the first check shows that the
    // editor was loaded from row 1, not row 0.
    runner->script = [](QDialog& dialog) {
        auto& editor = dynamic_cast<Update_List_Details&>(dialog);
        EXPECT_EQ(editor.m_bar_value_str->text(), QStringLiteral("b"));
        editor.m_bar_value_str->setText(QStringLiteral("4006381333931"));
        editor.m_bar_pq_str->setText(QStringLiteral("4"));
        editor.ok_btn->click();
        return editor.result();
    };
    c->valueListPanel().Mark_List_New_Selection_barcode(1);
    c->valueListPanel().doubleClickInTable();
    ASSERT_EQ(runner->ran, std::vector<QString>{QStringLiteral("Update_List_Item_Window")});
    EXPECT_EQ(c->valueListPanel().ListData_barcode().at(1),
              (Row{QStringLiteral("4006381333931"), QStringLiteral("H"), QStringLiteral("F"),
                   QStringLiteral("4")}));
    EXPECT_EQ(shownValue(), QStringLiteral("4006381333931"));
}

// The row editor's print quantity is the number typed or refused with its range, on the C locale
// and on a German desktop. Digits grouped by a dot or a comma, a fraction, words, 0 and more than
// 1,000 copies are refused by Enter, which stays in the field, and by OK, which writes nothing;
// the field keeps what was typed. A quantity the list holds goes in by Enter.
TEST_F(ValueListWindow, TheRowEditorTakesThePrintQuantityTypedOrRefusesIt) {
    ScopedScriptedModalRunner runner;
    batchOnWith(rowsNamed({"a", "b"}));
    const QString refusal = QStringLiteral("Print quantity must be a whole number between 1 and 1000.");
    const auto editRow1 = [&](const QString& typed) {
        // The script refers to typed by reference. That holds because doubleClickInTable runs it
        // before editRow1 returns.
        runner->script = [&](QDialog& dialog) {
            auto& editor = dynamic_cast<Update_List_Details&>(dialog);
            // The dialog has to be the active window, or the keys and the focus check below would
            // not tell where Enter leaves the cursor.
            EXPECT_TRUE(showActive(editor));
            clickInto(editor.m_bar_pq_str);
            typeChars(editor.m_bar_pq_str, typed);
            QTest::keyClick(editor.m_bar_pq_str, Qt::Key_Return);
            // A result of 0 after Enter means that the dialog was not accepted. OK is then tried
            // on the same text and must leave the result at 0 too, after which Cancel ends the
            // dialog; a quantity that Enter accepts skips this part.
            const int enter = editor.result();
            if (enter == 0) {
                EXPECT_EQ(editor.m_bar_pq_str->text(), typed);
                EXPECT_EQ(QApplication::focusWidget(), editor.m_bar_pq_str);
                editor.ok_btn->click();
                EXPECT_EQ(editor.result(), 0);
                editor.cancel_btn->click();
            }
            editor.hide();
            return enter;
        };
        c->valueListPanel().Mark_List_New_Selection_barcode(1);
        c->valueListPanel().doubleClickInTable();
    };
    // A default-constructed QLocale takes the default in force now, so this keeps it for the last
    // line of the test, which must put it back because the default applies to the whole process.
    const QLocale saved;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(desktop);
        // The pass before ends with 1000 in row 1; new rows give both locales the same start and
        // keep the comparison with before meaningful.
        c->valueListPanel().setListData_barcode(rowsNamed({"a", "b"}));
        const QList<Row> before = c->valueListPanel().ListData_barcode();
        // The separators change meaning with the locale: in German a dot groups thousands and a
        // comma marks decimals, in C it is the other way round. A locale-aware reading could take
        // "1.000" for one thousand on one desktop and for one on the other, so both spellings are
        // refused on both.
        for (const char* typed : {"10.000", "1.000", "1,000", "2.5", "12 copies", "0", "2000"}) {
            SCOPED_TRACE(desktop.name().toStdString() + " " + typed);
            // Messages pile up over the whole test, so the number before the edit marks where the
            // new ones begin. A refused text gives exactly two, one from Enter and one from OK.
            const qsizetype told = alerts->messages().size();
            editRow1(QLatin1String(typed));
            EXPECT_EQ(c->valueListPanel().ListData_barcode(), before);
            EXPECT_EQ(alerts->messages().mid(told), (QStringList{refusal, refusal}));
        }
        SCOPED_TRACE(desktop.name().toStdString());
        // 1000 is the upper end of the range and still belongs to it, while 2000 above is refused.
        editRow1(QStringLiteral("1000"));
        EXPECT_EQ(c->valueListPanel().ListData_barcode().at(1).printQuantity, QStringLiteral("1000"));
    }
    QLocale::setDefault(saved);
}

// A print quantity typed into its cell of the table is the number typed, or refused with its range
// once the cell's editor has closed, the cell keeping its quantity.
TEST_F(ValueListWindow, AQuantityTypedIntoItsCellIsTakenOrRefused) {
    batchOnWith(rowsNamed({"a"}));
    QTableView* table = c->List();
    // Column 3 is the print quantity, the fourth part of a row after value, header and footer.
    const QModelIndex cell = c->valueList().index(0, 3);
    // An ASSERT inside the lambda leaves the lambda and not the test, so the checks after each
    // call still run.
    const auto typeIntoCell = [&](const char* typed) {
        table->setCurrentIndex(cell);
        table->edit(cell);
        // While a cell is being edited, indexWidget gives its editor, and null once the editor has
        // closed. The same call therefore finds the field here and tells the wait below when the
        // edit is over.
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        typeChars(editor, QLatin1String(typed));
        QTest::keyClick(editor, Qt::Key_Return);
        // The cell's editor hands its text in once the key has been handled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !table->indexWidget(cell); }, 10000));
    };
    typeIntoCell("1.000");
    // The refusal is told only after the editor has closed, so the end of the first wait does not
    // yet mean that the message is there; it needs a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts->messages().isEmpty(); }, 10000));
    EXPECT_EQ(alerts->messages(),
              QStringList{QStringLiteral("Print quantity must be a whole number between 1 and 1000.")});
    EXPECT_EQ(c->valueListPanel().ListData_barcode().at(0).printQuantity, QStringLiteral("1"));
    typeIntoCell("250");
    EXPECT_EQ(c->valueListPanel().ListData_barcode().at(0).printQuantity, QStringLiteral("250"));
    // Still the one message from the first edit: 250 was taken without a word.
    EXPECT_EQ(alerts->messages().size(), 1);
}

TEST_F(ValueListWindow, ASettingFileKeepsTheRowsTheSourceAndTheSeriesChoices) {
    writeSeries(QStringLiteral("Codes"), 4, QStringLiteral("C"));
    auto chooser = std::make_shared<Chooser>();
    // The chooser is installed for the whole program, so the previous one is kept and put back at
    // the end.
    const auto previous = tw::setFileChooser(chooser);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("codes.zbs"));
    SettingControls& s = c->settings();

    // The value list with quantities, the series source chosen afterwards.
    const QList<Row> rows = {{QStringLiteral("A"), QStringLiteral("h"), QStringLiteral("f"), QStringLiteral("2")},
                             {QStringLiteral("B"), E, E, QStringLiteral("1000")}};
    batchOnWith(rows);
    // Changing the source leaves the rows in the list, so the file has to carry both: two rows
    // that are not in use and the series that is.
    click("Data_Set_Sheet_RD");
    s.val_combo_list->setCurrentText(QStringLiteral("Codes"));
    s.val_combo_value->setCurrentIndex(2);
    // The path is queued before the command, because the file chooser is asked while the command
    // runs. Saving and opening take one answer each.
    chooser->answers.push_back(file);
    c->SaveAs_Btn_Clicked();
    ASSERT_TRUE(QFile::exists(file));

    // A new setting empties the list, so whatever is there after opening must have come from the
    // file and not from the window's earlier state.
    c->New_Btn_Clicked();
    EXPECT_TRUE(c->valueListPanel().ListData_barcode().isEmpty());
    chooser->answers.push_back(file);
    c->Open_Btn_Clicked();
    EXPECT_EQ(c->valueListPanel().ListData_barcode(), rows);
    EXPECT_TRUE(s.Data_Set_Sheet_RD->isChecked());
    EXPECT_TRUE(batch()->isChecked());
    EXPECT_EQ(s.val_combo_list->currentText(), QStringLiteral("Codes"));
    EXPECT_EQ(s.val_combo_value->count(), 4);
    EXPECT_EQ(c->barcode.val_list_name_txt->text(), QStringLiteral("Codes"));
    tw::setFileChooser(previous);
}

// The road a user takes: batch on, rows added with the button, one edited in the row editor,
// moved to the top, footers cleared from the table's menu, the last deleted, saved, a new
// setting, opened again.
TEST_F(ValueListWindow, TheWholeRoadThroughTheWindow) {
    ScopedScriptedModalRunner runner;
    auto chooser = std::make_shared<Chooser>();
    const auto previous = tw::setFileChooser(chooser);
    QTemporaryDir dir;
    // The type must suit both values used below: the default of 12 digits and the edited one of
    // 13.
    c->barcode.barcodeTypePopup->setCurrentText(QStringLiteral("EAN-13"));

    batch()->click();
    ASSERT_EQ(c->valueListPanel().ListData_barcode().size(), 1);
    click("add_list_btn");
    click("add_list_btn");
    ASSERT_EQ(c->valueListPanel().ListData_barcode().size(), 3);

    runner->script = [](QDialog& dialog) {
        auto& editor = dynamic_cast<Update_List_Details&>(dialog);
        editor.m_bar_value_str->setText(QStringLiteral("4006381333931"));
        editor.ok_btn->click();
        return editor.result();
    };
    c->valueListPanel().Mark_List_New_Selection_barcode(1);
    const QModelIndex second = c->valueList().index(1, 0);
    // Sends the table's own signal instead of calling the panel, so the connection from a double
    // click to the row editor is part of what is tested.
    emit c->List()->doubleClicked(second);
    ASSERT_EQ(runner->ran.size(), 1u);
    EXPECT_EQ(c->valueListPanel().ListData_barcode().at(1).value, QStringLiteral("4006381333931"));

    click("move_top_list_btn");
    EXPECT_EQ(c->valueListPanel().ListData_barcode().at(0).value, QStringLiteral("4006381333931"));
    EXPECT_EQ(c->valueListPanel().selectedListRow(), 0);

    QAction* clearFooters = nullptr;
    // The action is looked up by its text among those attached to the table, so the menu's wiring
    // is covered too; if the text is not found, the test stops before the trigger.
    for (QAction* action : c->List()->actions())
        if (action->text() == QLatin1String("Clear All Footers"))
            clearFooters = action;
    ASSERT_NE(clearFooters, nullptr);
    alerts->answer(0); // Yes
    clearFooters->trigger();
    for (const Row& r : c->valueListPanel().ListData_barcode())
        EXPECT_EQ(r.footer, QString());

    c->valueListPanel().Mark_List_New_Selection_barcode(2);
    click("delete_list_btn");
    ASSERT_EQ(c->valueListPanel().ListData_barcode().size(), 2);
    // Taken after every edit, this is what the file must bring back: two rows, the edited one
    // first, with blank footers.
    const QList<Row> kept = c->valueListPanel().ListData_barcode();

    const QString file = dir.filePath(QStringLiteral("road.zbs"));
    chooser->answers.push_back(file);
    c->SaveAs_Btn_Clicked();
    c->New_Btn_Clicked();
    EXPECT_TRUE(c->valueListPanel().ListData_barcode().isEmpty());
    chooser->answers.push_back(file);
    c->Open_Btn_Clicked();
    EXPECT_EQ(c->valueListPanel().ListData_barcode(), kept);

    // The preview shows the selected row's value.
    c->valueListPanel().Mark_List_New_Selection_barcode(0);
    ASSERT_TRUE(c->barcodeSetting().barcodePreviewPicture.isValid());
    // The picture is rendered and read back as a barcode, so the check covers the bars and not
    // just the text. In 4006381333931 the last 1 is the right EAN-13 check digit: the weighted sum
    // of the first twelve digits is 89, and 1 more makes 90.
    const testdecode::Decoded decoded = testdecode::decode(c->barcodeSetting().barcodePreviewPicture.renderAtResolution(300));
    EXPECT_EQ(decoded.text, QStringLiteral("4006381333931"));

    // Export counts the rows.
    alerts->answer(1);
    c->Export_Button();
    EXPECT_FALSE(alerts->messages().contains(QStringLiteral("List is empty.")));
    tw::setFileChooser(previous);
}

TEST_F(ValueListWindow, EveryControlOfTheBatchPanelAndTheRowEditorHasAName) {
    batch()->click();
    QWidget* panel = find<QWidget>("batch_panel");
    // The loop reports each control without a name by its object name, so one run lists them all
    // instead of stopping at the first.
    for (QWidget* control : tw::unnamedControls(panel))
        ADD_FAILURE() << control->objectName();
    for (const char* name : {"add_list_btn", "delete_list_btn", "move_top_list_btn", "move_up_list_btn",
                             "move_down_list_btn", "move_last_list_btn", "List", "val_combo_list", "val_combo_value"})
        EXPECT_FALSE(find<QWidget>(name)->accessibleName().isEmpty()) << name;
    // The editor is built straight on the list's model and never run, as its controls exist once
    // it is constructed.
    Update_List_Details editor(c->valueList());
    for (QWidget* control : tw::unnamedControls(&editor))
        ADD_FAILURE() << "row editor: " << control->objectName();
    EXPECT_EQ(editor.m_bar_pq_str->accessibleName(), QStringLiteral("Print quantity"));
}
