// Print profiles and own label stocks of the print window, reached from the real main window's
// Print toolbar item; their files read back by independent readers (Python's plistlib, xmllint).
#include "PrintScene.h"
#include "support/PdfReadBack.h"
#include "support/TypedKeys.h"

#include "model/Globals.h"
#include "output/Add_Print_Profile.h"
#include "output/CustomStocks.h"
#include "output/Custom_Product_Label.h"
#include "output/PrintProfiles.h"

#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using namespace printscene;

// A per-user folder (profiles or stocks) pointed at one of the test's own.
class UserFolder {
  public:
    explicit UserFolder(QString& global) : global_(global), saved_(global) { global_ = dir_.path(); }
    ~UserFolder() { global_ = saved_; }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& content) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    void strings(const QString& name, const QStringList& values) const {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
        for (const QString& v : values)
            xml += "\t<string>" + v.toUtf8() + "</string>\n";
        write(name, xml + "</array>\n</plist>\n");
    }

  private:
    QTemporaryDir dir_;
    QString& global_;
    QString saved_;
};

// Two custom stocks, "A" and "B", of five rows each.
void writeStocksAAndB(const UserFolder& stocks) {
    const QStringList fields = {"2", "5", "10.00", "13.50", "5.00", "0.00", "92.50", "54.00", "A4",
                                "Portrait", "210.00 x 297.00", "210.00", "297.00", "Custom", "Two"};
    stocks.strings(QStringLiteral("A.zlk"), fields);
    stocks.strings(QStringLiteral("B.zlk"), fields);
}

// The strings of a property-list array as Python's plistlib reads them; empty when it cannot.
QStringList plistStrings(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import plistlib,sys\na=plistlib.load(open(sys.argv[1],'rb'))\n"
                            "assert isinstance(a,list) and all(isinstance(x,str) for x in a)\n"
                            "sys.stdout.write('\\x1f'.join(a))"),
             path});
    p.waitForFinished(30000);
    if (p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0x1f));
}

bool xmllintAccepts(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A profile of 2 columns, 3 rows, a 4.5 mm gap, alignment 5, on the test printer, stored with
// Letter paper, show margins, batch and fit to frame on.
QStringList storedProfile() {
    return {"2",   "3",      "4.5",    "0",      "1", "1", "1", "1", "5", "N", "Test Printer",
            "Letter", "215.90 x 279.40", "215.90", "279.40", "Portrait", "Y", "N", "N", "Y", "N", "Y"};
}

// The page layout panel answered for A4 landscape, the profile dialog filled with `name`, typed or
// `pasted` through the clipboard.
std::function<int(QDialog&)> answerDialogs(const QString& name, bool confirmPaper = true, bool pasted = false) {
    const auto fill = [pasted](QLineEdit* field, const QString& text) {
        if (pasted)
            pasteInto(field, text);
        else
            field->setText(text);
    };
    return [name, confirmPaper, fill](QDialog& dialog) {
        if (auto* panel = qobject_cast<QPageSetupDialog*>(&dialog)) {
            if (!confirmPaper)
                return int(QDialog::Rejected);
            panel->printer()->setPageSize(QPageSize(QPageSize::A4));
            panel->printer()->setPageOrientation(QPageLayout::Landscape);
            return int(QDialog::Accepted);
        }
        if (auto* profile = qobject_cast<Add_Print_Profile*>(&dialog)) {
            fill(profile->Profile_name, name);
            profile->setResult(0); // as a new run starts
            profile->ok_btn->click();
            return profile->result();
        }
        if (auto* stock = qobject_cast<Custom_Product_Label*>(&dialog)) {
            fill(stock->prod_number, name);
            stock->setResult(0);
            stock->ok_btn->click();
            return stock->result();
        }
        return 0;
    };
}

QStringList listed(const Print_Wnd& p) {
    return p.ListData_profile;
}

TEST(PrintProfiles, ASavedProfileHoldsTheWindowsSettingsAsShown) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder profiles(print_profile_path);
    scene.designLabel();
    scene.others = answerDialogs(QStringLiteral("Shelf"));
    scene.open([&](Print_Wnd& p) {
        EXPECT_TRUE(listed(p).isEmpty());
        type(p.Col_Text, QStringLiteral("3"));
        type(p.Row_Text, QStringLiteral("2"));
        p.alignButtons[4]->click();
        p.Add_profile_btn->click();
        EXPECT_EQ(listed(p), QStringList{QStringLiteral("Shelf")});
    });
    EXPECT_EQ(scene.alerts->messages(), QStringList{QStringLiteral("Print Profile has been saved successfully.")});
    const QString file = profiles.file(QStringLiteral("Shelf.zlk"));
    EXPECT_TRUE(xmllintAccepts(file));
    const QStringList f = plistStrings(file);
    ASSERT_EQ(f.size(), 22);
    EXPECT_EQ(f[0], QStringLiteral("3"));
    EXPECT_EQ(f[1], QStringLiteral("2"));
    EXPECT_EQ(f[8], QStringLiteral("5"));
    EXPECT_EQ(f[10], QStringLiteral("Test Printer"));
    // A4 turned: the page setup's paper in millimetres, two places.
    EXPECT_EQ(f[13], QStringLiteral("297.00"));
    EXPECT_EQ(f[14], QStringLiteral("210.00"));
    EXPECT_EQ(f[15], QStringLiteral("Landscape"));
    // Only the checked boxes are "Y": show margins is on when the window opens.
    const QStringList boxes = {f[9], f[16], f[17], f[18], f[19], f[20], f[21]};
    EXPECT_EQ(boxes, QStringList({"N", "Y", "N", "N", "N", "N", "N"}));
}

