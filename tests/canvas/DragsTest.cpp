/*
 * Drives the canvas with simulated mouse presses, moves and releases, and checks what move and
 * resize drags do to object bounds, snapshots, ruler lines and scrolling. Each test builds its own
 * canvas, adds objects and sends the events in press, move, release order, since the view keeps
 * the state of a drag between them. A move can begin on an object that is not selected yet,
 * whereas the resize tests select the object first so that it has handles to grab. A drag that
 * counts takes one snapshot, however many moves it had.
 */
#include "CanvasFixture.h"
#include "MouseDriver.h"
#include "canvas/CanvasRuler.h"
#include "canvas/SWCenteringClipView.h"
#include "model/SKTBarcode.h"

#include <gtest/gtest.h>

namespace {

TEST(MoveDrag, StartsOnlyOnceTheMouseIsTwoPointsAway) {
    // The threshold applies to each axis alone, not to the distance. A move by 1.9, 1.9 covers
    // about 2.7 points and still does not start a drag, while 2.0 along one axis does.
    const struct {
        tw::Point by;
        bool moves;
    } cases[] = {{{1.9, 0}, false}, {{0, -1.9}, false}, {{2.0, 0}, true}, {{0, -2.0}, true}, {{1.9, 1.9}, false}};
    for (const auto& c : cases) {
        // At ten pixels a point, so that the tenths are whole pixels.
        CanvasFixture canvas({60, 40}, {700, 500});
        canvas.scrollView->setFactor(10);
        auto shape = canvas.addShape({10, 10, 20, 10}, Qt::red);
        MouseDriver mouse{canvas.view};
        const int refreshes = canvas.window->refreshes;
        const tw::Point from{20, 15}, to{from.x + c.by.x, from.y + c.by.y};
        mouse.press(from);
        mouse.move(to);
        // Handles are hidden while a drag is under way and must be back after the release, even
        // when the threshold was never reached.
        EXPECT_EQ(canvas.view->_isHidingHandles, c.moves);
        mouse.release(to);
        const tw::Rect expected = c.moves ? tw::Rect(10 + c.by.x, 10 + c.by.y, 20, 10) : tw::Rect(10, 10, 20, 10);
        EXPECT_EQ(shape->bounds(), expected) << c.by.x << ", " << c.by.y;
        EXPECT_EQ(canvas.window->snapshots, c.moves ? 1 : 0);
        EXPECT_FALSE(canvas.view->_isHidingHandles);
        EXPECT_GT(canvas.window->refreshes, refreshes); // refreshed in every case
    }
}

TEST(MoveDrag, WithTheGridTheSelectionsCornerLandsOnGridPointsAndTheMouseKeepsItsOffset) {
    CanvasFixture canvas;
    canvas.grid.setConstraining(true); // spacing 9
    auto a = canvas.addShape({10, 10, 20, 10}, Qt::red);
    auto b = canvas.addShape({40, 30, 10, 10}, Qt::blue);
    canvas.view->changeSelectionIndexes({0, 1});
    MouseDriver mouse{canvas.view};
    mouse.press({15, 13}); // 5, 3 inside the selection's bounds (10, 10, 40, 30)
    mouse.move({30, 25});  // origin 25, 22 -> 27, 18
    // The snapping applies to the corner of the whole selection: 25 goes to 27 and 22 to 18. The
    // second object just keeps its distance of 30, 20 from the first, which puts it at 57, 38, off
    // the grid.
    EXPECT_EQ(a->bounds(), tw::Rect(27, 18, 20, 10));
    EXPECT_EQ(b->bounds(), tw::Rect(57, 38, 10, 10));
    mouse.move({43, 40}); // origin 38, 37 -> 36, 36
    mouse.release({43, 40});
    EXPECT_EQ(a->bounds(), tw::Rect(36, 36, 20, 10));
    EXPECT_EQ(b->bounds(), tw::Rect(66, 56, 10, 10));
    // The move is added to the offset for the next paste: the corner went from 10 to 36, hence 26.
    EXPECT_EQ(canvas.view->_pasteCascadeDelta.x, SKTGraphicViewDefaultPasteCascadeDelta + 26);
    EXPECT_EQ(canvas.window->snapshots, 1);
}

TEST(MoveDrag, ALockedSelectionMovesNothingYetEchoesOnTheRulersAndTakesOneSnapshot) {
    CanvasFixture canvas;
    canvas.scrollView->setRulersVisible(true);
    auto shape = canvas.addShape({10, 10, 20, 10}, Qt::red);
    shape->ctrl_is_locked = true;
    CanvasRuler* h = canvas.scrollView->horizontalRulerView();
    CanvasRuler* v = canvas.scrollView->verticalRulerView();
    MouseDriver mouse{canvas.view};
    mouse.press({20, 15});
    EXPECT_EQ(h->rulerLines().size(), 3u);
    mouse.move({40, 35});
    mouse.move({50, 45});
    // Still three lines after two moves, so the existing lines are shifted and no new ones pile
    // up.
    ASSERT_EQ(h->rulerLines().size(), 3u);
    ASSERT_EQ(v->rulerLines().size(), 3u);
    // Minimum, middle and maximum of the dragged rectangle (origin 40, 40, size 20 x 10).
    std::vector<double> hs = h->rulerLines(), vs = v->rulerLines();
    // Sorted because the order in which a ruler keeps its lines does not matter here.
    std::sort(hs.begin(), hs.end());
    std::sort(vs.begin(), vs.end());
    EXPECT_EQ(hs, (std::vector<double>{h->locationForLabelCoordinate(40), h->locationForLabelCoordinate(50),
                                       h->locationForLabelCoordinate(60)}));
    EXPECT_EQ(vs, (std::vector<double>{v->locationForLabelCoordinate(40), v->locationForLabelCoordinate(45),
                                       v->locationForLabelCoordinate(50)}));
    mouse.release({50, 45});
    EXPECT_EQ(shape->bounds(), tw::Rect(10, 10, 20, 10));
    EXPECT_TRUE(h->rulerLines().empty());
    EXPECT_TRUE(v->rulerLines().empty());
    // The echoed rectangle is cleared along with the lines, so the next drag does not look for
    // lines that are gone.
    EXPECT_EQ(canvas.view->_rulerEchoedBounds, tw::Rect());
    EXPECT_EQ(canvas.window->snapshots, 1);
}

TEST(MoveDrag, WithoutRulersShownNoGuideLineIsTouched) {
    CanvasFixture canvas;
    canvas.addShape({10, 10, 20, 10}, Qt::red);
    CanvasRuler* h = canvas.scrollView->horizontalRulerView();
    // A guide line placed beforehand. With hidden rulers the drag must neither move nor remove it,
    // nor add lines of its own.
    h->moveRulerlineFromLocation(-1, 33);
    MouseDriver mouse{canvas.view};
    mouse.press({20, 15});
    mouse.move({40, 35});
    EXPECT_EQ(h->rulerLines(), std::vector<double>{33});
    mouse.release({40, 35});
    EXPECT_EQ(h->rulerLines(), std::vector<double>{33});
    EXPECT_TRUE(canvas.scrollView->verticalRulerView()->rulerLines().empty());

    // Resizing neither.
    mouse.press({30, 50}); // nothing there: the marquee
    mouse.release({30, 50});
    canvas.view->changeSelectionIndexes({0});
    // The move above shifted the shape by 20, 20 to 30, 30, so its lower right handle is now at
    // 50, 40.
    mouse.drag({50, 40}, {{60, 50}});
    EXPECT_EQ(h->rulerLines(), std::vector<double>{33});
}

TEST(MoveDrag, TheCanvasScrollsWhenTheMouseLeavesTheVisibleArea) {
    CanvasFixture canvas({400, 300}, {200, 150});
    canvas.addShape({10, 10, 20, 20}, Qt::red);
    SWCenteringClipView* clip = canvas.scrollView->clipView();
    const tw::Point before = clip->origin();
    MouseDriver mouse{canvas.view};
    mouse.press({20, 20});
    mouse.move({20, 250}); // below the visible area
    // The label is larger than the view in both directions, but the mouse leaves at the bottom
    // alone, so the horizontal position has to stay.
    EXPECT_GT(clip->origin().y, before.y);
    EXPECT_EQ(clip->origin().x, before.x);
    mouse.release({20, 250});
}

TEST(ResizeDrag, AHandleDraggedAcrossTheOppositeEdgeFlipsAndTheDragGoesOnWithTheOppositeHandle) {
    CanvasFixture canvas;
    auto shape = canvas.addShape({20, 20, 40, 20}, Qt::red);
    canvas.view->changeSelectionIndexes({0});
    MouseDriver mouse{canvas.view};
    mouse.press({60, 30}); // middle right
    mouse.move({10, 30});  // past the left edge at 20
    EXPECT_EQ(shape->bounds(), tw::Rect(10, 20, 10, 20));
    // After the flip the fixed edge is at 20, so the width becomes 20 - 5 = 15. Had the drag kept
    // the right handle, the rectangle would have flipped again to 5 ... 10.
    mouse.move({5, 30}); // now the left edge follows
    EXPECT_EQ(shape->bounds(), tw::Rect(5, 20, 15, 20));
    mouse.release({5, 30});
    EXPECT_EQ(canvas.window->snapshots, 1);
}

TEST(ResizeDrag, AClickOnAHandleMovesItToTheSnappedReleasePointWithOneSnapshot) {
    CanvasFixture canvas;
    canvas.grid.setConstraining(true);
    auto shape = canvas.addShape({20, 20, 40, 20}, Qt::red);
    canvas.view->changeSelectionIndexes({0});
    MouseDriver mouse{canvas.view};
    mouse.press({60, 40}); // lower right
    // There is no threshold for handles: a release one point away, without a move event, already
    // resizes. The corner 61, 41 snaps to 63, 45, while the origin stays off the grid at 20, 20.
    mouse.release({61, 41});
    EXPECT_EQ(shape->bounds(), tw::Rect(20, 20, 43, 25)); // 63, 45 on the grid
    EXPECT_EQ(canvas.window->snapshots, 1);
    ASSERT_FALSE(canvas.window->propertiesShown.empty());
    EXPECT_EQ(canvas.window->propertiesShown.back(), shape.get());
}

TEST(ResizeDrag, ABarcodesOrALockedObjectsHandleNeitherResizesNorSnapshots) {
    for (const bool barcode : {true, false}) {
        CanvasFixture canvas;
        std::shared_ptr<SKTGraphic> graphic;
        if (barcode) {
            graphic = std::make_shared<SKTBarcode>();
            graphic->setBounds({20, 20, 40, 20});
            canvas.document.addInGraphics(graphic);
        } else {
            graphic = canvas.addShape({20, 20, 40, 20}, Qt::red);
            graphic->ctrl_is_locked = true;
        }
        canvas.view->changeSelectionIndexes({0});
        MouseDriver mouse{canvas.view};
        mouse.drag({60, 40}, {{80, 60}, {90, 70}});
        EXPECT_EQ(graphic->bounds(), tw::Rect(20, 20, 40, 20)) << barcode;
        // No snapshot here, unlike moving a locked object, which takes one although nothing moves.
        EXPECT_EQ(canvas.window->snapshots, 0) << barcode;
    }
}

} // namespace
