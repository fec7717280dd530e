#include "model/Alerts.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/MessageText.h"
#include "support/OnWorker.h"
#include "support/ScriptedAlerts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <gtest/gtest.h>

TEST(Alerts, WorkerQuestionsAreShownOnTheGuiThread) {
    ScopedScriptedAlerts alerts;
    alerts->answer(0); // Yes
    alerts->answer(1); // No
    bool first = false, second = true;
    onWorker([&] {
        first = Show_YES_NO_MessageBox(QStringLiteral("Replace?"));
        second = Show_YES_NO_MessageBox(QStringLiteral("Again?"));
        Show_MessageBox(QStringLiteral("Done."));
    });
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(yes_no_msg_val.load(), 0);
    const auto shown = alerts->shown();
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& s : shown)
        EXPECT_TRUE(s.onGuiThread);
    EXPECT_EQ(shown[0].request.buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(shown[2].request.message, QStringLiteral("\nDone."));
    EXPECT_EQ(shown[2].request.buttons, QStringList{"OK"});
}

TEST(Alerts, YesNoCancelCodesAndTrace) {
    ScopedScriptedAlerts alerts;
    const int codes[] = {1000, 1001, 1002};
    for (int i = 0; i < 3; ++i) {
        alerts->answer(i);
        EXPECT_EQ(Show_YES_NO_Cancel_MessageBox(QStringLiteral("Save changes?")), codes[i]);
    }
    Try_Issue_Trace(12, QStringLiteral("reason"));
    Try_Issue_Trace(7, QString());
    const auto shown = alerts->shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].request.buttons, (QStringList{"Yes", "No", "Cancel"}));
    EXPECT_EQ(shown[3].request.message, QStringLiteral("\nP_TRACE - 12\nreason"));
    EXPECT_EQ(shown[4].request.message, QStringLiteral("\nP_TRACE - 7"));
}

TEST(Alerts, EscapeOrClosingTheThreeButtonQuestionAnswersCancel) {
    // The real message box, offscreen: Escape and the window's close each end the question.
    const auto previous = tw::setAlertPresenter(tw::makeMessageBoxPresenter());
    const std::function<void(QWidget*)> endings[] = {
        [](QWidget* box) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &press);
        },
        [](QWidget* box) { box->close(); },
    };
    for (const auto& end : endings) {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            end(box);
        });
        EXPECT_EQ(Show_YES_NO_Cancel_MessageBox(QStringLiteral("Save the changes?")), 1002);
    }
    // The yes-no question still answers No.
    QTimer::singleShot(0, [] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(QApplication::activeModalWidget(), &press);
    });
    EXPECT_FALSE(Show_YES_NO_MessageBox(QStringLiteral("Go on?")));
    tw::setAlertPresenter(previous);
}

// A message naming a file of the longest name the system allows is shown whole: the box stays on
// the screen and the path wraps within it rather than running past its edge.
TEST(Alerts, AMessageNamingALongPathShowsItWhole) {
    const auto previous = tw::setAlertPresenter(tw::makeMessageBoxPresenter());
    const QString path = QStringLiteral("/home/someone/Labels/Shelf tags/") + QString(246, QLatin1Char('L')) +
                         QStringLiteral(".zbs");
    const QString said = QStringLiteral("The file \"%1\" could not be saved.\nFile name too long").arg(path);
    const QString message = QLatin1Char('\n') + said; // as Show_MessageBox puts it
    bool looked = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        const auto* text = box->findChild<tw::MessageText*>(QStringLiteral("alert_message"));
        ASSERT_NE(text, nullptr);
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box->frameGeometry()));
        // Shown as written, and read so by assistive tools: nothing put in to make it wrap.
        EXPECT_EQ(text->toPlainText(), message);
        EXPECT_EQ(text->accessibleName(), message);
        // Wrapped within the box, and whole without scrolling.
        EXPECT_LE(text->document()->idealWidth(), text->viewport()->width());
        EXPECT_GE(text->viewport()->height(), text->document()->size().height());
        looked = true;
        box->close();
    });
    Show_MessageBox(said);
    tw::setAlertPresenter(previous);
    EXPECT_TRUE(looked);
}

// What the user copies from a message is what it says, character for character: a no-break
// space stays one, a name that looks like markup is text, a word wider than the box is whole.
TEST(Alerts, WhatIsCopiedFromAMessageIsItsText) {
    const auto previous = tw::setAlertPresenter(tw::makeMessageBoxPresenter());
    const QString said[] = {
        QStringLiteral("\"Price\u00A0list.zbs\" could not be opened."),
        QStringLiteral("\"<b>Shelf</b> &amp; tags.zbs\" could not be opened."),
        QStringLiteral("\"/srv/%1/tags.zbs\" could not be opened.").arg(QString(300, QLatin1Char('x'))),
    };
    for (const QString& text : said) {
        QString shown, copied;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            if (auto* message = box->findChild<tw::MessageText*>(QStringLiteral("alert_message"))) {
                shown = message->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
                QGuiApplication::clipboard()->clear();
                for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy}) {
                    const QKeyCombination keys = QKeySequence(key)[0];
                    QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
                    QCoreApplication::sendEvent(message, &press);
                }
                copied = QGuiApplication::clipboard()->text();
            }
            box->close();
        });
        Show_MessageBox(text);
        EXPECT_EQ(copied, QLatin1Char('\n') + text);
        EXPECT_EQ(shown, QLatin1Char('\n') + text) << "shown as plain text";
    }
    tw::setAlertPresenter(previous);
}

// A screen reader announces the box as it does the desktop's own message boxes: an alert, named
// by the program, whose description is what the box says, heard when it opens without tabbing.
TEST(Alerts, AssistiveToolsSeeAnAlertThatSaysItsText) {
    const auto previous = tw::setAlertPresenter(tw::makeMessageBoxPresenter());
    const struct {
        const char* message;
        const char* informative;
        const char* heard;
    } cases[] = {
        {"\nThe file \"a.png\" could not be written.", "", "The file \"a.png\" could not be written."},
        {"The password cannot be kept in a keyring.", "Store it, or do not store it.",
         "The password cannot be kept in a keyring.\n\nStore it, or do not store it."},
    };
    for (const auto& c : cases) {
        QAccessible::Role role = QAccessible::NoRole;
        QString name, heard;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(box);
            ASSERT_NE(seen, nullptr);
            role = seen->role();
            name = seen->text(QAccessible::Name);
            heard = seen->text(QAccessible::Description);
            box->close();
        });
        tw::runAlert(tw::AlertRequest{QString::fromUtf8(c.message),
                                      QString::fromUtf8(c.informative),
                                      {QStringLiteral("OK"), QStringLiteral("Cancel")}});
        EXPECT_EQ(role, QAccessible::AlertMessage) << c.message;
        EXPECT_EQ(name, QCoreApplication::applicationName()) << c.message;
        EXPECT_EQ(heard, QString::fromUtf8(c.heard)) << c.message;
    }
    tw::setAlertPresenter(previous);
}
