#include "DrawingProbe.h"

#include <gtest/gtest.h>

namespace {

using namespace tw;
using tw::test::isInk;
using tw::test::isWhite;
using tw::test::renderProbe;

// A black 10 x 10 square whose top-left corner sits on the device pixel (40, 40) in either
// space, with a red shadow 20 points right and 20 points up the page.
QImage squareWithShadow(bool flipped, double scale, double blur = 0, double opacity = 1.0) {
    const int side = int(100 * scale);
    return renderProbe(
        side, side, flipped,
        [&](DrawingContext& ctx) {
            const Rect square(40, flipped ? 40 : 50, 10, 10);
            ctx.drawWithShadow(Shadow{Color::rgb(1, 0, 0, opacity), Point{20, 20}, blur}, square,
                               [&](DrawingContext& inner) { inner.fillRect(square, Color::black()); });
        },
        scale);
}

TEST(Shadow, OffsetMovesRightAndUpThePageInBothSpaces) {
    for (double scale : {1.0, 2.0})
        for (bool flipped : {true, false}) {
            const QImage image = squareWithShadow(flipped, scale);
            auto at = [&](double x, double y) { return image.pixel(int(x * scale), int(y * scale)); };
            const std::string where =
                std::string(flipped ? "flipped x" : "unflipped x") + std::to_string(scale);
            EXPECT_TRUE(isInk(at(45, 45))) << where;
            EXPECT_EQ(at(65, 25), qRgb(255, 0, 0)) << where; // right and up
            EXPECT_TRUE(isWhite(at(65, 65))) << where;       // not right and down
            EXPECT_TRUE(isWhite(at(25, 25))) << where;
        }
}

TEST(Shadow, OpacityAndBlur) {
    // An opacity of 100 draws the shadow opaque; a half opacity blends.
    EXPECT_EQ(squareWithShadow(true, 1, 0, 100.0).pixel(65, 25), qRgb(255, 0, 0));
    EXPECT_NEAR(qGreen(squareWithShadow(true, 1, 0, 0.5).pixel(65, 25)), 128, 2);
    // A zero opacity casts nothing.
    EXPECT_TRUE(isWhite(squareWithShadow(true, 1, 0, 0).pixel(65, 25)));

    // A blur of 4 points softens the edge over a few pixels and reaches beyond the square, in
    // points whatever the device resolution.
    for (double scale : {1.0, 2.0}) {
        const QImage blurred = squareWithShadow(true, scale, 4);
        auto at = [&](double x, double y) { return blurred.pixel(int(x * scale), int(y * scale)); };
        const int inside = qGreen(at(65, 25));
        const int edge = qGreen(at(60, 25));
        const int beyond = qGreen(at(58, 25));
        EXPECT_LT(inside, 40) << scale;
        EXPECT_GT(edge, 60) << scale;
        EXPECT_LT(edge, 200) << scale;
        EXPECT_LT(beyond, 250) << scale;           // the blur spreads past the square's edge
        EXPECT_TRUE(isWhite(at(50, 25))) << scale; // and fades within three deviations
        EXPECT_TRUE(isInk(at(45, 45))) << scale;   // the content itself stays sharp
    }
}

TEST(Shadow, ContentDrawnOnceWithoutAShadow) {
    // No bounds or no opacity: only the content.
    const QImage image = renderProbe(100, 100, true, [](DrawingContext& ctx) {
        ctx.drawWithShadow(Shadow{Color::rgb(1, 0, 0), Point{20, 20}, 0}, Rect(), [](DrawingContext& inner) {
            inner.fillRect(Rect(40, 40, 10, 10), Color::black());
        });
    });
    EXPECT_TRUE(isInk(image.pixel(45, 45)));
    EXPECT_TRUE(isWhite(image.pixel(65, 25)));
}

} // namespace
