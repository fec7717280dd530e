// Save panels through the real main window (File > Save As, the series wizard's Export) with a
// name typed with a dot and without the extension: the file of the final name is asked about
// before it is replaced.
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "support/FixedFileChooser.h"
#include "support/ReportedNameLimit.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "datasources/BatchWizard.h"
#include "mainwindow/formats/DesignFileContainer.h"
#include "platform/Alerts.h"
#include "platform/MessageText.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr int kYes = 0, kNo = 1;
const QByteArray kOtherDesign = "the other design";

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SaveAsName : public ::testing::Test {
  protected:
    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        previousChooser_ = tw::setFileChooser(chooser);
    }
    void TearDown() override {
        w.reset();
        tw::setFileChooser(previousChooser_);
        save_flag_des_mode = save_flag_barcode_mode = false;
    }
    void saveAs() { w->find<QAction>("Save_As_menu_item")->trigger(); }

    QTemporaryDir dir;
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner; // the start wizard is cancelled
    std::shared_ptr<QueuedChooser> chooser = std::make_shared<QueuedChooser>();
    std::shared_ptr<tw::FileChooser> previousChooser_;
};

// Each mode's Save As, the name typed with a dot: No goes back to the panel on the name typed
// (then cancelled: nothing written, the work still unsaved); Yes replaces; the full name typed is
// the panel's own business and is not asked about twice.
TEST_F(SaveAsName, ANameWithADotAsksBeforeTheFileWithTheExtensionIsReplaced) {
    const struct {
        int mode;
        QString typed;
        QString saved;
    } cases[] = {
        {1, QStringLiteral("Label v1.2"), QStringLiteral("Barcode Label Design has been saved successfully.")},
        {0, QStringLiteral("Batch 2026.03"), QStringLiteral("Barcode Log has been saved successfully.")},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed.toStdString());
        if (t.mode == 1)
            c->Designing_Mode_Select();
        else
            c->Barcode_Mode_Select();
        bool& changed = t.mode == 1 ? save_flag_des_mode : save_flag_barcode_mode;
        const QString& name = t.mode == 1 ? c->Project_File_Name : c->Project_File_Name_Barcode;
        const QString file = dir.filePath(t.typed + QStringLiteral(".zbs"));
        const QString question = t.typed + QStringLiteral(".zbs already exists.\nDo you want to replace it?");
        writeFile(file, kOtherDesign);
        changed = true;
        const QString nameBefore = name;

        // No, then the panel again on the typed name, cancelled.
        chooser->requests.clear();
        chooser->answers = {dir.filePath(t.typed)};
        alerts->answer(kNo);
        int shown = int(alerts->messages().size());
        saveAs();
        EXPECT_EQ(alerts->messages().mid(shown), QStringList{question});
        ASSERT_EQ(chooser->requests.size(), 2u);
        EXPECT_EQ(chooser->requests[1].suggestedName, t.typed);
        EXPECT_EQ(QDir(chooser->requests[1].directory), QDir(dir.path()));
        EXPECT_EQ(contents(file), kOtherDesign);
        EXPECT_TRUE(changed);
        EXPECT_EQ(name, nameBefore);

        // No, then another name: saved there, the other file kept.
        chooser->answers = {dir.filePath(t.typed), dir.filePath(t.typed + QStringLiteral("b"))};
        alerts->answer(kNo);
        shown = int(alerts->messages().size());
        saveAs();
        EXPECT_EQ(alerts->messages().mid(shown), (QStringList{question, t.saved}));
        EXPECT_EQ(contents(file), kOtherDesign);
        EXPECT_EQ(name, dir.filePath(t.typed + QStringLiteral("b.zbs")));
        EXPECT_TRUE(Load_Design_File_Array(name).has_value());

        // Yes: replaced.
        changed = true;
        chooser->answers = {dir.filePath(t.typed)};
        alerts->answer(kYes);
        shown = int(alerts->messages().size());
        saveAs();
        EXPECT_EQ(alerts->messages().mid(shown), (QStringList{question, t.saved}));
        EXPECT_EQ(name, file);
        EXPECT_FALSE(changed);
        EXPECT_TRUE(Load_Design_File_Array(file).has_value());

        // The full name typed: the panel asked already.
        chooser->answers = {file};
        shown = int(alerts->messages().size());
        saveAs();
        EXPECT_EQ(alerts->messages().mid(shown), QStringList{t.saved});
    }
}