TEST(PrintProfiles, ApplyingAProfileSetsTheFieldsThenThePageSetupsPaper) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder profiles(print_profile_path);
    profiles.strings(QStringLiteral("Shelf.zlk"), storedProfile());
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        // The only profile is row 0, applied as the window opens.
        EXPECT_EQ(p.Col_Text->text(), QStringLiteral("2"));
        EXPECT_EQ(p.Row_Stepper->value(), 3);
        EXPECT_EQ(p.horz_mar_Text->text(), QStringLiteral("4.5"));
        EXPECT_NEAR(p.horz_mar_Stepper->value(), 4.5, 1e-6);
        EXPECT_EQ(p.layout.label_align_val, 5);
        EXPECT_EQ(p.Printer_ComboBox->currentText(), QStringLiteral("Test Printer"));
        // The stored paper gives way to the page setup's.
        EXPECT_EQ(p.Paper_id->text(), QStringLiteral("A4"));
        EXPECT_EQ(p.Orient_ComboBox->currentText(), QStringLiteral("Portrait"));
        // Batch "Y" on a design without binding leaves the box off.
        EXPECT_FALSE(p.print_with_batch_chk->isChecked());
        EXPECT_TRUE(p.Show_Margins->isChecked());
        EXPECT_TRUE(p.layout.Show_margin_rect);
        // The hidden fit-to-frame box takes the state only; its option keeps its value.
        EXPECT_TRUE(p.fit_frame_chk->isChecked());
        EXPECT_FALSE(p.layout.Fit_Picture_To_Frame);
        EXPECT_FALSE(p.Delete_profile_btn->isHidden());
        EXPECT_TRUE(p.Delete_profile_btn->isEnabled());
    });
}

// A profile whose paper or counts no sheet can have applies nothing and names the limits.
TEST(PrintProfiles, AProfileOutOfBoundsAppliesNothingAndSaysSo) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder profiles(print_profile_path);
    QStringList wide = storedProfile();
    wide[13] = QStringLiteral("1e30");
    QStringList crowded = storedProfile();
    crowded[0] = crowded[1] = QStringLiteral("1000");
    profiles.strings(QStringLiteral("A.zlk"), storedProfile());
    profiles.strings(QStringLiteral("B.zlk"), wide);
    profiles.strings(QStringLiteral("C.zlk"), crowded);
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        ASSERT_EQ(listed(p), QStringList({"A", "B", "C"}));
        EXPECT_EQ(p.Col_Text->text(), QStringLiteral("2"));
        for (int row : {1, 2}) {
            p.Col_Text->setText(QStringLiteral("1"));
            p.Make_select_on_index(row);
            EXPECT_EQ(p.Col_Text->text(), QStringLiteral("1")) << row;
        }
    });
    const QStringList messages = scene.alerts->messages();
    ASSERT_EQ(messages.size(), 2) << qPrintable(messages.join('|'));
    for (const QString& message : messages) {
        EXPECT_TRUE(message.startsWith(QStringLiteral("The print profile"))) << qPrintable(message);
        EXPECT_TRUE(message.contains(QStringLiteral("10000 labels"))) << qPrintable(message);
    }
}

