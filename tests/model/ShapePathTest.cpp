#include "model/Globals.h"
#include "model/Shape_Control.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

const tw::Rect kBox{10, 20, 80, 40};

// The corners a path passes through, without the closing return to its start.
std::vector<tw::Point> vertices(const QPainterPath& path) {
    std::vector<tw::Point> points;
    if (path.isEmpty())
        return points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        EXPECT_FALSE(e.isCurveTo());
        points.push_back({e.x, e.y});
    }
    if (points.size() > 1 && points.back() == points.front())
        points.pop_back();
    return points;
}

void expectVertices(const std::vector<tw::Point>& actual, const std::vector<tw::Point>& expected,
                    const std::string& what, double tolerance = 1e-4) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << what << " vertex " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << what << " vertex " << i;
    }
}

std::unique_ptr<Shape_Control> shape(const char* code, const tw::Rect& bounds = kBox) {
    auto s = std::make_unique<Shape_Control>();
    s->setBounds(bounds);
    s->Set_Shape_Type(QString::fromLatin1(code));
    return s;
}

std::vector<tw::Point> shapeVertices(const Shape_Control& s) {
    return vertices(*s.bezierPathForDrawing());
}

TEST(ShapePath, CornerFigures) {
    struct Case {
        const char* code;
        int polygonType;
        std::vector<tw::Point> expected;
    };
    const Case cases[] = {
        {"R", 1, {{10, 20}, {90, 20}, {90, 60}, {10, 60}}},
        {"T", 1, {{10, 60}, {50, 20}, {90, 60}}},           // apex top middle, base along the bottom
        {"D", 1, {{10, 40}, {50, 20}, {90, 40}, {50, 60}}}, // edge midpoints from the left, clockwise
        // The four-pointed figure: tips on the corners, inner corners a quarter in.
        {"P", 1, {{10, 20}, {50, 30}, {90, 20}, {70, 40}, {90, 60}, {50, 50}, {10, 60}, {30, 40}}},
        {"P", 8, {{10, 20}, {50, 30}, {90, 20}, {70, 40}, {90, 60}, {50, 50}, {10, 60}, {30, 40}}},
    };
    for (const Case& c : cases) {
        auto s = shape(c.code);
        s->polygon_type = c.polygonType;
        expectVertices(shapeVertices(*s), c.expected, c.code, 0);
    }
}

TEST(ShapePath, CurvedFiguresStayInTheirBounds) {
    struct Case {
        const char* code;
        float radius;
        tw::Point outside; // inside the bounds, outside the figure
        tw::Point inside;
    };
    const Case cases[] = {
        {"C", 10, {12, 22}, {50, 21}},
        {"RR", 10, {10.5, 20.5}, {14, 24}},
        {"RR", 1000, {14, 24}, {50, 21}},  // the radius is held to half the height: the ends are round
        {"RR", 0, {99, 99}, {10.5, 20.5}}, // square corners
    };
    for (const Case& c : cases) {
        auto s = shape(c.code);
        s->cor_rad_val = c.radius;
        const QPainterPath path = *s->bezierPathForDrawing();
        EXPECT_EQ(tw::fromQt(path.boundingRect()), kBox) << c.code << " " << c.radius;
        EXPECT_FALSE(s->isContentsUnderPoint(c.outside)) << c.code << " " << c.radius;
        EXPECT_TRUE(s->isContentsUnderPoint(c.inside)) << c.code << " " << c.radius;
    }
}

TEST(ShapePath, PentagramFromTheTopMiddle) {
    auto s = shape("S", {0, 0, 100, 100});
    // Every second corner of a regular pentagon on the circle of the bounds.
    expectVertices(shapeVertices(*s),
                   {{50, 0}, {79.3893, 90.4508}, {2.44717, 34.5492}, {97.5528, 34.5492}, {20.6107, 90.4508}},
                   "S");
}

TEST(ShapePath, StarAndPolygonCounts) {
    struct Case {
        const char* code;
        int setting; // double_star_type for "DS", polygon_type for "P"
        size_t count;
        size_t distinct; // an even count traces its half-count polygon twice
    };
    const Case cases[] = {
        {"S", 0, 5, 5},
        {"DS", 1, 7, 7},
        {"DS", 2, 9, 9},
        {"DS", 3, 11, 11},
        {"DS", 4, 13, 13},
        {"DS", 5, 15, 15},
        {"P", 2, 10, 5}, // pentagon
        {"P", 3, 12, 6},
        {"P", 4, 14, 7},
        {"P", 5, 16, 8}, // octagon
        {"DS", 6, 6, 3}, // outside the panel's choices: the value itself is the count
        {"P", 9, 9, 9},
        {"DS", 0, 0, 0}, // nothing at all
        {"DS", -4, 0, 0},
        {"P", INT_MIN, 0, 0},
        {"DS", INT_MAX, kShapeMaxVertexCount, kShapeMaxVertexCount / 2}, // a damaged file: held
        {"P", 1000000, kShapeMaxVertexCount, kShapeMaxVertexCount / 2},
    };
    for (const Case& c : cases) {
        auto s = shape(c.code);
        s->double_star_type = c.setting;
        s->polygon_type = c.setting;
        const std::string what = std::string(c.code) + " " + std::to_string(c.setting);
        const std::vector<tw::Point> points = shapeVertices(*s);
        ASSERT_EQ(points.size(), c.count) << what;
        if (c.count == 0) {
            EXPECT_TRUE(s->bezierPathForDrawing()->isEmpty()) << what;
            continue;
        }
        // From the top middle, every corner on the ellipse of the bounds, two n-th turns apart.
        EXPECT_NEAR(points[0].x, 50, 1e-4) << what;
        EXPECT_NEAR(points[0].y, 20, 1e-4) << what;
        std::set<std::pair<long, long>> distinct;
        for (size_t k = 0; k < points.size(); ++k) {
            const double ux = (points[k].x - 50) / 40, uy = (points[k].y - 40) / 20;
            EXPECT_NEAR(ux * ux + uy * uy, 1, 1e-5) << what << " vertex " << k;
            const double turn =
                std::remainder(std::atan2(uy, ux) + M_PI / 2 - k * 4 * M_PI / c.count, 2 * M_PI);
            EXPECT_NEAR(turn, 0, 1e-5) << what << " vertex " << k;
            distinct.insert({std::lround(points[k].x * 100), std::lround(points[k].y * 100)});
        }
        EXPECT_EQ(distinct.size(), c.distinct) << what;
    }
}

