// The arrangement commands on a 200 x 100 label.
#include "ToolFixture.h"
#include "canvas/Units.h"
#include "model/SKTBarcode.h"
#include "model/SKTText.h"
#include "support/ScriptedAlerts.h"

#include <gtest/gtest.h>

namespace {

// Checks the view's arranging commands by placing objects on a small label, selecting them by
// index and reading their bounds afterwards. Edges and sizes follow the first object of the
// selection, centres follow the label, and a lone object aligns on the label. A locked object may
// serve as the reference but is neither moved nor resized. Objects stand in the document in the
// order they were added, with index 0 at the front, so results can be compared by position.
// Barcodes have rules of their own: they move but keep their size, and their picture bounds must
// follow them.
struct ArrangeFixture : ToolFixture {
    ScopedScriptedAlerts alerts;
    ArrangeFixture() : ToolFixture({200, 100}) {}
    // Left edges in document order, so one comparison covers the whole row of objects.
    std::vector<double> xs() const {
        std::vector<double> result;
        for (const auto& g : graphics())
            result.push_back(g->bounds().x());
        return result;
    }
    void selectAll() {
        std::vector<int> all;
        for (int i = 0; i < int(graphics().size()); ++i)
            all.push_back(i);
        view->changeSelectionIndexes(tw::IndexSet(all));
    }
};

TEST(Arrangement, OneObjectAlignsOnTheLabel) {
    using Command = void (SKTGraphicView::*)();
    struct Row {
        const char* what;
        Command command;
        tw::Point origin;
    };
    // The object is 40 x 30 on a 200 x 100 label, so the right edge puts it at 200 - 40 = 160 and
    // the bottom at 100 - 30 = 70. Centred it lies at (200 - 40) / 2 = 80 and (100 - 30) / 2 = 35.
    // A command for one axis leaves the other coordinate alone.
    const Row rows[] = {
        {"left", &SKTGraphicView::alignLeftEdges, {0, 20}},
        {"right", &SKTGraphicView::alignRightEdges, {160, 20}},
        {"top", &SKTGraphicView::alignTopEdges, {10, 0}},
        {"bottom", &SKTGraphicView::alignBottomEdges, {10, 70}},
        {"horizontal centres", &SKTGraphicView::alignHorizontalCenters, {80, 20}},
        {"vertical centres", &SKTGraphicView::alignVerticalCenters, {10, 35}},
        {"centre", &SKTGraphicView::alignformCenter, {80, 35}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ArrangeFixture f;
        auto object = f.addShape({10, 20, 40, 30});
        f.view->changeSelectionIndexes({0});
        (f.view->*row.command)();
        EXPECT_EQ(object->bounds(), (tw::Rect{row.origin, {40, 30}}));

        // A single locked object is never moved.
        object->setBounds({10, 20, 40, 30});
        object->ctrl_is_locked = true;
        (f.view->*row.command)();
        EXPECT_EQ(object->bounds(), (tw::Rect{10, 20, 40, 30}));
    }
}

TEST(Arrangement, EdgesAlignOnALockedReference) {
    ArrangeFixture f;
    auto reference = f.addShape({30, 5, 20, 20});
    reference->ctrl_is_locked = true;
    f.addShape({70, 40, 30, 20});
    f.addShape({120, 60, 10, 10});
    f.selectAll();
    f.view->alignLeftEdges();
    EXPECT_EQ(f.xs(), (std::vector<double>{30, 30, 30}));
    f.view->alignRightEdges();
    // The reference ends at 30 + 20 = 50, so the widths 30 and 10 give left edges of 20 and 40.
    EXPECT_EQ(f.xs(), (std::vector<double>{30, 20, 40}));
    f.view->alignTopEdges();
    for (const auto& g : f.graphics())
        EXPECT_EQ(g->bounds().y(), 5);
    EXPECT_EQ(reference->bounds(), (tw::Rect{30, 5, 20, 20}));
}

TEST(Arrangement, CentresUseTheLabelNotTheFirstObject) {
    ArrangeFixture f;
    f.addShape({0, 0, 20, 10});
    f.addShape({50, 40, 60, 10});
    f.addShape({150, 80, 100, 20});
    f.selectAll();
    f.view->alignHorizontalCenters();
    // Each object is centred by its own width: (200 - 20) / 2 = 90, then 70 and 50. Centring on
    // the first object, whose middle is at 10, would have given 0, -20 and -40.
    EXPECT_EQ(f.xs(), (std::vector<double>{90, 70, 50}));
    f.view->alignVerticalCenters();
    EXPECT_EQ(f.graphics()[2]->bounds().y(), 40);
}

TEST(Arrangement, MovedBarcodeRecordsItsPictureBounds) {
    ArrangeFixture f;
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds({10, 10, 60, 30});
    barcode->Set_Barcode_image_control_bounds();
    f.document.addInGraphics(barcode);
    f.view->changeSelectionIndexes({0});
    f.view->alignBottomEdges();
    EXPECT_EQ(barcode->bounds(), (tw::Rect{10, 70, 60, 30}));
    // The picture bounds are a second rectangle kept beside the object's own; a move that changed
    // only one of them would leave them apart.
    EXPECT_EQ(barcode->bar_image_ctrl_bounds, barcode->bounds());
}

// Tried in both orders: a barcode in first place lends its width of 95 to the text, but in second
// place it keeps 95 instead of taking the text's 40.
TEST(Arrangement, SameWidthSkipsBarcodes) {
    for (const bool barcodeFirst : {true, false}) {
        SCOPED_TRACE(barcodeFirst);
        ArrangeFixture f;
        auto barcode = std::make_shared<SKTBarcode>();
        barcode->setBounds({10, 10, 95, 30});
        auto text = std::make_shared<SKTText>();
        text->setBounds({10, 50, 40, 20});
        // The two branches have different pointer types, so one is converted to the base type to
        // give the expression a common type.
        f.document.addInGraphics(barcodeFirst ? std::shared_ptr<SKTGraphic>(barcode) : text);
        f.document.addInGraphics(barcodeFirst ? std::shared_ptr<SKTGraphic>(text) : barcode);
        f.selectAll();
        f.view->makeSameWidth();
        EXPECT_EQ(barcode->bounds().width(), 95);
        EXPECT_EQ(text->bounds().width(), barcodeFirst ? 95 : 40);
        EXPECT_EQ(text->bounds().height(), 20);
    }
}

// The first object's height of 30 reaches the third, although the locked one between them keeps
// its 10.
TEST(Arrangement, SameHeightPassesOverLockedObjects) {
    ArrangeFixture f;
    f.addShape({0, 0, 10, 30});
    auto locked = f.addShape({20, 0, 10, 10});
    locked->ctrl_is_locked = true;
    auto other = f.addShape({40, 0, 10, 10});
    f.selectAll();
    f.view->makeSameHeight();
    EXPECT_EQ(locked->bounds().height(), 10);
    EXPECT_EQ(other->bounds().height(), 30);
}

// The selected objects move together and keep their order, 2 before 4. Of five places the pair
// takes 0 and 1 at the front, or 3 and 4 at the back, and the selection follows it.
TEST(Arrangement, BringToFrontAndSendToBackMoveOneBlock) {
    for (const bool toFront : {true, false}) {
        SCOPED_TRACE(toFront);
        ArrangeFixture f;
        std::vector<std::shared_ptr<SKTGraphic>> objects;
        for (int i = 0; i < 5; ++i)
            objects.push_back(f.addShape({double(i * 10), 0, 10, 10}));
        f.view->changeSelectionIndexes({2, 4});
        toFront ? f.view->bringToFront() : f.view->sendToBack();
        const auto after = f.graphics();
        const int at = toFront ? 0 : 3;
        EXPECT_EQ(after[at], objects[2]);
        EXPECT_EQ(after[at + 1], objects[4]);
        EXPECT_EQ(f.view->selectionIndexes(), (tw::IndexSet{at, at + 1}));
        EXPECT_EQ(f.window.snapshots, 0);
    }
}

TEST(Arrangement, StackingRefusesALockedSelection) {
    ArrangeFixture f;
    f.addShape({0, 0, 10, 10});
    auto locked = f.addShape({20, 0, 10, 10});
    locked->ctrl_is_locked = true;
    f.view->changeSelectionIndexes({1});
    f.view->bringToFront();
    f.view->sendToBack();
    EXPECT_EQ(f.graphics()[1], locked);
    // Both commands refuse, so there is one alert for each.
    ASSERT_EQ(f.alerts->shown().size(), 2u);
    EXPECT_EQ(f.alerts->shown()[0].request.message.trimmed(), QStringLiteral("Selected control is locked."));
}

TEST(Arrangement, LayoutFields) {
    ArrangeFixture f;
    // The unit is a global; it is saved here and put back at the end so that other tests keep
    // theirs.
    const int previousUnit = Measument_Unit_Is;
    Measument_Unit_Is = Unit_Centimetre;
    auto shape = f.addShape({10, 10, 20, 20});
    auto locked = f.addShape({50, 50, 20, 20});
    locked->ctrl_is_locked = true;
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds({80, 10, 60, 30});
    f.document.addInGraphics(barcode);
    f.selectAll();

    f.view->Frame_main_Pic_Wdith_Changed(); // no value: nothing
    EXPECT_EQ(shape->bounds().width(), 20);
    // The position is taken as points, but width and height are in the current unit: 2.5 cm is 2.5
    // x 72 / 2.54 = 70.866 points and 1 cm is 28.346.
    f.window.layoutPanel = {{LayoutPanelField::X, 12}, {LayoutPanelField::Y, 7},
                            {LayoutPanelField::Width, 2.5}, {LayoutPanelField::Height, 1}};
    f.view->Frame_main_Pic_Wdith_Changed();
    f.view->Frame_main_Pic_Height_Changed();
    f.view->Frame_main_Pic_X_Pos_Changed();
    f.view->Frame_main_Pic_Y_Pos_Changed();
    EXPECT_NEAR(shape->bounds().width(), 70.866, 0.001);
    EXPECT_NEAR(shape->bounds().height(), 28.346, 0.001);
    EXPECT_EQ(shape->bounds().origin, (tw::Point{12, 7}));
    EXPECT_EQ(locked->bounds(), (tw::Rect{50, 50, 20, 20}));
    // The barcode takes the new position and keeps its 60 x 30, though the width and height
    // commands ran on it too.
    EXPECT_EQ(barcode->bounds(), (tw::Rect{12, 7, 60, 30}));
    EXPECT_EQ(barcode->bar_image_ctrl_bounds, barcode->bounds());
    Measument_Unit_Is = previousUnit;
}

TEST(Arrangement, AlignToGridNeedsAGridThatCanAlign) {
    ArrangeFixture f;
    f.addShape({12, 17, 33, 26});
    f.view->changeSelectionIndexes({0});
    // A spacing of 0 gives no lines to align on, so the menu item is disabled although an object
    // is selected.
    f.grid.setSpacing(0);
    EXPECT_FALSE(f.view->validateMenuItem(QStringLiteral("alignWithGrid:")));
    f.grid.setSpacing(9);
    EXPECT_TRUE(f.view->validateMenuItem(QStringLiteral("alignWithGrid:")));
}

TEST(Arrangement, GridPrintFlagAndLabelSize) {
    ArrangeFixture f;
    f.grid.setSpacing(10);
    auto shape = f.addShape({12, 17, 33, 26});
    auto locked = f.addShape({12, 17, 33, 26});
    locked->ctrl_is_locked = true;
    f.selectAll();
    f.view->alignWithGrid();
    EXPECT_EQ(shape->bounds(), f.grid.alignedRect({12, 17, 33, 26}));
    // Guards the comparison above, which would also hold if the grid returned the rectangle
    // unchanged.
    EXPECT_NE(shape->bounds(), (tw::Rect{12, 17, 33, 26}));
    EXPECT_EQ(locked->bounds(), (tw::Rect{12, 17, 33, 26}));

    f.view->print_contol_or_not(1);
    EXPECT_EQ(shape->print_object, 1);
    EXPECT_EQ(locked->print_object, 0);

    f.view->makeSameAsLabelSize();
    EXPECT_EQ(shape->bounds(), (tw::Rect{0, 0, 200, 100}));
    EXPECT_EQ(locked->bounds(), (tw::Rect{12, 17, 33, 26}));
    f.view->makeNaturalSize();
    // The natural size is 50 x 50 here, and the origin stays where the label-size command put it.
    EXPECT_EQ(shape->bounds(), (tw::Rect{0, 0, 50, 50}));
}

} // namespace
