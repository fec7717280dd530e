/*
 * Draws lines and shapes into an offscreen image and compares single pixels or pixel counts with
 * values worked out from the geometry. The helpers build a graphic with default settings, a test
 * changes the few that matter, and draw() renders it on white. The hatch tests also redirect the
 * resource folder to a temporary one, and the refresh tests install a counting main window. The
 * last test writes a picture sheet instead of checking pixels.
 */
#include "GraphicTestDoubles.h"
#include "model/SKTLine.h"
#include "model/Shape_Control.h"
#include "platform/DrawingProbe.h"
#include "platform/Handles.h"
#include "platform/Places.h"
#include "support/ResourcePathOverride.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using tw::test::isInk;
using tw::test::isWhite;
using tw::test::renderProbe;

// Counts refresh requests, so a test can show that drawing does not trigger another drawing.
class RefreshCountingWindow : public FakeMainWindow {
  public:
    int refreshes = 0;
    void Refresh_Canvas() override { ++refreshes; }
};

// Installs the window as the main window for its lifetime.
class InstalledWindow {
  public:
    RefreshCountingWindow window;
    // Unlike ScopedMainWindow, this leaves the placing sequence alone; the previous pointer comes
    // back when the scope ends.
    InstalledWindow() : previous_(Main_App_wnd) { Main_App_wnd = &window; }
    ~InstalledWindow() { Main_App_wnd = previous_; }

  private:
    MainWindowServices* previous_;
};

using ResourceFolder = tw::test::ResourcePathOverride;

// The size is in pixels and the scale in pixels per point: 200 x 80 at scale 2 shows an area of
// 100 x 40 points.
QImage draw(SKTGraphic& graphic, int wide, int high, double scale = 1.0) {
    return renderProbe(
        wide, high, true, [&](tw::DrawingContext& ctx) { graphic.drawContentsInView(ctx, false); }, scale);
}

// Counts every pixel that isWhite rejects, whatever its colour, so a pale fill counts as much as a
// black border.
int inkedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += !isWhite(image.pixel(x, y));
    return count;
}

std::unique_ptr<SKTLine> lineFrom(tw::Point begin, tw::Point end) {
    auto line = std::make_unique<SKTLine>();
    line->setBeginPoint(begin);
    line->setEndPoint(end);
    return line;
}

// The code picks the outline. Fill, border and colours keep their defaults until the caller
// changes them.
std::unique_ptr<Shape_Control> shapeIn(const tw::Rect& bounds, const char* code = "R") {
    auto shape = std::make_unique<Shape_Control>();
    shape->setBounds(bounds);
    shape->Set_Shape_Type(QString::fromLatin1(code));
    return shape;
}

TEST(LineShapeDrawing, HiddenDrawsNothingAndAsksNoRefresh) {
    // Factories rather than objects, because each combination of kind and visibility needs a new
    // graphic made while the counting window is installed.
    const std::function<std::unique_ptr<SKTGraphic>()> kinds[] = {
        [] {
            return lineFrom({5, 5}, {50, 40});
        },
        [] {
            return shapeIn({5, 5, 40, 40});
        },
        [] {
            return shapeIn({5, 5, 40, 40}, "S");
        },
    };
    for (const auto& make : kinds) {
        for (bool visible : {true, false}) {
            // Declared before the graphic, so it is destroyed after it and the graphic never
            // outlives the window.
            InstalledWindow installed;
            auto graphic = make();
            graphic->Set_Ctrl_Is_Visible(visible);
            const QImage image = draw(*graphic, 60, 60);
            // One check for both directions: a visible graphic must leave ink and a hidden one
            // must leave none.
            EXPECT_EQ(inkedPixels(image) > 0, visible);
            EXPECT_EQ(installed.window.refreshes, 0) << "a drawing never asks for the next one";
        }
    }
    // Without a main window a drawing still draws.
    auto line = lineFrom({5, 5}, {50, 40});
    EXPECT_GT(inkedPixels(draw(*line, 60, 60)), 0);
}

