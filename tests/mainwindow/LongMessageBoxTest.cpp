// The long message box answered through the scripted modal runner, its controls found by name.
#include "support/OnWorker.h"
#include "support/ScriptedModalRunner.h"

#include "mainwindow/HelpBox.h"
#include "mainwindow/Long_SMS_Dlg.h"
#include "platform/ModalDialog.h"
#include "platform/VerticallyCenteredTextFieldCell.h"
#include "model/Globals.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Drives the long message box without a user: a scripted runner receives the dialog, notes what it
// shows, presses a button and returns the dialog's result code. The script fills a Seen record
// while the dialog is open, and each test compares that record, then the returned answer and the
// global flags left behind. One test walks a table of title, button and check box combinations,
// one asks from a worker thread, and one goes through the help helper with and without an existing
// box. The box reads and writes process-wide globals, so every test holds a guard that resets
// them.
enum class Press { Yes, No, Close };

// What the box showed when the runner got it.
struct Seen {
    QString window, title, text, yesTitle;
    bool noShown = false, checkShown = false, checkPreset = false, onGuiThread = false;
};

// Records the window as shown, sets the check box when asked (only a shown one can be clicked),
// presses and answers the code the box ended with.
ScriptedModalRunner::Script pressing(Press press, std::optional<bool> tick, Seen& seen) {
    // The record is captured by reference while press and tick are copied, so the Seen object must
    // still be alive when the dialog opens.
    return [press, tick, &seen](QDialog& dialog) {
        seen.window = dialog.objectName();
        seen.onGuiThread = QThread::currentThread() == qApp->thread();
        // The title, the text and both buttons must exist under these names in whichever window
        // opens, since the results are used unchecked. Only the check box may be absent.
        seen.title = dialog.findChild<VerticallyCenteredTextFieldCell*>(QStringLiteral("_Msg_Title"))->text();
        seen.text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("_Msg_Val"))->toPlainText();
        auto* yes = dialog.findChild<QPushButton*>(QStringLiteral("yes_button"));
        auto* no = dialog.findChild<QPushButton*>(QStringLiteral("no_button"));
        seen.yesTitle = yes->text();
        // isHidden() reflects an explicit hide of the button itself, so the reading does not
        // depend on whether the dialog is really on screen.
        seen.noShown = !no->isHidden();
        auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("apply_chk"));
        seen.checkShown = check && !check->isHidden();
        // Read before the scripted tick below, so it holds the state the box loaded from its
        // globals.
        seen.checkPreset = seen.checkShown && check->isChecked();
        if (tick && seen.checkShown)
            check->setChecked(*tick);
        dialog.setResult(99); // a box that ends without its buttons would answer this
        switch (press) {
        case Press::Yes:
            yes->click();
            break;
        case Press::No:
            // A hidden No is not clicked; the result then stays 99, which matches neither expected
            // answer, 0 or 1.
            if (seen.noShown)
                no->click();
            break;
        case Press::Close:
            // Closing has no fixed answer: the table expects 0 with two buttons but 1 with a
            // single OK.
            dialog.reject();
            break;
        }
        return dialog.result();
    };
}

// Resets the shared globals on scope exit, including when a failed ASSERT leaves the test early,
// so no value leaks into the next test.
struct GlobalsGuard {
    ~GlobalsGuard() {
        Msg_Apply_All_Chk = 0;
        Msg_Apply_All_Chk_for_in_use = 0;
        Cutom_Msg_Title.clear();
        Cutom_Msg_Val.clear();
        thread_ret_val = 0;
    }
};

