/*
 * Sends mouse gestures at label coordinates to the canvas view and checks the resulting selection,
 * the current object and what the window was asked to do. Selections are sets of positions in the
 * document's list of graphics, so inserting an object in front shifts the numbers of those behind
 * it.
 */
#include "CanvasFixture.h"
#include "MouseDriver.h"
#include "model/SKTBarcode.h"

#include <gtest/gtest.h>

namespace {

// The squares cover x 10 to 30, 50 to 70 and 90 to 110, all at y 10 to 30, so presses at y 60 or
// 80 land on empty canvas.
struct ThreeShapes : CanvasFixture {
    std::shared_ptr<Shape_Control> a = addShape({10, 10, 20, 20}, Qt::red);    // 0
    std::shared_ptr<Shape_Control> b = addShape({50, 10, 20, 20}, Qt::green);  // 1
    std::shared_ptr<Shape_Control> c = addShape({90, 10, 20, 20}, Qt::blue);   // 2
    MouseDriver mouse{view};
    tw::IndexSet selection() const { return view->selectionIndexes(); }
};

TEST(SelectionMouse, APlainClickSelectsTheObjectAloneAndShowsItsPanels) {
    ThreeShapes canvas;
    canvas.view->changeSelectionIndexes({0, 2});
    canvas.mouse.click({60, 20});
    EXPECT_EQ(canvas.selection(), tw::IndexSet({1}));
    EXPECT_EQ(canvas.view->_Selected_Graphic, canvas.b.get());
    EXPECT_EQ(canvas.window->propertiesShown.back(), canvas.b.get());
    // On empty canvas: nothing selected, the label's panels.
    canvas.mouse.click({150, 80});
    EXPECT_TRUE(canvas.selection().isEmpty());
    EXPECT_EQ(canvas.window->propertiesShown.back(), nullptr);
}

TEST(SelectionMouse, CtrlClickOnASelectedObjectTakesItOutAndNothingMovesEvenWhenDragged) {
    ThreeShapes canvas;
    canvas.view->changeSelectionIndexes({0, 1});
    // The press at (20, 20) takes a out of the selection; b stays selected but must not follow the
    // pointer, and no undo snapshot may be taken.
    canvas.mouse.drag({20, 20}, {{40, 40}, {60, 60}}, Qt::ControlModifier);
    EXPECT_EQ(canvas.selection(), tw::IndexSet({1}));
    EXPECT_EQ(canvas.a->bounds(), tw::Rect(10, 10, 20, 20));
    EXPECT_EQ(canvas.b->bounds(), tw::Rect(50, 10, 20, 20));
    EXPECT_EQ(canvas.window->snapshots, 0);
}

TEST(SelectionMouse, CtrlClickOnAnUnselectedObjectAddsItAndDragsTheWholeSelection) {
    ThreeShapes canvas;
    canvas.view->changeSelectionIndexes({0});
    // The press adds b, then the move by (10, 10) applies to a and b alike, while the unselected c
    // stays.
    canvas.mouse.drag({60, 20}, {{70, 30}}, Qt::ControlModifier);
    EXPECT_EQ(canvas.selection(), tw::IndexSet({0, 1}));
    EXPECT_EQ(canvas.a->bounds(), tw::Rect(20, 20, 20, 20));
    EXPECT_EQ(canvas.b->bounds(), tw::Rect(60, 20, 20, 20));
    EXPECT_EQ(canvas.c->bounds(), tw::Rect(90, 10, 20, 20));
}

TEST(SelectionMouse, AMarqueeOverTwoObjectsAndBackOverNoneLeavesThoseTwoSelected) {
    ThreeShapes canvas;
    const int refreshes = canvas.window->refreshes;
    canvas.mouse.press({5, 60});
    canvas.mouse.move({60, 20}); // touches a and b
    EXPECT_EQ(canvas.selection(), tw::IndexSet({0, 1}));
    // Pressed at (5, 60) and moved up to (60, 20), the rectangle is normalised to the top left
    // corner (5, 20) and a size of 55 x 40.
    EXPECT_EQ(canvas.view->_marqueeSelectionBounds, tw::Rect(5, 20, 55, 40));
    canvas.mouse.move({6, 59}); // touches nothing
    canvas.mouse.release({6, 59});
    EXPECT_EQ(canvas.selection(), tw::IndexSet({0, 1}));
    EXPECT_EQ(canvas.view->_marqueeSelectionBounds, tw::Rect());
    EXPECT_GT(canvas.window->refreshes, refreshes);
}

TEST(SelectionMouse, ACtrlMarqueeSwapsASelectedAndAnUnselectedObject) {
    ThreeShapes canvas;
    canvas.view->changeSelectionIndexes({0, 2});
    // The marquee touches a and b and flips each: a goes out, b comes in, and c, untouched, stays
    // selected.
    canvas.mouse.drag({5, 60}, {{60, 20}}, Qt::ControlModifier);
    EXPECT_EQ(canvas.selection(), tw::IndexSet({1, 2}));
}

TEST(SelectionMouse, ADoubleClickOnABarcodeOpensTheBarcodeWindowOnlyWithOneObjectSelected) {
    for (const bool twoSelected : {false, true}) {
        ThreeShapes canvas;
        auto barcode = std::make_shared<SKTBarcode>();
        barcode->setBounds({20, 50, 60, 30});
        // Inserted at index 0, the barcode moves the squares to 1, 2 and 3, so {0, 1} below means
        // the barcode and a.
        canvas.document.insertGraphics({barcode}, {0});
        if (twoSelected)
            canvas.view->changeSelectionIndexes({0, 1});
        canvas.mouse.doubleClick({50, 65});
        const auto& commands = canvas.window->commands;
        EXPECT_EQ(std::count(commands.begin(), commands.end(), QStringLiteral("Open_Barcode_Window")),
                  twoSelected ? 0 : 1);
        EXPECT_EQ(canvas.view->_Selected_Graphic, barcode.get());
    }
}

TEST(SelectionMouse, ADoubleClickOnALockedObjectOnlyMakesItCurrent) {
    ThreeShapes canvas;
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds({20, 50, 60, 30});
    // Without the lock the same double click opens the barcode window, as the test above shows.
    barcode->ctrl_is_locked = true;
    canvas.document.insertGraphics({barcode}, {0});
    canvas.mouse.doubleClick({50, 65});
    EXPECT_TRUE(canvas.window->commands.empty());
    EXPECT_EQ(canvas.view->_Selected_Graphic, barcode.get());
}

TEST(SelectionMouse, AcceptsTheFirstMouseOnlyWithAnEmptySelection) {
    ThreeShapes canvas;
    EXPECT_TRUE(canvas.view->acceptsFirstMouse());
    canvas.view->changeSelectionIndexes({1});
    EXPECT_FALSE(canvas.view->acceptsFirstMouse());
}

} // namespace
