// The series wizard driven through its screens: opening, editing, saving, renaming, deleting and
// exporting series, and values added by the generator.
#include "DatasourcesTestSupport.h"
#include "WizardTestSupport.h"
#include "support/FileSizeLimit.h"
#include "support/FixedFileChooser.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "datasources/Backup_Restore.h"
#include "datasources/BatchWizard.h"
#include "datasources/Generate_List.h"
#include "datasources/SeriesBound.h"
#include "datasources/Update_Ex_Num.h"
#include "progress/ProgressRunner.h"
#include "platform/AccessibleNames.h"
#include "platform/AccessoryViewController.h"
#include "platform/MessageText.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <map>

using namespace wiztest;

namespace {

// Scripts stand in for the user at modal windows and alerts. The wizard itself is the shared
// default instance, so what a test leaves in its lists and fields outlasts the fixture; tests
// therefore press New, open a series or set the values before they check them.
struct Wizard : ::testing::Test {
    SeriesFolder folder;
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    BatchWizard& w = BatchWizard::defaultInstance();
    // What each window does when it runs, by its object name; unscripted windows are cancelled.
    std::map<QString, std::function<int(QDialog&)>> scripts;

    // The script is looked up by object name each time a window runs, not when the fixture is
    // built. Tests can therefore add or replace entries later, and a window opened from inside the
    // wizard finds its own script while the wizard's is still running.
    void SetUp() override {
        runner->script = [this](QDialog& dialog) {
            const auto found = scripts.find(dialog.objectName());
            return found == scripts.end() ? 0 : found->second(dialog);
        };
    }
    // Opens the wizard and runs `steps` in it.
    void inWizard(const std::function<void()>& steps) {
        // Assigning replaces the steps of an earlier call, so one test can open the wizard twice
        // with different steps. The lambda keeps its own copy of the function, and the wizard is
        // closed with 0 whatever the steps did.
        scripts[QStringLiteral("BatchWizard")] = [steps](QDialog&) {
            steps();
            return 0;
        };
        w.Open_Wnd();
    }
    // Starts from no selection, so the rows given are the whole selection afterwards. The Rows
    // flag widens each index to its full row, which selectedRows needs: it reports a row only when
    // all its columns are selected.
    void select(QTableView* table, std::initializer_list<int> rows) {
        table->clearSelection();
        for (int row : rows)
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Gives row numbers in the order the selection model reports them. The tests compare against
    // at most one row, so they don't depend on that order.
    QList<int> selected(QTableView* table) {
        QList<int> rows;
        for (const QModelIndex& index : table->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    }
    // The row is a position in the series list as it stands now, so a test that adds or renames
    // files has to count positions again after the list is refilled.
    void openSeries(int row) {
        select(w.List, {row});
        w.open_btn->click();
    }
};

TEST_F(Wizard, OpeningTrimsTheValuesAndSavingWritesThemAnew) {
    // Three lines make two values: the empty one is dropped and " b " becomes "b". Saving without
    // any edit then writes "a\nb\n", so the blank line and the spaces are gone from the file as
    // well.
    folder.write("S.txt", "a\n\n b \n");
    inWizard([&] {
        EXPECT_EQ(w.ListData(), QStringList{"S"});
        openSeries(0);
        ASSERT_TRUE(w.valueScreenShown());
        EXPECT_EQ(w.batch_list_name->text(), QStringLiteral("S"));
        EXPECT_EQ(w.update_list_name->text(), QStringLiteral("S"));
        EXPECT_EQ(w.ListData_value(), (QStringList{"a", "b"}));
        w.save_btn->click();
        EXPECT_FALSE(w.valueScreenShown());
        // While a series is open both fields carry its name. Saving goes back to the list screen
        // and empties this one, so no opened name is left over for the next series.
        EXPECT_TRUE(w.update_list_name->text().isEmpty());
    });
    EXPECT_EQ(folder.read("S.txt"), QByteArray("a\nb\n"));
    EXPECT_TRUE(alerts->messages().isEmpty());
}

TEST_F(Wizard, ListScreenCommandsNeedAChosenSeries) {
    inWizard([&] {
        w.open_btn->click();
        folder.write("A.txt", "1\n");
        w.Fill_List();
        // Drops whatever selection filling the list may have left. Without this the delete button
        // could find a chosen row and ask about deleting it, instead of complaining that none is
        // chosen.
        w.List->clearSelection();
        w.delete_list_btn->click();
    });
    EXPECT_EQ(alerts->messages(), (QStringList{"Available list is empty.",
                                               "Please select a record from the available list to continue."}));
}

TEST_F(Wizard, SavingUnderTheNameOfAnotherSeriesAsksFirst) {
    folder.write("Untitled.txt", "u\n");
    alerts->answer(1); // No
    inWizard([&] {
        // A new series starts out as "Untitled", here also the name of a file in the folder, so
        // saving it unchanged is enough to meet the clash. Answering No must leave the value
        // screen up with "v" still listed and the old file untouched.
        w.new_btn->click();
        EXPECT_EQ(w.batch_list_name->text(), QStringLiteral("Untitled"));
        w.Create_Value_List(QStringLiteral("v"));
        w.save_btn->click();
        EXPECT_TRUE(w.valueScreenShown());
        EXPECT_EQ(w.ListData_value(), QStringList{"v"});
    });
    EXPECT_EQ(alerts->messages(),
              QStringList{"Batch Processing Series already exists. Do you want to replace it?"});
    EXPECT_EQ(folder.read("Untitled.txt"), QByteArray("u\n"));
}

// Saved over an existing series on a full disk (in a child whose files cannot grow, as on one),
// the wizard says the save failed and why, and stays on the values; the series keeps its values.
TEST_F(Wizard, ASaveOnAFullDiskSaysSoAndKeepsTheSeries) {
    folder.write("Prices.txt", "1.00\n2.00\n");
    int answer = -1;
    inWizard([&] {
        openSeries(0);
        ASSERT_TRUE(w.valueScreenShown());
        w.Create_Value_List(QStringLiteral("3.00"));
        // The three values need 15 bytes ("1.00\n2.00\n3.00\n"), well over the limit of 4, so the
        // write fails. Checks made in the child would not reach this process's test result, so the
        // outcome travels back as a code: 0 when both the message and the screen are right, 1
        // otherwise. The starting value -1 would show that the step never ran.
        answer = Run_With_File_Size_Limit(4, [&] {
            w.save_btn->click();
            const bool told = alerts->messages() == QStringList{QStringLiteral("Error in file accessing.\nFile too large")};
            return told && w.valueScreenShown() ? 0 : 1;
        });
    });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(folder.read("Prices.txt"), QByteArray("1.00\n2.00\n"));
    // The folder must hold nothing but the series itself: a failed save may not leave a partly
    // written file beside it.
    EXPECT_EQ(folder.entries(), QStringList{"Prices.txt"});
}

TEST_F(Wizard, ValuesMoreThanASeriesHoldsAreNotSaved) {
    // Imports added one after the other can fill the list past what a series may hold.
    inWizard([&] {
        w.new_btn->click();
        // Fills the list exactly to the limit, and the next call adds the one value too many.
        // Neither call is refused; the limit is enforced when Save is clicked, which reports the
        // size, stays on the value screen and creates no file.
        w.Create_Value_List(QStringList(kMaxSeriesValues, QStringLiteral("v")));
        w.Create_Value_List(QStringLiteral("w"));
        w.save_btn->click();
        EXPECT_TRUE(w.valueScreenShown());
    });
    EXPECT_EQ(alerts->messages(), QStringList{Series_Too_Large_To_Save_Message(QStringLiteral("Untitled"))});
    EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(Wizard, RenamingMovesTheSeriesUnlessTheNewNameIsTaken) {
    folder.write("A.txt", "a1\na2\n");
    folder.write("C.txt", "c\n");
    inWizard([&] {
        // A is the first of A and C, hence row 0. Saving it under the free name B takes A.txt away
        // and refills the series list, which is why the list reads B, C straight after the click.
        openSeries(0);
        w.batch_list_name->setText(QStringLiteral("B"));
        w.save_btn->click();
        EXPECT_EQ(w.ListData(), (QStringList{"B", "C"}));
    });
    EXPECT_EQ(folder.entries(), (QStringList{"B.txt", "C.txt"}));
    EXPECT_EQ(folder.read("B.txt"), QByteArray("a1\na2\n"));

    // The folder now holds A, B and C, so row 0 is A again. This time the new name belongs to
    // another series and the scripted Yes allows the replacement.
    folder.write("A.txt", "a1\n");
    alerts->answer(0); // Yes
    inWizard([&] {
        openSeries(0);
        w.batch_list_name->setText(QStringLiteral("C"));
        w.save_btn->click();
    });
    // With a taken name the outcome differs from a plain rename: C receives the values of A, but
    // A.txt stays where it is. Both files end up with "a1\n".
    EXPECT_EQ(folder.read("C.txt"), QByteArray("a1\n"));
    EXPECT_EQ(folder.read("A.txt"), QByteArray("a1\n"));
}

TEST_F(Wizard, ANameOfReservedCharactersIsRefused) {
    inWizard([&] {
        w.new_btn->click();
        w.Create_Value_List(QStringLiteral("v"));
        // Nothing usable is left of a name made only of slashes. The wizard has to refuse it
        // before touching the folder, and keeps the value screen open so that the name can be
        // corrected.
        w.batch_list_name->setText(QStringLiteral("///"));
        w.save_btn->click();
        EXPECT_TRUE(w.valueScreenShown());
    });
    EXPECT_EQ(alerts->messages(), QStringList{"Please enter valid series name."});
    EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(Wizard, DeletingValuesSelectsARowByTheRule) {
    // Each case starts from v0 to v4. Deleting row 4 selects row 0, not the new last row. Deleting
    // rows 1 and 2 leaves v0, v3, v4 and selects row 2, which is v4, not row 1 where the gap
    // closed. Deleting everything leaves nothing to select.
    struct Case {
        std::initializer_list<int> deleted;
        QStringList left;
        QList<int> selectedAfter;
    } cases[] = {
        {{4}, {"v0", "v1", "v2", "v3"}, {0}},
        {{1, 2}, {"v0", "v3", "v4"}, {2}},
        {{0, 1, 2, 3, 4}, {}, {}},
    };
    inWizard([&] {
        w.new_btn->click();
        for (const Case& c : cases) {
            // The list is filled anew for each case, because the deletion before it has changed
            // both the values and the row numbers.
            w.setListData_value({"v0", "v1", "v2", "v3", "v4"});
            select(w.List_value, c.deleted);
            w.delete_rows_btn->click();
            EXPECT_EQ(w.ListData_value(), c.left);
            EXPECT_EQ(selected(w.List_value), c.selectedAfter);
            EXPECT_EQ(w.batch_value_count->text(), QStringLiteral("Total Rows : %1").arg(c.left.size()));
        }
        // The last case has emptied the list, so this click gives the "List is empty." message.
        // The click after it meets one value with no row selected and gives the other message; the
        // two conditions are told apart in that order.
        w.delete_rows_btn->click();
        w.setListData_value({"v0"});
        w.List_value->clearSelection();
        w.delete_rows_btn->click();
    });
    EXPECT_EQ(alerts->messages(),
              (QStringList{"List is empty.", "Please select at least one record from the list to continue."}));
}

TEST_F(Wizard, TheValueEditorTrimsAndRefusesBlanks) {
    int editorRuns = 0;
    // The same script serves both runs of the editor and tells them apart by the counter: the
    // first run types " x ", which is trimmed and accepted, the second types only spaces, which
    // are refused.
    scripts[QStringLiteral("Update_Value_Wnd")] = [&](QDialog& dialog) {
        Update_Ex_Num& editor = w.Update_Value_Wnd();
        EXPECT_EQ(editor.m_s_number->text(), QStringLiteral("v1"));
        // The index field counts from 0: "v1" is the second value and shows "1". The editor opens
        // with the current value in m_s_number, so the list must hold v1 at that row whenever this
        // script runs.
        EXPECT_EQ(editor.m_ex_num_index->text(), QStringLiteral("1"));
        editor.m_ex_num_str->setText(++editorRuns == 1 ? QStringLiteral(" x ") : QStringLiteral("   "));
        editor.ok_btn->click();
        // A refused value leaves the dialog's result at 0 and the editor open, so the script has
        // to cancel it. The list must then still hold v1.
        if (editorRuns == 2) {
            EXPECT_TRUE(dialog.result() == 0);
            editor.cancel_btn->click();
        }
        return dialog.result();
    };
    inWizard([&] {
        w.new_btn->click();
        w.setListData_value({"v0", "v1"});
        // With two rows selected the double click ends in an alert and the editor never opens,
        // which the counter proves by staying at 0.
        select(w.List_value, {0, 1});
        w.doubleClickInTable(w.List_value);
        EXPECT_EQ(editorRuns, 0);
        select(w.List_value, {1});
        w.doubleClickInTable(w.List_value);
        EXPECT_EQ(w.ListData_value(), (QStringList{"v0", "x"}));
        // The first run has turned row 1 into "x". It is put back to "v1" because the script
        // checks the starting value on the second run as well.
        w.setListData_value({"v0", "v1"});
        select(w.List_value, {1});
        w.doubleClickInTable(w.List_value);
        EXPECT_EQ(w.ListData_value(), (QStringList{"v0", "v1"}));
    });
    EXPECT_EQ(alerts->messages(),
              (QStringList{"Please select only one record to update.", "Please enter a valid value."}));
}

// A value pasted into the value editor with the line breaks of copied cells, and a series name
// pasted with a tab, are saved as their fields show them: the series holds one line per value,
// under a name on one line.
TEST_F(Wizard, PastedValueAndNameStayOnOneLine) {
    scripts[QStringLiteral("Update_Value_Wnd")] = [&](QDialog& dialog) {
        Update_Ex_Num& editor = w.Update_Value_Wnd();
        // The line break between the two cells becomes one space and the one at the end
        // disappears, so "A1\r\nB2\r\n" reads "A1 B2". Had a break survived, the saved file would
        // hold three lines for two values.
        pasteInto(editor.m_ex_num_str, QStringLiteral("A1\r\nB2\r\n"));
        EXPECT_EQ(editor.m_ex_num_str->text(), QStringLiteral("A1 B2"));
        editor.ok_btn->click();
        return dialog.result();
    };
    inWizard([&] {
        w.new_btn->click();
        w.setListData_value({"v0", "v1"});
        select(w.List_value, {1});
        w.doubleClickInTable(w.List_value);
        // The tab turns into a space and the trailing line break is dropped. The field text is
        // also the file name, so the series is saved as "Paste 2.txt".
        pasteInto(w.batch_list_name, QStringLiteral("Paste\t2\r\n"));
        EXPECT_EQ(w.batch_list_name->text(), QStringLiteral("Paste 2"));
        w.save_btn->click();
    });
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Paste 2.txt")});
    EXPECT_EQ(folder.read("Paste 2.txt"), QByteArray("v0\nA1 B2\n"));
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join('|').toStdString();
}

TEST_F(Wizard, DeletingSeriesAsksFirst) {
    folder.write("A.txt", "1\n");
    folder.write("B.txt", "2\n");
    // Answers are used up in the order they are queued: the first delete click meets No, the
    // second Yes.
    alerts->answer(1); // No
    alerts->answer(0); // Yes
    inWizard([&] {
        select(w.List, {0});
        w.delete_list_btn->click();
        EXPECT_EQ(w.ListData(), (QStringList{"A", "B"}));
        // No row is selected again before this click, so it works only because the refused
        // deletion left row 0 selected. Once A is gone, B moves up to row 0 and is selected in its
        // place.
        w.delete_list_btn->click();
        EXPECT_EQ(w.ListData(), QStringList{"B"});
        EXPECT_EQ(selected(w.List), QList<int>{0});
        EXPECT_EQ(w.batch_list_count->text(), QStringLiteral("Total List : 1"));
    });
    EXPECT_EQ(folder.entries(), QStringList{"B.txt"});
}

TEST_F(Wizard, GeneratedValuesAreAddedOrReplaceTheListAsAnswered) {
    scripts[QStringLiteral("Generate_List")] = [](QDialog& dialog) {
        Generate_List& g = Generate_List::defaultInstance();
        EXPECT_EQ(g.file_name_required, 0);
        g.from_txt->setText(QStringLiteral("1"));
        g.to_txt->setText(QStringLiteral("2"));
        g.ok_btn->click();
        // OK starts the generation as a progress job. The script waits for it to finish before it
        // reads the dialog's result; otherwise the wizard could be handed the result of a run
        // still under way.
        EXPECT_TRUE(Wait_For_Progress_Jobs(30000));
        return dialog.result();
    };
    // Starting from "old", Add gives old, 1, 2. Replace then gives 1, 2 alone, and Cancel leaves
    // those two as they are. The generator runs all three times; only the answer decides what
    // happens to its values.
    alerts->answer(1); // Add
    alerts->answer(0); // Replace
    alerts->answer(2); // Cancel
    inWizard([&] {
        w.new_btn->click();
        w.setListData_value({"old"});
        w.series_value_btn->click();
        EXPECT_EQ(w.ListData_value(), (QStringList{"old", "1", "2"}));
        w.series_value_btn->click();
        EXPECT_EQ(w.ListData_value(), (QStringList{"1", "2"}));
        w.series_value_btn->click();
        EXPECT_EQ(w.ListData_value(), (QStringList{"1", "2"}));
    });
    EXPECT_EQ(alerts->shown().size(), 3u);
}

// The cells of a workbook as openpyxl reads them: rows of [text, kind].
QJsonArray workbookRows(const QString& path) {
    QByteArray out;
    // If the script cannot run, the answer is an empty array, and the caller's check for four rows
    // stops the test before it looks into any cell.
    if (!dstest::runPython(QStringLiteral("dump_workbook.py"), {path}, &out))
        return {};
    const QJsonObject files = QJsonDocument::fromJson(out).object();
    // One path was passed, so the first entry of the object belongs to it, and the first item of
    // its "rows" is the table returned. A cell is then reached as row, column and 0 for the text
    // or 1 for the kind.
    return files.begin()->toObject().value(QStringLiteral("rows")).toArray().at(0).toArray();
}

TEST_F(Wizard, ExportsAWorkbookOrTextByTheChosenExtension) {
    QTemporaryDir target;
    auto chooser = std::make_shared<QueuedChooser>();
    // Three answers serve four clicks on Export, because the click on the empty list ends in an
    // alert before any file is asked for. "values.XLSX" makes a workbook in spite of its case,
    // "values.dat" matches neither format and becomes "values.dat.txt", and the last path lies in
    // a folder that does not exist.
    chooser->answers = {target.filePath("values.XLSX"), target.filePath("values.dat"),
                        target.filePath("missing/values.txt")};
    const auto previous = tw::setFileChooser(chooser);
    QStringList boxes;
    // This window opens only after an export that worked, so two entries are collected for three
    // chosen files. Message and path are joined with a bar to compare both in one string.
    scripts[QStringLiteral("Open_Export_Files")] = [&](QDialog& dialog) {
        boxes << dialog.findChild<QLabel*>(QStringLiteral("_open_log_message"))->text() + QLatin1Char('|') +
                     dialog.findChild<tw::MessageText*>(QStringLiteral("_open_log_path"))->text();
        return 0;
    };
    inWizard([&] {
        w.new_btn->click();
        w.export_btn->click();
        w.setListData_value({"12", "abc", "007"});
        w.export_btn->click();
        w.export_btn->click();
        w.export_btn->click();
    });
    // The earlier chooser is put back before the first ASSERT, which would leave the test at once
    // and keep the queued one installed for later tests.
    tw::setFileChooser(previous);
    ASSERT_EQ(chooser->requests.size(), 3u);
    EXPECT_EQ(chooser->requests[0].accessoryChoices, (QStringList{"xlsx", "txt"}));
    EXPECT_EQ(chooser->requests[0].extensions, (QStringList{"xlsx", "txt"}));
    EXPECT_EQ(alerts->messages(), (QStringList{"List is empty.", "Error in file accessing.\nNo such file or directory"}));
    EXPECT_EQ(boxes, (QStringList{"Record has been exported successfully.|" + target.filePath("values.XLSX"),
                                  "Record has been exported successfully.|" + target.filePath("values.dat.txt")}));
    EXPECT_EQ(dstest::readFile(target.filePath("values.dat.txt")), QByteArray("12\nabc\n007\n"));
    const QJsonArray rows = workbookRows(target.filePath("values.XLSX"));
    // A heading row and the three values make four rows. "12" has to be stored as a number (kind
    // "n") and "abc" as text (kind "s"), so the kind is checked as well as the text.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0).toArray().at(0).toArray().at(0).toString(), QStringLiteral("Batch Value"));
    EXPECT_EQ(rows.at(1).toArray().at(0).toArray().at(1).toString(), QStringLiteral("n"));
    EXPECT_EQ(rows.at(2).toArray().at(0).toArray().at(0).toString(), QStringLiteral("abc"));
    EXPECT_EQ(rows.at(2).toArray().at(0).toArray().at(1).toString(), QStringLiteral("s"));
}

} // namespace

namespace {

// Every control of the wizard, its value editor, the generator and the backup window has a name
// a screen reader can announce.
TEST(WizardWindows, EveryControlHasAnAccessibleName) {
    const QList<QDialog*> windows = {BatchWizard::defaultInstance().window,
                                     BatchWizard::defaultInstance().Update_Value_Wnd().window,
                                     Generate_List::defaultInstance().window, Backup_Restore::defaultInstance().window};
    for (QDialog* window : windows) {
        QStringList unnamed;
        // Gathers the object names of all controls without a name first, so that one failure
        // reports the whole window.
        for (QWidget* control : tw::unnamedControls(window))
            unnamed << control->objectName();
        EXPECT_TRUE(unnamed.isEmpty()) << window->objectName() << ": " << unnamed.join(QLatin1Char(' '));
    }
}

// The format accessory of the save panel: a change of row gives the typed name that row's
// extension and allows only that type.
TEST(FormatAccessory, AChangeOfRowRewritesTheNameAndTheFilter) {
    EXPECT_EQ(tw::AccessoryViewController::selectFormat(0), QStringLiteral("xlsx"));
    EXPECT_EQ(tw::AccessoryViewController::selectFormat(1), QStringLiteral("txt"));
    // Only rows 0 and 1 have a format of their own here; a row past them falls back to "txt".
    EXPECT_EQ(tw::AccessoryViewController::selectFormat(5), QStringLiteral("txt"));
    ScopedScriptedModalRunner runner;
    QTemporaryDir folder;
    QString typedName;
    QStringList filters;
    runner->script = [&](QDialog& dialog) {
        auto* accessory = dialog.findChild<QComboBox*>(QStringLiteral("ext_btn"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A dialog without the accessory or the name field is cancelled. The lambda then leaves
        // the typed name empty, and the checks after the run fail instead of a null pointer being
        // used.
        if (!accessory || !name)
            return 0;
        EXPECT_EQ(accessory->currentIndex(), 0);
        name->setText(QStringLiteral("Prices.xlsx"));
        // The change of row does the work under test: "Prices.xlsx" must become "Prices.txt" in
        // the field at once. Name and filter are therefore read while the dialog is still open,
        // before it is accepted.
        accessory->setCurrentIndex(1);
        typedName = name->text();
        filters = static_cast<QFileDialog&>(dialog).nameFilters();
        // The field holds a bare name. Selecting the full path ties the answer to the temporary
        // folder, whatever folder the dialog opened in.
        static_cast<QFileDialog&>(dialog).selectFile(folder.filePath(typedName));
        dialog.accept();
        return int(QDialog::Accepted);
    };
    // Installs the chooser that shows a real file dialog, since the script has to find the
    // accessory and the name field inside it.
    const auto previous = tw::setFileChooser(tw::makeFileDialogChooser());
    tw::FileChooserRequest panel = tw::Save_Panel_With_Format(QStringLiteral("Export"), QString());
    const QString path = tw::AccessoryViewController::aVC().run(panel);
    tw::setFileChooser(previous);
    EXPECT_EQ(typedName, QStringLiteral("Prices.txt"));
    EXPECT_EQ(filters, QStringList{"(*.txt *.TXT)"});
    EXPECT_EQ(path, folder.filePath("Prices.txt"));
    EXPECT_EQ(tw::AccessoryViewController::aVC().chosenRow, 1);
}

} // namespace