TEST(LineShapeDrawing, LineDashesCapsAndOpacity) {
    struct Case {
        const char* what;
        const char* code;
        int cap;
        float opacity;
        std::vector<double> ink;   // points along the line from its begin point
        std::vector<double> empty; // gaps, or beyond the end
        QRgb middle;               // the colour halfway along
    };
    // Positions are points from the begin point of an 80 point line. With dashes 8, 2 the second
    // dash covers 10 to 18, so 11 is inked and 9 is a gap. The unknown code must be inked at 9 as
    // well. A round cap adds half the width of 4, so ink reaches 82: 81 is inked and 83 is not.
    // Opacities of 1 and 100 both give full black, and 0.5 over white gives 128.
    const Case cases[] = {
        {"dashes 8, 2", "DA", 0, 100, {4, 11}, {9}, qRgb(0, 0, 0)},
        {"dots 4, 6", "DO", 0, 100, {2, 12}, {5, 8}, qRgb(0, 0, 0)},
        {"unknown code is solid", "XX", 0, 100, {4, 9, 15}, {}, qRgb(0, 0, 0)},
        {"butt end", "S", 0, 1, {79}, {81}, qRgb(0, 0, 0)},
        {"round end", "S", 1, 1, {81}, {83}, qRgb(0, 0, 0)},
        {"half opacity", "S", 0, 0.5f, {}, {}, qRgb(128, 128, 128)},
    };
    for (const Case& c : cases) {
        auto line = lineFrom({10, 20}, {90, 20});
        line->setStrokeWidth(4);
        line->_stroke_border_type = QString::fromLatin1(c.code);
        line->_line_cap_style = c.cap;
        line->alpha_val_stroke = c.opacity;
        const QImage image = draw(*line, 200, 80, 2.0);
        // Points become pixels at scale 2: for a distance of 4, (10 + 4) * 2 = 28, and the line's
        // y of 20 becomes row 40.
        for (double at : c.ink)
            EXPECT_TRUE(isInk(image.pixel(int((10 + at) * 2), 40))) << c.what << " at " << at;
        for (double at : c.empty)
            EXPECT_TRUE(isWhite(image.pixel(int((10 + at) * 2), 40))) << c.what << " at " << at;
        // Pixel 100 is point 50, which is 40 from the begin point. Both dash patterns repeat every
        // 10 points, so a dash starts exactly there and the middle is inked in each case.
        const QRgb middle = image.pixel(100, 40);
        EXPECT_NEAR(qRed(middle), qRed(c.middle), 1) << c.what;
        EXPECT_NEAR(qGreen(middle), qGreen(c.middle), 1) << c.what;
    }
}

TEST(LineShapeDrawing, ShapeFillsAndBorder) {
    const tw::Color red = tw::Color::rgb(1, 0, 0);
    const tw::Color blue = tw::Color::rgb(0, 0, 1);
    struct Case {
        const char* what;
        std::function<void(Shape_Control&)> set;
        // Expected colours at the four probe points used below: the centre, just inside the left
        // and right edges, and on the top edge.
        QRgb centre, left, right, border;
    };
    const Case cases[] = {
        {"plain, opacity 100 is opaque", [&](Shape_Control& s) { s.setFillColor(red); }, qRgb(255, 0, 0),
         qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 0)},
        {"plain, half opacity",
         [&](Shape_Control& s) {
             s.setFillColor(red);
             // Half red over white leaves red at 255 and lifts green and blue to about 128.
             s.alpha_val = 0.5f;
         },
         qRgb(255, 128, 128), qRgb(255, 128, 128), qRgb(255, 128, 128), qRgb(0, 0, 0)},
        {"gradient ignores the opacity",
         [&](Shape_Control& s) {
             // At the default angle the colours run from left to right. The left probe is about
             // 3.5 of 80 points in, some 4 percent of the way, which gives roughly 244 red and 11
             // blue, within the tolerance of 5.
             s._fill_type = QStringLiteral("G");
             s._fill_Grad_clr1 = red;
             s._fill_Grad_clr2 = blue;
             s.alpha_val = 0;
         },
         qRgb(128, 0, 128), qRgb(247, 0, 8), qRgb(8, 0, 247), qRgb(0, 0, 0)},
        {"gradient at 90 degrees runs down the label",
         [&](Shape_Control& s) {
             s._fill_type = QStringLiteral("G");
             s._fill_Grad_clr1 = red;
             s._fill_Grad_clr2 = blue;
             // All three inner probes lie at y 30, halfway between the top at 10 and the bottom at
             // 50, so each sees the same even mix of red and blue.
             s._fill_grad_angle = 90;
         },
         qRgb(128, 0, 128), qRgb(128, 0, 128), qRgb(128, 0, 128), qRgb(0, 0, 0)},
        {"the border ignores both opacities",
         [&](Shape_Control& s) {
             // With the fill off, the inner probes must show the white ground, while the border
             // keeps its full blue.
             s.setDrawingFill(false);
             s.setStrokeColor(blue);
             s.alpha_val = 0;
             s.alpha_val_stroke = 0;
         },
         qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(0, 0, 255)},
        {"no border",
         [&](Shape_Control& s) {
             s.setFillColor(blue);
             // Without a border the probe on the top edge lands on the fill, which starts at y 10,
             // so it turns blue too.
             s.setDrawingStroke(false);
         },
         qRgb(0, 0, 255), qRgb(0, 0, 255), qRgb(0, 0, 255), qRgb(0, 0, 255)},
    };
    for (const Case& c : cases) {
        auto shape = shapeIn({10, 10, 80, 40});
        shape->setStrokeWidth(4);
        c.set(*shape);
        const QImage image = draw(*shape, 100, 60);
        // A border of 4 is centred on the edge and covers 2 points on either side: 8 to 12 on the
        // left and 88 to 92 on the right. The probes at 13 and 86 therefore miss it, and the one
        // at y 10 hits it.
        const struct {
            QPoint at;
            QRgb expected;
        } probes[] = {{{50, 30}, c.centre}, {{13, 30}, c.left}, {{86, 30}, c.right}, {{50, 10}, c.border}};
        for (const auto& p : probes) {
            const QRgb got = image.pixel(p.at);
            EXPECT_NEAR(qRed(got), qRed(p.expected), 5) << c.what << " at " << p.at.x();
            EXPECT_NEAR(qGreen(got), qGreen(p.expected), 5) << c.what << " at " << p.at.x();
            EXPECT_NEAR(qBlue(got), qBlue(p.expected), 5) << c.what << " at " << p.at.x();
        }
    }
}

