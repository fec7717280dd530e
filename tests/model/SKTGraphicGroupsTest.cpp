#include "GraphicTestDoubles.h"
#include "model/ControlNewPoint.h"
#include "model/SKTBarcode.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Graphics owned by the test, handed to the group operations as an array.
struct Graphics {
    std::vector<std::unique_ptr<SKTGraphic>> owned;
    std::vector<SKTGraphic*> list;

    template <typename Kind = Shape_Control> Kind* add(const tw::Rect& bounds) {
        auto g = std::make_unique<Kind>();
        g->setBounds(bounds);
        Kind* raw = g.get();
        owned.push_back(std::move(g));
        list.push_back(raw);
        return raw;
    }
};

} // namespace

TEST(SKTGraphicGroups, UnionOfBounds) {
    Graphics none;
    EXPECT_EQ(SKTGraphic::boundsOfGraphics(none.list), tw::Rect());

    Graphics someWithoutArea;
    someWithoutArea.add({5, 5, 0, 0});
    someWithoutArea.add({20, 20, 10, 10});
    EXPECT_EQ(SKTGraphic::boundsOfGraphics(someWithoutArea.list), tw::Rect(20, 20, 10, 10));

    Graphics noneWithArea;
    noneWithArea.add({5, 5, 0, 3});
    noneWithArea.add({7, 7, 4, 0});
    EXPECT_EQ(SKTGraphic::boundsOfGraphics(noneWithArea.list), tw::Rect());

    Graphics two;
    two.add({0, 10, 10, 10});
    two.add({30, 0, 5, 5});
    EXPECT_EQ(SKTGraphic::boundsOfGraphics(two.list), tw::Rect(0, 0, 35, 20));
    // Each drawing bounds is grown by 4 on every side and by 1 more in width and height.
    EXPECT_EQ(SKTGraphic::drawingBoundsOfGraphics(two.list), tw::Rect(-4, -4, 44, 29));
}

TEST(SKTGraphicGroups, DrawingBoundsOfNothingIsTheWholeLabel) {
    Graphics none;
    EXPECT_EQ(SKTGraphic::drawingBoundsOfGraphics(none.list), tw::Rect()); // no window yet
    ScopedMainWindow window;
    EXPECT_EQ(SKTGraphic::drawingBoundsOfGraphics(none.list), tw::Rect(0, 0, 200, 100));
}

TEST(SKTGraphicGroups, TranslateMovesOnlyUnlockedGraphicsThatStayOnTheLabel) {
    ScopedMainWindow window; // label (0, 0, 200, 100)
    Graphics g;
    Shape_Control* locked = g.add({10, 10, 20, 20});
    locked->ctrl_is_locked = true;
    Shape_Control* leaving = g.add({185, 10, 10, 10});
    SKTBarcode* barcode = g.add<SKTBarcode>({40, 10, 30, 20});
    Shape_Control* shape = g.add({100, 50, 10, 10});

    SKTGraphic::translateGraphics(g.list, 20, 5);
    EXPECT_EQ(locked->bounds(), tw::Rect(10, 10, 20, 20));
    EXPECT_EQ(leaving->bounds(), tw::Rect(185, 10, 10, 10));
    EXPECT_EQ(barcode->bounds(), tw::Rect(60, 15, 30, 20));
    EXPECT_EQ(barcode->bar_image_ctrl_bounds, barcode->bounds());
    EXPECT_EQ(shape->bounds(), tw::Rect(120, 55, 10, 10));
    EXPECT_EQ(shape->bar_image_ctrl_bounds, tw::Rect()); // only barcodes keep picture bounds
}

TEST(SKTGraphicGroups, PastePlacesTheFirstAtThePointAndTheRestAutomatically) {
    ScopedMainWindow window; // label 200 x 100, no objects on the front side: step 20
    Graphics g;
    SKTText* first = g.add<SKTText>({1, 2, 30, 40});
    Shape_Control* locked = g.add({3, 4, 5, 6});
    locked->ctrl_is_locked = true;
    SKTBarcode* barcode = g.add<SKTBarcode>({7, 8, 50, 20});

    SKTGraphic::Paste_Location_Of_Graphics(g.list, 100, 50, QStringLiteral("F"));
    EXPECT_EQ(first->bounds(), tw::Rect(100, 50, 30, 40));
    // The locked graphic stays but still uses up its placing point (30, 30).
    EXPECT_EQ(locked->bounds(), tw::Rect(3, 4, 5, 6));
    // (50, 50): y + 50 reaches the label's height 100, so y restarts at 2 + 10.
    EXPECT_EQ(barcode->bounds(), tw::Rect(50, 12, 50, 20));
    EXPECT_EQ(barcode->bar_image_ctrl_bounds, barcode->bounds());
    EXPECT_EQ(last_ctrl_X, 50.0f);
}

std::vector<tw::Point> placements(int count, tw::Size label, const char* side = "F", int objects = 0) {
    std::vector<tw::Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back(Control_New_Point(QString::fromLatin1(side), objects, label));
    return points;
}

