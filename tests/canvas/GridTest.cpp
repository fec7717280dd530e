/*
 * Tests the grid model without a window: snapping, derived flags, change announcements, the
 * delayed hiding timer and the lines to draw. Changes go in through the setters and come back by
 * three routes: the getters, the keys sent to observers and the align button's callback. Where the
 * timer matters, a manual clock is moved forward by the test, so the one second delay passes
 * without waiting. Each test that installs the clock declares it before its grids, so it is still
 * there when a grid is destroyed and cancels its timer.
 */
#include "canvas/SKTGrid.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

// Records the keys announced by the grid.
class KeyRecorder : public tw::KeyValueObserver {
  public:
    // Kept in order of arrival with repeats, so a test can compare the sequence and not just which
    // keys came.
    QStringList heard;
    void observeValueForKey(const QString& key, tw::Observable&, const tw::KeyValueChange&, const void*) override {
        heard.append(key);
    }
};

TEST(SKTGrid, DefaultsAsANewWindowHasThem) {
    SKTGrid grid;
    EXPECT_EQ(grid.spacing(), 9.0);
    EXPECT_FALSE(grid.isAlwaysShown());
    EXPECT_FALSE(grid.isConstraining());
    const QColor c = grid.color().toQColor();
    EXPECT_EQ(c.red(), c.green());
    EXPECT_GT(c.lightness(), 150); // a light grey
}