TEST(LineShapeDrawing, DashedBorderLeavesItsGapsEmpty) {
    auto shape = shapeIn({10, 10, 80, 40});
    shape->setDrawingFill(false);
    shape->setStrokeWidth(2);
    shape->_stroke_border_type = QStringLiteral("DD"); // 24 on, 10 off, 6 on, 10 off
    const QImage image = draw(*shape, 100, 60);
    // The pattern starts at the top left corner and runs right, so the distance along it is x
    // minus 10. Here 10 is in the long dash, 29 in the gap from 24 to 34, 37 in the short dash up
    // to 40, and 45 in the gap up to 50.
    EXPECT_TRUE(isInk(image.pixel(20, 10)));
    EXPECT_TRUE(isWhite(image.pixel(39, 10)));
    EXPECT_TRUE(isInk(image.pixel(47, 10)));
    EXPECT_TRUE(isWhite(image.pixel(55, 10)));
}

TEST(LineShapeDrawing, StarWithNoPointsDrawsNothingAtAll) {
    InstalledWindow installed;
    auto star = shapeIn({10, 10, 40, 40}, "DS");
    star->double_star_type = 0;
    // Fill and border are both still on, and the wide border would make even a tiny outline
    // visible.
    star->setStrokeWidth(6);
    EXPECT_EQ(inkedPixels(draw(*star, 60, 60)), 0);
    EXPECT_EQ(installed.window.refreshes, 0);
}

// A fill-style folder with a 4 x 4 point tile whose left half is black ink and whose right
// half is transparent, and an all-black picture outside the folder.
class HatchFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed assertion here ends SetUp and keeps the test body from running on an incomplete
        // folder.
        ASSERT_TRUE(folder_.isValid());
        const QDir root(folder_.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("Fill_Style_Image")));
        QImage tile(4, 4, QImage::Format_ARGB32);
        tile.fill(Qt::transparent);
        // Only columns 0 and 1 are written. qRgb makes them fully opaque, and the other two keep
        // the transparent fill.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 2; ++x)
                tile.setPixel(x, y, qRgb(0, 0, 0));
        ASSERT_TRUE(tile.save(root.filePath(QStringLiteral("Fill_Style_Image/Stripes.png"))));
        QImage black(4, 4, QImage::Format_ARGB32);
        black.fill(Qt::black);
        // Lies beside the style folder, just where "../outside" would lead if the name were joined
        // to the path unchecked.
        ASSERT_TRUE(black.save(root.filePath(QStringLiteral("outside.png"))));
    }
    QString path() const { return folder_.path(); }

  private:
    QTemporaryDir folder_;
};

