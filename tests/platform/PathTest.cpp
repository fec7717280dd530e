#include "platform/Path.h"

#include <QTransform>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using tw::Path;
using tw::Point;
using tw::Rect;

// A star traced through every second vertex of a regular n-gon, in one closed stroke.
Path starPolygon(int n, const Rect& r) {
    std::vector<Point> points;
    for (int k = 0; k < n; ++k) {
        const double a = -M_PI / 2 + k * 4 * M_PI / n;
        points.push_back({r.midX() + r.width() / 2 * std::cos(a), r.midY() + r.height() / 2 * std::sin(a)});
    }
    return Path::polygon(points);
}

void expectRectNear(const Rect& actual, const Rect& expected, double tolerance) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

TEST(Path, StarCentreIsInsideByNonZeroWinding) {
    const Path star = starPolygon(5, Rect(0, 0, 100, 100));
    // The inner pentagon is wound twice: even-odd would leave it empty.
    EXPECT_TRUE(star.contains({50, 50}));
    EXPECT_TRUE(star.contains({50, 5}));   // the top point
    EXPECT_FALSE(star.contains({20, 10})); // between the top and the upper-left points
    EXPECT_FALSE(star.contains({150, 50}));
    // A polygon traced twice (n = 10: a pentagon) is filled throughout.
    EXPECT_TRUE(starPolygon(10, Rect(0, 0, 100, 100)).contains({50, 50}));
}

TEST(Path, ContainsFollowsTheTransform) {
    const Path triangle = Path::polygon({{0, 20}, {10, 0}, {20, 20}});
    QTransform turn;
    turn.translate(10, 10);
    turn.rotate(90);
    turn.translate(-10, -10);
    const Path turned = triangle.transformed(turn);
    // Turned a quarter clockwise (y down), the apex points to the right.
    EXPECT_TRUE(turned.contains({19, 10}));
    EXPECT_FALSE(triangle.contains({19, 10}));
    EXPECT_FALSE(turned.contains({10, 1}));
}

TEST(Path, BoundsAreExactForCurvesAndTransforms) {
    // A rotated circle keeps its bounds; its control points would reach further out.
    QTransform turn;
    turn.rotate(30);
    expectRectNear(Path::oval(Rect(-10, -10, 20, 20)).transformed(turn).bounds(), Rect(-10, -10, 20, 20),
                   0.01);

    QTransform quarter;
    quarter.rotate(90);
    expectRectNear(Path::rect(Rect(0, 0, 10, 20)).transformed(quarter).bounds(), Rect(-20, 0, 20, 10), 1e-9);

    // A square turned 45 degrees about its centre: its diagonal becomes its width.
    QTransform diamond;
    diamond.translate(5, 5);
    diamond.rotate(45);
    diamond.translate(-5, -5);
    const double d = 10 * std::sqrt(2.0);
    expectRectNear(Path::rect(Rect(0, 0, 10, 10)).transformed(diamond).bounds(),
                   Rect(5 - d / 2, 5 - d / 2, d, d), 1e-9);

    // A star's bounds are its own, not the box it was built in.
    const Rect starBox = starPolygon(5, Rect(0, 0, 100, 100)).bounds();
    EXPECT_NEAR(starBox.minY(), 0, 1e-9);
    EXPECT_LT(starBox.maxY(), 100);
}

TEST(Path, EmptyPathHasNoBoundsAndHitsNothing) {
    const Path empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.bounds(), Rect());
    EXPECT_FALSE(empty.contains({0, 0}));
    EXPECT_TRUE(Path::polygon({}).isEmpty());
}

TEST(Path, RoundedRectClampsItsRadii) {
    struct Case {
        double rx, ry;
        bool cornerInside; // the point half a unit in from the top-left corner
    };
    const Case cases[] = {
        {0, 0, true},      {-5, -5, true}, // negative radii: square corners
        {NAN, NAN, true},                  // unreadable radii as well
        {3, 3, false},                     // an ordinary rounded corner
        {500, 500, false},                 // clamped to half the sides: the inscribed ellipse
    };
    for (const Case& c : cases) {
        const Path p = Path::roundedRect(Rect(0, 0, 40, 20), c.rx, c.ry);
        EXPECT_EQ(p.contains({0.5, 0.5}), c.cornerInside) << c.rx;
        EXPECT_TRUE(p.contains({20, 10})) << c.rx;
        expectRectNear(p.bounds(), Rect(0, 0, 40, 20), 0.01);
    }
    // At the clamp the figure is the ellipse: a point just inside its rim is inside.
    EXPECT_TRUE(Path::roundedRect(Rect(0, 0, 40, 20), 500, 500).contains({20, 0.5}));
    EXPECT_FALSE(Path::roundedRect(Rect(0, 0, 40, 20), 500, 500).contains({4, 2}));
}

} // namespace