// A design named as long as the file system allows is saved: the file written beside it first
// takes a name of bounded length, however long the design's is.
TEST_F(SaveAsName, ANameAsLongAsTheFileSystemAllowsIsSaved) {
    c->Designing_Mode_Select();
    const struct {
        const char* what;
        QString typed; // the extension ".zbs" makes it the length said
    } cases[] = {
        {"250 bytes", QString(246, QLatin1Char('L'))},
        {"255 bytes", QString(251, QLatin1Char('L'))},
        {"250 bytes of two-byte characters", QString(123, QChar(0xE9))},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const QString file = dir.filePath(t.typed + QStringLiteral(".zbs"));
        save_flag_des_mode = true;
        chooser->answers = {file};
        const int shown = int(alerts->messages().size());
        saveAs();
        EXPECT_EQ(alerts->messages().mid(shown), QStringList{"Barcode Label Design has been saved successfully."});
        EXPECT_EQ(c->Project_File_Name, file);
        EXPECT_TRUE(Load_Design_File_Array(file).has_value());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

// Save As onto a disk whose names take at most 40 bytes (as the folder's file system reports it)
// and there without unnamed files, so the design is written to a hidden file beside it first: a
// name of 34 bytes, which the disk takes, is saved, the hidden file's name fitting too.
TEST_F(SaveAsName, ANameTheFolderTakesIsSavedWhereNamesAreShort) {
    c->Designing_Mode_Select();
    const ScopedReportedNameLimit reported(40);
    QStringList staged;
    Set_Atomic_Write_Look_Before_Lock([&](const QString& hidden) { staged << QFileInfo(hidden).fileName(); });
    const QString file = dir.filePath(QString(30, QLatin1Char('D')) + QStringLiteral(".zbs"));
    save_flag_des_mode = true;
    chooser->answers = {file};
    saveAs();
    Set_Atomic_Write_Look_Before_Lock({});
    EXPECT_EQ(alerts->messages(), QStringList{"Barcode Label Design has been saved successfully."});
    EXPECT_TRUE(Load_Design_File_Array(file).has_value());
    ASSERT_FALSE(staged.isEmpty());
    for (const QString& name : staged)
        EXPECT_LE(QFile::encodeName(name).size(), 40) << name.toStdString();
}

// The series wizard's Export, reached from the window's menu: "Prices 1.5" is written as
// "Prices 1.5.txt", which the panel never saw; the existing file is asked about first.
TEST_F(SaveAsName, TheSeriesWizardsExportAsksBeforeReplacingTheTextFile) {
    c->applicationDidFinishLaunching();
    SeriesFolderGuard series;
    const QString file = dir.filePath(QStringLiteral("Prices 1.5.txt"));
    writeFile(file, kOtherDesign);
    QStringList exported;
    runner->script = [&](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("Open_Export_Files")) {
            exported << dialog.findChild<tw::MessageText*>(QStringLiteral("_open_log_path"))->text();
            return 0;
        }
        if (dialog.objectName() != QLatin1String("BatchWizard"))
            return 0;
        BatchWizard& wizard = BatchWizard::defaultInstance();
        wizard.new_btn->click();
        wizard.setListData_value({QStringLiteral("1.50"), QStringLiteral("2.75")});
        chooser->answers = {dir.filePath(QStringLiteral("Prices 1.5"))};
        alerts->answer(kNo); // then the panel again, cancelled
        wizard.export_btn->click();
        EXPECT_EQ(contents(file), kOtherDesign);
        EXPECT_EQ(chooser->requests.back().suggestedName, QStringLiteral("Prices 1.5"));
        chooser->answers = {dir.filePath(QStringLiteral("Prices 1.5"))};
        alerts->answer(kYes);
        wizard.export_btn->click();
        wizard.close_btn->click();
        return dialog.result();
    };
    w->find<QAction>("manage_series_menu_item")->trigger();
    const QString question = QStringLiteral("Prices 1.5.txt already exists.\nDo you want to replace it?");
    EXPECT_EQ(alerts->messages(), (QStringList{question, question}));
    EXPECT_EQ(chooser->requests.size(), 3u);
    EXPECT_EQ(exported, QStringList{file});
    EXPECT_EQ(contents(file), QByteArray("1.50\n2.75\n"));
}

// Save As into a folder of a 200-character name that cannot take the file: the program's own
// message box names the path. Selecting the whole message and copying it (Ctrl+A, Ctrl+C) gives
// the text as shown, character for character: the path pasted elsewhere finds the file's place.
TEST_F(SaveAsName, APathCopiedFromTheMessageOfAFailedSaveIsThePath) {
    c->Designing_Mode_Select();
    QString folderName;
    while (folderName.size() < 200)
        folderName += QStringLiteral("Shelf_tags_for_the_cold_store_");
    folderName.truncate(200);
    // A file where the folder should be: nothing can be written under it, whoever runs the test.
    const QString folder = dir.filePath(folderName);
    writeFile(folder, kOtherDesign);
    const QString file = folder + QStringLiteral("/Dairy aisle.zbs");
    chooser->answers = {file};
    save_flag_des_mode = true;

    const auto scripted = tw::setAlertPresenter(tw::makeMessageBoxPresenter());
    QString shown, copied;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // The part of the box that reads the path to assistive tools is the one the user selects.
        QWidget* text = nullptr;
        for (QWidget* part : box->findChildren<QWidget*>()) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(part);
            if (read && read->text(QAccessible::Name).contains(file)) {
                text = part;
                shown = read->text(QAccessible::Name);
                break;
            }
        }
        if (text) {
            QGuiApplication::clipboard()->clear();
            for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy}) {
                const QKeyCombination keys = QKeySequence(key)[0];
                QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
                QCoreApplication::sendEvent(text, &press);
            }
            copied = QGuiApplication::clipboard()->text();
        }
        box->close();
    });
    saveAs();
    tw::setAlertPresenter(scripted);

    ASSERT_FALSE(shown.isEmpty()) << "no part of the box names the path";
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\nThe file \"%1\" could not be saved.\n").arg(file)));
    EXPECT_EQ(copied, shown);
    EXPECT_FALSE(copied.contains(QChar(0x200B)));
}

} // namespace
