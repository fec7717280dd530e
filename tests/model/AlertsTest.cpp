#include "model/Alerts.h"
#include "model/Globals.h"
#include "support/OnWorker.h"
#include "support/ScriptedAlerts.h"

#include <QCoreApplication>
#include <QThread>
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
