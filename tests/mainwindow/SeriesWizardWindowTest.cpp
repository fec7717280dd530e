// The series wizard, the series generator and the backup window reached through the real main
// window's menus: what they make shows in the window's series lists.
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "support/FixedFileChooser.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "datasources/Backup_Restore.h"
#include "datasources/BatchWizard.h"
#include "datasources/Generate_List.h"
#include "datasources/Import_Wizard.h"
#include "datasources/SeriesStore.h"
#include "mainwindow/SettingControls.h"
#include "model/Globals.h"
#include "platform/Workspace.h"
#include "progress/ProgressRunner.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

// QString is declared in the global namespace, so this overload is too: argument-dependent lookup
// then finds it from inside gtest's templates when a test streams a QString into a failure
// message.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
// gtest prefers a PrintTo overload when it prints the operands of a failed comparison. Without one
// it could print a QString as a container of characters. The quotes make an empty string or a
// trailing blank visible.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Copies the entry texts in display order so that tests can search them; an empty combo box gives
// an empty list.
QStringList items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Each test fills `scripts` first and then triggers a menu action. The window that opens is handed
// to the scripted runner, which looks up the script for it, and that script presses the real
// buttons and returns the dialog's result. Alerts are recorded and answered from the test in the
// same way.
struct SeriesWindows : ::testing::Test {
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    std::unique_ptr<SeriesFolderGuard> folder;
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    // Keyed by the dialog's object name. Scripts can nest: a click inside the BatchWizard script
    // opens the generator, whose own script runs to its end before that click returns.
    std::map<QString, std::function<int(QDialog&)>> scripts;

    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->applicationDidFinishLaunching();
        folder = std::make_unique<SeriesFolderGuard>();
        // The map is read at the time a dialog runs, not when this lambda is installed, so a test
        // may replace scripts between two triggers.
        runner->script = [this](QDialog& dialog) {
            const auto found = scripts.find(dialog.objectName());
            // A window without a script ends with 0, which is QDialog::Rejected, so an unexpected
            // dialog is dismissed instead of blocking the test.
            return found == scripts.end() ? 0 : found->second(dialog);
        };
    }
    // The action must exist under this object name, since the pointer is used unchecked. The
    // scripted dialogs have finished when this returns, which is why tests check files and lists
    // right after it.
    void trigger(const char* action) { c->window()->findChild<QAction*>(QLatin1String(action))->trigger(); }
};

TEST_F(SeriesWindows, TheWizardMakesASeriesByTheGeneratorAndTheMainWindowListsIt) {
    scripts[QStringLiteral("Generate_List")] = [](QDialog& dialog) {
        Generate_List& g = Generate_List::defaultInstance();
        g.from_txt->setText(QStringLiteral("1"));
        g.to_txt->setText(QStringLiteral("5"));
        g.ok_btn->click();
        // The generator works as a progress job, so the script lets the job end before it reads
        // the dialog's result.
        EXPECT_TRUE(Wait_For_Progress_Jobs(30000));
        return dialog.result();
    };
    scripts[QStringLiteral("BatchWizard")] = [](QDialog& dialog) {
        BatchWizard& wizard = BatchWizard::defaultInstance();
        wizard.new_btn->click();
        wizard.series_value_btn->click();
        // Both ends of the range count, so 1 to 5 gives five values. They are already in the
        // wizard's list here because the generator ran inside the click above.
        EXPECT_EQ(wizard.ListData_value(), (QStringList{"1", "2", "3", "4", "5"}));
        wizard.batch_list_name->setText(QStringLiteral("Codes"));
        wizard.save_btn->click();
        wizard.close_btn->click();
        return dialog.result();
    };
    trigger("manage_series_menu_item");
    // Read_Series gives an optional, and an absent series compares unequal to the list, so this
    // also proves that the file was written.
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Codes")), (QStringList{"1", "2", "3", "4", "5"}));
    const SettingControls& s = c->settings();
    // The test never refreshes these lists itself, so the new name can only be there if the
    // wizard's own save or close path updated the main window.
    for (QComboBox* combo : {s.val_combo_list, s.hdr_combo_list, s.ftr_combo_list})
        EXPECT_TRUE(items(combo).contains(QStringLiteral("Codes"))) << combo->objectName();
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
}

