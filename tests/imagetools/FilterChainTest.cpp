// The chain as a whole: its bounds, workers, its place behind a picture object, and a sheet of
// every filter for a person to look at.
#include "FilterTestSupport.h"

#include "model/SKTImage.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QPicture>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace {

using namespace filter_test;

// Collects log lines for its lifetime.
class LogCapture {
  public:
    LogCapture() {
        // Setting a sink hands back the former one, which is kept for the destructor. The new sink
        // holds a pointer to this object, so it must not stay installed once the object is gone.
        previous_ = tw::setLogSink([this](const QString& line) { lines.push_back(line); });
    }
    ~LogCapture() { tw::setLogSink(previous_); }
    std::vector<QString> lines;

  private:
    tw::LogSink previous_;
};

// Moves nearly all settings off neutral at once. Monochrome and the vertical flip stay off.
ImageFilterSettings everyStep() {
    ImageFilterSettings s;
    s.grayScale = false;
    s.sepia = true;
    s.hue = 0.4;
    s.saturation = 1.3;
    s.brightness = 0.05;
    s.contrast = 1.2;
    s.sharpness = 0.8;
    s.exposure = 0.3;
    s.blur = 12;
    s.flipHorizontally = true;
    s.flipVertically = false;
    s.rotation = 30;
    return s;
}

// A null picture is an ordinary input and passes silently, unlike one over the pixel limit, which
// is logged.
TEST(FilterChain, NoPictureGivesNoneAndNoLog) {
    LogCapture log;
    EXPECT_TRUE(run(tw::Picture(), everyStep()).isNull());
    EXPECT_TRUE(log.lines.empty());
}