TEST(PrintProfiles, TheListShowsReadableProfilesAndKeepsDefault) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder profiles(print_profile_path);
    QStringList shown = storedProfile();
    shown[16] = QStringLiteral("N");
    profiles.strings(QStringLiteral("Default.zlk"), shown);
    profiles.strings(QStringLiteral("X.ZLK"), storedProfile());
    profiles.strings(QStringLiteral("Short.zlk"), storedProfile().mid(0, 21));
    profiles.write(QStringLiteral("NotAList.zlk"), "<plist><string>1</string></plist>");
    profiles.write(QStringLiteral("y.txt"), "not a profile");
    scene.designLabel();
    scene.alerts->answer(1); // No to the delete question
    scene.alerts->answer(0); // then Yes
    scene.open([&](Print_Wnd& p) {
        EXPECT_EQ(listed(p), QStringList({"Default", "NotAList", "Short", "X"}));
        EXPECT_FALSE(p.Delete_profile_btn->isEnabled()) << "Default is row 0";
        EXPECT_FALSE(p.Show_Margins->isChecked());
        // Files that are not 22 strings apply nothing.
        for (int row : {1, 2}) {
            p.Make_select_on_index(row);
            EXPECT_FALSE(p.Show_Margins->isChecked()) << row;
            EXPECT_TRUE(p.Delete_profile_btn->isEnabled()) << row;
        }
        p.Make_select_on_index(3);
        EXPECT_TRUE(p.Show_Margins->isChecked());
        p.Delete_profile_btn->click();
        EXPECT_TRUE(QFile::exists(profiles.file(QStringLiteral("X.ZLK"))));
        p.Delete_profile_btn->click();
        EXPECT_FALSE(QFile::exists(profiles.file(QStringLiteral("X.ZLK"))));
        EXPECT_EQ(listed(p), QStringList({"Default", "NotAList", "Short"}));
        // With no row chosen, Save and Delete have nothing to act on.
        p.List_profile->clearSelection();
        EXPECT_FALSE(p.Save_profile_btn->isEnabled());
        EXPECT_FALSE(p.Delete_profile_btn->isEnabled());
        p.Edit_profile_btn->click();
    });
    EXPECT_EQ(scene.alerts->messages().last(), QStringLiteral("Please select a print profile."));
}

// The dialog's checks in order, each answered by its message with the dialog left open.
TEST(PrintProfiles, TheDialogRefusesWhatCannotBeAProfile) {
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    setInstalledPrintersForTests(QStringList{});
    struct Case {
        QString name, former;
        bool printers;
        bool confirmPaper;
        QString message; // empty: accepted
        QString cleaned;
    };
    const Case cases[] = {
        {"Shelf", "", false, true, "Please select printer.", ""},
        {"   ", "", true, true, "Please enter profile name.", ""},
        {" Default ", "", true, true, "This is a Default profile name.\n\nPlease enter another profile name.", ""},
        {"Default/", "Shelf", true, true, "This is a Default profile name.\n\nPlease enter another profile name.", ""},
        {"Default", "Default", true, true, "", "Default"},
        {"default", "", true, true, "", "default"},
        {"a.b/c", "", true, true, "", "a_b_c"},
        {"??", "", true, true, "Please enter valid profile name.", ""},
        {"Shelf", "", true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " / " + c.former.toStdString());
        setInstalledPrintersForTests(c.printers ? QStringList{QStringLiteral("Test Printer")} : QStringList{});
        runner->script = answerDialogs(QString(), c.confirmPaper);
        Add_Print_Profile dialog;
        EXPECT_EQ(dialog.accessibleName(), QStringLiteral("Print Profile"));
        EXPECT_EQ(dialog.Profile_name->accessibleName(), QStringLiteral("Profile Name"));
        EXPECT_EQ(dialog.Printer_ComboBox->accessibleName(), QStringLiteral("Printer"));
        dialog.Profile_name->setText(c.name);
        dialog.pass_profile_name->setText(c.former);
        const int before = int(alerts->messages().size());
        dialog.setResult(-1);
        dialog.OKPressed();
        const QStringList said = alerts->messages().mid(before);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(said, QStringList{c.message});
            EXPECT_EQ(dialog.result(), -1) << "the dialog stays open";
        } else if (!c.confirmPaper) {
            EXPECT_TRUE(said.isEmpty());
            EXPECT_EQ(dialog.result(), -1) << "the page setup cancelled leaves the dialog open";
        } else {
            EXPECT_TRUE(said.isEmpty());
            EXPECT_EQ(dialog.result(), 1);
            EXPECT_EQ(custom_print_profile_name, c.cleaned);
        }
    }
    setInstalledPrintersForTests(std::nullopt);
}