TEST_F(SeriesWindows, CreateSeriesWritesARandomSeries) {
    scripts[QStringLiteral("Generate_List")] = [](QDialog& dialog) {
        Generate_List& g = Generate_List::defaultInstance();
        // Opened straight from the menu, the generator has no wizard around it to name the list,
        // so it must already be set to require a name when the script starts.
        EXPECT_EQ(g.file_name_required, 1);
        EXPECT_EQ(g.file_name_Insert, 0);
        g.radioButton_Random->click();
        g.rndm_file_name->setText(QStringLiteral("Lottery"));
        g.rand_length_txt->setText(QStringLiteral("4"));
        g.rand_count_txt->setText(QStringLiteral("6"));
        g.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(30000));
        return dialog.result();
    };
    trigger("create_series_menu_item");
    // A series that was not written becomes an empty list, which the size assertion rejects.
    // Without that assertion the loop below would pass over nothing.
    const QStringList values = Read_Series(Data_Folder_Path, QStringLiteral("Lottery")).value_or(QStringList{});
    ASSERT_EQ(values.size(), 6);
    // The values are random, so only their shape can be checked: six values of four characters, as
    // typed into the count and length fields.
    for (const QString& value : values)
        EXPECT_EQ(value.size(), 4) << value;
    EXPECT_TRUE(items(c->settings().val_combo_list).contains(QStringLiteral("Lottery")));
}

TEST_F(SeriesWindows, BackupResetAndRestoreBringTheSeriesBack) {
    writeSeries(QStringLiteral("Prices"), 3);
    writeSeries(QStringLiteral("Names"), 2);
    // The two series were written directly to the folder, past the window, so its lists have to be
    // refreshed by hand before the backup starts.
    c->binding().Refresh_All_Series_Combobox();
    QTemporaryDir place;
    auto chooser = std::make_shared<FixedChooser>();
    // Backup and restore both browse through this chooser, so the restore reads from the very
    // folder the backup was saved in.
    chooser->path = place.path();
    const auto previous = tw::setFileChooser(chooser);
    Backup_Restore& b = Backup_Restore::defaultInstance();
    const auto act = [&](QRadioButton* action, QPushButton* browse) {
        // The pointers are captured by copy because the script stays in the map after this call
        // has returned and its parameters are gone. A null `browse` stands for an action that
        // needs no folder, as the reset does.
        scripts[QStringLiteral("Backup_Restore")] = [=, &b](QDialog& dialog) {
            action->click();
            if (browse)
                browse->click();
            b.OK_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(30000));
            return dialog.result();
        };
        trigger("Backup_menu_item");
    };
    act(b.Backup_Radio, b.Backup_Browse);
    act(b.Reset_Radio, nullptr);
    const SettingControls& s = c->settings();
    EXPECT_TRUE(Get_datasheet_File_Name_Array(Data_Folder_Path).isEmpty());
    // All seven lists must be emptied by the reset itself; a count of 0 also rules out a leftover
    // name of a deleted series.
    for (QComboBox* combo : {s.val_combo_list, s.hdr_combo_list, s.ftr_combo_list, s.val_combo_value,
                             s.hdr_combo_value, s.ftr_combo_value, s.Batch_Series})
        EXPECT_EQ(combo->count(), 0) << combo->objectName();
    act(b.Restore_Radio, b.Restore_Browse);
    tw::setFileChooser(previous);
    // The names come back in alphabetical order, although Prices was written first.
    EXPECT_EQ(Get_datasheet_File_Name_Array(Data_Folder_Path), (QStringList{"Names", "Prices"}));
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Prices")), (QStringList{"V1", "V2", "V3"}));
    EXPECT_TRUE(items(s.val_combo_list).contains(QStringLiteral("Prices")));
    EXPECT_TRUE(items(s.Batch_Series).contains(QStringLiteral("Names")));
    // One message for the backup, then a question and a confirmation each for the reset and the
    // restore, five in this order; a further alert would fail the comparison.
    EXPECT_EQ(alerts->messages(), (QStringList{"Backup has been saved successfully.", "Do you want to reset to default data?",
                                               "Data has been reset successfully.",
                                               "Are you sure, you want to append the selected data Backup with the existing data?",
                                               "Data has been restored successfully."}));
}

