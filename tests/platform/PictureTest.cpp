#include "platform/Picture.h"
#include "platform/ArchiveValues.h"
#include "platform/NSImageArchive.h"
#include "platform/PngHeader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPicture>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>
#include <zlib.h>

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

// A small raster at 600 dpi is stretched only when its pixels are needed, and drawn on a bitmap
// from a buffer of the drawing thread's: every use must show what the stretched raster shows.
TEST(Picture, AStretchedSymbolShowsAsItsFullRasterWherever) {
    for (const QRgb light : {qRgb(255, 255, 255), qRgba(255, 255, 255, 0), qRgba(40, 200, 90, 130)}) {
        QImage modules(9, 9, QImage::Format_ARGB32);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                modules.setPixel(x, y, (x * 5 + y * 3) % 4 == 0 ? qRgb(0, 0, 40) : light);
        const auto symbol = tw::Picture::fromImage(modules, tw::Size{61.3, 61.3});
        const QImage full = symbol.renderInto(511, 511, false, QImage::Format_ARGB32);
        const auto stretched = tw::Increase_DPI(symbol, 600);
        ASSERT_EQ(stretched.pixelsWide(), 511);
        EXPECT_EQ(stretched.image(), full);
        EXPECT_EQ(stretched.toPNG(), tw::Picture::fromImage(full, symbol.size()).toPNG());

        // Drawn smaller on a bitmap, twice (the second from the reused buffer), and on a
        // recording played back: as the full raster is drawn.
        const auto drawnOn = [&](const tw::Picture& picture, bool recorded) {
            QImage out(97, 83, QImage::Format_ARGB32_Premultiplied);
            out.fill(Qt::white);
            QPainter painter(&out);
            if (recorded) {
                QPicture recording;
                QPainter into(&recording);
                picture.draw(into, QRectF(3.25, 1.5, 77.7, 77.7), 1.0, false);
                into.end();
                painter.drawPicture(0, 0, recording);
            } else {
                picture.draw(painter, QRectF(3.25, 1.5, 77.7, 77.7), 1.0, false);
            }
            return out;
        };
        const auto eager = tw::Picture::fromImage(full, symbol.size());
        for (const bool recorded : {false, true}) {
            EXPECT_EQ(drawnOn(stretched, recorded), drawnOn(eager, recorded)) << recorded;
            EXPECT_EQ(drawnOn(stretched, recorded), drawnOn(eager, recorded)) << recorded;
        }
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

namespace {

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Stored pictures are kept as read: their size is known from the header, their PNG bytes are
// handed on as they are (not encoded again), and their pixels, once needed, are those of the
// file.
TEST(Picture, KeptEncodedPicturesDecodeWhenFirstUsedAndGiveTheirBytesBack) {
    QImage pixels(40, 30, QImage::Format_ARGB32);
    pixels.fill(Qt::transparent);
    for (int y = 5; y < 25; ++y)
        for (int x = 0; x < 40; x += 4)
            pixels.setPixel(x, y, qRgba(0, 0, 0, 255));
    const QByteArray png = pngOf(pixels);
    const tw::Picture kept = tw::Picture::fromEncodedData(png, tw::Size{20, 15});
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept.isValid());
    EXPECT_FALSE(kept.isVector());
    EXPECT_EQ(kept.pixelsWide(), 40);
    EXPECT_EQ(kept.pixelsHigh(), 30);
    EXPECT_EQ(kept.size(), (tw::Size{20, 15}));
    EXPECT_EQ(kept.toPNG(), png);
    EXPECT_EQ(kept.toPNG().constData(), png.constData()); // the same bytes, not a copy
    EXPECT_EQ(kept.image().convertToFormat(QImage::Format_ARGB32), pixels);
    // Drawn as the picture read at once draws.
    const tw::Picture read = tw::Picture::fromData(png).withSize(tw::Size{20, 15});
    EXPECT_EQ(kept.render(60, 45, false), read.render(60, 45, false));
    // A picture made in memory encodes once; later calls share the bytes.
    const tw::Picture made = tw::Picture::fromImage(pixels);
    EXPECT_EQ(made.toPNG().constData(), made.toPNG().constData());
}

TEST(Picture, KeptEncodedPicturesRefuseWhatTheHeaderRefusesAndSurviveABrokenBody) {
    EXPECT_TRUE(tw::Picture::fromEncodedData(QByteArray("not a picture"), tw::Size{10, 10}).isNull());
    QImage pixels(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pixels.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xFF));
    const QByteArray png = pngOf(pixels);
    const tw::Picture cut = tw::Picture::fromEncodedData(png.left(png.size() / 2), tw::Size{64, 64});
    ASSERT_FALSE(cut.isNull()); // its header is sound
    EXPECT_EQ(cut.pixelsWide(), 64);
    // Decoding the rest fails at the first use: at most what was readable is drawn, never a
    // crash, and the bytes still go on as they came.
    EXPECT_FALSE(cut.render(64, 64).isNull());
    EXPECT_EQ(cut.toPNG(), png.left(png.size() / 2));
}

// A stored picture's size is read from its PNG header without an image reader: whatever the
// header holds, it tells the size Qt's own reader tells, and refuses what that reader refuses.
TEST(Picture, APngHeaderTellsTheSizeQtsReaderTells) {
    const auto headerWith = [](const QByteArray& png, int at, QByteArray bytes, bool fixChecksum) {
        QByteArray damaged = png;
        damaged.replace(at, bytes.size(), bytes);
        if (fixChecksum) {
            const quint32 crc = quint32(crc32(crc32(0L, Z_NULL, 0),
                                              reinterpret_cast<const Bytef*>(damaged.constData() + 12), 17));
            for (int i = 0; i < 4; ++i)
                damaged[29 + i] = char(crc >> (24 - 8 * i));
        }
        return damaged;
    };
    QImage pixels(37, 21, QImage::Format_ARGB32);
    pixels.fill(qRgba(10, 200, 30, 128));
    const QByteArray png = pngOf(pixels);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"sound", png},
        {"header checksum damaged", headerWith(png, 29, QByteArray(1, char(png[29] ^ 1)), false)},
        {"header of another length", headerWith(png, 8, QByteArray("\0\0\0\x0e", 4), false)},
        {"zero width", headerWith(png, 16, QByteArray(4, '\0'), true)},
        {"wider than a million pixels", headerWith(png, 16, QByteArray("\0\x0f\x42\x41", 4), true)},
        {"a bit depth of 3", headerWith(png, 24, QByteArray(1, '\x03'), true)},
        {"colour type 5", headerWith(png, 25, QByteArray(1, '\x05'), true)},
        {"interlace method 2", headerWith(png, 28, QByteArray(1, '\x02'), true)},
        {"cut inside the header", png.left(20)},
        {"not a PNG", QByteArray("GIF89a") + png.mid(6)},
    };
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        const QSize qtSize = QImageReader(&buffer, "png").size();
        EXPECT_EQ(tw::pngDeclaredSize(c.bytes), qtSize.isValid() ? qtSize : QSize()) << c.name;
        EXPECT_EQ(tw::Picture::fromEncodedData(c.bytes, tw::Size{37, 21}).isNull(), !qtSize.isValid()) << c.name;
    }
}

