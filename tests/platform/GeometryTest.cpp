/*
 * Pins down rectangle arithmetic and the text forms of points, sizes and rectangles with fixed
 * inputs and exact results. The tests share no state. Together they hold that a rectangle without
 * area counts as none, that touching edges do not overlap, and that reading text takes the numbers
 * it can find.
 */
#include "platform/Geometry.h"

#include <gtest/gtest.h>

using tw::Rect;

TEST(Geometry, UnionIgnoresRectsWithoutArea) {
    const Rect a(10, 10, 20, 20);
    // A rectangle without area must not pull the union towards its origin; were it counted, this
    // result would start at 0, 0.
    EXPECT_EQ(tw::unionRect(a, Rect(0, 0, 0, 50)), a);
    EXPECT_EQ(tw::unionRect(Rect(100, 100, 30, 0), a), a);
    EXPECT_EQ(tw::unionRect(Rect(5, 5, 0, 0), Rect(7, 7, 0, 3)), Rect());
    // Spans of 10 to 30 and 40 to 50 across, 10 to 30 and 0 to 5 down, give 10 to 50 and 0 to 30,
    // gap included.
    EXPECT_EQ(tw::unionRect(a, Rect(40, 0, 10, 5)), Rect(10, 0, 40, 30));
}

TEST(Geometry, IntersectionNeedsAreaAndOverlap) {
    struct Case {
        Rect a, b;
        bool intersects;
        Rect overlap;
    };
    const Case cases[] = {
        {Rect(0, 0, 10, 10), Rect(5, 5, 10, 10), true, Rect(5, 5, 5, 5)},
        {Rect(0, 0, 10, 10), Rect(10, 0, 10, 10), false, Rect()}, // touching edges
        {Rect(0, 0, 10, 10), Rect(2, 2, 0, 5), false, Rect()},    // no width
        {Rect(0, 0, 10, 10), Rect(20, 20, 1, 1), false, Rect()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tw::intersectsRect(c.a, c.b), c.intersects);
        EXPECT_EQ(tw::intersectionRect(c.a, c.b), c.overlap);
    }
}

TEST(Geometry, ContainmentAtEdges) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(tw::pointInRect({0, 0}, r));
    EXPECT_FALSE(tw::pointInRect({10, 5}, r));
    EXPECT_FALSE(tw::pointInRect({5, 10}, r));
    // The flag decides which horizontal edge counts: with true y 0 is inside and y 10 outside,
    // with false the reverse.
    EXPECT_TRUE(tw::mouseInRect({5, 0}, r, true));
    EXPECT_FALSE(tw::mouseInRect({5, 10}, r, true));
    EXPECT_FALSE(tw::mouseInRect({5, 0}, r, false));
    EXPECT_TRUE(tw::mouseInRect({5, 10}, r, false));
    EXPECT_TRUE(tw::containsRect(r, Rect(0, 0, 10, 10)));
    EXPECT_FALSE(tw::containsRect(r, Rect(1, 1, 0, 2)));
}

TEST(Geometry, StringForms) {
    EXPECT_EQ(tw::toString(Rect(1.5, -2, 30, 40)), QStringLiteral("{{1.5, -2}, {30, 40}}"));
    EXPECT_EQ(tw::toString(tw::Point{0, 0}), QStringLiteral("{0, 0}"));
    EXPECT_EQ(tw::toString(tw::Size{0.25, 7}), QStringLiteral("{0.25, 7}"));
    const Rect values[] = {Rect(), Rect(1.5, -2, 30, 40), Rect(0.1, 0.2, 1e-3, 12345.678)};
    for (const Rect& r : values)
        EXPECT_EQ(tw::rectFromString(tw::toString(r)), r);
    // Numbers are taken in order and a missing one reads as 0, here the height.
    EXPECT_EQ(tw::rectFromString(QStringLiteral("{{3,4},{5")), Rect(3, 4, 5, 0));
    EXPECT_EQ(tw::rectFromString(QStringLiteral("garbage")), Rect());
    EXPECT_EQ(tw::pointFromString(QStringLiteral(" { 7 , 8.5 } ")), (tw::Point{7, 8.5}));
    // Numbers as written by hand or by other programs: a sign with no number is passed over, an
    // exponent counts only with its digits, a point may stand first or last.
    const struct {
        const char* text;
        Rect read;
    } written[] = {
        {"{{-.5, +2.}, {1e2, 3E-1}}", Rect(-0.5, 2, 100, 0.3)},
        {"{{- 4, +-6}, {7e, 8e+}}", Rect(4, -6, 7, 8)},
        {"x1y2z3w4v5", Rect(1, 2, 3, 4)},
        {"{{1.2.3, ..4}, {5-6, 0}}", Rect(1.2, 0.3, 0.4, 5)},
    };
    // In the last text the second point of 1.2.3 starts a new number, so the four taken are 1.2,
    // .3, .4 and 5, and the rest is ignored.
    for (const auto& w : written)
        EXPECT_EQ(tw::rectFromString(QString::fromLatin1(w.text)), w.read) << w.text;
}