TEST(ShapePath, UnknownCodeIsEmptyAndNeverHit) {
    for (const char* code : {"", "r", "X", "SS"}) {
        auto s = shape(code);
        EXPECT_TRUE(s->bezierPathForDrawing()->isEmpty()) << code;
        EXPECT_FALSE(s->isContentsUnderPoint({50, 40})) << code;
    }
}

TEST(ShapePath, RotationTurnsAboutTheFiguresOwnCentre) {
    // The triangle's box is its bounds; turned a quarter clockwise on the label.
    auto triangle = shape("T", {0, 0, 40, 20});
    triangle->text_rotation = 90;
    expectVertices(shapeVertices(*triangle), {{10, -10}, {30, 10}, {10, 30}}, "T 90");
    EXPECT_TRUE(triangle->isContentsUnderPoint({12, -5}));  // only the turned figure holds it
    EXPECT_FALSE(triangle->isContentsUnderPoint({35, 18})); // only the unturned one held it
    EXPECT_TRUE(triangle->isContentsUnderPoint({20, 10}));

    // A pentagram's box is shorter than its bounds (its lower points sit at 0.905 of the
    // height): half a turn keeps it inside that box, not inside the bounds.
    auto star = shape("S", {0, 0, 100, 100});
    star->text_rotation = 180;
    const std::vector<tw::Point> turned = shapeVertices(*star);
    EXPECT_NEAR(turned[0].x, 50, 1e-4);
    EXPECT_NEAR(turned[0].y, 90.4508, 1e-4);
    EXPECT_NEAR(tw::fromQt(star->bezierPathForDrawing()->boundingRect()).minY(), 0, 1e-4);
}

TEST(ShapePath, HitInsideTheOutlineWhetherFilledOrNot) {
    struct Case {
        const char* code;
        tw::Point probe;
        bool hit;
    };
    const Case cases[] = {
        {"S", {50, 50}, true},  // the inner pentagon of a star drawn in one stroke counts
        {"S", {50, 3}, true},   // in the top point
        {"S", {20, 10}, false}, // between two points
        {"P", {50, 20}, false}, // P 1: the notch of the four-pointed figure
        {"P", {12, 12}, true},  // in its top-left tip
        {"P", {12, 3}, false},  {"D", {5, 5}, false},
        {"D", {50, 50}, true},  {"R", {101, 50}, false}, // the border does not widen the area
    };
    for (const Case& c : cases) {
        for (bool filled : {true, false}) {
            auto s = shape(c.code, {0, 0, 100, 100});
            s->polygon_type = 1;
            s->setStrokeWidth(20);
            s->setDrawingFill(filled);
            EXPECT_EQ(s->isContentsUnderPoint(c.probe), c.hit)
                << c.code << " " << c.probe.x << "," << c.probe.y;
        }
    }
}

TEST(ShapeHatch, PictureIsOnlyEverAFileInTheFillStyleFolder) {
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    const QDir root(resources.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("Fill_Style_Image")));
    for (const QString& name : {QStringLiteral("Fill_Style_Image/Dots.png"), QStringLiteral("outside.png"),
                                QStringLiteral("Fill_Style_Image/nopng")}) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString saved = Resource_Path;
    Resource_Path = resources.path();
    const QString dots = root.filePath(QStringLiteral("Fill_Style_Image/Dots.png"));
    struct Case {
        QString name;
        QString found;
    };
    const Case cases[] = {
        {QStringLiteral("Dots"), dots},
        {QStringLiteral("dots"), dots}, // names were found regardless of case
        {QStringLiteral(""), {}},
        {QStringLiteral("missing"), {}},
        {QStringLiteral("nopng"), {}},
        {QStringLiteral("../outside"), {}},
        {root.filePath(QStringLiteral("outside")), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shape_Control::hatchPicturePath(c.name), c.found) << c.name.toStdString();
    Resource_Path = saved;
}

} // namespace