// A design's stored pictures, drawn one after another, do not all stay decoded: beyond a budget
// the least recently drawn are let go, and a picture let go draws the same pixels again.
TEST(Picture, KeptEncodedPicturesStayDecodedOnlyWithinABudget) {
    // 1000 x 1000 pixels of two colours: 1 MB each once decoded, a few kilobytes as PNG.
    const auto stripes = [](int i) {
        QImage pixels(1000, 1000, QImage::Format_Indexed8);
        pixels.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        uchar* first = pixels.scanLine(0);
        for (int x = 0; x < 1000; ++x)
            first[x] = (x + i) % 25 == 0 ? 1 : 0;
        for (int y = 1; y < 1000; ++y)
            std::memcpy(pixels.scanLine(y), first, 1000);
        return pixels;
    };
    const auto same = [](const QImage& a, const QImage& b) {
        return a.size() == b.size() && a.format() == b.format() && a.colorTable() == b.colorTable() &&
               std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
    };
    std::vector<tw::Picture> kept;
    for (int i = 0; i < 40; ++i)
        kept.push_back(tw::Picture::fromEncodedData(pngOf(stripes(i)), tw::Size{100, 100}));
    const qint64 before = tw::decodedKeptPictureBytes();
    for (const tw::Picture& p : kept)
        EXPECT_FALSE(p.image().isNull());
    const qint64 held = tw::decodedKeptPictureBytes() - before;
    EXPECT_GT(held, 0);
    EXPECT_LT(held, 40LL * 1'000'000); // not all of them
    // The first was let go and decodes again to the same pixels; the last is still held.
    EXPECT_TRUE(same(kept.front().image(), stripes(0)));
    EXPECT_TRUE(same(kept.back().image(), stripes(39)));
    // Pictures that go give back what they held.
    kept.clear();
    EXPECT_LE(tw::decodedKeptPictureBytes(), before);
}

