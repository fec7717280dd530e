#include "DrawingProbe.h"
#include "platform/Places.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace tw;
using tw::test::isInk;
using tw::test::isWhite;
using tw::test::renderProbe;

TEST(Stroke, DashCodesPaintAndSkipTheirLengthsInPoints) {
    struct Case {
        const char* code;
        std::vector<double> ink;   // x positions in points along the line that are painted
        std::vector<double> empty; // and that lie in a gap
    };
    const Case cases[] = {
        {"S", {1, 9, 28, 45}, {}},
        {"DA", {1, 7, 11}, {9}},
        {"DO", {1, 3, 11}, {5, 7, 9}},
        {"DD", {1, 23, 37, 51}, {25, 33, 41, 49}},
        {"DDD", {1, 23, 36, 52, 65}, {25, 31, 44, 60}},
        {"dd", {9, 28, 45}, {}}, // codes are exact: anything else is solid
        {"", {9, 28, 45}, {}},
    };
    // Two device pixels per point and a 3-point pen: lengths must be points, not pixels or
    // pen widths.
    for (const Case& c : cases) {
        const QImage image = renderProbe(
            200, 40, true,
            [&](DrawingContext& ctx) {
                ctx.stroke(Path::line({0, 10}, {100, 10}), Color::black(),
                           StrokeStyle::forBorder(3, QString::fromLatin1(c.code)));
            },
            2.0);
        for (double x : c.ink)
            EXPECT_TRUE(isInk(image.pixel(int(x * 2), 20))) << c.code << " at " << x;
        for (double x : c.empty)
            EXPECT_TRUE(isWhite(image.pixel(int(x * 2), 20))) << c.code << " at " << x;
    }
}

TEST(Stroke, HairlineDashesAreInPointsToo) {
    const QImage image = renderProbe(
        200, 40, true,
        [](DrawingContext& ctx) {
            ctx.stroke(Path::line({0, 10.25}, {100, 10.25}), Color::black(), StrokeStyle::forBorder(0, "DO"));
        },
        2.0);
    EXPECT_LT(qGray(image.pixel(4, 20)), 128);  // 2 points in
    EXPECT_TRUE(isWhite(image.pixel(14, 20)));  // 7 points in: the gap
    EXPECT_LT(qGray(image.pixel(24, 20)), 128); // 12 points in: the next dash
}

TEST(Stroke, CapsAndMitredCorners) {
    struct Case {
        LineCap cap;
        bool beyondEnd;       // a pixel 2 points past the end, on the line's axis
        bool beyondEndCorner; // the corner of the square a cap of half the width would fill
    };
    const Case cases[] = {
        {LineCap::Butt, false, false},
        {LineCap::Round, true, false},
        {LineCap::Square, true, true},
    };
    for (const Case& c : cases) {
        const QImage image = renderProbe(100, 40, true, [&](DrawingContext& ctx) {
            ctx.stroke(Path::line({20, 20}, {80, 20}), Color::black(), StrokeStyle{10, c.cap, {}});
        });
        EXPECT_TRUE(isInk(image.pixel(50, 20)));
        EXPECT_EQ(isInk(image.pixel(82, 20)), c.beyondEnd) << int(c.cap);
        EXPECT_EQ(isInk(image.pixel(84, 24)), c.beyondEndCorner) << int(c.cap);
        EXPECT_EQ(isInk(image.pixel(15, 15)), c.beyondEndCorner) << int(c.cap);
    }
    // A stroked square reaches its outer corner: the joins are mitred, not rounded.
    const QImage corner = renderProbe(100, 100, true, [](DrawingContext& ctx) {
        ctx.stroke(Path::rect(Rect(20, 20, 60, 60)), Color::black(), StrokeStyle{10, LineCap::Butt, {}});
    });
    EXPECT_TRUE(isInk(corner.pixel(15, 15)));
    EXPECT_TRUE(isInk(corner.pixel(84, 84)));
    EXPECT_TRUE(isWhite(corner.pixel(50, 50)));
    EXPECT_TRUE(lineCapFromCode(7) == LineCap::Butt && lineCapFromCode(-1) == LineCap::Butt);
    EXPECT_TRUE(lineCapFromCode(1) == LineCap::Round && lineCapFromCode(2) == LineCap::Square);
}

TEST(Fill, OpacityAboveOneDrawsOpaque) {
    const Color red100 = Color::rgb(1, 0, 0, 100.0);
    const Color redHalf = Color::rgb(1, 0, 0, 0.5);
    const QImage image = renderProbe(60, 20, true, [&](DrawingContext& ctx) {
        ctx.fillRect(Rect(0, 0, 20, 20), red100);
        ctx.fillRect(Rect(20, 0, 20, 20), redHalf);
        ctx.stroke(Path::line({40, 10}, {60, 10}), red100, StrokeStyle{6, LineCap::Butt, {}});
    });
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(qRed(image.pixel(30, 10)), 255);
    EXPECT_NEAR(qGreen(image.pixel(30, 10)), 128, 2);
    EXPECT_EQ(image.pixel(50, 10), qRgb(255, 0, 0));
}

