/*
 * Exercises the undo manager through a small counter that registers its own inverse on each
 * change, so the same setter serves doing, undoing and redoing. A registration with no group open
 * starts an event step, which collects later ones until endEventGroup, a pass of the event loop or
 * an undo closes it. The tests move back and forth over such steps and compare the counter's
 * value, the grouping level and the answers of canUndo and canRedo, also with explicit groups,
 * registration switched off and targets removed.
 */
#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A counter whose changes register their own inverse, as a model object does.
struct Counter {
    tw::UndoManager& undo;
    int value = 0;
    QStringList* journal = nullptr;

    // The old value is read before the assignment and captured by the inverse. As the inverse
    // calls set again, running it in an undo registers the way forward for redo.
    void set(int v) {
        const int old = value;
        undo.registerUndo(this, [this, old] { set(old); });
        value = v;
        if (journal)
            journal->append(QString::number(v));
    }
    // A change made by one user event, followed by the end of that event.
    void step(int v) {
        set(v);
        undo.endEventGroup();
    }
};

} // namespace

TEST(UndoManager, OneEventIsOneStepAndTheGroupClosesAtTheNextPassOfTheEventLoop) {
    tw::UndoManager undo;
    Counter counter{undo};
    counter.set(1);
    counter.set(2);
    EXPECT_EQ(undo.groupingLevel(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(undo.groupingLevel(), 0);
    counter.set(3);
    QCoreApplication::processEvents();

    // The first step holds the inverses to 0 and 1, the second the inverse to 2. So one undo gives
    // 2, and the next runs 1, then 0.
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(counter.value, 2);
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.undo());

    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(counter.value, 2);
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(counter.value, 3);
    EXPECT_FALSE(undo.redo());
}

TEST(UndoManager, UndoRunsTheNewestActionFirstAndEndsTheOpenStepBeforeIt) {
    tw::UndoManager undo;
    QStringList journal;
    Counter counter{undo, 0, &journal};
    counter.set(1);
    counter.set(2);
    journal.clear();
    // The step is still open: undo closes it first.
    ASSERT_TRUE(undo.undo());
    // The inverses were registered to 0, then to 1, so newest first writes 1, 0. Those two calls
    // register 2, then 1, and the redo therefore writes 1, 2.
    EXPECT_EQ(journal, (QStringList{"1", "0"}));
    journal.clear();
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(journal, (QStringList{"1", "2"}));
}

TEST(UndoManager, ANewChangeForgetsWhatCouldBeRedoneButARedoDoesNot) {
    tw::UndoManager undo;
    Counter counter{undo};
    counter.step(1);
    counter.step(2);
    undo.undo();
    undo.undo();
    // Both steps are undone here and the value is 0; this redo brings back 1 and leaves the step
    // to 2 still to be redone.
    ASSERT_TRUE(undo.redo());
    EXPECT_TRUE(undo.canRedo()) << "redoing registers on the undo side without forgetting the rest";
    counter.step(7);
    EXPECT_FALSE(undo.canRedo());
    undo.undo();
    EXPECT_EQ(counter.value, 1);
}

TEST(UndoManager, FlagsTellActionsWhetherTheyRunForUndoOrRedo) {
    tw::UndoManager undo;
    std::vector<std::pair<bool, bool>> seen;
    // Each run notes the flags and registers itself again, so the undo leaves something to redo.
    // The address of seen serves as the target.
    std::function<void()> toggle = [&] {
        seen.emplace_back(undo.isUndoing(), undo.isRedoing());
        undo.registerUndo(&seen, toggle);
    };
    undo.registerUndo(&seen, toggle);
    undo.endEventGroup();
    undo.undo();
    undo.redo();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(true, false));
    EXPECT_EQ(seen[1], std::make_pair(false, true));
    EXPECT_FALSE(undo.isUndoing());
    EXPECT_FALSE(undo.isRedoing());
}

TEST(UndoManager, RegistrationOffAndOnNests) {
    tw::UndoManager undo;
    Counter counter{undo};
    undo.disableUndoRegistration();
    undo.disableUndoRegistration();
    undo.enableUndoRegistration();
    counter.set(1);
    EXPECT_FALSE(undo.isUndoRegistrationEnabled());
    undo.enableUndoRegistration();
    undo.enableUndoRegistration(); // one too many: ignored, not a credit for later
    EXPECT_TRUE(undo.isUndoRegistrationEnabled());
    undo.endEventGroup();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(undo.groupingLevel(), 0) << "an ignored registration opens no group";

    // Had the surplus enable been counted, this single disable would only cancel it and
    // registration would stay on.
    undo.disableUndoRegistration();
    EXPECT_FALSE(undo.isUndoRegistrationEnabled());
    undo.enableUndoRegistration();
    counter.step(2);
    undo.undo();
    // Back to 1 and not 0, as the change to 1 was made with registration off.
    EXPECT_EQ(counter.value, 1);
}

