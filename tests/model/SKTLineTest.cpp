#include "model/SKTLine.h"
#include "GraphicTestDoubles.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tw {
void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
} // namespace tw

namespace {

tw::Point pointOf(const QVariant& value) {
    return value.value<tw::Point>();
}

TEST(SKTLine, EndsReadBackAsSetWhicheverWayTheyPoint) {
    struct Case {
        tw::Point begin, end;
        tw::Rect bounds;
        bool right, down;
    };
    const Case cases[] = {
        {{10, 20}, {40, 60}, {10, 20, 30, 40}, true, true},
        {{40, 60}, {10, 20}, {10, 20, 30, 40}, false, false}, // end at the top-left corner
        {{10, 60}, {40, 20}, {10, 20, 30, 40}, true, false},
        {{5, 5}, {5, 30}, {5, 5, 0, 25}, false, true},  // upright: no width
        {{30, 8}, {2, 8}, {2, 8, 28, 0}, false, false}, // level: no height
    };
    for (const Case& c : cases) {
        SKTLine line;
        line.setBeginPoint(c.begin);
        line.setEndPoint(c.end);
        EXPECT_EQ(line.bounds(), c.bounds);
        EXPECT_EQ(line._pointsRight, c.right);
        EXPECT_EQ(line._pointsDown, c.down);
        EXPECT_EQ(line.beginPoint(), c.begin);
        EXPECT_EQ(line.endPoint(), c.end);

        bool right = !c.right;
        EXPECT_EQ(SKTLine::boundsWithBeginPoint(c.begin, c.end, &right, nullptr), c.bounds);
        EXPECT_EQ(right, c.right);
    }
}

TEST(SKTLine, HandlesAreTheTwoEnds) {
    SKTLine line;
    line.setBeginPoint({10, 10});
    line.setEndPoint({50, 30});
    EXPECT_EQ(line.handleUnderPoint({11, 9}), SKTLineBeginHandle);
    EXPECT_EQ(line.handleUnderPoint({52, 31}), SKTLineEndHandle);
    EXPECT_EQ(line.handleUnderPoint({50, 10}), SKTGraphicNoHandle); // a corner of the bounds, not an end
    EXPECT_EQ(line.handleUnderPoint({30, 20}), SKTGraphicNoHandle);
    EXPECT_EQ(line.handlePositionsForDrawing(), (std::vector<tw::Point>{{10, 10}, {50, 30}}));

    // Dragging the begin point moves only it, even past the other end.
    EXPECT_EQ(line.resizeByMovingHandle(SKTLineBeginHandle, {70, 40}), SKTLineBeginHandle);
    EXPECT_EQ(line.beginPoint(), (tw::Point{70, 40}));
    EXPECT_EQ(line.endPoint(), (tw::Point{50, 30}));
    EXPECT_EQ(line.resizeByMovingHandle(SKTLineEndHandle, {0, 0}), SKTLineEndHandle);
    EXPECT_EQ(line.endPoint(), (tw::Point{0, 0}));

    // Any other code changes nothing and comes back as it went in.
    const tw::Rect before = line.bounds();
    for (int code : {0, 3, 8, -1}) {
        EXPECT_EQ(line.resizeByMovingHandle(code, {5, 5}), code);
        EXPECT_EQ(line.bounds(), before);
    }
}

TEST(SKTLine, ObserversOfTheEndsHearEachTrueChangeOnce) {
    SKTLine line;
    line.setBeginPoint({10, 10});
    line.setEndPoint({50, 30});
    ChangeRecorder recorder;
    recorder.observe(line, {SKTLineBeginPointKey, SKTLineEndPointKey});

    // The end dragged past the begin point flips both flags: the old value must be read
    // before they change.
    line.setEndPoint({0, 0});
    ASSERT_EQ(recorder.heard.size(), 2u);
    const auto* end = recorder.find(SKTLineEndPointKey);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(pointOf(end->change.oldValue), (tw::Point{50, 30}));
    EXPECT_EQ(pointOf(end->change.newValue), (tw::Point{0, 0}));
    const auto* begin = recorder.find(SKTLineBeginPointKey);
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(pointOf(begin->change.oldValue), (tw::Point{10, 10}));
    EXPECT_EQ(pointOf(begin->change.newValue), (tw::Point{10, 10}));

    // A move of the bounds is heard through both ends; undo sets them back by key.
    recorder.heard.clear();
    line.setBounds({100, 100, 10, 10});
    EXPECT_EQ(recorder.keys(), (QStringList{SKTLineBeginPointKey, SKTLineEndPointKey}));
    const auto moves = recorder.heard;
    for (const auto& heard : moves)
        EXPECT_TRUE(line.setValueForKey(heard.key, heard.change.oldValue));
    EXPECT_EQ(line.beginPoint(), (tw::Point{10, 10}));
    EXPECT_EQ(line.endPoint(), (tw::Point{0, 0}));

    EXPECT_FALSE(line.setValueForKey(SKTLineBeginPointKey, QVariant(3.0)));
    EXPECT_EQ(line.beginPoint(), (tw::Point{10, 10}));
}

TEST(SKTLine, UndoKeysNamesAndColour) {
    SKTLine line;
    const QSet<QString> keys = line.keysForValuesToObserveForUndo();
    EXPECT_FALSE(keys.contains(SKTGraphicBoundsKey));
    EXPECT_TRUE(keys.contains(SKTLineBeginPointKey));
    EXPECT_TRUE(keys.contains(SKTLineEndPointKey));
    EXPECT_TRUE(keys.contains(SKTGraphicStrokeColorKey));
    EXPECT_EQ(line.presentablePropertyNameForKey(SKTLineBeginPointKey), QStringLiteral("Beginpoint"));
    EXPECT_EQ(line.presentablePropertyNameForKey(SKTLineEndPointKey), QStringLiteral("Endpoint"));
    EXPECT_EQ(line.presentablePropertyNameForKey(SKTGraphicStrokeColorKey), QStringLiteral(""));

    // The colour panel colours the line itself, by key, so that undo hears it.
    ChangeRecorder recorder;
    recorder.observe(line, {SKTGraphicStrokeColorKey, SKTGraphicFillColorKey});
    const tw::Color red = tw::Color::rgb(1, 0, 0);
    line.setColor(red);
    EXPECT_EQ(line.strokeColor(), red);
    EXPECT_EQ(recorder.keys(), QStringList{SKTGraphicStrokeColorKey});
    EXPECT_FALSE(line.isDrawingFill());
}

TEST(SKTLine, HitAnywhereInItsBoxOrNearTheSegment) {
    struct Case {
        tw::Point begin, end;
        tw::Point probe;
        bool hit;
    };
    const Case cases[] = {
        {{0, 0}, {40, 40}, {35, 5}, true},    // far from the segment but inside its box
        {{0, 0}, {40, 40}, {-0.5, 30}, true}, // the 1 x 1 square at the point reaches the box
        {{0, 0}, {40, 40}, {45, 45}, false},
        {{0, 20}, {40, 20}, {20, 22.4}, true}, // a level line has no box area: near it hits
        {{0, 20}, {40, 20}, {20, 24}, false},
        {{0, 20}, {40, 20}, {43, 20}, false}, // beyond its end
        {{10, 0}, {10, 40}, {8, 30}, true},
    };
    for (const Case& c : cases) {
        SKTLine line;
        line.setBeginPoint(c.begin);
        line.setEndPoint(c.end);
        EXPECT_EQ(line.isContentsUnderPoint(c.probe), c.hit) << c.probe.x << "," << c.probe.y;
    }
}

} // namespace
