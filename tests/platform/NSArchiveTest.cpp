// Archives in the original platform's keyed form, built here by hand the way that
// platform lays them out, so that the readers are not only checked against our writers.
#include "platform/KeyedArchive.h"
#include "platform/NSColorArchive.h"
#include "platform/NSImageArchive.h"
#include "platform/NSKeyedArchive.h"
#include "platform/PlistIO.h"
#include "support/KeyedArchiveBuilders.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPicture>
#include <cmath>
#include <gtest/gtest.h>

using tw::Color;
using tw::PlistArray;
using tw::PlistDict;
using tw::PlistValue;

namespace {

using namespace tw::test::archives;

void expectColor(const std::optional<Color>& got, const Color& want, const char* name) {
    // ASSERT leaves this helper only, so a case without a colour is reported by name and the
    // caller's loop goes on.
    ASSERT_TRUE(got) << name;
    EXPECT_NEAR(got->red, want.red, 1e-12) << name;
    EXPECT_NEAR(got->green, want.green, 1e-12) << name;
    EXPECT_NEAR(got->blue, want.blue, 1e-12) << name;
    EXPECT_NEAR(got->alpha, want.alpha, 1e-12) << name;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Empty bytes mean the format could not be written, for example because its plugin is absent;
    // the caller checks for that before using them.
    return writer.write(image) ? bytes : QByteArray();
}

QImage sampleImage() {
    QImage image(6, 3, QImage::Format_ARGB32);
    image.fill(qRgba(0, 128, 255, 255));
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    return image;
}

// An image archive as the original platform writes it: the image's representations are an
// array of [kind, data] arrays.
QByteArray imageArchive(const QList<QByteArray>& representations, const char* size) {
    PlistArray objects;
    // 1: the image, 2: its class, 3: the array class, 4: the outer array; then per representation
    // the kind, the data and the inner array.
    PlistArray reps;
    PlistArray tail;
    // References are positions in the object table, where 0 is the null entry. Objects 1 to 4 are
    // fixed, so the first representation takes 5 for the kind, 6 for the data and 7 for the inner
    // array, and the next one starts at 8.
    quint64 next = 5;
    for (const QByteArray& data : representations) {
        tail.append(integer(0));
        tail.append(PlistValue(data));
        tail.append(PlistValue(
            PlistDict{{"$class", uid(3)}, {"NS.objects", PlistValue(PlistArray{uid(next), uid(next + 1)})}}));
        reps.append(uid(next + 2));
        next += 3;
    }
    PlistDict image{{"$class", uid(2)}, {"NSReps", uid(4)}, {"NSImageFlags", integer(0x20C00000)}};
    // A null size leaves the key out altogether, for the case in which the picture's own size has
    // to serve.
    if (size)
        image.insert("NSSize", str(size));
    // The order of these four appends gives the objects the numbers 1 to 4 that the references
    // use, and the tail must follow them because its entries count from 5.
    objects.append(PlistValue(image));
    objects.append(classEntry({"NSImage", "NSObject"}));
    objects.append(classEntry({"NSMutableArray", "NSArray", "NSObject"}));
    objects.append(PlistValue(PlistDict{{"$class", uid(3)}, {"NS.objects", PlistValue(reps)}}));
    return archiveOf(objects + tail);
}

} // namespace

// A value beyond those the space needs is the alpha: a fourth for RGB, a second for white, a fifth
// for CMYK, and 1 if it is absent. The custom space is read from its NSRGB entry, so the 9s in
// NSComponents must not show in the result.
TEST(NSColorArchive, EveryColourSpaceDecodesToItsRGBA) {
    const struct {
        const char* name;
        QByteArray archive;
        Color want;
    } cases[] = {
        {"calibrated RGB without alpha",
         colorArchive(1, {{"NSRGB", components("1 0.5 0.25")}}),
         {1, 0.5, 0.25, 1}},
        {"device RGB with alpha", colorArchive(2, {{"NSRGB", components("0 0 1 0.5")}}), {0, 0, 1, 0.5}},
        {"calibrated white", colorArchive(3, {{"NSWhite", components("0.5")}}), {0.5, 0.5, 0.5, 1}},
        {"device white, clear", colorArchive(4, {{"NSWhite", components("0 0")}}), {0, 0, 0, 0}},
        {"CMYK red", colorArchive(5, {{"NSCMYK", components("0 1 1 0")}}), {1, 0, 0, 1}},
        {"CMYK with black and alpha",
         colorArchive(5, {{"NSCMYK", components("0.2 0 0.9 0.3 0.25")}}),
         {0.5, 0.7, 0, 0.25}},
        {"custom space with its RGB form",
         colorArchive(10, {{"NSRGB", components("0.1 0.2 0.3")}, {"NSComponents", components("9 9 9 1")}}),
         {0.1, 0.2, 0.3, 1}},
        {"component text with line breaks and exponents",
         colorArchive(1, {{"NSRGB", components("1e-1\n2.5E-1 0")}}),
         {0.1, 0.25, 0, 1}},
    };
    // CMYK adds black to each ink and subtracts the sum from 1, stopping at 0: 0.2, 0 and 0.9 with
    // black 0.3 give 0.5, 0.7 and 0, the last because 0.9 + 0.3 is over 1.
    for (const auto& c : cases)
        expectColor(tw::colorFromNSColorArchive(c.archive), c.want, c.name);
}