TEST(Fill, GradientRunsAtItsAngleInBothSpaces) {
    // Black to white over a box; `dark` and `light` are device pixels (y down on the image).
    struct Case {
        bool flipped;
        double angle;
        QPoint dark, light;
    };
    const Case cases[] = {
        {true, 0, {2, 50}, {97, 50}},   {false, 0, {2, 50}, {97, 50}},
        {true, 90, {50, 2}, {50, 97}},  // flipped: y grows downwards, so 90 runs down
        {false, 90, {50, 97}, {50, 2}}, // unflipped: y grows upwards, so 90 runs up
        {true, 180, {97, 50}, {2, 50}}, {true, -90, {50, 97}, {50, 2}},
        {true, 45, {1, 1}, {98, 98}},   {false, 45, {1, 98}, {98, 1}},
    };
    for (const Case& c : cases) {
        const QImage image = renderProbe(100, 100, c.flipped, [&](DrawingContext& ctx) {
            ctx.fillLinearGradient(Path::rect(Rect(0, 0, 100, 100)), Color::black(), Color::white(), c.angle);
        });
        const std::string where = (c.flipped ? "flipped " : "unflipped ") + std::to_string(c.angle);
        EXPECT_LT(qGray(image.pixel(c.dark)), 12) << where;
        EXPECT_GT(qGray(image.pixel(c.light)), 243) << where;
        EXPECT_NEAR(qGray(image.pixel(50, 50)), 128, 6) << where;
    }
}

TEST(Fill, GradientSpansThePathsOwnBounds) {
    // A triangle in the right half of the image: its own box, not the image, sets the run.
    const QImage image = renderProbe(100, 40, true, [](DrawingContext& ctx) {
        ctx.fillLinearGradient(Path::polygon({{50, 40}, {75, 0}, {100, 40}}), Color::black(), Color::white(),
                               0);
    });
    EXPECT_LT(qGray(image.pixel(52, 38)), 20);
    EXPECT_GT(qGray(image.pixel(97, 38)), 235);
    EXPECT_TRUE(isWhite(image.pixel(55, 2))); // outside the triangle: untouched
}

// A 10 x 10 point tile inked in its top half only.
Picture topHalfTile() {
    QImage tile(10, 10, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 10; ++x)
            tile.setPixel(x, y, qRgb(0, 0, 0));
    return Picture::fromImage(tile, Size{10, 10});
}

TEST(Fill, PatternTilesUprightOverTheBackground) {
    for (bool flipped : {true, false}) {
        const QImage image = renderProbe(40, 40, flipped, [](DrawingContext& ctx) {
            const Path box = Path::rect(Rect(0, 0, 40, 40));
            ctx.fill(box, Color::rgb(0, 0, 1));
            ctx.fillPattern(box, topHalfTile());
        });
        // The view is a whole number of tiles high, so the tiles line up from the top in both.
        for (int y : {2, 12, 22, 32})
            EXPECT_TRUE(isInk(image.pixel(20, y))) << flipped << " " << y;
        for (int y : {7, 17, 27, 37})
            EXPECT_EQ(image.pixel(20, y), qRgb(0, 0, 255)) << flipped << " " << y;
    }
}

TEST(Fill, FillStylePicturesAreTransparentHatchTiles) {
    const QDir folder(resourceFolder() + QStringLiteral("/Fill_Style_Image"));
    const QStringList names = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 6);
    for (const QString& name : names) {
        const Picture tile = Picture::fromFile(folder.filePath(name));
        ASSERT_TRUE(tile.isValid()) << name.toStdString();
        EXPECT_NEAR(tile.size().width, 12, 0.01) << name.toStdString();
        // Hatch over its background colour: both the ink and the background must show.
        const QImage image = renderProbe(
            192, 192, true,
            [&](DrawingContext& ctx) {
                const Path box = Path::rect(Rect(0, 0, 48, 48));
                ctx.fill(box, Color::rgb(1, 1, 0));
                ctx.fillPattern(box, tile);
            },
            4.0);
        int ink = 0, background = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 192; ++x) {
                ink += isInk(image.pixel(x, y));
                background += image.pixel(x, y) == qRgb(255, 255, 0);
            }
        EXPECT_GT(ink, 192) << name.toStdString();
        EXPECT_GT(background, 192 * 192 / 2) << name.toStdString();
    }
}

TEST(Fill, FrameLiesInsideTheRectangle) {
    const QImage image = renderProbe(40, 40, true, [](DrawingContext& ctx) {
        ctx.frameRect(Rect(10, 10, 20, 20), Color::rgb(0, 0, 0, 0.5), 2);
    });
    EXPECT_TRUE(isWhite(image.pixel(9, 15)));
    EXPECT_TRUE(isWhite(image.pixel(15, 15)));
    const QRgb edge = image.pixel(10, 20);
    EXPECT_NEAR(qGray(edge), 128, 2);
    EXPECT_EQ(image.pixel(10, 10), edge); // the corners are not painted twice
    EXPECT_EQ(image.pixel(29, 29), edge);
}

} // namespace