TEST(PrintProfiles, EditingRewritesOrMovesAndAddingReplaces) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder profiles(print_profile_path);
    profiles.strings(QStringLiteral("Default.zlk"), storedProfile());
    profiles.strings(QStringLiteral("Shelf.zlk"), storedProfile());
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        // Default edited under its own name: rewritten from the window (2 columns now).
        type(p.Col_Text, QStringLiteral("2"));
        scene.others = answerDialogs(QStringLiteral("Default"));
        p.Make_select_on_index(0);
        type(p.Col_Text, QStringLiteral("2"));
        p.Edit_profile_btn->click();
        EXPECT_EQ(plistStrings(profiles.file(QStringLiteral("Default.zlk"))).value(0), QStringLiteral("2"));
        // Default edited under a new name: a new profile, Default kept.
        scene.others = answerDialogs(QStringLiteral("Kept"));
        p.Make_select_on_index(0);
        p.Edit_profile_btn->click();
        EXPECT_EQ(listed(p), QStringList({"Default", "Kept", "Shelf"}));
        EXPECT_EQ(p.List_profile->selectedItems().value(0)->text(), QStringLiteral("Default"))
            << "the edited row's place is chosen again";
        // Another profile renamed: it moves.
        scene.others = answerDialogs(QStringLiteral("Moved"));
        p.Make_select_on_index(2);
        p.Edit_profile_btn->click();
        EXPECT_EQ(listed(p), QStringList({"Default", "Kept", "Moved"}));
        // Adding under an existing name replaces it after a Yes.
        type(p.Col_Text, QStringLiteral("1"));
        scene.others = answerDialogs(QStringLiteral("Kept"));
        scene.alerts->answer(0);
        p.Add_profile_btn->click();
        EXPECT_EQ(plistStrings(profiles.file(QStringLiteral("Kept.zlk"))).value(0), QStringLiteral("1"));
        EXPECT_EQ(p.List_profile->selectedItems().value(0)->text(), QStringLiteral("Default"))
            << "after adding, row 0 is chosen";
    });
    for (const QString& said : scene.alerts->messages())
        if (said != kPrintProfileExists)
            EXPECT_EQ(said, QStringLiteral("Print Profile has been saved successfully."));
}

// The profile dialog answered with each name in turn, pressing OK after each while it stays open.
std::function<int(QDialog&)> nameInTurn(const QStringList& names) {
    return [names](QDialog& dialog) {
        if (qobject_cast<QPageSetupDialog*>(&dialog))
            return int(QDialog::Accepted);
        auto* profile = qobject_cast<Add_Print_Profile*>(&dialog);
        auto* stock = qobject_cast<Custom_Product_Label*>(&dialog);
        dialog.setResult(0);
        for (const QString& name : names) {
            (profile ? profile->Profile_name : stock->prod_number)->setText(name);
            (profile ? profile->ok_btn : stock->ok_btn)->click();
            if (dialog.result() != 0)
                break;
        }
        return dialog.result();
    };
}