// The named colour holds no components of its own; the reader follows its NSColor reference to
// object 3, whose white of 0.9 becomes an opaque grey.
TEST(NSColorArchive, NamedColourUsesItsFallback) {
    // 1: the named colour, 2: the colour class, 3: its fallback colour.
    const QByteArray named = archiveOf({
        PlistValue(PlistDict{{"$class", uid(2)},
                             {"NSColorSpace", integer(6)},
                             {"NSCatalogName", str("System")},
                             {"NSColorName", str("controlColor")},
                             {"NSColor", uid(3)}}),
        classEntry({"NSColor", "NSObject"}),
        PlistValue(
            PlistDict{{"$class", uid(2)}, {"NSColorSpace", integer(3)}, {"NSWhite", components("0.9")}}),
    });
    expectColor(tw::colorFromNSColorArchive(named), {0.9, 0.9, 0.9, 1}, "named");

    // The clear colour is known by its name alone.
    const QByteArray clear = colorArchive(6, {{"NSCatalogName", str("System")}, {"NSColorName", str("clearColor")}});
    // No fallback is given here, so the name has to be enough, whereas controlColor without a
    // fallback gives no colour in the next test.
    expectColor(tw::colorFromNSColorArchive(clear), {0, 0, 0, 0}, "named clear");
}