TEST(UndoManager, RemovingATargetsActionsKeepsTheOthersAndDropsEmptiedSteps) {
    tw::UndoManager undo;
    Counter a{undo}, b{undo};
    a.set(1);
    // Both counters share one manager, so this closes a single step holding a's change and b's.
    b.step(1);
    a.step(2);
    b.set(2); // still open
    undo.removeAllActionsWithTarget(&a);

    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(b.value, 1);
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(b.value, 0);
    EXPECT_EQ(a.value, 2);
    EXPECT_FALSE(undo.canUndo()) << "the step holding only a's change is gone";
}

TEST(UndoManager, RemovingAllActionsEmptiesBothSidesAndTheOpenStep) {
    tw::UndoManager undo;
    Counter counter{undo};
    counter.step(1);
    counter.step(2);
    undo.undo();
    counter.set(3);
    undo.removeAllActions();
    EXPECT_EQ(undo.groupingLevel(), 1) << "the open step stays open";
    // Closing a step that has been emptied must not leave an undo step behind.
    undo.endEventGroup();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
}

TEST(UndoManager, ExplicitGroupsNestInsideTheEventStepAndUndoAsOne) {
    tw::UndoManager undo;
    Counter counter{undo};
    counter.set(1);
    undo.beginUndoGrouping();
    counter.set(2);
    undo.beginUndoGrouping();
    counter.set(3);
    EXPECT_FALSE(undo.undo()) << "no undo while an explicit group is open";
    // At level 3 this closes nothing yet but is remembered, so ending the two explicit groups also
    // ends the event step.
    undo.endEventGroup();
    EXPECT_EQ(undo.groupingLevel(), 3) << "the event step waits for the explicit groups";
    EXPECT_TRUE(undo.endUndoGrouping());
    EXPECT_TRUE(undo.endUndoGrouping());
    EXPECT_EQ(undo.groupingLevel(), 0) << "and then ends at once";
    EXPECT_FALSE(undo.endUndoGrouping());

    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(undo.canUndo());
}

TEST(UndoManager, CheckpointsComeAtGroupEndsNestedOpeningsAndBeforeUndoButNotAtTheFirstOpening) {
    tw::UndoManager undo;
    Counter counter{undo};
    int checkpoints = 0;
    const int id = undo.addCheckpointObserver([&] { ++checkpoints; });

    // Opens the event step itself, with no group around it, so no checkpoint comes.
    counter.set(1);
    EXPECT_EQ(checkpoints, 0);
    undo.beginUndoGrouping();
    EXPECT_EQ(checkpoints, 1);
    undo.endUndoGrouping();
    EXPECT_EQ(checkpoints, 2);
    undo.endEventGroup();
    EXPECT_EQ(checkpoints, 3);

    // Before the undo, then when its group of inverse actions ends.
    undo.undo();
    EXPECT_EQ(checkpoints, 5);

    undo.removeCheckpointObserver(id);
    undo.redo();
    EXPECT_EQ(checkpoints, 5);
}

TEST(UndoManager, AnUndoStartedFromInsideAnUndoIsRefused) {
    tw::UndoManager undo;
    Counter counter{undo};
    counter.step(1);
    counter.step(2);
    // Starts true, so false below shows that the inner call ran and was refused.
    bool nestedResult = true;
    undo.registerUndo(&nestedResult, [&] { nestedResult = undo.undo(); });
    undo.endEventGroup();
    ASSERT_TRUE(undo.undo());
    EXPECT_FALSE(nestedResult);
    // Only the newest step was taken back, so both counter steps still stand.
    EXPECT_EQ(counter.value, 2);
}

// Taking back a step that turned out to change nothing: the group just closed is undone
// and nothing is left to redo, whether it was a group of its own or nested in an open one.
TEST(UndoManager, UndoNestedGroupTakesBackTheGroupJustClosedWithoutARedoStep) {
    tw::UndoManager undo;
    Counter counter{undo};
    // Top level: the newest undo group.
    undo.beginUndoGrouping();
    counter.set(5);
    counter.set(6);
    undo.endUndoGrouping();
    // With registration off, the set calls made while the group is taken back record no inverses,
    // so no redo step appears.
    undo.disableUndoRegistration();
    EXPECT_TRUE(undo.undoNestedGroup());
    undo.enableUndoRegistration();
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());

    // Nested in an open group: only the nested one, and only right after it closed.
    undo.beginUndoGrouping();
    counter.set(7);
    undo.beginUndoGrouping();
    counter.set(8);
    undo.endUndoGrouping();
    EXPECT_TRUE(undo.undoNestedGroup());
    EXPECT_EQ(counter.value, 7);
    EXPECT_FALSE(undo.undoNestedGroup()); // already taken back
    undo.beginUndoGrouping();
    counter.set(9);
    undo.endUndoGrouping();
    counter.set(10); // registered since: the nested group is no longer the last thing
    EXPECT_FALSE(undo.undoNestedGroup());
    undo.endUndoGrouping();
    // The outer group still holds the changes to 7, 9 and 10, so one undo goes back to 0.
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(undo.canUndo());
}