TEST(ControlNewPoint, StepsDiagonallyAndRestartsFurtherInAtEachWrap) {
    Reset_Control_Placement();
    const std::vector<tw::Point> points = placements(40, {284, 284});
    EXPECT_EQ(points[0], (tw::Point{30, 30}));
    EXPECT_EQ(points[1], (tw::Point{50, 50}));
    EXPECT_EQ(points[10], (tw::Point{230, 230})); // 230 + 50 still short of 284
    // 250 + 50 would reach the edge: restarts at 2 + 10, then 7 + 10, then 12 + 10.
    std::vector<float> restarts;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].x < points[i - 1].x)
            restarts.push_back(float(points[i].x));
    ASSERT_GE(restarts.size(), 3u);
    EXPECT_EQ(restarts[0], 12.0f);
    EXPECT_EQ(restarts[1], 17.0f);
    EXPECT_EQ(restarts[2], 22.0f);
    EXPECT_EQ(points[11], (tw::Point{12, 12}));
    Reset_Control_Placement();
}

TEST(ControlNewPoint, StepGrowsWithTheFrontSideObjects) {
    struct Case {
        const char* side;
        int objects;
        float step;
    };
    const Case cases[] = {{"F", 25, 25}, {"F", 19, 20}, {"F", 0, 20}, {"B", 25, 20}, {"", 40, 20}};
    for (const Case& c : cases) {
        Reset_Control_Placement();
        EXPECT_EQ(placements(1, {1000, 1000}, c.side, c.objects)[0], (tw::Point{10 + c.step, 10 + c.step}))
            << c.side << " " << c.objects;
    }
    Reset_Control_Placement();
}

TEST(ControlNewPoint, RestartOffsetStartsOverWhenTheRestartPointReachesTheEdge) {
    Reset_Control_Placement();
    // On a 100-point label every step wraps; the restart offset grows by 5 until the
    // restart point 10 + offset reaches the edge, then it is 2 again.
    last_ctrl_X_Exeed_Count = 90.0f; // 90 + 10 reaches 100
    const tw::Point p = Control_New_Point(QStringLiteral("F"), 0, {100, 1000});
    EXPECT_EQ(p.x, 12.0);
    EXPECT_EQ(last_ctrl_X_Exeed_Count, 7.0f);
    // Without a canvas both axes count as 0 wide: every point is the first restart.
    Reset_Control_Placement();
    for (const tw::Point& q : placements(3, {0, 0}))
        EXPECT_EQ(q, (tw::Point{12, 12}));
    Reset_Control_Placement();
}

TEST(ControlNewPoint, MainWindowUsesItsCanvasAndObjectCount) {
    ScopedMainWindow window;
    window->frontCount = 30;
    EXPECT_EQ(window->Control_New_Point(QStringLiteral("F")), (tw::Point{40, 40}));
    window->hasCanvas = false; // no extent: every axis restarts
    EXPECT_EQ(window->Control_New_Point(QStringLiteral("F")), (tw::Point{12, 12}));
}

TEST(SKTGraphicGroups, RandomPointStaysInWholeStepsInsideTheRect) {
    for (int i = 0; i < 200; ++i) {
        const tw::Point p = SKTGraphic::randomPoint({10, 20, 5.9, 3});
        ASSERT_GE(p.x, 10);
        ASSERT_LT(p.x, 15);
        ASSERT_GE(p.y, 20);
        ASSERT_LT(p.y, 23);
        ASSERT_EQ(p.x, std::floor(p.x));
    }
    // Extents below one point give the origin on that axis (no division by zero).
    EXPECT_EQ(SKTGraphic::randomPoint({3, 4, 0.5, 0}), (tw::Point{3, 4}));
    const tw::Point flat = SKTGraphic::randomPoint({3, 4, 10, 0.99});
    EXPECT_EQ(flat.y, 4);
}

TEST(MainWindowServices, AppResourcePathsPointIntoTheResourceFolder) {
    const QString saved = Resource_Path;
    Resource_Path = QStringLiteral("/usr/share/tagwright");
    MainWindowServices window;
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"/Applications/Tagwright.app/Contents/Resources/no.png", "/usr/share/tagwright/no.png"},
        {"/Old/Zelk.app/Contents/Resources/Samples/a.png", "/usr/share/tagwright/Samples/a.png"},
        {"/Old/Zelk.app/Contents/Resources/", "/Old/Zelk.app/Contents/Resources/"},
        {"/home/me/pictures/a.png", "/home/me/pictures/a.png"},
        // Our own install folder's marker; files need not exist; the user's data folder is no match.
        {"/opt/old/share/tagwright/LibraryImage/b.png", "/usr/share/tagwright/LibraryImage/b.png"},
        {"/usr/local/share/tagwright/", "/usr/local/share/tagwright/"},
        {"/home/me/.local/share/Tagwright/DataSet/a.txt", "/home/me/.local/share/Tagwright/DataSet/a.txt"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window.Check_Path_For_App_Resources(QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.expected));
    Resource_Path = saved;
}