// Another profile is replaced only after a Yes, by Add, by Edit's rename and by Save under a name
// edited in the list; No goes back to the name. Each acts on the profile its row was listed for.
TEST(PrintProfiles, ReplacingAnotherProfileAsksAndARenameRemovesOnlyItsOwn) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder profiles(print_profile_path);
    QStringList shelf = storedProfile();
    shelf[0] = QStringLiteral("7");
    for (const char* name : {"Box.zlk", "Default.zlk", "Tray.zlk"})
        profiles.strings(QLatin1String(name), storedProfile());
    profiles.strings(QStringLiteral("Shelf.zlk"), shelf);
    const auto shelfColumns = [&] { return plistStrings(profiles.file(QStringLiteral("Shelf.zlk"))).value(0); };
    constexpr int kYes = 0, kNo = 1;
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        ASSERT_EQ(listed(p), QStringList({"Box", "Default", "Shelf", "Tray"}));
        type(p.Col_Text, QStringLiteral("1"));
        // Add: No goes back to the name, and the next name is saved.
        scene.others = nameInTurn({QStringLiteral("Shelf"), QStringLiteral("Shelf 2")});
        scene.alerts->answer(kNo);
        p.Add_profile_btn->click();
        EXPECT_EQ(shelfColumns(), QStringLiteral("7"));
        EXPECT_EQ(listed(p), QStringList({"Box", "Default", "Shelf", "Shelf 2", "Tray"}));
        // Edit: "Box" renamed onto "Shelf". No, then the dialog cancelled: both stay.
        scene.others = nameInTurn({QStringLiteral("Shelf")});
        scene.alerts->answer(kNo);
        p.Make_select_on_index(0);
        p.Edit_profile_btn->click();
        EXPECT_EQ(listed(p), QStringList({"Box", "Default", "Shelf", "Shelf 2", "Tray"}));
        EXPECT_EQ(shelfColumns(), QStringLiteral("7"));
        // Yes: "Shelf" holds the window's settings and "Box" moved there.
        scene.alerts->answer(kYes);
        p.Make_select_on_index(0);
        type(p.Col_Text, QStringLiteral("1"));
        p.Edit_profile_btn->click();
        ASSERT_EQ(listed(p), QStringList({"Default", "Shelf", "Shelf 2", "Tray"}));
        EXPECT_EQ(shelfColumns(), QStringLiteral("1"));
        // "Tray" renamed to "Shelf 2" in the list only: Save asks, No keeps both; Edit renames
        // from "Tray" (not from the name shown); Delete removes "Tray" and never "Shelf 2".
        p.Make_select_on_index(3);
        p.List_profile->item(3, 0)->setText(QStringLiteral("Shelf 2"));
        scene.alerts->answer(kNo);
        p.Save_profile_btn->click();
        scene.others = nameInTurn({QStringLiteral("Tray 2")});
        p.Edit_profile_btn->click();
        ASSERT_EQ(listed(p), QStringList({"Default", "Shelf", "Shelf 2", "Tray 2"}));
        p.Make_select_on_index(3);
        p.List_profile->item(3, 0)->setText(QStringLiteral("Shelf 2"));
        scene.alerts->answer(kYes); // the delete question
        p.Delete_profile_btn->click();
        EXPECT_EQ(listed(p), QStringList({"Default", "Shelf", "Shelf 2"}));
    });
    const QStringList said = scene.alerts->messages();
    EXPECT_EQ(said.count(kPrintProfileExists), 4) << qPrintable(said.join('|'));
    EXPECT_EQ(said.count(QStringLiteral("Print Profile has been saved successfully.")), 3) << qPrintable(said.join('|'));
}

// A profile that cannot be written says why, keeps any old file and claims nothing.
TEST(PrintProfiles, AFailedWriteSaysWhyAndSavesNothing) {
    QString missing = QStringLiteral("/nonexistent-folder-of-tagwright-tests");
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder profiles(print_profile_path);
    print_profile_path = missing;
    scene.designLabel();
    scene.others = answerDialogs(QStringLiteral("Shelf"));
    scene.open([&](Print_Wnd& p) { p.Add_profile_btn->click(); });
    ASSERT_EQ(scene.alerts->messages().size(), 1);
    EXPECT_TRUE(scene.alerts->messages().first().startsWith(
        QStringLiteral("The print profile could not be saved to \"") + missing + QStringLiteral("/Shelf.zlk\": ")));
}

