// Each image format written from one test picture at 600 dpi and checked by independent readers
// (file, ImageMagick, pngcheck, pdfinfo, ghostscript) and by reading it back through Qt.
#include "ExportTestSupport.h"
#include "export/ExportFile.h"
#include "export/SaveGenImage.h"
#include "platform/PictureEncoding.h"

#include <QImage>
#include <QFileInfo>
#include <QPicture>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// Gives the pixels expected from a format without transparency: the clear corner turns white, and
// half-clear edge pixels are blended with white.
QImage flattenedOnWhite(const QImage& image) {
    QImage out(image.size(), QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    p.end();
    return out;
}

// Pixel of the point (x, y) in points of a w x h point picture.
QRgb at(const QImage& image, double x, double y, double w = 100, double h = 50) {
    // The product is cut to a whole pixel: (5, 5) in an 834 x 417 image is pixel (41, 41), from
    // 41.7 each way. A point on the right or bottom edge would fall just outside the image.
    return image.pixel(int(x * image.width() / w), int(y * image.height() / h));
}

// The alpha test matters: a clear pixel often has zero in its colour channels and would otherwise
// pass for black. Greys from 64 to 220 count as neither dark nor white, which leaves room for
// smoothed edges and lossy formats.
bool isDark(QRgb p) {
    return qAlpha(p) == 255 && qGray(p) < 64;
}
bool isWhite(QRgb p) {
    return qAlpha(p) == 255 && qGray(p) > 220;
}

// The defaults describe an empty comparison; compare() fills in all three.
struct Difference {
    double mean = 0;     // mean absolute difference per channel
    double within16 = 0; // share of pixels whose channels all lie within 16
    qint64 clearMismatches = 0;
};

// Compares colours (and alpha where the format keeps it); a clear pixel only has to stay clear.
Difference compare(const QImage& expected, const QImage& actual, bool keepsAlpha) {
    // The loops follow the size of the expected image alone, so the actual one must be at least as
    // large.
    Difference d;
    qint64 total = 0, close = 0;
    double sum = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y);
            const QRgb a = actual.pixel(x, y);
            // The colour under a fully clear pixel cannot be seen, and formats may store it
            // differently. Such pixels are left out of the mean and the share, and only the
            // clearness itself is compared.
            if (keepsAlpha && (qAlpha(e) == 0 || qAlpha(a) == 0)) {
                // One of the two is known to be clear here, so unequal alpha means that the other
                // is not. The comparison adds 1 for each such pixel.
                d.clearMismatches += qAlpha(e) != qAlpha(a);
                continue;
            }
            const int diffs[] = {std::abs(qRed(e) - qRed(a)), std::abs(qGreen(e) - qGreen(a)),
                                 std::abs(qBlue(e) - qBlue(a)), keepsAlpha ? std::abs(qAlpha(e) - qAlpha(a)) : 0};
            // A pixel counts as close only if its worst channel is within 16, so one bad channel
            // is not hidden by three good ones.
            int worst = 0;
            for (int v : diffs) {
                sum += v;
                worst = std::max(worst, v);
            }
            ++total;
            close += worst <= 16;
        }
    }
    // The divisor is four channels even where alpha is not compared and adds 0: differences of 4,
    // 4 and 4 then give a mean of 3. With no pixel counted, the result is a perfect match instead
    // of a division by zero.
    d.mean = total ? sum / (total * 4.0) : 0;
    d.within16 = total ? double(close) / total : 1;
    return d;
}

// The flags choose the checks for a format: whether a resolution is read back, whether the clear
// corner survives, and whether pixels must match exactly or only closely.
struct BitmapCase {
    const char* extension;
    const char* fileSays; // what file(1) names
    // False for GIF, which has no field for dots per inch.
    bool recordsResolution;
    bool keepsAlpha;
    bool exact;
};

class BitmapFormats : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFormats, WrittenAt600DpiAndReadBackByIndependentReaders) {
    const BitmapCase c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.") + QLatin1String(c.extension));
    ASSERT_TRUE(Export_File_Function(path, testPicture(), false, true, true));
    keepForLooking(path, QFileInfo(path).fileName());