// A stored raster shown as a drawing made on first use (a design's barcodes as they open): nothing
// is drawn until the picture is, the drawing is made once whatever draws it, a drawing that cannot
// be made shows the stored pixels, and the stored bytes are archived again as they came.
TEST(Picture, DrawnOnFirstUseDrawsOnceAndKeepsTheStoredBytes) {
    QImage pixels(40, 20, QImage::Format_ARGB32);
    pixels.fill(qRgba(200, 0, 0, 255));
    const QByteArray png = pngOf(pixels);
    const tw::Picture stored = tw::Picture::fromEncodedData(png, tw::Size{20, 10});
    const tw::Picture drawing = tw::Picture::fromPainting(
        [](QPainter& painter) { painter.fillRect(QRectF(0, 0, 10, 10), Qt::blue); }, tw::Size{20, 10});
    int made = 0;
    const tw::Picture shown = tw::Picture::drawnOnFirstUse(stored, [&] {
        ++made;
        return drawing;
    });
    EXPECT_EQ(shown.size(), stored.size());
    EXPECT_EQ(shown.storedPNG(), png);
    EXPECT_EQ(tw::pictureFromNSImageArchive(tw::nsImageArchive(shown, 600)).toPNG(), png);
    EXPECT_EQ(made, 0) << "drawn before it was shown";

    EXPECT_EQ(shown.render(40, 20), drawing.render(40, 20));
    EXPECT_EQ(shown.withSize(tw::Size{40, 20}).render(80, 40), shown.render(80, 40));
    tw::Picture::fromDrawing(shown.drawing(), shown.size()).render(40, 20);
    EXPECT_TRUE(shown.isVector());
    EXPECT_EQ(made, 1);

    const tw::Picture unmade = tw::Picture::drawnOnFirstUse(stored, [] { return tw::Picture(); });
    EXPECT_EQ(unmade.render(40, 20, false), stored.render(40, 20, false));
    // Nothing drew it: it is the stored raster, pixels and bytes.
    EXPECT_FALSE(unmade.isVector());
    EXPECT_EQ(unmade.pixelsWide(), 40);
    EXPECT_EQ(unmade.image().convertToFormat(QImage::Format_ARGB32), pixels);
    EXPECT_EQ(unmade.toPNG(), png);
    EXPECT_EQ(unmade.storedPNG(), png);
    EXPECT_TRUE(stored.storedPNG().isEmpty());
    EXPECT_TRUE(drawing.storedPNG().isEmpty());

    // Archived (an undo snapshot, a paste) it reads back as the same picture while that lives,
    // drawing nothing to be archived, and as its stored pixels once it is gone.
    tw::PlistValue archived;
    {
        const tw::Picture alive = tw::Picture::drawnOnFirstUse(stored, [&] {
            ++made;
            return drawing;
        });
        archived = tw::archive::pictureValue(alive);
        const std::optional<tw::Picture> again = tw::archive::pictureFrom(archived);
        ASSERT_TRUE(again.has_value());
        EXPECT_TRUE(again->sharesDataWith(alive));
        EXPECT_EQ(tw::archive::pictureValue(*again), archived);
    }
    EXPECT_EQ(made, 1) << "drawn to be archived";
    const std::optional<tw::Picture> gone = tw::archive::pictureFrom(archived);
    ASSERT_TRUE(gone.has_value());
    EXPECT_FALSE(gone->isVector());
    EXPECT_EQ(gone->toPNG(), png);
}

// The drawings made for a design's stored pictures are not all kept: beyond a budget the least
// recently drawn are let go, and one let go is drawn again when it is next needed.
TEST(Picture, DrawingsMadeOnFirstUseAreKeptWithinABudget) {
    QImage pixels(1000, 1000, QImage::Format_Indexed8);
    pixels.setColorTable({qRgb(255, 255, 255)});
    pixels.fill(0);
    const tw::Picture stored = tw::Picture::fromEncodedData(pngOf(pixels), tw::Size{100, 100});
    // Forty pictures of that stored raster, each shown once, all drawn as `drawing`.
    const auto fortyShown = [&](const tw::Picture& drawing, int& made) {
        std::vector<tw::Picture> shown;
        for (int i = 0; i < 40; ++i)
            shown.push_back(tw::Picture::drawnOnFirstUse(stored, [&made, drawing] {
                ++made;
                return drawing;
            }));
        for (const tw::Picture& p : shown)
            EXPECT_EQ(p.render(4, 4), drawing.render(4, 4));
        EXPECT_EQ(made, 40);
        return shown;
    };

    // A painting weighs little whatever the raster stored of it: all forty are kept.
    const tw::Picture painting = tw::Picture::fromPainting(
        [](QPainter& painter) { painter.fillRect(QRectF(0, 0, 50, 50), Qt::black); }, tw::Size{100, 100});
    int painted = 0;
    const std::vector<tw::Picture> paintings = fortyShown(painting, painted);
    EXPECT_EQ(paintings.front().render(4, 4), painting.render(4, 4));
    EXPECT_EQ(painted, 40) << "every painting kept";

    // A raster drawing weighs its pixels: 4 MB each.
    QImage drawn(1000, 1000, QImage::Format_ARGB32);
    drawn.fill(Qt::black);
    const tw::Picture drawing = tw::Picture::fromImage(drawn, tw::Size{100, 100});
    int made = 0;
    const std::vector<tw::Picture> shown = fortyShown(drawing, made);
    shown.back().render(4, 4);
    EXPECT_EQ(made, 40) << "the last drawn is kept";
    EXPECT_EQ(shown.front().render(4, 4), drawing.render(4, 4));
    EXPECT_EQ(made, 41) << "the first drawn was let go and drawn again";
}