// Own stocks: saved under a cleaned number, replaced without a question, read back; a number that
// cleans to nothing is refused.
TEST(CustomStocks, SavedStocksAreCleanedReplacedAndReadBack) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder stocks(custom_label_path);
    stocks.strings(QStringLiteral("Custom1.zlk"), {"2", "5", "10.00", "13.50", "5.00", "0.00", "92.50", "54.00", "A4",
                                                   "Portrait", "210.00 x 297.00", "210.00", "297.00", "Custom", "Two"});
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        p.rd_predefined->click();
        EXPECT_FALSE(p.delete_label_btn->isEnabled());
        type(p.Row_Text_pre, QStringLiteral("3"));
        scene.others = answerDialogs(QStringLiteral("12.5"));
        p.save_label_btn->click();
        EXPECT_EQ(p.Product_num_ComboBox->currentText(), QStringLiteral("12_5"));
        EXPECT_TRUE(p.delete_label_btn->isEnabled());
        const QStringList f = plistStrings(stocks.file(QStringLiteral("12_5.zlk")));
        ASSERT_EQ(f.size(), 15);
        EXPECT_EQ(f[1], QStringLiteral("3"));
        EXPECT_EQ(f[6], QStringLiteral("92.50"));
        EXPECT_TRUE(xmllintAccepts(stocks.file(QStringLiteral("12_5.zlk"))));
        // Saved again under the same number: replaced, no question.
        type(p.Row_Text_pre, QStringLiteral("4"));
        p.save_label_btn->click();
        EXPECT_EQ(plistStrings(stocks.file(QStringLiteral("12_5.zlk"))).value(1), QStringLiteral("4"));
        // The stock is read back into the fields when chosen again.
        p.Product_num_ComboBox->setCurrentText(QStringLiteral("Custom1"));
        EXPECT_EQ(p.Row_Text_pre->text(), QStringLiteral("5"));
        p.Product_num_ComboBox->setCurrentText(QStringLiteral("12_5"));
        EXPECT_EQ(p.Row_Text_pre->text(), QStringLiteral("4"));
        scene.others = answerDialogs(QStringLiteral("???"));
        p.save_label_btn->click();
    });
    const QStringList said = scene.alerts->messages();
    EXPECT_EQ(said, QStringList({"Custom Product Number has been saved successfully.",
                                 "Custom Product Number has been saved successfully.",
                                 "Please enter valid product number."}));
    EXPECT_FALSE(QFile::exists(stocks.file(QStringLiteral(".zlk"))));
}

// A name pasted from a spreadsheet, a tab between two cells or the line break a cell ends in,
// is saved as the field shows it: on one line, a blank where the tab was.
TEST(CustomStocks, PastedNamesOfStocksAndProfilesAreOneLine) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder stocks(custom_label_path);
    UserFolder profiles(print_profile_path);
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        p.rd_predefined->click();
        scene.others = answerDialogs(QStringLiteral("Stock\t1"), true, true);
        p.save_label_btn->click();
        EXPECT_EQ(p.Product_num_ComboBox->currentText(), QStringLiteral("Stock 1"));
        scene.others = answerDialogs(QStringLiteral("Shelf\r\n2\r\n"), true, true);
        p.Add_profile_btn->click();
        EXPECT_EQ(listed(p), QStringList{QStringLiteral("Shelf 2")});
    });
    EXPECT_EQ(plistStrings(stocks.file(QStringLiteral("Stock 1.zlk"))).size(), 15);
    EXPECT_EQ(plistStrings(profiles.file(QStringLiteral("Shelf 2.zlk"))).size(), 22);
    EXPECT_EQ(QDir(stocks.file({})).entryList(QDir::Files), QStringList{QStringLiteral("Stock 1.zlk")});
    EXPECT_EQ(QDir(profiles.file({})).entryList(QDir::Files), QStringList{QStringLiteral("Shelf 2.zlk")});
    EXPECT_EQ(scene.alerts->messages(), QStringList({"Custom Product Number has been saved successfully.",
                                                     "Print Profile has been saved successfully."}));
}