    // file(1) judges by content, and -b leaves the file name out of its answer, so the extension
    // cannot produce the match.
    EXPECT_TRUE(runTool("file", {"-b", path}).out.contains(QLatin1String(c.fileSays))) << c.extension;
    // Sizes are rounded up: 100 points at 600 dpi are 833.3 pixels, so 834, and 50 points are
    // 416.7, so 417.
    EXPECT_EQ(runTool("identify", {"-format", "%w %h\n", path}).out.trimmed(), "834 417");
    if (c.recordsResolution) {
        EXPECT_EQ(runTool("identify", {"-units", "PixelsPerInch", "-format", "%x %y\n", path}).out.trimmed(),
                  "600 600");
    }
    if (QLatin1String(c.extension) == QLatin1String("png")) {
        const ToolResult check = runTool("pngcheck", {"-v", path});
        EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
        // PNG stores whole pixels per metre: 600 / 0.0254 is 23622.05, kept as 23622.
        EXPECT_TRUE(check.out.contains("23622x23622 pixels/meter (600 dpi)")) << check.out.toStdString();
    }
    if (QLatin1String(c.extension) == QLatin1String("gif")) {
        EXPECT_LE(runTool("identify", {"-format", "%k", path}).out.toInt(), 256);
    }

    // The reference is the same drawing rendered at the same resolution, so a difference comes
    // from writing and reading the format. Both sides are converted to ARGB32 to compare like with
    // like.
    const QImage source = tw::Increase_DPI(testPicture(), 600).image().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = c.keepsAlpha ? source : flattenedOnWhite(source);
    const QImage back = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // Has to stop the test on a mismatch, since compare() reads both images at the same
    // coordinates.
    ASSERT_EQ(back.size(), source.size());
    // The point (5, 5) lies well inside the clear corner of 20 x 15 points.
    if (c.keepsAlpha)
        EXPECT_EQ(qAlpha(at(back, 5, 5)), 0) << "corner stays clear";
    else
        EXPECT_TRUE(isWhite(at(back, 5, 5))) << "corner flattened on white";
    const Difference d = compare(expected, back, c.keepsAlpha);
    EXPECT_EQ(d.clearMismatches, 0);
    // Lossless formats must return every pixel unchanged. JPEG compression and the GIF palette
    // shift colours a little, so those get a small mean and at most one pixel in a hundred beyond
    // 16.
    if (c.exact) {
        EXPECT_EQ(d.mean, 0.0);
    } else {
        EXPECT_LT(d.mean, 2.0);
        EXPECT_GT(d.within16, 0.99);
    }
}

// The extension becomes the last part of each test's name, so it has to be unique and made of
// letters or digits.
INSTANTIATE_TEST_SUITE_P(EachFormat, BitmapFormats,
                         ::testing::Values(BitmapCase{"png", "PNG image data", true, true, true},
                                           BitmapCase{"jpg", "JPEG image data", true, false, false},
                                           BitmapCase{"bmp", "PC bitmap", true, false, true},
                                           BitmapCase{"tiff", "TIFF image data", true, true, true},
                                           BitmapCase{"gif", "GIF image data", false, true, false}),
                         [](const auto& info) { return std::string(info.param.extension); });

TEST(ImageFormats, ExtensionsNameTheirFormatAndUnknownOnesArePng) {
    struct Case {
        const char* name;
        const char* fileSays;
    } cases[] = {{"a.jpeg", "JPEG image data"}, {"b.JPE", "JPEG image data"}, {"c.jfif", "JPEG image data"},
                 {"d.jpg", "JPEG image data"},  {"e.tif", "TIFF image data"}, {"f.xyz", "PNG image data"},
                 {"g", "PNG image data"},       {"h.Gif", "GIF image data"}};
    QTemporaryDir dir;
    // At 72 dpi the picture is only 100 x 50 pixels, enough for telling formats apart.
    const tw::Picture picture = tw::Increase_DPI(testPicture(), 72);
    for (const Case& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        ASSERT_TRUE(Save_gen_image(picture, path)) << c.name;
        EXPECT_TRUE(runTool("file", {"-b", path}).out.contains(QLatin1String(c.fileSays))) << c.name;
    }
}

TEST(ImageFormats, RecordedResolutionIsTheOneThePictureWasMadeAt) {
    // Pixel counts are ceilings, so 834 pixels over 100 points are 600 dpi, not 600.48.
    struct Case {
        double points;
        double dpi;
    } cases[] = {{100, 600}, {10, 600}, {10, 72}, {33.3, 300}, {1, 1200}, {7, 96}};
    for (const Case& c : cases) {
        // Several resolutions can share a pixel count: 7 points at 96 dpi are 9.33, so 10 pixels,
        // and every whole value from 93 to 102 dpi gives 10 too. The plain ratio would be 102.86,
        // yet 96 is expected.
        const int pixels = int(std::ceil(c.dpi * c.points / 72.0));
        const auto picture = tw::Picture::fromImage(QImage(pixels, pixels, QImage::Format_ARGB32),
                                                    tw::Size{c.points, c.points});
        EXPECT_DOUBLE_EQ(tw::pictureResolution(picture).x, c.dpi) << c.points << " pt at " << c.dpi;
    }
    // Where no whole value gives that many pixels, the picture keeps its own ratio.
    const auto odd = tw::Picture::fromImage(QImage(1001, 3, QImage::Format_ARGB32), tw::Size{500, 3});
    // Over 500 points, 144 dpi gives 1000 pixels and 145 gives 1007, so no whole value gives 1001
    // and the ratio of 144.144 stands.
    EXPECT_NEAR(tw::pictureResolution(odd).x, 1001 * 72 / 500.0, 1e-9);
}