TEST(LongMessageBox, ContractTable) {
    // The rows with a check box expect the window named "window", the others "msg_window_id". With
    // an own title and a single button the check box follows the in-use flag: 1 and 0 before,
    // unticked, gives a checked preset and 0 and 0 after. In the other check box rows it follows
    // the second flag: 1 and 1, unticked with No, gives 1 and 0.
    const struct Case {
        const char* what;
        bool ownTitle, single, applyShow;
        uint8_t inUse, all; // the globals before
        Press press;
        // Empty leaves the check box untouched.
        std::optional<bool> tick;
        // expected
        const char* window;
        const char* yesTitle;
        bool noShown, checkShown, checkPreset;
        int answer;
        uint8_t inUseAfter, allAfter;
    } cases[] = {
        {"help box", false, false, false, 1, 1, Press::Yes, {}, "msg_window_id", "OK", false, false, false, 1, 1, 1},
        {"no title, single flag", false, true, false, 0, 0, Press::Yes, {}, "msg_window_id", "OK", false, false, false,
         1, 0, 0},
        {"no title, check box", false, false, true, 0, 1, Press::Yes, false, "window", "OK", false, true, true, 1, 0,
         0},
        {"one button with check, unticked", true, true, true, 1, 0, Press::Yes, false, "window", "OK", false, true,
         true, 1, 0, 0},
        {"one button with check, ticked", true, true, true, 0, 1, Press::Yes, true, "window", "OK", false, true, false,
         1, 1, 1},
        {"two buttons with check, Yes ticks", true, false, true, 1, 0, Press::Yes, true, "window", "Yes", true, true,
         false, 1, 1, 1},
        {"two buttons with check, No unticks", true, false, true, 1, 1, Press::No, false, "window", "Yes", true, true,
         true, 0, 1, 0},
        {"two buttons, plain, No", true, false, false, 1, 1, Press::No, {}, "msg_window_id", "Yes", true, false, false,
         0, 1, 1},
        {"two buttons closed answers No", true, false, false, 0, 0, Press::Close, {}, "msg_window_id", "Yes", true,
         false, false, 0, 0, 0},
        {"one button closed answers OK", true, true, false, 0, 0, Press::Close, {}, "msg_window_id", "OK", false, false,
         false, 1, 0, 0},
    };
    GlobalsGuard guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cutom_Msg_Title = QStringLiteral("Help title");
        Cutom_Msg_Val = QStringLiteral("Help text");
        Msg_Apply_All_Chk_for_in_use = c.inUse;
        Msg_Apply_All_Chk = c.all;
        // A fresh box per row keeps the fields of one row out of the next, and it registers itself
        // as the default instance while it lives.
        Long_SMS_Dlg box;
        ASSERT_EQ(Long_SMS_Dlg::defaultInstance(), &box);
        // Without an own title the box falls back to the global help title and text set above.
        if (c.ownTitle) {
            box.title_val = QStringLiteral("Own title");
            box.msg_val_str = QStringLiteral("Own text");
        }
        box.show_single_button = c.single;
        box.apply_chk_show = c.applyShow;
        // 42 is no valid answer, so the later comparison proves that the box stored its result.
        box.modl_response = 42;
        ScopedScriptedModalRunner runner;
        Seen seen;
        runner->script = pressing(c.press, c.tick, seen);

        const int answer = box.Open_Long_sms_Dialog();

        EXPECT_EQ(seen.window, QLatin1String(c.window));
        EXPECT_EQ(seen.title, c.ownTitle ? QStringLiteral("Own title") : QStringLiteral("Help title"));
        EXPECT_EQ(seen.text, c.ownTitle ? QStringLiteral("Own text") : QStringLiteral("Help text"));
        EXPECT_EQ(seen.yesTitle, QLatin1String(c.yesTitle));
        EXPECT_EQ(seen.noShown, c.noShown);
        EXPECT_EQ(seen.checkShown, c.checkShown);
        EXPECT_EQ(seen.checkPreset, c.checkPreset);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(box.modl_response, c.answer);
        EXPECT_EQ(Msg_Apply_All_Chk_for_in_use.load(), c.inUseAfter);
        EXPECT_EQ(Msg_Apply_All_Chk.load(), c.allAfter);
        // Both windows are checked, whichever one the row used.
        EXPECT_TRUE(box.window->isHidden());
        EXPECT_TRUE(box.msg_window_id->isHidden());
    }
    // Each row's box has been destroyed by now, and the default instance must have gone with it.
    EXPECT_EQ(Long_SMS_Dlg::defaultInstance(), nullptr);
}

