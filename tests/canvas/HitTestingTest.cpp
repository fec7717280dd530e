#include "CanvasFixture.h"
#include "model/SKTLine.h"

#include <gtest/gtest.h>

namespace {

// Contents everywhere: only the candidate test (the drawing bounds) decides a hit.
struct ContentsEverywhere : SKTGraphic {
    bool isContentsUnderPoint(tw::Point) const override { return true; }
};

// What the selection tracking asks: the press point is also the line test's point.
std::shared_ptr<SKTGraphic> hitAt(SKTGraphicView& view, tw::Point p, int* index = nullptr, bool* selected = nullptr,
                                  int* handle = nullptr) {
    mouse_select_point = p;
    return view.graphicUnderPoint(p, index, selected, handle);
}

TEST(HitTesting, DrawingBoundsHoldTheirMinimumEdgesButNotTheirMaximumOnes) {
    CanvasFixture canvas;
    auto graphic = std::make_shared<ContentsEverywhere>();
    graphic->setBounds({20, 20, 40, 30});
    canvas.document.addInGraphics(graphic);
    const tw::Rect d = graphic->drawingBounds();
    const struct {
        tw::Point point;
        bool hit;
    } cases[] = {
        {{d.minX(), d.minY()}, true},
        {{d.maxX() - 0.01, d.maxY() - 0.01}, true},
        {{d.maxX(), d.midY()}, false}, // right edge
        {{d.midX(), d.maxY()}, false}, // bottom edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitAt(*canvas.view, c.point) != nullptr, c.hit) << c.point.x << ", " << c.point.y;
}

TEST(HitTesting, ASelectedHandleWinsOverItsOwnContentsButNeverOverAnObjectInFront) {
    CanvasFixture canvas;
    auto front = canvas.addShape({50, 20, 60, 40}, Qt::red);
    auto back = canvas.addShape({20, 10, 50, 30}, Qt::blue); // lower right handle (70, 40)
    canvas.view->changeSelectionIndexes({1});

    int index = -1, handle = -1;
    bool selected = true;
    EXPECT_EQ(hitAt(*canvas.view, {70, 40}, &index, &selected, &handle), front);
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(selected);
    EXPECT_EQ(handle, SKTGraphicNoHandle);

    // The same graphic's handle beats its contents: the upper left handle lies inside it.
    EXPECT_EQ(hitAt(*canvas.view, {21, 11}, &index, &selected, &handle), back);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(selected);
    EXPECT_EQ(handle, SKTGraphicTopLeftHandle);

    // A miss leaves the out-parameters as they were.
    index = -7;
    handle = -7;
    EXPECT_EQ(hitAt(*canvas.view, {150, 90}, &index, &selected, &handle), nullptr);
    EXPECT_EQ(index, -7);
    EXPECT_EQ(handle, -7);
}

TEST(HitTesting, HiddenObjectsAreNeverHitNorCaughtByARectangle) {
    CanvasFixture canvas;
    auto hidden = canvas.addShape({20, 20, 40, 30}, Qt::red);
    auto shown = canvas.addShape({100, 20, 40, 30}, Qt::blue);
    hidden->Set_Ctrl_Is_Visible(false);
    canvas.view->changeSelectionIndexes({0});
    EXPECT_EQ(hitAt(*canvas.view, {40, 35}), nullptr);
    EXPECT_EQ(hitAt(*canvas.view, {20, 20}), nullptr); // its handle neither
    canvas.view->changeSelectionIndexes({});
    EXPECT_EQ(canvas.view->indexesOfGraphicsIntersectingRect({0, 0, 200, 100}), tw::IndexSet({1}));
    // With nothing selected, the last object caught becomes the current one.
    EXPECT_EQ(canvas.view->_Selected_Graphic, shown.get());
}

TEST(HitTesting, ALineIsHitInsideTheEllipseAroundItOrThroughItsEndHandles) {
    CanvasFixture canvas;
    auto line = std::make_shared<SKTLine>();
    const tw::Point a{20, 10};
    const double leg = 100 / std::sqrt(2.0); // 100 points long, diagonal
    const tw::Point b{a.x + leg, a.y + leg};
    line->setBeginPoint(a);
    line->setEndPoint(b);
    canvas.document.addInGraphics(line);
    // Along the line from a (0) to b (100), and beside it to the upper right.
    auto at = [&](double along, double beside) {
        const double s = std::sqrt(0.5);
        return tw::Point{a.x + along * s + beside * s, a.y + along * s - beside * s};
    };
    const struct {
        double along, beside;
        bool hit;
    } cases[] = {
        {50, 4.5, true}, {50, 5.5, false}, // about 5 points beside the middle
        {95, 2.0, true}, {95, 3.0, false}, // much less near an end
        {25, 4.0, true}, {25, 4.6, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitAt(*canvas.view, at(c.along, c.beside)) != nullptr, c.hit) << c.along << " / " << c.beside;

    // Beyond the begin point, outside the ellipse: the end handle makes the line a
    // candidate, and a selected line is hit through it.
    const tw::Point offEnd{a.x + 3, a.y - 3};
    EXPECT_EQ(hitAt(*canvas.view, offEnd), nullptr);
    canvas.view->changeSelectionIndexes({0});
    int handle = 0;
    EXPECT_EQ(hitAt(*canvas.view, offEnd, nullptr, nullptr, &handle), line);
    EXPECT_EQ(handle, SKTLineBeginHandle);
}

} // namespace
