#include "DrawingProbe.h"

#include <QPicture>
#include <gtest/gtest.h>
#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace {

using namespace tw;
using tw::test::isWhite;
using tw::test::renderProbe;

// Red over blue: a top half and a bottom half.
Picture redOverBlue(bool vector) {
    if (vector) {
        QPicture drawing;
        QPainter p(&drawing);
        p.fillRect(QRectF(0, 0, 4, 1), Qt::red);
        p.fillRect(QRectF(0, 1, 4, 1), Qt::blue);
        p.end();
        return Picture::fromDrawing(drawing, Size{4, 2});
    }
    QImage image(4, 2, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x) {
        image.setPixel(x, 0, qRgb(255, 0, 0));
        image.setPixel(x, 1, qRgb(0, 0, 255));
    }
    return Picture::fromImage(image, Size{4, 2});
}

TEST(PictureDrawing, StandsUprightInBothSpaces) {
    for (bool vector : {false, true})
        for (bool flipped : {true, false}) {
            // The target is 60 wide and 40 high, from y 10 to 50 in the space's own units.
            const QImage image = renderProbe(100, 100, flipped, [&](DrawingContext& ctx) {
                ctx.drawPicture(redOverBlue(vector), Rect(20, 10, 60, 40));
            });
            // Device rows: flipped 10..50; unflipped (y up from the bottom) 50..90.
            const int top = flipped ? 10 : 50;
            const std::string where =
                std::string(vector ? "vector " : "raster ") + (flipped ? "flipped" : "unflipped");
            EXPECT_EQ(image.pixel(50, top + 5), qRgb(255, 0, 0)) << where;
            EXPECT_EQ(image.pixel(50, top + 35), qRgb(0, 0, 255)) << where;
            EXPECT_TRUE(isWhite(image.pixel(50, top - 3))) << where;
            EXPECT_TRUE(isWhite(image.pixel(50, top + 43))) << where;
            EXPECT_TRUE(isWhite(image.pixel(15, top + 5))) << where; // stretched to the target only
            EXPECT_EQ(image.pixel(78, top + 5), qRgb(255, 0, 0)) << where;
        }
}

TEST(PictureDrawing, InterpolationOffKeepsEveryPixelOneOfTheSourceColours) {
    QImage checker(2, 2, QImage::Format_ARGB32);
    checker.setPixel(0, 0, qRgb(0, 0, 0));
    checker.setPixel(1, 0, qRgb(255, 255, 255));
    checker.setPixel(0, 1, qRgb(255, 255, 255));
    checker.setPixel(1, 1, qRgb(0, 0, 0));
    const Picture picture = Picture::fromImage(checker, Size{2, 2});
    auto coloursInside = [&](bool flipped, bool interpolate) {
        // A target of fractional size on a scaled painter: nothing lines up with pixels.
        const QImage image = renderProbe(
            120, 120, flipped,
            [&](DrawingContext& ctx) {
                ctx.drawPicture(picture, Rect(3.3, 4.7, 71.9, 63.1), PictureDrawing{1.0, interpolate});
            },
            1.5);
        std::set<QRgb> colours;
        for (int y = 10; y < 90; ++y)
            for (int x = 10; x < 100; ++x)
                colours.insert(image.pixel(x, flipped ? y : 119 - y));
        return colours;
    };
    for (bool flipped : {true, false}) {
        EXPECT_EQ(coloursInside(flipped, false), (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}))
            << flipped;
        EXPECT_GT(coloursInside(flipped, true).size(), 2u) << flipped;
    }
}

// A raster drawn into a recording (as a barcode's symbol is) replays to the pixels that drawing it
// directly gives, sharp or smooth, for a symbol of two colours (one of them translucent) and for
// a picture of more colours than a palette holds.
TEST(PictureDrawing, ARecordedRasterReplaysAsItDrawsDirectly) {
    QImage symbol(50, 50, QImage::Format_ARGB32);
    QImage photo(50, 50, QImage::Format_ARGB32);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            symbol.setPixel(x, y, ((x / 7 + y / 5) % 2) != 0 ? qRgba(20, 30, 200, 255) : qRgba(255, 255, 0, 90));
            photo.setPixel(x, y, qRgba(x * 5, y * 5, (x * y) % 256, 255));
        }
    for (const auto& [name, raster] : {std::pair{"symbol", symbol}, std::pair{"photo", photo}}) {
        const Picture picture = Picture::fromImage(raster, Size{50, 50});
        for (bool smooth : {false, true}) {
            const QRectF target(1.3, 2.6, 31.7, 29.9);
            QImage direct(40, 40, QImage::Format_ARGB32_Premultiplied);
            direct.fill(Qt::white);
            QImage replayed = direct;
            {
                QPainter p(&direct);
                picture.draw(p, target, 1.0, smooth);
            }
            QPicture recording;
            {
                QPainter p(&recording);
                picture.draw(p, target, 1.0, smooth);
            }
            {
                QPainter p(&replayed);
                p.drawPicture(0, 0, recording);
            }
            EXPECT_EQ(replayed, direct) << name << " smooth " << smooth;
        }
    }
}

TEST(PictureDrawing, OpacityAndCompositing) {
    QImage half(2, 2, QImage::Format_ARGB32);
    half.fill(qRgb(0, 0, 0));
    half.setPixel(1, 0, qRgba(0, 0, 0, 0));
    half.setPixel(1, 1, qRgba(0, 0, 0, 0));
    const Picture leftBlack = Picture::fromImage(half, Size{2, 2});
    const QImage image = renderProbe(90, 30, true, [&](DrawingContext& ctx) {
        ctx.fillRect(Rect(0, 0, 90, 30), Color::rgb(0, 1, 0));
        ctx.drawPicture(leftBlack, Rect(0, 0, 30, 30), PictureDrawing{100.0});
        ctx.drawPicture(leftBlack, Rect(30, 0, 30, 30), PictureDrawing{0.5});
        ctx.drawPicture(leftBlack, Rect(60, 0, 30, 30), PictureDrawing{1.0, true, Compositing::Copy});
    });
    EXPECT_EQ(image.pixel(5, 15), qRgb(0, 0, 0));     // opacity 100 draws opaque
    EXPECT_EQ(image.pixel(25, 15), qRgb(0, 255, 0));  // transparent pixels let the green through
    EXPECT_NEAR(qGreen(image.pixel(35, 15)), 128, 2); // half opacity
    EXPECT_EQ(image.pixel(55, 15), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(65, 15), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(85, 15)), 0); // copy: transparency replaces the green
}

TEST(PictureDrawing, NullOrEmptyTargetsDrawNothing) {
    const QImage image = renderProbe(20, 20, true, [](DrawingContext& ctx) {
        ctx.drawPicture(Picture(), Rect(0, 0, 20, 20));
        ctx.drawPicture(redOverBlue(false), Rect(0, 0, 0, 20));
        ctx.drawPicture(redOverBlue(false), Rect(20, 20, -20, -20));
    });
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_TRUE(isWhite(image.pixel(x, y)));
}

} // namespace

// Pages of a PDF are drawn on several threads, and an unbound design puts the same picture in
// every cell: each thread's replay must come out whole.
TEST(PictureDrawing, OneDrawingReplayedOnManyThreadsAtOnce) {
    const Picture shared = redOverBlue(true);
    QImage reference(8, 4, QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    {
        QPainter p(&reference);
        shared.draw(p, QRectF(0, 0, 8, 4));
    }
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                QImage image(8, 4, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter p(&image);
                shared.draw(p, QRectF(0, 0, 8, 4));
                p.end();
                if (image != reference)
                    ++wrong;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}