TEST(ImageFormats, PdfIsOnePageOfThePictureSizeAndAVectorPictureStaysVector) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.pdf"));
    ASSERT_TRUE(Save_gen_image(testPicture(), path));
    const ToolResult info = runTool("pdfinfo", {path});
    EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression("Page size:\\s+100 x 50 pts"))) << info.out.toStdString();
    // pdfimages lists two heading lines and one line per embedded image.
    const ToolResult images = runTool("pdfimages", {"-list", path});
    // Just the two heading lines means that no image is embedded, so the drawing was written as
    // vectors.
    EXPECT_EQ(images.out.trimmed().split('\n').size(), 2) << images.out.toStdString();

    const QString raster = dir.filePath(QStringLiteral("raster.pdf"));
    // This path renders at 600 dpi first, so the PDF holds an 834 x 417 image. The page must still
    // measure 100 x 50 points, as its size follows the picture's points and not its pixels.
    ASSERT_TRUE(Export_File_Function(raster, testPicture(), false, true, true));
    EXPECT_TRUE(runTool("pdfinfo", {raster}).out.contains(QRegularExpression("Page size:\\s+100 x 50 pts")));
    const QString rasterImages = runTool("pdfimages", {"-list", raster}).out;
    EXPECT_TRUE(rasterImages.contains(QRegularExpression("\\bimage\\s+834\\s+417\\b"))) << rasterImages.toStdString();
}

// Draws an EPS file at the given resolution. EPSCrop makes the page the size of the bounding box,
// and pngalpha leaves unpainted places clear, so they can be told from painted white. A failed run
// may return a null image, so callers check the size before reading pixels.
QImage ghostscript(const QString& eps, int dpi, const QString& out) {
    const ToolResult r = runTool("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=pngalpha",
                                        QStringLiteral("-r%1").arg(dpi), "-o", out, eps});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    keepForLooking(out, QStringLiteral("eps-") + QFileInfo(out).fileName());
    return QImage(out).convertToFormat(QImage::Format_ARGB32);
}

TEST(ImageFormats, EpsIsDscConformingAndGhostscriptDrawsItInItsBox) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.eps"));
    // The 600 dpi pass is left out for EPS: the writer rasterises a drawing at 600 dpi itself.
    ASSERT_TRUE(Export_File_Function(path, testPicture(), false, true, true));
    const QList<QByteArray> lines = readAll(path).split('\n');
    // Guards the fixed positions read below, the first line and the one before the last.
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
    EXPECT_TRUE(lines.contains("%%BoundingBox: 0 0 100 50"));
    EXPECT_TRUE(lines.contains("%%HiResBoundingBox: 0 0 100.0000 50.0000"));
    EXPECT_TRUE(lines.contains("%%LanguageLevel: 3"));
    EXPECT_TRUE(lines.contains("%%EndComments"));
    // The file ends with a line break, so split() yields an empty last item and the closing mark
    // is the one before it.
    EXPECT_EQ(lines[lines.size() - 2], "%%EOF");
    // The document structuring conventions limit a line to 255 characters.
    for (const QByteArray& line : lines)
        EXPECT_LE(line.size(), 255);

    for (int dpi : {72, 600}) {
        const QImage page = ghostscript(path, dpi, dir.filePath(QStringLiteral("gs%1.png").arg(dpi)));
        // 100 points at 600 dpi are 833.33 pixels, so a page of 833 or 834 is accepted.
        ASSERT_LE(std::abs(page.width() - 100.0 * dpi / 72), 1.0) << dpi;
        EXPECT_EQ(qAlpha(at(page, 5, 5)), 0) << "corner unpainted at " << dpi;
        EXPECT_TRUE(isWhite(at(page, 90, 10))) << dpi;
        for (const Bar& bar : kBars) {
            // Measured at the middle of the bar's width, and at a height of 20, between the bars'
            // ends at 5 and 35.
            EXPECT_TRUE(isDark(at(page, bar.x + bar.width / 2, 20))) << "bar at " << bar.x << ", " << dpi << " dpi";
            // 1.5 points to the left is always in a gap: for the bar at 40 that is 38.5, beyond
            // the previous bar's end at 34.
            EXPECT_TRUE(isWhite(at(page, bar.x - 1.5, 20))) << "gap before " << bar.x << ", " << dpi << " dpi";
        }
    }

    // The bbox device measures the marks really painted, whatever the file's comments claim, and
    // prints its result to the error stream.
    const ToolResult bbox = runTool("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", path});
    const auto m = QRegularExpression("%%HiResBoundingBox: ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) ([-\\d.]+)").match(bbox.err);
    ASSERT_TRUE(m.hasMatch()) << bbox.err.toStdString();
    EXPECT_GE(m.captured(1).toDouble(), 0.0);
    EXPECT_GE(m.captured(2).toDouble(), 0.0);
    EXPECT_LE(m.captured(3).toDouble(), 100.0);
    EXPECT_LE(m.captured(4).toDouble(), 50.0);
    // An empty box of zeros would satisfy the four limits above, so this one makes sure something
    // was drawn across the page.
    EXPECT_GT(m.captured(3).toDouble(), 90.0) << "the drawing itself was found";
}

