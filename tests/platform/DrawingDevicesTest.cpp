/*
 * Draws through a DrawingContext into images, a recorded picture and a PDF, then judges the
 * outcome by pixels, by leading bytes or by the drawing coming to an end at all. drawMixture is
 * the scene shared by the thread and PDF tests. renderProbe wraps a painter around a callback and
 * returns the finished image; the recording and PDF tests manage their own painters in an inner
 * block, because their output may be read only once the painter has ended.
 */
#include "DrawingProbe.h"
#include "platform/Handles.h"
#include "platform/Places.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QPicture>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace tw;
using tw::test::isInk;
using tw::test::isWhite;
using tw::test::renderProbe;

// A bit of everything the context does.
void drawMixture(DrawingContext& ctx) {
    ctx.fillLinearGradient(Path::oval(Rect(5, 5, 50, 30)), Color::rgb(1, 0, 0), Color::rgb(0, 0, 1), 30);
    ctx.stroke(Path::rect(Rect(60, 5, 30, 30)), Color::black(), StrokeStyle::forBorder(2, "DD"));
    QImage tile(4, 4, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    tile.setPixel(0, 0, qRgb(0, 128, 0));
    ctx.fillPattern(Path::rect(Rect(5, 40, 40, 20)), Picture::fromImage(tile, Size{4, 4}));
    ctx.drawWithShadow(
        Shadow{Color::rgb(0, 0, 0, 0.5), Point{3, -3}, 2}, Rect(60, 40, 20, 20),
        [](DrawingContext& inner) { inner.fill(Path::oval(Rect(60, 40, 20, 20)), Color::white()); });
}

// The same scene is rendered on the calling thread and on a worker, and the two images must match
// exactly.
TEST(DrawingDevices, RendersTheSameOffTheGuiThread) {
    const QImage here = renderProbe(100, 70, true, drawMixture, 2.0);
    QImage there;
    std::thread worker([&] { there = renderProbe(100, 70, true, drawMixture, 2.0); });
    // The join must come before the comparison, since the worker writes `there` through a
    // reference.
    worker.join();
    EXPECT_EQ(here, there);
}

TEST(DrawingDevices, RecordedDrawingKeepsItsShadowAndSpace) {
    // The barcode pictures are recorded drawings in the unflipped space.
    QPicture recording;
    {
        // The painter lives in this block so that the recording is complete before it is played
        // back below.
        QPainter painter(&recording);
        DrawingContext ctx = DrawingContext::unflipped(painter, 100);
        const Rect square(40, 50, 10, 10);
        // With y running upwards, the offset of 20, 20 moves the shadow to x 60..70 and y 70..80,
        // which is 20..30 from the top. A blur of 0 keeps its colour exact.
        ctx.drawWithShadow(Shadow{Color::rgb(1, 0, 0), Point{20, 20}, 0}, square,
                           [&](DrawingContext& inner) { inner.fillRect(square, Color::black()); });
    }
    const QImage image = Picture::fromDrawing(recording, Size{100, 100}).render(200, 200);
    EXPECT_EQ(qAlpha(image.pixel(90, 90)), 255); // the square at device (40..50, 40..50) x 2
    // Pixel 130, 50 is the middle of that shadow at two pixels per unit. Pixel 130, 130 below is
    // where it would land if the offset were applied downwards.
    EXPECT_EQ(image.pixel(130, 50), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(130, 130)), 0);
}

TEST(DrawingDevices, WritesPdf) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Leaving the block destroys the painter before the writer, and both before `bytes` is
        // examined, so the document has been finished by then.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QSizeF(100, 70), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        // Painter units on a PDF writer are dots at its resolution, so this makes one unit a
        // point; at 1200 dots per inch the factor is about 16.7.
        painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
        DrawingContext ctx = DrawingContext::flipped(painter);
        drawMixture(ctx);
    }
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 500);
}

TEST(DrawingDevices, UntrustedGeometryEndsQuickly) {
    // Values a damaged design could carry: nothing hangs, allocates without bound or crashes.
    const double huge = 1e12;
    const QImage image = renderProbe(50, 50, true, [&](DrawingContext& ctx) {
        // Cutting this line into dots one by one would take on the order of 1e12 steps for a
        // picture 50 units wide.
        ctx.stroke(Path::line({0, 10}, {huge, 10}), Color::black(), StrokeStyle::forBorder(1, "DO"));
        ctx.stroke(Path::line({0, 20}, {NAN, INFINITY}), Color::black(), StrokeStyle::forBorder(NAN, "DA"));
        ctx.fillLinearGradient(Path::rect(Rect(0, 0, huge, huge)), Color::black(), Color::white(), NAN);
        // Tiles of 1e-9 units would need 5e10 repeats in each direction to cover the box.
        ctx.fillPattern(Path::rect(Rect(0, 0, 50, 50)),
                        Picture::fromImage(QImage(1, 1, QImage::Format_ARGB32), Size{1e-9, 1e-9}));
        ctx.drawWithShadow(Shadow{Color::black(), Point{NAN, huge}, huge}, Rect(0, 0, huge, huge),
                           [](DrawingContext&) {});
        // Here the shape is ordinary and only the blur is enormous, so a shadow buffer sized from
        // the blur would be unbounded.
        ctx.drawWithShadow(Shadow{Color::black(), Point{1, 1}, 1e15}, Rect(10, 10, 10, 10),
                           [](DrawingContext&) {});
        ctx.drawPicture(Picture::fromImage(QImage(1, 1, QImage::Format_ARGB32), Size{1, 1}),
                        Rect(0, 0, huge, huge));
    });
    // Getting this far is the real check; the size merely confirms that an image came back.
    EXPECT_EQ(image.size(), QSize(50, 50));
}

