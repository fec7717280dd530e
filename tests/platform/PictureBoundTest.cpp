// Pictures larger than the program's bound are refused from their header, before any pixel is
// decoded, wherever they come from; pictures made by resolution stay within the same bound.
#include "platform/Log.h"
#include "platform/Picture.h"
#include "platform/PicturePreview.h"
#include "support/LogLines.h"
#include "support/PngFixtures.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

TEST(PictureBound, BombsAreRefusedFromTheirHeaderWithALogLine) {
    QTemporaryDir folder;
    const struct {
        quint32 width, height;
    } bombs[] = {{65000, 65000}, {30000, 30000}, {8192, 8193}, {100000, 1000}};
    for (const auto& bomb : bombs) {
        const QByteArray png = testpng::bilevelPng(bomb.width, bomb.height);
        const QString path = writeFile(folder, QStringLiteral("bomb.png"), png);
        ASSERT_FALSE(path.isEmpty());
        const QString what = QStringLiteral("%1 x %2").arg(bomb.width).arg(bomb.height);

        LogLines log;
        EXPECT_TRUE(tw::Picture::fromFile(path).isNull()) << what.toStdString();
        EXPECT_TRUE(tw::Picture::fromData(png).isNull()) << what.toStdString();
        EXPECT_FALSE(tw::pictureFileWithinBound(path)) << what.toStdString();
        // The preview stands for the file with its icon, as for a file that holds no picture.
        const tw::Picture preview = tw::pictureWithPreviewOfFile(path, 800, false);
        EXPECT_EQ(preview.size(), (tw::Size{800, 800}));
        ASSERT_EQ(log.lines.size(), 4) << what.toStdString();
        for (const QString& line : log.lines)
            EXPECT_TRUE(line.contains(QStringLiteral("%1 x %2 pixels").arg(bomb.width).arg(bomb.height)))
                << line.toStdString();
    }
}

TEST(PictureBound, PicturesWithinTheBoundAreRead) {
    QTemporaryDir folder;
    // At the bound the header passes (the picture is not decoded here: it would take 256 MiB).
    const QString atBound = writeFile(folder, QStringLiteral("at.png"), testpng::bilevelPng(8192, 8192));
    EXPECT_TRUE(tw::pictureFileWithinBound(atBound));
    EXPECT_FALSE(tw::pictureFileWithinBound(folder.path()));
    EXPECT_FALSE(tw::pictureFileWithinBound(folder.filePath(QStringLiteral("missing.png"))));

    const QByteArray small = testpng::bilevelPng(40, 4);
    const QString path = writeFile(folder, QStringLiteral("small.png"), small);
    LogLines log;
    EXPECT_EQ(tw::Picture::fromFile(path).pixelsWide(), 40);
    EXPECT_EQ(tw::Picture::fromData(small).pixelsHigh(), 4);
    EXPECT_EQ(tw::pictureWithPreviewOfFile(path, 800, false).size(), (tw::Size{40, 4}));
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(QImageReader::allocationLimit(), tw::kPictureAllocationLimitMiB);
}

TEST(PictureBound, AFullReadThatFailsSaysWhy) {
    // The header states a small picture, but the data end before its pixels do.
    const QByteArray cut = testpng::bilevelPng(40, 4).left(45);
    LogLines log;
    EXPECT_TRUE(tw::Picture::fromData(cut).isNull());
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("not read"))) << log.lines[0].toStdString();
}

TEST(PictureBound, IncreaseDpiAtAndPastTheBound) {
    QImage one(1, 1, QImage::Format_ARGB32);
    one.fill(Qt::black);
    const struct {
        double width, height, dpi;
        bool made;
    } cases[] = {
        {8192, 8192, 72, true},
        {8192, 8193, 72, false},
        // ceil(600 x 983 / 72) = 8192: the largest square at 600 dpi.
        {983, 983, 600, true},
        {983.1, 983, 600, false},
        {1966, 1966, 600, false},
    };
    for (const auto& c : cases) {
        LogLines log;
        const tw::Picture picture =
            tw::Increase_DPI(tw::Picture::fromImage(one, tw::Size{c.width, c.height}), c.dpi);
        EXPECT_EQ(picture.isValid(), c.made) << c.width << " x " << c.height << " at " << c.dpi;
        EXPECT_EQ(log.lines.isEmpty(), c.made);
        if (c.made) {
            // One buffer in the final format, 32 bits a pixel, and nothing more.
            EXPECT_EQ(picture.image().format(), QImage::Format_ARGB32);
            EXPECT_LE(picture.image().sizeInBytes(), tw::kMaxPicturePixels * 4);
            EXPECT_EQ(qAlpha(picture.image().pixel(picture.pixelsWide() - 1, picture.pixelsHigh() - 1)), 255);
        }
    }
}
