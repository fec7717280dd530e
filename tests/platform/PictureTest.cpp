#include "platform/Picture.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(Picture, IncreaseDpiKeepsPointsAndSamplesNearest) {
    QImage checker(2, 2, QImage::Format_ARGB32);
    checker.setPixel(0, 0, qRgb(0, 0, 0));
    checker.setPixel(1, 0, qRgb(255, 255, 255));
    checker.setPixel(0, 1, qRgb(255, 255, 255));
    checker.setPixel(1, 1, qRgb(0, 0, 0));
    const auto pic = tw::Picture::fromImage(checker, tw::Size{100, 100});
    const auto hi = tw::Increase_DPI(pic, 600);
    ASSERT_TRUE(hi.isValid());
    EXPECT_EQ(hi.size(), (tw::Size{100, 100}));
    EXPECT_EQ(hi.pixelsWide(), 834);
    EXPECT_EQ(hi.pixelsHigh(), 834);
    // Nearest neighbour: no grey at the boundary between the two modules.
    const QImage img = hi.image();
    for (int x = 410; x < 424; ++x) {
        const int v = qGray(img.pixel(x, 10));
        EXPECT_TRUE(v == 0 || v == 255) << x;
    }
}

TEST(Picture, IncreaseDpiRefusesInvalidAndHugeRequests) {
    EXPECT_TRUE(tw::Increase_DPI(tw::Picture(), 600).isNull());
    QImage one(1, 1, QImage::Format_ARGB32);
    one.fill(Qt::black);
    EXPECT_TRUE(tw::Increase_DPI(tw::Picture::fromImage(one, tw::Size{0, 10}), 600).isNull());
    EXPECT_TRUE(tw::Increase_DPI(tw::Picture::fromImage(one, tw::Size{100000, 100000}), 600).isNull());
}

TEST(Picture, VectorDrawingStaysSharpAtAnyResolution) {
    QPicture rec;
    {
        QPainter p(&rec);
        p.fillRect(QRectF(0, 0, 5, 10), Qt::black);
    }
    const auto pic = tw::Picture::fromDrawing(rec, tw::Size{10, 10});
    ASSERT_TRUE(pic.isVector());
    const QImage img = pic.renderAtResolution(720);
    ASSERT_EQ(img.width(), 100);
    EXPECT_EQ(qAlpha(img.pixel(49, 50)), 255);
    EXPECT_EQ(qAlpha(img.pixel(50, 50)), 0);
}

TEST(Picture, PixelsAreWrittenWhateverTheSizeInPoints) {
    // A stored picture may come back with a size of no area; writing it again must keep its
    // pixels, or the next reader refuses the archive this one accepted.
    QImage pixels(3, 2, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    for (const tw::Size size : {tw::Size{-1.8e-35, 16}, tw::Size{0, 0}, tw::Size{6, 4}}) {
        const QByteArray png = tw::Picture::fromImage(pixels, size).toPNG();
        EXPECT_EQ(QImage::fromData(png, "PNG").size(), QSize(3, 2)) << size.width;
    }
    EXPECT_TRUE(tw::Picture().toPNG().isEmpty());
}
