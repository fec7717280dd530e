// The post-export box and the please-wait sheet, offscreen. Set TAGWRIGHT_GRAB_DIR to keep a
// picture of each.
#include "ExportTestSupport.h"
#include "export/ExportBatchEnd.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/OpenExportLog.h"
#include "progress/PleaseWait.h"
#include "platform/MessageText.h"
#include "platform/ModalRunner.h"
#include "platform/Workspace.h"
#include "support/OnWorker.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// Does nothing while the folder is unset. The result of save() is dropped, so a picture that
// cannot be kept never fails a test.
void keepGrab(QWidget& widget, const QString& name) {
    if (!grabFolder().isEmpty())
        widget.grab().save(grabFolder() + QLatin1Char('/') + name);
}

// A copy of what the box held when the script ran. It is taken before the script changes the check
// box or presses a button, so ticked is the state the box opened with.
struct Seen {
    QString checkText;
    bool ticked = false;
    QString path;
    QString message;
    bool onGuiThread = false;
};

// Runs the modal box without a user: the scripted runner answers the dialog, and a recording
// opener stands in for the desktop, so a test can tell what would have been opened.
class PostExportBox : public ::testing::Test {
  protected:
    void SetUp() override {
        // Returning true reports that a program took the file. The lambda writes into this
        // fixture, so it must not stay installed once the fixture is gone; TearDown takes it out.
        tw::setWorkspaceOpener([this](const QString& p) {
            opened.append(p);
            return true;
        });
    }
    void TearDown() override {
        tw::setWorkspaceOpener({});
        // These two are globals and outlive the fixture. Clearing them here keeps a test that
        // failed half way from handing its path and message to the next one.
        Export_File_Path.clear();
        Export_File_Message.clear();
    }
    // A runner that notes what the box shows, sets its check box and presses a button.
    void pressing(const char* button, bool tick, const QString& grabName = QString()) {
        // The script runs later, when the box opens, so the arguments are captured by value. The
        // button is captured as a bare pointer, so it has to be a string that lives on, such as a
        // literal.
        runner->script = [=, this](QDialog& dialog) {
            auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("_open_log_chk"));
            seen = Seen{check->text(), check->isChecked(),
                        dialog.findChild<tw::MessageText*>(QStringLiteral("_open_log_path"))->text(),
                        dialog.findChild<QLabel*>(QStringLiteral("_open_log_message"))->text(),
                        QThread::currentThread() == qApp->thread()};
            if (!grabName.isEmpty()) {
                // Gives the dialog the size its layout asks for, so that the picture shows the
                // whole content.
                dialog.adjustSize();
                keepGrab(dialog, grabName);
            }
            // Comes after the snapshot above; the other way round, seen.ticked would only repeat
            // the tick argument.
            check->setChecked(tick);
            // click() runs the connected slots before it returns, so result() below already holds
            // the code of the pressed button: 1 for OK, 0 for Cancel.
            dialog.findChild<QPushButton*>(QLatin1String(button))->click();
            return dialog.result();
        };
    }

    ScopedScriptedModalRunner runner;
    QTemporaryDir dir;
    QStringList opened;
    Seen seen;
};

TEST_F(PostExportBox, OkOpensTheExportedFileWhenTicked) {
    const QString file = dir.filePath(QStringLiteral("Label.png"));
    writeAll(file, "x");
    Export_File_Path.set(file);
    Export_File_Message.set(QStringLiteral("Label has been exported successfully."));
    pressing("OK", true, QStringLiteral("post-export-box.png"));
    EXPECT_EQ(Open_Export_File_Box(), 1);
    EXPECT_EQ(seen.checkText, QStringLiteral("Open exported file."));
    EXPECT_TRUE(seen.ticked);
    EXPECT_EQ(seen.path, file);
    EXPECT_EQ(seen.message, QStringLiteral("Label has been exported successfully."));
    EXPECT_EQ(opened, QStringList{file});
    // The box uses up both globals, so a later call cannot show this export again.
    EXPECT_TRUE(Export_File_Path.get().isEmpty());
    EXPECT_TRUE(Export_File_Message.get().isEmpty());
}

// Where no program shows the file, the box says so and names it; the export itself stands.
TEST_F(PostExportBox, AFileNoProgramOpensIsNamed) {
    ScopedScriptedAlerts alerts;
    // Replaces the opener from SetUp for this test. False means no program took the file, which
    // leads to the alert checked below.
    tw::setWorkspaceOpener([](const QString&) { return false; });
    const QString file = dir.filePath(QStringLiteral("Label.png"));
    writeAll(file, "x");
    Export_File_Path.set(file);
    Export_File_Message.set(QStringLiteral("Label has been exported successfully."));
    pressing("OK", true);
    EXPECT_EQ(Open_Export_File_Box(), 1);
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("No program could open \"%1\".").arg(QDir::toNativeSeparators(file))});
}

