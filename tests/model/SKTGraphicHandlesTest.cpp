/*
 * Checks the geometry of a graphic's resize handles: where they sit on the bounds, which one a
 * point hits, and what dragging one does to the bounds, to the handle in use and to the mirror
 * calls. The position and hit tests need no more than a shape with bounds. The drag tests put up a
 * ScopedMainWindow first, because a new rectangle is accepted or refused against the label that
 * the window supplies.
 */
#include "GraphicTestDoubles.h"
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/Shape_Control.h"

#include <gtest/gtest.h>

namespace {

// Counts the mirror calls that resizing makes.
class FlipCounter : public SKTGraphic {
  public:
    // The overrides only count and do not call the base, so the drag table can check flips apart
    // from bounds.
    int horizontal = 0, vertical = 0;
    void flipHorizontally() override { ++horizontal; }
    void flipVertically() override { ++vertical; }
};

} // namespace

TEST(SKTGraphicHandles, PositionsOnTheBounds) {
    const tw::Rect r(10, 20, 30, 40);
    const tw::Point expected[] = {{10, 20}, {25, 20}, {40, 20}, {10, 40},
                                  {40, 40}, {10, 60}, {25, 60}, {40, 60}};
    Shape_Control shape;
    shape.setBounds(r);
    const auto drawn = shape.handlePositionsForDrawing();
    ASSERT_EQ(drawn.size(), 8u);
    for (int h = 1; h <= 8; ++h) {
        // Codes start at 1 and run left to right, top to bottom, skipping the centre, so code 5 is
        // entry 4, the middle right at (40, 40).
        EXPECT_EQ(SKTGraphic::handlePosition(r, h), expected[h - 1]) << h;
        EXPECT_EQ(drawn[h - 1], expected[h - 1]) << h;
    }
}

TEST(SKTGraphicHandles, HitOrder) {
    Shape_Control small;
    small.setBounds({0, 0, 4, 4}); // every handle square overlaps every other
    Shape_Control large;
    large.setBounds({0, 0, 20, 20});
    struct Case {
        const SKTGraphic* graphic;
        tw::Point point;
        int handle;
    };
    // A square reaches 4 units to each side of its handle. Handle 2 of the large shape sits at
    // (10, 0), so it covers x from 6 up to, but not including, 14. Point (5, 6) on the small shape
    // misses square 5, which ends at y 6, and square 6, which ends at x 4, so 7 takes it. Zero
    // means no handle.
    const Case cases[] = {
        {&small, {0, 0}, 1}, // lower code wins where squares overlap
        {&small, {4, 4}, 5}, // on the right and bottom edges of squares 1 to 4, which do not hold it
        {&small, {5, 6}, 7},      {&large, {-4, -4}, 1}, // the left and top edges of a square count
        {&large, {4, 0}, 0},                             // its right edge does not
        {&large, {13.9, 3.9}, 2}, {&large, {20, 20}, 8}, {&large, {10, 10}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.graphic->handleUnderPoint(c.point), c.handle) << c.point.x << "," << c.point.y;
    EXPECT_TRUE(large.isContentsUnderPoint({0, 0}));
    EXPECT_FALSE(large.isContentsUnderPoint({20, 10}));
}

TEST(SKTGraphicResize, DraggingHandles) {
    ScopedMainWindow window; // label (0, 0, 200, 100)
    struct Case {
        const char* what;
        tw::Rect start;
        int handle;
        tw::Point to;
        tw::Rect expected;
        int expectedHandle;
        int horizontalFlips, verticalFlips;
    };
    // In the first row the left edge goes to 40, past the right edge at 30. The width would be
    // -10, so the rectangle becomes x 30, width 10, handle 1 turns into its mirror 3, and one
    // horizontal flip is counted.
    const Case cases[] = {
        {"top left across the right edge", {10, 10, 20, 20}, 1, {40, 15}, {30, 15, 10, 15}, 3, 1, 0},
        {"bottom middle above the top edge", {10, 10, 20, 20}, 7, {99, 0}, {10, 0, 20, 10}, 2, 0, 1},
        {"bottom right", {10, 10, 20, 20}, 8, {50, 40}, {10, 10, 40, 30}, 8, 0, 0},
        {"top right across both edges", {10, 10, 20, 20}, 3, {0, 50}, {0, 30, 10, 20}, 6, 1, 1},
        {"middle left ignores y", {10, 10, 20, 20}, 4, {5, 90}, {5, 10, 25, 20}, 4, 0, 0},
        // Off the label: the bounds stay, but the mirrored handle and the flip stand.
        {"across both edges off the label", {190, 90, 20, 20}, 1, {250, 150}, {190, 90, 20, 20}, 8, 1, 1},
        // A zero width touches nothing, so that step is refused too.
        {"right edge onto the left edge", {10, 10, 20, 20}, 5, {10, 15}, {10, 10, 20, 20}, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlipCounter g;
        g.setBounds(c.start);
        EXPECT_EQ(g.resizeByMovingHandle(c.handle, c.to), c.expectedHandle);
        EXPECT_EQ(g.bounds(), c.expected);
        EXPECT_EQ(g.horizontal, c.horizontalFlips);
        EXPECT_EQ(g.vertical, c.verticalFlips);
    }
}

TEST(SKTGraphicResize, BarcodesAndMissingLabelsRefuse) {
    ScopedMainWindow window;
    SKTBarcode barcode;
    barcode.setBounds({10, 10, 20, 20});
    // A barcode answers 0 for every code, unlike the shape below, which gets its own handle back
    // when the drag is refused.
    for (int h = 0; h <= 8; ++h)
        EXPECT_EQ(barcode.resizeByMovingHandle(h, {100, 90}), 0);
    EXPECT_EQ(barcode.bounds(), tw::Rect(10, 10, 20, 20));

    window->hasCanvas = false;
    Shape_Control shape;
    shape.setBounds({10, 10, 20, 20});
    // Bounds ending at (50, 50) would fit the 200 x 100 label, so only the missing canvas can be
    // the cause of the refusal.
    EXPECT_EQ(shape.resizeByMovingHandle(8, {50, 50}), 8);
    EXPECT_EQ(shape.bounds(), tw::Rect(10, 10, 20, 20));
}

TEST(SKTGraphicResize, APictureMirrorsItselfWhenDraggedAcross) {
    ScopedMainWindow window;
    SKTImage image;
    image.setBounds({10, 10, 20, 20});
    ChangeRecorder recorder;
    recorder.observe(image, {"flippedHorizontally", "flippedVertically"});
    image.resizeByMovingHandle(1, {40, 40});
    EXPECT_TRUE(image.isFlippedHorizontally());
    EXPECT_TRUE(image.isFlippedVertically());
    EXPECT_EQ(recorder.keys(), (QStringList{"flippedHorizontally", "flippedVertically"}));
    // The first drag left the picture at (30, 30, 10, 10). Pulling its bottom right corner to (0,
    // 0) crosses both edges again, and the flags toggle back instead of being set a second time.
    image.resizeByMovingHandle(8, {0, 0});
    EXPECT_FALSE(image.isFlippedHorizontally());
    EXPECT_FALSE(image.isFlippedVertically());
}