// Another instance saved the opened series meanwhile (here: the file written behind the wizard's
// back). Save asks before writing over it; Keep loads the file again with this list's additions
// after its values, so that neither instance's additions are lost.
TEST_F(SeriesWindows, ASeriesSavedElsewhereSinceItWasOpenedIsNotWrittenOverUnasked) {
    const QStringList theirs{"V1", "V2", "V3", "X"};
    const QStringList ours{"V1", "V2", "V3", "10", "11"};
    // Positions in the alert's button list, which is checked below to be Keep, Replace, Cancel.
    constexpr int kKeep = 0, kReplace = 1, kCancel = 2;
    // For "keep" the list gets the other instance's four values followed by 10 and 11, while the
    // file still holds only those four until the next save. The list for "replace" is left empty
    // because the value screen has closed by then and it is not compared.
    const struct {
        const char* name;
        int button;
        QStringList listAfter, fileAfter;
    } cases[] = {
        {"keep", kKeep, {"V1", "V2", "V3", "X", "10", "11"}, theirs},
        {"replace", kReplace, {}, ours},
        {"cancel", kCancel, ours, theirs},
    };
    scripts[QStringLiteral("Generate_List")] = [](QDialog& dialog) {
        Generate_List& g = Generate_List::defaultInstance();
        g.from_txt->setText(QStringLiteral("10"));
        g.to_txt->setText(QStringLiteral("11"));
        g.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(30000));
        return dialog.result();
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        // Written anew for each case, because the one before leaves other contents: six values
        // after "keep", five after "replace".
        writeSeries(QStringLiteral("Prices"), 3);
        // Capturing `t` by reference is sound because the script runs within this round and is
        // replaced in the next.
        scripts[QStringLiteral("BatchWizard")] = [&](QDialog& dialog) {
            BatchWizard& wizard = BatchWizard::defaultInstance();
            wizard.List->selectRow(int(wizard.ListData().indexOf(QStringLiteral("Prices"))));
            wizard.open_btn->click();
            // Answers are queued before the click, since the alert is shown and answered while the
            // click is still running.
            alerts->answer(1); // "Add" after the values there
            wizard.series_value_btn->click();
            EXPECT_EQ(wizard.ListData_value(), ours);
            // This has to come after the open and before the save: written earlier, the wizard
            // would simply have loaded these values and there would be no conflict.
            Write_Series(Data_Folder_Path, QStringLiteral("Prices"), theirs);
            // Alerts pile up over the three cases, so the checks count from here instead of from
            // zero.
            const size_t asked = alerts->shown().size();
            alerts->answer(t.button);
            wizard.save_btn->click();
            EXPECT_EQ(alerts->shown().size(), asked + 1);
            EXPECT_EQ(alerts->shown().back().request.buttons, (QStringList{"Keep", "Replace", "Cancel"}));
            EXPECT_TRUE(alerts->shown().back().request.informativeText.startsWith(QStringLiteral("Prices.txt")));
            EXPECT_EQ(wizard.valueScreenShown(), t.button != kReplace);
            if (t.button != kReplace)
                EXPECT_EQ(wizard.ListData_value(), t.listAfter);
            EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Prices")), t.fileAfter);
            if (t.button == kKeep) {
                // What was loaded is what the file holds now: saving it asks nothing.
                wizard.save_btn->click();
                EXPECT_EQ(alerts->shown().size(), asked + 1);
                EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Prices")), t.listAfter);
            }
            (wizard.valueScreenShown() ? wizard.close_2_btn : wizard.close_btn)->click();
            return dialog.result();
        };
        trigger("manage_series_menu_item");
    }
}

// The Help buttons of the series windows open the help document that ships with the program,
// and it is a real guide, not an empty file.
TEST_F(SeriesWindows, EveryHelpButtonOpensTheShippedHelpDocument) {
    QStringList opened;
    // Records the path instead of starting a viewer, and reports success so that no failure alert
    // is raised.
    const auto previous = tw::setWorkspaceOpener([&opened](const QString& path) {
        opened << path;
        return true;
    });
    struct Case {
        const char* menuItem;
        const char* window;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"manage_series_menu_item", "BatchWizard", [] { BatchWizard::defaultInstance().help_btn->click(); }},
        {"manage_series_menu_item", "BatchWizard",
         [] {
             BatchWizard& wizard = BatchWizard::defaultInstance();
             wizard.new_btn->click();
             wizard.help_2_btn->click();
         }},
        {"import_wizard_menu_item", "Import_Wizard", [] { Import_Wizard::defaultInstance()->help_btn->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Emptied for each case, so that the comparison after the trigger proves exactly one
        // opening by this button.
        opened.clear();
        scripts.clear();
        scripts[QLatin1String(c.window)] = [&c](QDialog&) {
            c.press();
            return 0;
        };
        trigger(c.menuItem);
        EXPECT_EQ(opened, QStringList{Resource_Path + QStringLiteral("/Help.pdf")});
    }
    tw::setWorkspaceOpener(previous);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));

    QFile document(Resource_Path + QStringLiteral("/Help.pdf"));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly)) << document.fileName();
    const QByteArray bytes = document.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Latin-1 maps each byte to one character, so binary data does not disturb the search. "/Type
    // /Page" and "/Type/Page" count as a page, while the page tree's "/Type /Pages" does not.
    const qsizetype pages = QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)")));
    EXPECT_GE(pages, 8);
    EXPECT_TRUE(bytes.contains("/Subtype /Image")) << "the guide shows the program's windows";
}

} // namespace