TEST(NSColorArchive, ArchivesWithoutAUsableColourGiveNone) {
    // Object 1 names itself as its fallback, so following the references without a limit would
    // never end.
    const QByteArray selfNamed = archiveOf({
        PlistValue(PlistDict{{"$class", uid(2)}, {"NSColorSpace", integer(6)}, {"NSColor", uid(1)}}),
        classEntry({"NSColor", "NSObject"}),
    });
    // The cases fail at separate steps: components that cannot be used, a named colour that leads
    // nowhere, a root that does not point at a colour, and data from another writer. The result
    // must be empty, not a default such as black.
    const struct {
        const char* name;
        QByteArray archive;
    } cases[] = {
        {"pattern colour", colorArchive(7, {{"NSImage", uid(0)}})},
        {"no components", colorArchive(1, {})},
        {"components that are not numbers", colorArchive(1, {{"NSRGB", components("red green blue")}})},
        {"components of the wrong space only", colorArchive(1, {{"NSWhite", str("")}})},
        {"named colour without a fallback", colorArchive(6, {{"NSColorName", str("controlColor")}})},
        {"named colour that falls back on itself", selfNamed},
        {"root out of range", archiveOf({classEntry({"NSColor"})}, uid(40))},
        {"root is the null entry", archiveOf({classEntry({"NSColor"})}, uid(0))},
        {"root is not a reference", archiveOf({classEntry({"NSColor"})}, integer(1))},
        {"another archiver",
         archiveOf({PlistValue(PlistDict{{"NSRGB", components("1 1 1")}})}, uid(1), "Other")},
        {"our own keyed archive", tw::KeyedArchiver("NSColor").archivedData()},
        {"not a property list", "NSColor"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(tw::colorFromNSColorArchive(c.archive)) << c.name;
}

TEST(NSColorArchive, WrittenColourReadsBackInTheRGBForm) {
    // One third and two thirds need enough digits in the written text to stay within the
    // tolerance, and the alpha of 100 must not be clamped.
    const Color colours[] = {
        {1, 0.5, 0, 1}, Color::clear(), {0.1, 0.2, 0.3, 0.4}, {1.0 / 3, 2.0 / 3, 1, 100}};
    for (const Color& c : colours)
        expectColor(tw::colorFromNSColorArchive(tw::nsColorArchive(c)), c, "written");

    const auto archive = tw::NSKeyedArchive::fromData(tw::nsColorArchive(Color{1, 0.5, 0, 1}));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->className(archive->root()), "NSColor");
    EXPECT_EQ(archive->member(archive->root(), "NSColorSpace").toInteger(), 1);
    // The components are stored as text in a data value that ends in a NUL byte, which counts in
    // the comparison.
    EXPECT_EQ(archive->member(archive->root(), "NSRGB").toData(), QByteArray("1 0.5 0 1") + '\0');
}

TEST(NSImageArchive, EmbeddedTiffOrPngIsRead) {
    const QByteArray png = encoded(sampleImage(), "png");
    const QByteArray tiff = encoded(sampleImage(), "tiff");
    ASSERT_FALSE(png.isEmpty());
    ASSERT_FALSE(tiff.isEmpty()) << "the TIFF image plugin is missing";
    const QByteArray pdf = "%PDF-1.4\n%%EOF\n";

    // The size comes from the archive, whatever the 6 by 3 pixels say; without it the pixels give
    // the size. In the last case a PDF and a PNG with a correct signature but no content come
    // first, so the search must go on after a failed decode.
    const struct {
        const char* name;
        QByteArray archive;
        tw::Size size;
    } cases[] = {
        {"TIFF with its size", imageArchive({tiff}, "{12, 6}"), {12, 6}},
        {"PNG with its size", imageArchive({png}, "{3, 1.5}"), {3, 1.5}},
        {"no size: the picture's own", imageArchive({png}, nullptr), {6, 3}},
        {"a PDF and a broken PNG before the TIFF",
         imageArchive({pdf, "\x89PNG\r\n\x1a\nbroken", tiff}, "{6, 3}"),
         {6, 3}},
    };
    for (const auto& c : cases) {
        const tw::Picture picture = tw::pictureFromNSImageArchive(c.archive);
        ASSERT_FALSE(picture.isNull()) << c.name;
        EXPECT_EQ(picture.size(), c.size) << c.name;
        EXPECT_EQ(picture.image().convertToFormat(QImage::Format_ARGB32), sampleImage()) << c.name;
    }
}

TEST(NSImageArchive, NoEmbeddedBitmapGivesNoImage) {
    EXPECT_TRUE(tw::pictureFromNSImageArchive(imageArchive({"%PDF-1.4\n%%EOF\n"}, "{10, 10}")).isNull());
    EXPECT_TRUE(tw::pictureFromNSImageArchive(imageArchive({}, "{10, 10}")).isNull());
    // A well-formed keyed archive whose root is a colour gives a null picture, just as bytes that
    // are no archive do.
    EXPECT_TRUE(tw::pictureFromNSImageArchive(tw::nsColorArchive(Color::black())).isNull());
    EXPECT_TRUE(tw::pictureFromNSImageArchive("not an archive").isNull());
}

TEST(NSImageArchive, WrittenImageReadsBack) {
    const tw::Picture raster = tw::Picture::fromImage(sampleImage(), {60, 30});
    const tw::Picture back = tw::pictureFromNSImageArchive(tw::nsImageArchive(raster));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), (tw::Size{60, 30}));
    EXPECT_EQ(back.image().convertToFormat(QImage::Format_ARGB32), sampleImage());

    // A drawing is stored as a bitmap at the resolution asked for.
    QPicture drawing;
    QPainter p(&drawing);
    p.fillRect(QRectF(0, 0, 36, 18), Qt::black);
    p.end();
    // At 144 dots per inch a size of 72 by 36 points becomes 144 by 72 pixels, two for each point.
    // The black area of 36 by 18 points therefore covers 72 by 36 pixels: column 10 lies in it,
    // while column 100, at 50 points, lies outside and stays transparent.
    const tw::Picture vector =
        tw::pictureFromNSImageArchive(tw::nsImageArchive(tw::Picture::fromDrawing(drawing, {72, 36}), 144));
    ASSERT_FALSE(vector.isNull());
    EXPECT_EQ(vector.size(), (tw::Size{72, 36}));
    EXPECT_EQ(vector.pixelsWide(), 144);
    EXPECT_EQ(qAlpha(vector.image().pixel(10, 10)), 255);
    EXPECT_EQ(qAlpha(vector.image().pixel(100, 10)), 0);

    EXPECT_TRUE(tw::nsImageArchive(tw::Picture()).isEmpty());
}