TEST_F(HatchFixture, HatchOverItsBackgroundColour) {
    // Must be in place before the first shape is drawn, since the hatch is looked up by name in
    // the resource folder.
    const ResourceFolder resources(path());
    struct Case {
        const char* name;
        float opacity;
        bool hatched;
        QRgb background;
    };
    const Case cases[] = {
        {"stripes", 100, true, qRgb(255, 255, 0)},     // the name's case does not matter
        {"Stripes", 0.5f, true, qRgb(255, 255, 128)},  // the opacity is the background's
        {"missing", 100, false, qRgb(255, 255, 0)},    // only the background
        {"../outside", 100, false, qRgb(255, 255, 0)}, // never a file outside the folder
        {"", 100, false, qRgb(255, 255, 0)},
    };
    for (const Case& c : cases) {
        auto shape = shapeIn({0, 0, 40, 40});
        // The default border is black and would be counted as ink.
        shape->setDrawingStroke(false);
        shape->_fill_type = QStringLiteral("H");
        shape->_fill_htch_clr = tw::Color::rgb(1, 1, 0);
        shape->_fill_hatch_type = QString::fromLatin1(c.name);
        shape->alpha_val = c.opacity;
        const QImage image = draw(*shape, 40, 40);
        int ink = 0, background = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const QRgb p = image.pixel(x, y);
                // Ink must be exactly black. The background may differ by 1 in blue, because
                // yellow at half opacity over white falls between 127 and 128.
                ink += p == qRgb(0, 0, 0);
                background +=
                    std::abs(qBlue(p) - qBlue(c.background)) <= 1 && qRed(p) == 255 && qGreen(p) == 255;
            }
        // The shape covers 40 x 40 = 1600 pixels and its side is a multiple of 4, so no tile is
        // cut. Ten tiles across with 2 black columns each give 20 * 40 = 800 ink pixels, leaving
        // 800 for the background. Drawing the outside picture would give black where 0 is
        // expected.
        EXPECT_EQ(ink, c.hatched ? 800 : 0) << c.name;
        EXPECT_EQ(background, c.hatched ? 800 : 1600) << c.name;
    }
}

TEST(LineShapeDrawing, HandlesRedWhenLocked) {
    auto line = lineFrom({10, 10}, {50, 40});
    auto shape = shapeIn({10, 10, 40, 30});
    for (bool locked : {false, true}) {
        // The expected colour comes from the same functions that define the handle colours, so a
        // changed shade does not break the test.
        const QRgb face = (locked ? tw::lockedHandleColor() : tw::knobColor()).toQColor().rgb();
        const QImage lineHandles =
            renderProbe(60, 60, true, [&](tw::DrawingContext& ctx) { line->drawHandlesInView(ctx, locked); });
        EXPECT_EQ(lineHandles.pixel(10, 10), face);
        EXPECT_EQ(lineHandles.pixel(50, 40), face);
        EXPECT_TRUE(isWhite(lineHandles.pixel(50, 10))); // only the two ends
        // Only the handles are drawn here, not the line itself, so its midpoint stays white.
        EXPECT_TRUE(isWhite(lineHandles.pixel(30, 25)));

        const QImage shapeHandles = renderProbe(
            60, 60, true, [&](tw::DrawingContext& ctx) { shape->drawHandlesInView(ctx, locked); });
        // The four corners and the middles of the four sides: half of 40 and of 30 added to the
        // origin at 10 gives 30 and 25.
        for (const QPoint p : {QPoint(10, 10), QPoint(30, 10), QPoint(50, 10), QPoint(10, 25), QPoint(50, 25),
                               QPoint(10, 40), QPoint(30, 40), QPoint(50, 40)})
            EXPECT_EQ(shapeHandles.pixel(p), face) << p.x() << "," << p.y();
    }
}