TEST(Handles, SquaresAreCrispAndRedWhenLocked) {
    // The fractional origin would smear the edges over neighbouring pixels if it were not snapped
    // to whole ones.
    const Rect square(10.3, 10.6, 8, 8);
    for (bool locked : {false, true}) {
        const QImage image =
            renderProbe(40, 40, true, [&](DrawingContext& ctx) { drawHandleSquare(ctx, square, locked); });
        const QRgb face = (locked ? lockedHandleColor() : knobColor()).toQColor().rgb();
        const QRgb shade = controlDarkShadowColor().toQColor().rgb();
        int faces = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // Forcing the alpha bits on makes the comparison depend on red, green and blue
                // alone.
                const QRgb p = image.pixel(x, y) | 0xff000000;
                // A blended edge pixel would match none of the three permitted colours.
                EXPECT_TRUE(p == face || p == shade || isWhite(p)) << x << "," << y;
                faces += p == face;
            }
        // The face covers 8 x 8 whole pixels, with no row or column lost to the snapping.
        EXPECT_EQ(faces, 64);
        // With the origin rounded to 10, 11 the face ends at pixel 17, 18, so this is the corner
        // of a shadow shifted by one pixel.
        EXPECT_EQ(image.pixel(18, 19) | 0xff000000, shade); // the shadow peeks out down and right
    }
}

// Every dash style with every cap, the fills, a shadow and handles, on one sheet for the eye.
TEST(DrawingDevices, WritesASheetOfStylesAndFills) {
    const double scale = 3;
    // renderProbe takes its size in device pixels, so the sheet of 420 x 330 units is multiplied
    // by the scale here and the scale is passed as well.
    const QImage sheet = renderProbe(
        int(420 * scale), int(330 * scale), true,
        [](DrawingContext& ctx) {
            const char* codes[] = {"S", "DA", "DO", "DD", "DDD", "other"};
            const LineCap caps[] = {LineCap::Butt, LineCap::Round, LineCap::Square};
            for (int c = 0; c < 3; ++c)
                for (int i = 0; i < 6; ++i) {
                    const double y = 12 + i * 14 + c * 90;
                    ctx.stroke(Path::line({20, y}, {180, y}), Color::black(),
                               StrokeStyle::forBorder(4, QString::fromLatin1(codes[i]), caps[c]));
                }
            for (int i = 0; i < 6; ++i)
                ctx.stroke(Path::rect(Rect(200 + i * 35, 10, 28, 28)), Color::rgb(0, 0, 0.6),
                           StrokeStyle::forBorder(2, QString::fromLatin1(codes[i])));
            ctx.fill(Path::rect(Rect(200, 50, 40, 30)), Color::rgb(0.9, 0.2, 0.2, 100));
            ctx.fill(Path::oval(Rect(220, 60, 40, 30)), Color::rgb(0.2, 0.2, 0.9, 0.5));
            // The four boxes show the gradient at 0, 45, 90 and 135 degrees.
            for (int a = 0; a < 4; ++a)
                ctx.fillLinearGradient(Path::roundedRect(Rect(270 + a * 36, 50, 30, 30), 6, 6),
                                       Color::rgb(1, 0.8, 0), Color::rgb(0, 0.3, 0.8), a * 45.0);
            const QDir styles(resourceFolder() + QStringLiteral("/Fill_Style_Image"));
            // Sorting by name keeps each style in the same place from run to run; a folder without
            // PNG files just leaves this area blank.
            const QStringList names = styles.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
            for (int i = 0; i < names.size(); ++i) {
                // Four boxes to a row, with 6 units between them: the sixth file, i = 5, lands at
                // 252, 147.
                const Path box = Path::rect(Rect(200 + (i % 4) * 52, 95 + (i / 4) * 52, 46, 46));
                ctx.fill(box, Color::rgb(0.85, 0.95, 1));
                ctx.fillPattern(box, Picture::fromFile(styles.filePath(names[i])));
                ctx.stroke(box, Color::black(), StrokeStyle{1, LineCap::Butt, {}});
            }
            ctx.drawWithShadow(Shadow{Color::rgb(0, 0, 0, 0.6), Point{4, -4}, 3}, Rect(210, 210, 60, 40),
                               [](DrawingContext& inner) {
                                   inner.fill(Path::roundedRect(Rect(210, 210, 60, 40), 8, 8),
                                              Color::rgb(1, 0.9, 0.5));
                               });
            // The first four handles are drawn unlocked and the last four locked.
            for (int i = 0; i < 8; ++i)
                drawHandleSquare(ctx, Rect(300 + i * 12, 225, 8, 8), i >= 4);
        },
        scale);
    // The sheet is saved beside the test program rather than in a temporary folder, so it is still
    // there to look at after the run.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/drawing-sheet.png");
    ASSERT_TRUE(sheet.save(path));
    EXPECT_TRUE(QFileInfo::exists(path));
}

} // namespace