TEST(FilterChain, PicturesAtTheBounds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    {
        SCOPED_TRACE("over the pixel limit: as it was, with a log line");
        LogCapture log;
        // 20000 by 20000 is 400 million pixels, about 1.6 GB at four bytes each. A drawing of that
        // extent costs next to nothing until it is rendered.
        const tw::Picture huge = tw::Picture::fromDrawing(QPicture(), tw::Size{20000, 20000});
        const tw::Picture r = run(huge, everyStep());
        EXPECT_EQ(r.size(), huge.size());
        // Still a drawing, so it was handed back before any rendering. A drawing within the limit
        // comes out as pixels.
        EXPECT_TRUE(r.isVector());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    {
        SCOPED_TRACE("damaged values count as neutral");
        ImageFilterSettings s;
        s.hue = nan;
        s.saturation = nan;
        // Infinity counts as damaged, not as very large: it is dropped for the neutral value,
        // where a finite 1e30 would be held at the end of the range. The zero difference below
        // depends on that.
        s.brightness = inf;
        s.contrast = -inf;
        s.sharpness = nan;
        s.exposure = nan;
        s.blur = nan;
        const tw::Picture source = tw::Picture::fromImage(photoLike(30, 20));
        EXPECT_EQ(largestDifference(run(source, s).image(), source.image()), 0);
    }
    {
        SCOPED_TRACE("huge values: held, same extent");
        ImageFilterSettings s;
        s.hue = 1e30;
        s.saturation = 1e30;
        s.brightness = -1e30;
        s.contrast = 1e30;
        s.sharpness = 1e30;
        s.exposure = 1e30;
        s.blur = 1e30;
        // The smallest int has no positive counterpart, so code that simply negates the angle
        // would overflow on it.
        s.rotation = std::numeric_limits<int>::min();
        const tw::Picture r = run(tw::Picture::fromImage(photoLike(300, 200)), s);
        EXPECT_EQ(r.pixelsWide(), 300);
        EXPECT_EQ(r.pixelsHigh(), 200);
        // Damaged values now stand beside held ones in the same settings, and the picture must
        // still come out at its width.
        s.brightness = inf;
        s.exposure = -inf;
        EXPECT_EQ(run(tw::Picture::fromImage(photoLike(30, 20)), s).pixelsWide(), 30);
    }
    {
        SCOPED_TRACE("one pixel, every step");
        // Blur, sharpening and rotation look at neighbouring pixels, and a single pixel has none.
        const tw::Picture r = run(solid(1, 1, qRgb(200, 100, 50)), everyStep());
        EXPECT_EQ(r.pixelsWide(), 1);
        EXPECT_EQ(r.pixelsHigh(), 1);
    }
    {
        SCOPED_TRACE("a picture of no size comes back as it was");
        // The image has 16 pixels but an extent of zero, so a check on the pixels alone would let
        // it through.
        const tw::Picture empty = tw::Picture::fromImage(QImage(4, 4, QImage::Format_ARGB32), tw::Size{0, 0});
        const tw::Picture r = run(empty, everyStep());
        EXPECT_FALSE(r.isValid());
        EXPECT_EQ(r.size(), (tw::Size{0, 0}));
    }
}

TEST(FilterChain, VectorPictureIsRenderedAtItsExtent) {
    QPicture drawing;
    {
        // The inner block ends the painter, and with it the recording, before the drawing is used.
        QPainter painter(&drawing);
        painter.fillRect(QRectF(0, 0, 20, 10), Qt::red);
    }
    ImageFilterSettings s;
    s.saturation = 0;
    const tw::Picture r = run(tw::Picture::fromDrawing(drawing, tw::Size{20, 10}), s);
    EXPECT_FALSE(r.isVector());
    EXPECT_EQ(r.size(), (tw::Size{20, 10}));
    // Without saturation, red becomes its luminance: 255 times 0.2126 is about 54.
    EXPECT_TRUE(near(at(r, 10, 5), qRgb(54, 54, 54)));
}

TEST(FilterChain, KeepsTheSizeInPointsAndLeavesTheSourceAlone) {
    const QImage pixels = photoLike(80, 60);
    // Two pixels to a point. The chain has to carry both numbers through: a result of 40 by 30
    // pixels, or of 80 by 60 points, would be wrong.
    const tw::Picture source = tw::Picture::fromImage(pixels, tw::Size{40, 30}); // 144 dpi
    const tw::Picture r = run(source, everyStep());
    EXPECT_EQ(r.size(), (tw::Size{40, 30}));
    EXPECT_EQ(r.pixelsWide(), 80);
    EXPECT_EQ(largestDifference(source.image(), pixels), 0);
}

TEST(FilterChain, WorkersGiveTheSamePixelsAsTheGuiThread) {
    const tw::Picture source = tw::Picture::fromImage(photoLike(160, 120));
    const ImageFilterSettings s = everyStep();
    const QImage expected = run(source, s).image();
    // Sized before the threads start, so each worker writes to its own element and nothing moves
    // under it.
    std::vector<QImage> results(4);
    std::vector<std::thread> workers;
    for (size_t i = 0; i < results.size(); ++i)
        workers.emplace_back([&, i] {
            // Each worker has its own chain; the source and the settings are shared and only read.
            FilterChainProcesser chain;
            // Running the same chain three times would show anything left over from the run
            // before.
            for (int repeat = 0; repeat < 3; ++repeat)
                results[i] = chain.Get_Processed_Image_Full_Combined(source, s).image();
        });
    for (std::thread& w : workers)
        w.join();
    // Exact equality, with no tolerance: the thread must make no difference at all.
    for (const QImage& r : results)
        EXPECT_EQ(r, expected);
}

TEST(FilterChain, InstalledBehindPictureObjects) {
    FilterChainProcesser chain;
    // Only the address of the local chain is handed over, so it has to be taken out again before
    // the chain goes out of scope.
    Set_Image_Processer(&chain);
    SKTImage object;
    // Set before the contents, so that the setting is there when the picture arrives.
    object.gray_Scale = true;
    object.setContents(solid(8, 8, qRgb(0, 0, 255)));
    const tw::Picture shown = object._contents_with_settings;
    Set_Image_Processer(nullptr);
    EXPECT_TRUE(near(at(shown, 4, 4), qRgb(18, 18, 18)));
    // With no chain installed the same object gives its blue back unfiltered, though its
    // monochrome setting is still on.
    EXPECT_TRUE(near(at(Filtered_Image_Of(object), 4, 4), qRgb(0, 0, 255))); // the stand-in again
}

TEST(FilterChain, WritesASheetOfEveryFilter) {
    const tw::Picture photo = tw::Picture::fromImage(photoLike(160, 120));
    struct Cell {
        const char* title;
        std::function<void(ImageFilterSettings&)> set;
    };
    const Cell cells[] = {
        {"source", [](auto&) {}},
        {"monochrome", [](auto& s) { s.grayScale = true; }},
        {"sepia", [](auto& s) { s.sepia = true; }},
        {"hue 2.1", [](auto& s) { s.hue = 2.1; }},
        {"saturation 0.3", [](auto& s) { s.saturation = 0.3; }},
        {"saturation 2", [](auto& s) { s.saturation = 2; }},
        {"brightness 0.2", [](auto& s) { s.brightness = 0.2; }},
        {"contrast 1.8", [](auto& s) { s.contrast = 1.8; }},
        {"sharpen 2", [](auto& s) { s.sharpness = 2; }},
        {"exposure -1", [](auto& s) { s.exposure = -1; }},
        {"exposure +1", [](auto& s) { s.exposure = 1; }},
        {"blur 30", [](auto& s) { s.blur = 30; }},
        {"blur 300", [](auto& s) { s.blur = 300; }},
        {"flip H", [](auto& s) { s.flipHorizontally = true; }},
        {"flip V", [](auto& s) { s.flipVertically = true; }},
        {"rotate 30", [](auto& s) { s.rotation = 30; }},
        {"rotate 90", [](auto& s) { s.rotation = 90; }},
        {"every step", [](auto& s) { s = everyStep(); }},
    };
    const int perRow = 6, cellW = 180, cellH = 150;
    const int count = int(std::size(cells));
    // The row count is rounded up: 18 cells at 6 to a row give (18 + 5) / 6 = 3 rows, a sheet of
    // 1080 by 450.
    QImage sheet(perRow * cellW, ((count + perRow - 1) / perRow) * cellH, QImage::Format_ARGB32);
    sheet.fill(QColor(235, 235, 235));
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        ImageFilterSettings s;
        cells[i].set(s);
        const QImage result = run(photo, s).image();
        // Cell 7 is in column 1 of row 1, so its picture starts at 190, 158.
        const QPoint origin((i % perRow) * cellW + 10, (i / perRow) * cellH + 8);
        // The hatching shows through wherever a filter leaves transparency, as at blurred edges
        // and turned corners.
        painter.fillRect(QRect(origin, QSize(160, 120)), QBrush(QColor(200, 200, 200), Qt::Dense4Pattern));
        painter.drawImage(origin, result);
        painter.setPen(Qt::black);
        painter.drawText(origin + QPoint(0, 136), QString::fromLatin1(cells[i].title));
    }
    // The painter has to let go of the sheet before it is saved.
    painter.end();
    ASSERT_TRUE(sheet.save(QCoreApplication::applicationDirPath() + QStringLiteral("/filterchain-sheet.png")));
}

} // namespace