TEST_F(PostExportBox, AFolderOffersItsFolderAndNothingOpensUnticked) {
    // Two ways to open nothing: OK without the tick still returns 1, and Cancel returns 0 even
    // though the box is ticked.
    const struct {
        const char* button;
        bool tick;
        int code;
    } cases[] = {{"OK", false, 1}, {"Cancel", true, 0}};
    for (const auto& c : cases) {
        // Set anew in each round, because the box empties both globals whichever button closes it.
        Export_File_Path.set(dir.path());
        Export_File_Message.set(QStringLiteral("Labels have been exported."));
        pressing(c.button, c.tick);
        EXPECT_EQ(Open_Export_File_Box(), c.code) << c.button;
        EXPECT_EQ(seen.checkText, QStringLiteral("Open containing folder."));
        // The first round leaves the box unticked, so finding it ticked in the second shows that
        // the choice is not carried over.
        EXPECT_TRUE(seen.ticked) << "ticked at every opening";
        EXPECT_TRUE(opened.isEmpty()) << c.button;
        EXPECT_TRUE(Export_File_Path.get().isEmpty()) << c.button;
        EXPECT_TRUE(Export_File_Message.get().isEmpty()) << c.button;
    }
}

// A batch that wrote files but could not make every record's picture, or that the user stopped,
// is not a success; a whole one says how many files it wrote, as the folder may hold others.
TEST(ExportBatchEnd, OnlyAWholeBatchIsCalledASuccess) {
    // A stop decides the opening line: 7 written and 1 left out gives only the count of 7, while
    // unwritten records still add their paragraph. Otherwise the total is written plus unwritten,
    // so 3 and 1 read "3 of 4". Left-out records are not part of that total, and a lone file in a
    // whole batch gets no count.
    const struct {
        int written, unwritten, leftOut;
        const char* text;
        bool stopped = false;
    } cases[] = {
        {1, 0, 0, "The export was stopped: 1 file has been exported.", true},
        {7, 0, 1, "The export was stopped: 7 files have been exported.", true},
        {3, 2, 0, "The export was stopped: 3 files have been exported.\n\n"
                  "2 records could not be made into a picture and have no file.", true},
        {1, 0, 0, "Label has been exported successfully."},
        {4, 0, 0, "Label has been exported successfully.\n\n4 files have been written."},
        {3, 1, 0, "3 of 4 files have been exported.\n\n1 record could not be made into a picture and has no file."},
        {2, 3, 0, "2 of 5 files have been exported.\n\n3 records could not be made into a picture and have no file."},
        {3, 0, 1, "Labels have been exported without 1 record: its barcode is larger than the label.\n\n"
                  "3 files have been written."},
        {3, 2, 1, "Labels have been exported without 1 record: its barcode is larger than the label.\n\n"
                  "2 records could not be made into a picture and have no file."},
    };
    for (const auto& c : cases) {
        ExportBatchTally tally;
        tally.written = c.written;
        tally.unwritten = c.unwritten;
        tally.leftOut = c.leftOut;
        tally.stopped = c.stopped;
        EXPECT_EQ(Export_Batch_End_Text(tally), QString::fromUtf8(c.text));
    }
}

TEST_F(PostExportBox, AWorkerExportShowsItOnTheGuiThread) {
    const QString file = dir.filePath(QStringLiteral("One.jpg"));
    pressing("OK", true);
    bool written = false;
    // The test sets neither the path nor the message, so what the box shows has to come from the
    // export itself.
    onWorker([&] { written = Export_File_Function(file, tw::Increase_DPI(testPicture(), 72), true, true, false); });
    EXPECT_TRUE(written);
    // Widgets may only be used on the GUI thread, so an export on a worker has to hand the box
    // over to it.
    EXPECT_TRUE(seen.onGuiThread);
    EXPECT_EQ(seen.path, file);
    EXPECT_EQ(seen.message, QStringLiteral("Label has been exported successfully."));
    EXPECT_EQ(opened, QStringList{file});
}

TEST(PleaseWaitSheet, ShownWindowModalOnTheGivenWindowAndTakenDown) {
    QWidget window;
    window.resize(480, 320);
    window.show();
    // Called from a worker, yet the sheet must end up as a child of the window, which is how it is
    // found below.
    onWorker([&] { Show_Create_Modeless(&window); });
    auto* sheet = window.findChild<QDialog*>(QStringLiteral("plz_wait_Window"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("modeless_msg_lbl"))->text(),
              QStringLiteral("It may take a while, Please wait.."));
    Show_Create_Modeless(&window); // a second call keeps the one sheet
    EXPECT_EQ(window.findChildren<QDialog*>().size(), 1);
    keepGrab(*sheet, QStringLiteral("please-wait.png"));

    Hide_Destroy_Modeless();
    EXPECT_FALSE(sheet->isVisible());
    // No event loop runs here, so a deletion put off with deleteLater() would stay pending. This
    // carries it out at once; sheet dangles from here on, which is why the next check searches the
    // window instead.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.findChild<QDialog*>(QStringLiteral("plz_wait_Window")), nullptr);
    Hide_Destroy_Modeless(); // nothing left to take down
}

} // namespace