// Every shape code and setting, the fills, rotation and every dash style, for the eye.
TEST(LineShapeDrawing, SheetOfEveryShapeAndDashStyle) {
    const ResourceFolder resources(tw::resourceFolder());
    struct Figure {
        const char* code;
        int setting;
    };
    // The setting is a variant number that is written to both the star and the polygon field
    // below. The plain shapes pass 0.
    const Figure figures[] = {{"R", 0},  {"C", 0},  {"RR", 0}, {"T", 0},  {"D", 0},  {"S", 0},
                              {"DS", 1}, {"DS", 2}, {"DS", 3}, {"DS", 4}, {"DS", 5}, {"P", 1},
                              {"P", 2},  {"P", 3},  {"P", 4},  {"P", 5}};
    const char* dashes[] = {"S", "DA", "DO", "DD", "DDD"};
    const double scale = 2.0;
    const QImage sheet = renderProbe(
        1120, 760, true,
        [&](tw::DrawingContext& ctx) {
            int i = 0;
            for (const Figure& f : figures) {
                // Eight figures to a row, 68 points apart and 64 down: figure 9 lands at x 78, y
                // 74. The second row ends at y 122, above the fills at 142.
                auto shape = shapeIn({10.0 + (i % 8) * 68, 10.0 + (i / 8) * 64, 56, 48}, f.code);
                shape->double_star_type = f.setting;
                shape->polygon_type = f.setting;
                shape->setFillColor(tw::Color::rgb(0.75, 0.87, 1));
                shape->setStrokeWidth(1.5);
                shape->drawContentsInView(ctx, false);
                ++i;
            }
            // Fills: plain at half opacity, gradients at two angles, hatches; then rotations.
            const QStringList hatches = {QStringLiteral("diagonal"), QStringLiteral("cross"),
                                         QStringLiteral("dots"), QStringLiteral("bricks")};
            for (int k = 0; k < 8; ++k) {
                auto shape = shapeIn({10.0 + k * 68, 142, 56, 48}, k < 4 ? "RR" : "S");
                if (k == 0) {
                    shape->setFillColor(tw::Color::rgb(1, 0.3, 0.3));
                    shape->alpha_val = 0.5f;
                } else if (k < 3) {
                    shape->_fill_type = QStringLiteral("G");
                    shape->_fill_Grad_clr1 = tw::Color::rgb(1, 0.8, 0);
                    shape->_fill_Grad_clr2 = tw::Color::rgb(0, 0.3, 0.8);
                    shape->_fill_grad_angle = k == 1 ? 0 : 90;
                } else {
                    shape->_fill_type = QStringLiteral("H");
                    shape->_fill_htch_clr = tw::Color::rgb(1, 1, 0.7);
                    // k runs from 3 to 7 here, so the index goes through the four hatches and
                    // comes back to the first.
                    shape->_fill_hatch_type = hatches[(k - 3) % hatches.size()];
                }
                // The last four shapes turn by 30, 60, 90 and 120 degrees; the first four stay
                // upright.
                shape->text_rotation = k < 4 ? 0 : (k - 3) * 30;
                shape->drawContentsInView(ctx, false);
            }
            for (int d = 0; d < 5; ++d) {
                const QString code = QString::fromLatin1(dashes[d]);
                auto line = lineFrom({10, 212.0 + d * 16}, {260, 212.0 + d * 16});
                line->setStrokeWidth(3);
                line->_stroke_border_type = code;
                // Cycles through cap styles 0, 1 and 2, so the five dash styles do not all show
                // the same ends.
                line->_line_cap_style = d % 3;
                line->drawContentsInView(ctx, false);
                auto frame = shapeIn({280.0 + d * 56, 212, 44, 44}, d % 2 ? "C" : "T");
                frame->setDrawingFill(false);
                frame->setStrokeWidth(2);
                frame->_stroke_border_type = code;
                frame->drawContentsInView(ctx, false);
            }
            auto turned = shapeIn({290, 280, 80, 40}, "T");
            turned->text_rotation = 90;
            turned->setFillColor(tw::Color::rgb(0.8, 1, 0.8));
            turned->drawContentsInView(ctx, false);
            // Drawn after the contents so that the handles lie on top, which shows where they sit
            // on a shape turned by 90 degrees.
            turned->drawHandlesInView(ctx, false);
            auto locked = lineFrom({400, 300}, {520, 360});
            locked->setStrokeWidth(2);
            locked->drawContentsInView(ctx, false);
            locked->drawHandlesInView(ctx, true);
        },
        scale);
    // Written beside the test program, and each run replaces the sheet of the one before. The test
    // fails only if saving does.
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/lineshape-sheet.png");
    ASSERT_TRUE(sheet.save(file));
}

} // namespace