// Saving under another stock's number asks; No goes back to the number; the stock shown is saved
// under its own number without a question.
TEST(CustomStocks, ReplacingAnotherStockAsks) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder stocks(custom_label_path);
    writeStocksAAndB(stocks);
    const auto rows = [&](const char* name) { return plistStrings(stocks.file(QLatin1String(name))).value(1); };
    const QString question = QStringLiteral("Custom Product Number already exists. Do you want to replace it?");
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        p.rd_predefined->click();
        ASSERT_EQ(p.Product_num_ComboBox->currentText(), QStringLiteral("A"));
        type(p.Row_Text_pre, QStringLiteral("3"));
        scene.others = nameInTurn({QStringLiteral("B"), QStringLiteral("C")});
        scene.alerts->answer(1); // No
        p.save_label_btn->click();
        EXPECT_EQ(rows("B.zlk"), QStringLiteral("5"));
        EXPECT_EQ(rows("C.zlk"), QStringLiteral("3"));
        p.Product_num_ComboBox->setCurrentText(QStringLiteral("A"));
        type(p.Row_Text_pre, QStringLiteral("4"));
        scene.others = nameInTurn({QStringLiteral("B")});
        scene.alerts->answer(0); // Yes
        p.save_label_btn->click();
        EXPECT_EQ(rows("B.zlk"), QStringLiteral("4"));
        type(p.Row_Text_pre, QStringLiteral("2"));
        scene.others = nameInTurn({QStringLiteral("B")});
        p.save_label_btn->click();
        EXPECT_EQ(rows("B.zlk"), QStringLiteral("2"));
        EXPECT_EQ(rows("A.zlk"), QStringLiteral("5"));
    });
    EXPECT_EQ(scene.alerts->messages().count(question), 2);
    EXPECT_EQ(scene.alerts->messages().count(QStringLiteral("Custom Product Number has been saved successfully.")), 3);
}

TEST(CustomStocks, DeletingAsksAndKeepsTheLastStock) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder stocks(custom_label_path);
    writeStocksAAndB(stocks);
    scene.designLabel();
    scene.alerts->answer(1); // No
    scene.alerts->answer(0); // Yes
    scene.open([&](Print_Wnd& p) {
        p.rd_predefined->click();
        ASSERT_TRUE(p.delete_label_btn->isEnabled());
        p.delete_label_btn->click();
        EXPECT_TRUE(QFile::exists(stocks.file(QStringLiteral("A.zlk"))));
        p.delete_label_btn->click();
        EXPECT_FALSE(QFile::exists(stocks.file(QStringLiteral("A.zlk"))));
        EXPECT_EQ(p.Product_num_ComboBox->currentText(), QStringLiteral("B"));
        EXPECT_FALSE(p.delete_label_btn->isEnabled());
    });
    EXPECT_EQ(scene.alerts->messages().first(),
              QStringLiteral("Are you sure want to delete selected 'Custom Product Number'?"));
}

// End to end: a profile added for A4 landscape and a stock saved are there at the next opening;
// the profile chosen prints landscape sheets.
TEST(PrintProfiles, AProfileAndAStockOutliveTheWindowAndThePrintFollowsTheProfile) {
    PrintScene scene; // built first: building the window sets the per-user folders
    UserFolder profiles(print_profile_path);
    UserFolder stocks(custom_label_path);
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        scene.others = answerDialogs(QStringLiteral("Landscape sheet"));
        type(p.Row_Text, QStringLiteral("2"));
        type(p.Col_Text, QStringLiteral("3"));
        p.Add_profile_btn->click();
        p.rd_predefined->click();
        scene.others = answerDialogs(QStringLiteral("Shelf stock"));
        p.save_label_btn->click();
        p.cancel_btn->click();
    });
    scene.open([&](Print_Wnd& p) {
        EXPECT_EQ(listed(p), QStringList{QStringLiteral("Landscape sheet")});
        p.rd_predefined->click();
        EXPECT_GE(p.Product_num_ComboBox->findText(QStringLiteral("Shelf stock")), 0);
        p.rd_manual->click();
        p.Make_select_on_index(0);
        EXPECT_EQ(p.Col_Text->text(), QStringLiteral("3"));
        type(p.Total_Text, QStringLiteral("6"));
        ASSERT_TRUE(printAndWait(p));
    });
    const QString info = pdfreadback::run(QStringLiteral("pdfinfo"), {scene.pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("Page size:"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595"))) << qPrintable(info);
}

} // namespace
