// PNG files of one-bit, palette and grey bitmaps written without a PNG library: checked by
// pngcheck and read back through Qt pixel for pixel.
#include "platform/CompactPng.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Pixels running through `values` palette indices (or grey levels).
QImage pattern(QImage image, int values) {
    // The image arrives by value and setPixel detaches it, so the caller's bitmap stays as it was.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The remainder keeps each index below `values`, so none falls outside a colour table
            // of that size. With 2 values this makes a checkerboard; with 17 the first row starts
            // 0, 7, 14, 4.
            const uint value = uint((x * 7 + y * 3) % values);
            // For indexed formats setPixel takes a table index, but for greyscale it takes a
            // colour, so the level is repeated in all three channels.
            image.setPixel(x, y, image.format() == QImage::Format_Grayscale8 ? qRgb(value, value, value) : value);
        }
    return image;
}

// Bars: every row the same but one (rows repeating the one above are written filtered).
QImage bars(QImage image) {
    // Dividing by 3 gives runs of three pixels, 0 0 0 1 1 1, while row 3 alternates at every pixel
    // and so differs from the rows on both sides.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, y == 3 ? uint(x % 2) : uint(x / 3 % 2));
    return image;
}

} // namespace

TEST(CompactPng, WritesWhatIndependentReadersReadBackExactly) {
    QImage mono(13, 5, QImage::Format_Mono); // a width that leaves bits over in each row
    mono.setColorTable({qRgb(255, 255, 255), qRgb(20, 30, 40)});
    // This format keeps the leftmost pixel in the lowest bit, whereas PNG wants it in the highest,
    // so the bit order has to be turned round. The ninth pixel spills into a second byte.
    QImage monoLsb(9, 3, QImage::Format_MonoLSB);
    monoLsb.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0)});
    QImage palette(31, 7, QImage::Format_Indexed8); // odd width: half a byte left over
    palette.setColorTable({qRgb(0, 0, 0), qRgba(255, 0, 0, 128), qRgb(0, 0, 255)});
    QImage widePalette(20, 6, QImage::Format_Indexed8);
    QList<QRgb> many;
    // Seventeen colours are one more than a four-bit index can address, which is why this case
    // expects an 8-bit palette.
    for (int i = 0; i < 17; ++i)
        many.append(qRgb(i * 15, 255 - i * 15, i));
    widePalette.setColorTable(many);
    QImage grey(17, 4, QImage::Format_Grayscale8);
    QImage barsPalette(45, 40, QImage::Format_Indexed8);
    barsPalette.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    QImage barsMono(45, 40, QImage::Format_Mono);
    barsMono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    const struct {
        const char* name;
        QImage image;
        const char* pngcheckSays;
    } cases[] = {{"mono", pattern(mono, 2), "1-bit palette"},
                 {"monoLsb", pattern(monoLsb, 2), "1-bit palette"},
                 {"palette", pattern(palette, 3), "4-bit palette"},
                 {"widePalette", pattern(widePalette, 17), "8-bit palette"},
                 {"grey", pattern(grey, 256), "8-bit grayscale"},
                 {"barsPalette", bars(barsPalette), "4-bit palette"},
                 {"barsMono", bars(barsMono), "1-bit palette"}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        // The resolutions differ so that swapped axes would show: 300 / 0.0254 is 11811 pixels per
        // metre and 600 / 0.0254 is 23622.
        const QByteArray png = tw::compactPngData(c.image, 300, 600);
        ASSERT_FALSE(png.isEmpty()) << c.name;
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
        file.close();
        QProcess check;
        check.start(QStringLiteral("pngcheck"), {QStringLiteral("-v"), path});
        // This also fails when pngcheck cannot be started, so the test needs that program on the
        // search path.
        ASSERT_TRUE(check.waitForFinished(30000));
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        EXPECT_EQ(check.exitCode(), 0) << c.name << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String(c.pngcheckSays))) << c.name << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String("11811x23622 pixels/meter"))) << c.name << out.toStdString();

        // Both sides become ARGB32, so colours and alpha are compared whatever format the reader
        // chose.
        const QImage back = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        const QImage expected = c.image.convertToFormat(QImage::Format_ARGB32);
        // The sizes must agree first, because the loop below reads `back` at the expected image's
        // coordinates.
        ASSERT_EQ(back.size(), expected.size()) << c.name;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                ASSERT_EQ(back.pixel(x, y), expected.pixel(x, y)) << c.name << " at " << x << "," << y;
    }
    // A full-colour format and a null image are both answered with empty data.
    EXPECT_TRUE(tw::compactPngData(QImage(4, 4, QImage::Format_ARGB32), 72, 72).isEmpty());
    EXPECT_TRUE(tw::compactPngData(QImage(), 72, 72).isEmpty());
}