TEST(LongMessageBox, WorkerGetsTheAnswerFromTheGuiThread) {
    GlobalsGuard guard;
    Long_SMS_Dlg box;
    box.title_val = QStringLiteral("Question");
    box.msg_val_str = QStringLiteral("Go on?");
    // The same box is asked twice with different answers, so a result kept from the first run
    // would fail the second.
    for (const auto& [press, expected] : {std::pair{Press::Yes, 1}, std::pair{Press::No, 0}}) {
        ScopedScriptedModalRunner runner;
        Seen seen;
        runner->script = pressing(press, {}, seen);
        thread_ret_val = 7;
        int answer = -5;
        // The lambda writes answer by reference and it is read right after, so the worker must
        // have finished when this call returns. The starting values 7 and -5 differ from both
        // expected answers.
        onWorker([&] { answer = box.openFromWorker(); });
        EXPECT_TRUE(seen.onGuiThread);
        EXPECT_EQ(seen.window, QStringLiteral("msg_window_id"));
        EXPECT_EQ(seen.title, QStringLiteral("Question"));
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(thread_ret_val.load(), expected);
        EXPECT_TRUE(box.msg_window_id->isHidden());
    }
}

TEST(LongMessageBox, HelpHelperClearsTheOwnTitleAndTheCheckBox) {
    GlobalsGuard guard;
    // Together with the scripted untick this detects a check box shown by mistake: it would be
    // cleared and the flag would end at 0 instead of 1.
    Msg_Apply_All_Chk = 1;
    {
        // A box left by a question with its own title and the check box.
        Long_SMS_Dlg box;
        box.title_val = QStringLiteral("Replace?");
        box.apply_chk_show = true;
        ScopedScriptedModalRunner runner;
        Seen seen;
        runner->script = pressing(Press::Yes, false, seen);
        // The helper reuses the living box, so it has to drop the leftover title and check box
        // setting, or the old question would show instead of the help text.
        Open_Help_Box(QStringLiteral("DPI (Dots Per Inch) :"), QStringLiteral("Bigger the DPI, Better the Print Quality."));
        EXPECT_EQ(Cutom_Msg_Title, QStringLiteral("DPI (Dots Per Inch) :"));
        EXPECT_EQ(seen.window, QStringLiteral("msg_window_id"));
        EXPECT_EQ(seen.title, QStringLiteral("DPI (Dots Per Inch) :"));
        EXPECT_EQ(seen.text, QStringLiteral("Bigger the DPI, Better the Print Quality."));
        EXPECT_EQ(seen.yesTitle, QStringLiteral("OK"));
        EXPECT_FALSE(seen.noShown);
        EXPECT_FALSE(box.title_val.has_value());
        EXPECT_FALSE(box.apply_chk_show);
        EXPECT_EQ(box.modl_response, 1);
        EXPECT_EQ(Msg_Apply_All_Chk.load(), 1);
    }
    // Without any box (no main window either) the helper still shows the text.
    ASSERT_EQ(Long_SMS_Dlg::defaultInstance(), nullptr);
    // The runner from the block above is gone, so the second call needs its own.
    ScopedScriptedModalRunner runner;
    Seen seen;
    runner->script = pressing(Press::Yes, {}, seen);
    Open_Help_Box(QStringLiteral("Title"), QStringLiteral("Text"));
    EXPECT_EQ(seen.title, QStringLiteral("Title"));
    // Whatever the helper used to show the text must not stay registered as the default instance.
    EXPECT_EQ(Long_SMS_Dlg::defaultInstance(), nullptr);
}

} // namespace