TEST(ImageFormats, OpaqueRasterEpsIsAPlainImage) {
    QImage pixels(40, 20, QImage::Format_ARGB32);
    pixels.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the image is complete before it
    // is wrapped in a picture.
    QPainter(&pixels).fillRect(10, 0, 10, 20, Qt::black);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bars.EPS"));
    ASSERT_TRUE(Save_gen_image(tw::Picture::fromImage(pixels, tw::Size{40, 20}), path));
    // Type 1 is PostScript's plain image without a mask, enough here because every pixel is
    // opaque.
    EXPECT_TRUE(readAll(path).contains("/ImageType 1"));
    const QImage page = ghostscript(path, 72, dir.filePath(QStringLiteral("gs.png")));
    // 40 x 20 points at 72 dpi give one pixel per point, so the samples below hit the middle of
    // the left gap, the bar (10 to 19) and the space after it.
    ASSERT_EQ(page.size(), QSize(40, 20));
    EXPECT_TRUE(isWhite(page.pixel(5, 10)));
    EXPECT_TRUE(isDark(page.pixel(15, 10)));
    EXPECT_TRUE(isWhite(page.pixel(25, 10)));
}

TEST(ImageFormats, GifOfManyColoursIsQuantisedTo256) {
    QImage pixels(64, 64, QImage::Format_ARGB32);
    // Red follows x and green follows y, so all 4080 opaque pixels have different colours, far
    // more than a GIF palette holds. The 4 x 4 corner is clear.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pixels.setPixel(x, y, x < 4 && y < 4 ? qRgba(0, 0, 0, 0) : qRgb(x * 4, y * 4, (x + y) * 2));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ramp.gif"));
    ASSERT_TRUE(Save_gen_image(tw::Picture::fromImage(pixels), path));
    EXPECT_LE(runTool("identify", {"-format", "%k", path}).out.toInt(), 256);
    const QImage back = QImage(path).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(back.pixel(1, 1)), 0);
    const Difference d = compare(pixels, back, true);
    EXPECT_EQ(d.clearMismatches, 0);
    // Looser than for the label, since thousands of colours must share at most 256 entries.
    EXPECT_LT(d.mean, 6.0);
}

// A label too large for a picture at 600 dpi writes no file, and the failure says why: its pixels
// there and the most a picture may have, not that the picture "could not be made".
TEST(ImageFormats, ALabelTooLargeForItsResolutionIsRefusedByItsSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.png"));
    QPicture drawing;
    {
        // The inner block ends the painter, which completes the recording before it is used.
        QPainter painter(&drawing);
        painter.fillRect(QRectF(0, 0, 1000, 1000), Qt::black);
    }
    QString failure;
    // 1000 points at 600 dpi are 8333.3 pixels, rounded up to 8334 and so above the limit of 8192
    // on both sides.
    EXPECT_FALSE(Export_File_Function(path, tw::Picture::fromDrawing(drawing, tw::Size{1000, 1000}), false, true, true,
                                      &failure));
    EXPECT_EQ(failure.toStdString(), QStringLiteral("The file \"%1\" could not be written.\nAt 600 dpi the picture would be "
                                                    "8334 x 8334 pixels, more than a picture may have (8192 x 8192): "
                                                    "make the label smaller, or export it as PDF.")
                                         .arg(path)
                                         .toStdString());
    // The refusal must not leave an empty or partial file behind.
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