TEST(SKTGrid, SnapsPointsToTheNearestGridPointWithHalvesUpwards) {
    SKTGrid grid;
    grid.setConstraining(true);
    struct Case {
        tw::Point in, out;
    };
    // With spacing 9, 13.5 is 1.5 steps and goes up to 18, and 22.5 is 2.5 steps and goes up to
    // 27. Upwards means towards larger values, not away from zero: -4.5 becomes 0, while -4.6 is
    // past the half and becomes -9.
    const Case cases[] = {
        {{13.4, 4.6}, {9, 9}}, {{13.5, 22.5}, {18, 27}}, {{4.5, 4.4}, {9, 0}}, {{-4.5, -4.6}, {0, -9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.constrainedPoint(c.in), c.out) << c.in.x << "," << c.in.y;

    // Unchanged without snapping and with an unusable spacing.
    const tw::Point p{13.4, 4.6};
    grid.setConstraining(false);
    EXPECT_EQ(grid.constrainedPoint(p), p);
    grid.setConstraining(true);
    // Snapping divides the plane into steps of this size, so with 0 there is no nearest grid point
    // and the point comes back as it was, even with snapping on.
    grid.setSpacing(0);
    EXPECT_EQ(grid.constrainedPoint(p), p);
}

TEST(SKTGrid, AlignedRectSnapsBothCornersFromTheUnsnappedRect) {
    SKTGrid grid; // not constraining: alignment does not ask
    // The corners (4, 4) and (14, 14) snap to 0 and 18, so the size becomes 18. Snapping the size
    // by itself would turn 10 into 9.
    EXPECT_EQ(grid.alignedRect({4, 4, 10, 10}), tw::Rect(0, 0, 18, 18));
    // A rectangle smaller than a step can collapse: its left and right edges, 5 and 8, both snap
    // to 9 and leave no width, while 13 and 14 fall on either side of a half and give a height of
    // 9.
    EXPECT_EQ(grid.alignedRect({5, 13, 3, 1}), tw::Rect(9, 9, 0, 9));
}

TEST(SKTGrid, DerivedFlagsOverShownConstrainingAndSpacing) {
    struct Case {
        bool shown, constraining;
        double spacing;
        bool usable, canSetColor, canSetSpacing;
    };
    // All eight combinations. Usable needs a spacing above 0, the colour needs a grid that is both
    // shown and usable, and the spacing needs a grid that is shown or constraining. The last rule
    // leaves out usability on purpose: at spacing 0 the control must stay enabled, or the user
    // could not get back to a usable grid.
    const Case cases[] = {
        {false, false, 9, true, false, false}, {false, true, 9, true, false, true},
        {true, false, 9, true, true, true},    {true, true, 9, true, true, true},
        {false, false, 0, false, false, false}, {false, true, 0, false, false, true},
        {true, false, 0, false, false, true},   {true, true, 0, false, false, true},
    };
    ScopedManualClock clock;
    for (const Case& c : cases) {
        SKTGrid grid;
        grid.setAlwaysShown(c.shown);
        grid.setConstraining(c.constraining);
        grid.setSpacing(c.spacing);
        SCOPED_TRACE(testing::Message() << c.shown << c.constraining << c.spacing);
        EXPECT_EQ(grid.isUsable(), c.usable);
        EXPECT_EQ(grid.canAlign(), c.usable);
        EXPECT_EQ(grid.canSetColor(), c.canSetColor);
        EXPECT_EQ(grid.canSetSpacing(), c.canSetSpacing);
        // Observers look these flags up by name, so the string keys must agree with the getters.
        EXPECT_EQ(grid.valueForKey(QStringLiteral("usable")).toBool(), c.usable);
        EXPECT_EQ(grid.valueForKey(QStringLiteral("canSetColor")).toBool(), c.canSetColor);
        EXPECT_EQ(grid.valueForKey(QStringLiteral("canSetSpacing")).toBool(), c.canSetSpacing);
    }
}

TEST(SKTGrid, DependentKeysAreAnnounced) {
    ScopedManualClock clock;
    SKTGrid grid;
    KeyRecorder recorder;
    for (const char* key : {"any", "usable", "canSetColor", "canSetSpacing"})
        grid.addObserver(&recorder, QString::fromLatin1(key));
    // Dependent keys are announced without comparing their values: the grid is hidden, so
    // canSetColor is false before and after, yet it is heard. canSetSpacing does not depend on the
    // spacing and stays silent.
    grid.setSpacing(0);
    EXPECT_EQ(recorder.heard, (QStringList{"any", "usable", "canSetColor"}));
    recorder.heard.clear();
    grid.setConstraining(true);
    EXPECT_EQ(recorder.heard, (QStringList{"any", "canSetSpacing"}));
    recorder.heard.clear();
    grid.setColor(tw::Color::rgb(1, 0, 0));
    EXPECT_EQ(recorder.heard, (QStringList{"any"}));
}

TEST(SKTGrid, AlwaysShownTellsTheAlignButtonOnlyWhenItChanges) {
    ScopedManualClock clock;
    SKTGrid grid;
    std::vector<bool> button;
    // Installing the callback does not call it; the list is still empty after the first setter
    // below, which changes nothing.
    grid.setAlignWithGridButtonEnabler([&](bool enabled) { button.push_back(enabled); });
    KeyRecorder recorder;
    grid.addObserver(&recorder, SKTGridAnyKey);

    grid.setAlwaysShown(false); // as it is
    EXPECT_TRUE(recorder.heard.isEmpty());
    EXPECT_TRUE(button.empty());

    grid.setAlwaysShown(true);
    // The repeated true is swallowed, so three calls make two changes: two button updates and two
    // announcements.
    grid.setAlwaysShown(true);
    grid.setAlwaysShown(false);
    EXPECT_EQ(button, (std::vector<bool>{true, false}));
    EXPECT_EQ(recorder.heard.size(), 2);
}

TEST(SKTGrid, SpacingChangeWhileHiddenAnnouncesAnySecondAfterTheLastChange) {
    ScopedManualClock clock;
    SKTGrid grid;
    KeyRecorder recorder;
    grid.addObserver(&recorder, SKTGridAnyKey);

    // Arms the timer for 1.0. The second change at 0.6 moves it to 1.6, so nothing is heard up to
    // 1.5, although the first deadline has passed, and the last 0.1 fires it.
    grid.setSpacing(12);
    clock->advance(0.6);
    grid.setSpacing(15); // re-arms to one second from now
    // The spacing change announces the key itself; clearing the list leaves just what the timer
    // sends.
    recorder.heard.clear();
    clock->advance(0.9);
    EXPECT_TRUE(recorder.heard.isEmpty());
    EXPECT_TRUE(grid.hasPendingHidingTimer());
    clock->advance(0.1);
    EXPECT_EQ(recorder.heard, QStringList{"any"});
    EXPECT_FALSE(grid.hasPendingHidingTimer());
    EXPECT_EQ(clock->pendingCount(), 0u);

    // An unchanged spacing arms nothing.
    grid.setSpacing(15);
    EXPECT_FALSE(grid.hasPendingHidingTimer());
}

TEST(SKTGrid, NoHidingTimerWhileShownAndTurningOnCancelsIt) {
    ScopedManualClock clock;
    {
        // Lives in its own scope so that it is gone before the pending timers are counted for the
        // next grid.
        SKTGrid shown;
        shown.setAlwaysShown(true);
        shown.setSpacing(12);
        EXPECT_FALSE(shown.hasPendingHidingTimer());
    }
    SKTGrid grid;
    KeyRecorder recorder;
    grid.setSpacing(12);
    grid.addObserver(&recorder, SKTGridAnyKey);
    grid.setAlwaysShown(true);
    // Turning the grid on is announced too, so the list is emptied before time passes. Two seconds
    // are well beyond the delay, and a timer left running would be heard.
    recorder.heard.clear();
    clock->advance(2);
    EXPECT_TRUE(recorder.heard.isEmpty());
    EXPECT_EQ(clock->pendingCount(), 0u);

    // A grid destroyed with its timer pending cancels it.
    {
        SKTGrid doomed;
        doomed.setSpacing(3);
        EXPECT_EQ(clock->pendingCount(), 1u);
    }
    EXPECT_EQ(clock->pendingCount(), 0u);
}

// Picks the lines of one direction and returns their fixed coordinate, x for vertical and y for
// horizontal, in the order drawn. A line is vertical when both ends share the same x.
std::vector<double> positions(const std::vector<QLineF>& lines, bool vertical) {
    std::vector<double> result;
    for (const QLineF& l : lines)
        if ((l.x1() == l.x2()) == vertical)
            result.push_back(vertical ? l.x1() : l.y1());
    return result;
}

TEST(SKTGrid, LinesOfADirtyRectangle) {
    ScopedManualClock clock;
    SKTGrid grid;
    EXPECT_TRUE(grid.linesInRect({0, 0, 284, 284}).empty()); // hidden
    grid.setSpacing(10);
    EXPECT_TRUE(grid.linesInRect({0, 0, 284, 284}).empty()); // hidden, even right after a change
    grid.setSpacing(9);
    grid.setAlwaysShown(true);

    const std::vector<QLineF> whole = grid.linesInRect({0, 0, 284, 284});
    std::vector<double> expected;
    // 284 / 9 is 31.55, so the last line is number 31 at 279, which makes 32 lines each way. The
    // vertical ones come first, as the front and back checks below show.
    for (int i = 0; i <= 31; ++i)
        expected.push_back(9.0 * i);
    EXPECT_EQ(positions(whole, true), expected);
    EXPECT_EQ(positions(whole, false), expected);
    EXPECT_EQ(whole.front(), QLineF(0, 0, 0, 284));
    EXPECT_EQ(whole.back(), QLineF(0, 279, 284, 279));

    // A small rectangle away from the origin gets the lines inside it, spanning it only.
    const std::vector<QLineF> small = grid.linesInRect({200, 100, 20, 20});
    // The first multiple of 9 from 200 on is 207 and 225 is already past 220; from 100 to 120 the
    // same reckoning leaves 108 and 117.
    EXPECT_EQ(positions(small, true), (std::vector<double>{207, 216}));
    EXPECT_EQ(positions(small, false), (std::vector<double>{108, 117}));
    EXPECT_EQ(small.front(), QLineF(207, 100, 207, 120));

    grid.setSpacing(0);
    EXPECT_TRUE(grid.linesInRect({0, 0, 284, 284}).empty());
    // The free function has no shown flag to stop it, so it must handle a zero step itself;
    // stepping by 0 would not get across the rectangle.
    EXPECT_TRUE(Grid_Lines_In_Rect({0, 0, 284, 284}, 0).empty());
}

} // namespace
