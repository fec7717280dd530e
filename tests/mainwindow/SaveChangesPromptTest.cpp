// The save-changes prompt without a window: which question it asks, what it saves, which new
// design it starts and what it answers, for every command, mode, flag and answer.
#include "mainwindow/SaveChangesPrompt.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

constexpr int kYes = 1000, kNo = 1001, kCancel = 1002;
const QString kBarcodeQuestion = QStringLiteral("Do you want to save the changes?");
const QString kDesignQuestion = QStringLiteral("Do you want to save the changes of 'Label Design'?");

struct RecordingHost : SaveChangesHost {
    int mode = 1;
    bool onlyQr = false;
    bool unsaved[3] = {false, false, false};
    int answer = kYes;         // to every question
    bool saveSucceeds = true;
    QStringList asked;
    std::vector<int> saved, started, selected;

    int currentMode() const override { return mode; }
    bool onlyQrEdition() const override { return onlyQr; }
    bool hasUnsavedChanges(int m) const override { return unsaved[m]; }
    int ask(const QString& question) override {
        asked << question;
        return answer;
    }
    bool save(int m) override {
        saved.push_back(m);
        if (saveSucceeds)
            unsaved[m] = false;
        return saveSucceeds;
    }
    void startNewDesign(int m) override { started.push_back(m); }
    void selectMode(int m) override {
        selected.push_back(m);
        mode = m;
    }
};

struct Call {
    const char* category;
    bool newDesign;
    bool launch;
};
const Call kCalls[] = {{"N", true, true}, {"C", false, true}, {"S", false, false},
                       {"O", false, true}, {"T", false, true}, {"E", false, true}};

QString questionOf(int mode) { return mode == 0 ? kBarcodeQuestion : kDesignQuestion; }

} // namespace

// Every mode's flag is set or clear together, so Exit's visits meet the same state.
TEST(SaveChangesPrompt, TableOverModeFlagAnswerAndCommand) {
    for (const Call& call : kCalls)
        for (int mode : {0, 1, 2})
            for (bool flag : {false, true})
                for (int answer : {kYes, kNo, kCancel}) {
                    SCOPED_TRACE(testing::Message() << call.category << " mode " << mode << " flag " << flag
                                                    << " answer " << answer);
                    RecordingHost host;
                    host.mode = mode;
                    host.unsaved[0] = host.unsaved[1] = flag;
                    host.answer = answer;
                    SaveChangesPrompt prompt(host);
                    const bool result = prompt.Check_And_Show_Save_Message(call.newDesign, call.launch,
                                                                           QString::fromLatin1(call.category));

                    const bool hasWork = mode != 2;
                    const bool asksFirst = call.launch && hasWork && flag;
                    // The first answer: Yes without asking for Save, No when nothing is asked.
                    const int first = !call.launch ? kYes : asksFirst ? answer : kNo;
                    QStringList expectedAsked;
                    std::vector<int> expectedSaved, expectedStarted, expectedSelected;
                    bool expected = first != kCancel;
                    if (asksFirst)
                        expectedAsked << questionOf(mode);
                    if (first == kYes && hasWork)
                        expectedSaved.push_back(mode);
                    if (expected && call.newDesign && hasWork)
                        expectedStarted.push_back(mode);
                    if (expected && QLatin1String(call.category) == QLatin1String("E")) {
                        const std::vector<int> visits = mode == 0 ? std::vector<int>{1}
                                                        : mode == 1 ? std::vector<int>{0}
                                                                    : std::vector<int>{0, 1};
                        for (int visited : visits) {
                            if (!expected)
                                break;
                            expectedSelected.push_back(visited);
                            if (!flag)
                                continue;
                            expectedAsked << questionOf(visited);
                            if (answer == kYes)
                                expectedSaved.push_back(visited);
                            if (answer == kCancel)
                                expected = false;
                        }
                    }
                    EXPECT_EQ(host.asked, expectedAsked);
                    EXPECT_EQ(host.saved, expectedSaved);
                    EXPECT_EQ(host.started, expectedStarted);
                    EXPECT_EQ(host.selected, expectedSelected);
                    EXPECT_EQ(result, expected);
                }
}

TEST(SaveChangesPrompt, ExitVisitsTheOtherModesByEdition) {
    const struct {
        bool onlyQr;
        int from;
        std::vector<int> visits;
    } cases[] = {
        {false, 0, {1}}, {false, 1, {0}}, {false, 2, {0, 1}},
        {true, 1, {}},   {true, 2, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "qr-only " << c.onlyQr << " from " << c.from);
        RecordingHost host;
        host.onlyQr = c.onlyQr;
        host.mode = c.from;
        SaveChangesPrompt prompt(host);
        EXPECT_TRUE(prompt.Check_And_Show_Save_Message(false, true, QStringLiteral("E")));
        EXPECT_EQ(host.selected, c.visits); // selected even though nothing is asked
        EXPECT_TRUE(host.asked.isEmpty());
    }
    // In the QR-only edition nothing is asked about the barcode setting mode from the design mode.
    RecordingHost host;
    host.onlyQr = true;
    host.unsaved[0] = true;
    SaveChangesPrompt prompt(host);
    EXPECT_TRUE(prompt.Check_And_Show_Save_Message(false, true, QStringLiteral("E")));
    EXPECT_TRUE(host.asked.isEmpty());
}

TEST(SaveChangesPrompt, NoToTheFirstQuestionRaisesNoSecondWhenTheOtherModeIsClean) {
    RecordingHost host;
    host.mode = 0;
    host.unsaved[0] = true;
    host.answer = kNo;
    SaveChangesPrompt prompt(host);
    EXPECT_TRUE(prompt.Check_And_Show_Save_Message(false, true, QStringLiteral("E")));
    EXPECT_EQ(host.asked, QStringList{kBarcodeQuestion});
    EXPECT_EQ(host.selected, std::vector<int>{1});
}

TEST(SaveChangesPrompt, AFailedSaveAnswersNoAndStartsNothing) {
    for (const Call& call : kCalls) {
        if (!call.launch)
            continue;
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << call.category << " mode " << mode);
            RecordingHost host;
            host.mode = mode;
            host.unsaved[mode] = true;
            host.saveSucceeds = false;
            SaveChangesPrompt prompt(host);
            EXPECT_FALSE(prompt.Check_And_Show_Save_Message(call.newDesign, true, QString::fromLatin1(call.category)));
            EXPECT_EQ(host.saved, std::vector<int>{mode});
            EXPECT_TRUE(host.started.empty());
            EXPECT_TRUE(host.selected.empty()); // Exit visits nothing more
        }
    }
    // A failed save while Exit visits the other mode stops there too.
    RecordingHost host;
    host.mode = 2;
    host.unsaved[0] = host.unsaved[1] = true;
    host.saveSucceeds = false;
    SaveChangesPrompt prompt(host);
    EXPECT_FALSE(prompt.Check_And_Show_Save_Message(false, true, QStringLiteral("E")));
    EXPECT_EQ(host.selected, std::vector<int>{0});
    EXPECT_EQ(host.saved, std::vector<int>{0});
}
