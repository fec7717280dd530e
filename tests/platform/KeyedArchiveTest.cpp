/*
 * Writes values under keys with KeyedArchiver, turns them into bytes and checks what
 * KeyedUnarchiver reads back. The round trips go through reread, which covers both directions and
 * the byte form at once; the tests of foreign or broken input build property lists by hand. A
 * missing key, or one holding an unsuitable type, gives the empty value of the type asked for,
 * whereas data that is no archive is refused as a whole with an error text.
 */
#include "platform/KeyedArchive.h"
#include "platform/ArchiveValues.h"
#include "platform/PlistIO.h"
#include "platform/SequentialArchive.h"

#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>

using tw::Color;
using tw::Font;
using tw::KeyedArchiver;
using tw::KeyedUnarchiver;
using tw::Picture;
using tw::PlistArray;
using tw::PlistValue;
using tw::Rect;

namespace {

QImage twoColourImage() {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 255));
    // The odd pixel sits in the last corner and is half transparent, so a mirrored image or a lost
    // alpha channel shows up in the comparison.
    image.setPixel(3, 1, qRgba(0, 0, 255, 128));
    return image;
}

Picture vectorPicture() {
    QPicture drawing;
    QPainter p(&drawing);
    p.fillRect(QRectF(0, 0, 5, 10), Qt::black);
    // The painter has to finish before the drawing is used, since QPicture completes its recording
    // at end().
    p.end();
    return Picture::fromDrawing(drawing, tw::Size{10, 10});
}

KeyedUnarchiver reread(const KeyedArchiver& archiver) {
    const QByteArray data = archiver.archivedData();
    EXPECT_FALSE(data.isEmpty());
    auto u = KeyedUnarchiver::fromData(data);
    EXPECT_TRUE(u);
    // A failed expectation does not end the function, so the caller still needs a reader it can
    // use: an empty archive of class "none" takes the place of the one that did not open.
    return u ? *u : *KeyedUnarchiver::fromPlist(KeyedArchiver("none").toPlist());
}

} // namespace

TEST(KeyedArchive, EveryKeyTypeRoundTripsWithTheClassName) {
    KeyedArchiver a("SKTText");
    a.encodeBool("ctrl_is_locked", true);
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
    // and so cannot be negated as one.
    a.encodeInt32("text_alignmnet", -2147483647 - 1);
    a.encodeFloat("_strokeWidth", 0.1f);
    // One third has no finite binary or decimal form, so the exact comparison below fails if the
    // archive rounds a double.
    a.encodeDouble("angle", 1.0 / 3);
    a.encodePoint("Card_Location", {3.5, -4});
    a.encodeSize("Card_Size", {288, 144.25});
    a.encodeRect("_bounds", Rect(10.5, 20, 300, 0.125));
    a.encodeString("Text_Value", QString::fromUtf8("Zelk ü 😀"));
    // The length is given because the first byte is a NUL, at which a constructor without it would
    // stop and store nothing.
    a.encodeData("blob", QByteArray("\x00\x01\xff", 3));
    // An alpha of 100 lies outside 0 to 1 and has to come back as it is, not clamped.
    a.encodeColor("txt_clr", Color{1, 0.5, 0.25, 100});
    a.encodeFont("text_ctrl_font", Font{"Helvetica-Bold", 10.5});
    // Four by two pixels shown at 40 by 20: the size has to survive apart from the pixel count.
    a.encodePicture("_contents", Picture::fromImage(twoColourImage(), {40, 20}));
    a.encodePicture("_barcode_image", vectorPicture());
    a.encodeArray("list",
                  PlistArray{PlistValue(QStringLiteral("a")), tw::archive::colorValue(Color::white())});
    KeyedArchiver storage("NSTextStorage");
    storage.encodeString("string", "nested");
    a.encodeObject("_Text_contents", storage);

    const KeyedUnarchiver u = reread(a);
    EXPECT_EQ(u.className(), "SKTText");
    EXPECT_TRUE(u.decodeBool("ctrl_is_locked"));
    EXPECT_EQ(u.decodeInt32("text_alignmnet"), -2147483647 - 1);
    EXPECT_EQ(u.decodeFloat("_strokeWidth"), 0.1f);
    EXPECT_EQ(u.decodeDouble("angle"), 1.0 / 3);
    EXPECT_EQ(u.decodePoint("Card_Location"), (tw::Point{3.5, -4}));
    EXPECT_EQ(u.decodeSize("Card_Size"), (tw::Size{288, 144.25}));
    EXPECT_EQ(u.decodeRect("_bounds"), Rect(10.5, 20, 300, 0.125));
    EXPECT_EQ(u.decodeString("Text_Value"), QString::fromUtf8("Zelk ü 😀"));
    EXPECT_EQ(u.decodeData("blob"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(u.decodeColor("txt_clr"), (Color{1, 0.5, 0.25, 100}));
    EXPECT_EQ(u.decodeFont("text_ctrl_font"), (Font{"Helvetica-Bold", 10.5}));

    const Picture raster = u.decodePicture("_contents");
    ASSERT_FALSE(raster.isNull());
    EXPECT_EQ(raster.size(), (tw::Size{40, 20}));
    EXPECT_EQ(raster.image().convertToFormat(QImage::Format_ARGB32), twoColourImage());

    const Picture drawing = u.decodePicture("_barcode_image");
    ASSERT_TRUE(drawing.isVector());
    EXPECT_EQ(drawing.size(), (tw::Size{10, 10}));
    // Both drawings are rendered at twice their size, so what they paint is compared and not how
    // they are stored.
    EXPECT_EQ(drawing.render(20, 20), vectorPicture().render(20, 20));

    const PlistArray list = u.decodeArray("list");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(tw::archive::colorFrom(list.at(1)), Color::white());

    const auto nested = u.decodeObject("_Text_contents");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->className(), "NSTextStorage");
    EXPECT_EQ(nested->decodeString("string"), "nested");
}

TEST(KeyedArchive, MissingKeysReadAsZeroNoOrEmpty) {
    const KeyedUnarchiver u = reread(KeyedArchiver("Card_Property"));
    EXPECT_FALSE(u.containsKey("Card_Shape"));
    EXPECT_FALSE(u.decodeBool("k"));
    EXPECT_EQ(u.decodeInt32("k"), 0);
    EXPECT_EQ(u.decodeFloat("k"), 0.0f);
    EXPECT_EQ(u.decodeDouble("k"), 0.0);
    EXPECT_EQ(u.decodePoint("k"), tw::Point{});
    EXPECT_EQ(u.decodeSize("k"), tw::Size{});
    EXPECT_EQ(u.decodeRect("k"), Rect{});
    EXPECT_TRUE(u.decodeString("Card_Shape").isNull());
    EXPECT_TRUE(u.decodeData("k").isNull());
    // The result is empty rather than black or clear, so a missing colour cannot be mistaken for a
    // stored one.
    EXPECT_FALSE(u.decodeColor("k"));
    EXPECT_TRUE(u.decodeFont("k").isNull());
    EXPECT_TRUE(u.decodePicture("k").isNull());
    EXPECT_TRUE(u.decodeArray("k").isEmpty());
    EXPECT_FALSE(u.decodeObject("k"));
}

TEST(KeyedArchive, EmptyObjectsAreLeftOutButEmptyStringsAreKept) {
    KeyedArchiver a("SKTGraphic");
    a.encodeString("null", QString());
    // A null QString leaves no key behind, while the empty but not null one on the next line does,
    // so a reader can tell the two apart.
    a.encodeString("empty", QStringLiteral(""));
    a.encodeData("nullData", QByteArray());
    a.encodeColor("noColor", std::optional<Color>());
    a.encodeFont("noFont", Font{});
    a.encodePicture("noPicture", Picture());
    // A NUL cannot sit in a property-list string; the archive keeps it all the same.
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    a.encodeString("nul", withNul);

    const KeyedUnarchiver u = reread(a);
    for (const char* key : {"null", "nullData", "noColor", "noFont", "noPicture"})
        EXPECT_FALSE(u.containsKey(key)) << key;
    EXPECT_TRUE(u.containsKey("empty"));
    EXPECT_FALSE(u.decodeString("empty").isNull());
    EXPECT_EQ(u.decodeString("nul"), withNul);
}

TEST(KeyedArchive, AKeyOfAnotherTypeReadsAsMissing) {
    KeyedArchiver a("SKTBarcode");
    a.encodeInt32("int", 7);
    a.encodeDouble("double", 2.5);
    a.encodeBool("bool", true);
    a.encodeString("string", "Y");
    a.encodeColor("color", Color::black());
    a.encodeRect("rect", Rect(1, 2, 3, 4));
    a.encodeFont("font", Font{"Arial", 9});
    const KeyedUnarchiver u = reread(a);

    // The 7 is not converted: an integer answers neither as a float nor as a bool, and a double or
    // a bool does not answer as an integer.
    EXPECT_EQ(u.decodeFloat("int"), 0.0f);
    EXPECT_FALSE(u.decodeBool("int"));
    EXPECT_EQ(u.decodeInt32("double"), 0);
    EXPECT_EQ(u.decodeInt32("bool"), 0);
    EXPECT_FALSE(u.decodeBool("string"));
    EXPECT_TRUE(u.decodeData("string").isNull());
    EXPECT_TRUE(u.decodeFont("string").isNull());
    EXPECT_EQ(u.decodeRect("color"), Rect{});
    EXPECT_FALSE(u.decodeColor("rect"));
    EXPECT_TRUE(u.decodeString("rect").isNull());
    EXPECT_TRUE(u.decodePicture("font").isNull());
    EXPECT_FALSE(u.decodeObject("font"));
    EXPECT_EQ(u.decodeSize("rect"), tw::Size{});
}

// Unlike an integer, a float can be read as a double and a double as a float; this fixes what each
// direction gives.
TEST(KeyedArchive, NumbersKeepTheirWidth) {
    KeyedArchiver a("SKTGraphic");
    a.encodeFloat("_strokeWidth", 0.1f);
    a.encodeDouble("exact", 0.1);
    const KeyedUnarchiver u = reread(a);
    // A float written is read back as the nearest float, widened; never as 0.1 itself.
    EXPECT_EQ(u.decodeDouble("_strokeWidth"), double(0.1f));
    // 0.1f widens to about 0.1000000015, so a reader that went through the decimal text 0.1 would
    // give the wrong double.
    EXPECT_NE(u.decodeDouble("_strokeWidth"), 0.1);
    EXPECT_EQ(u.decodeFloat("exact"), 0.1f);
}

TEST(KeyedArchive, ForeignOrDamagedDataIsNotAnArchive) {
    const QByteArray sound = [] {
        KeyedArchiver a("SKTLine");
        a.encodeInt32("_line_ori", 1);
        return a.archivedData();
    }();
    // An integer too wide for 32 bits, as another writer might store it, reads as missing.
    const PlistValue wide(tw::PlistDict{
        {"$archiver", PlistValue(QStringLiteral("TagwrightKeyedArchiver"))},
        {"$version", PlistValue::integer(1)},
        {"$top",
         PlistValue(tw::PlistDict{
             {"$type", PlistValue(QStringLiteral("object"))},
             {"$class", PlistValue(QStringLiteral("SKTLine"))},
             {"$values", PlistValue(tw::PlistDict{{"_line_ori", PlistValue::integer(qint64(1) << 40)}})}})},
    });
    // One shifted by 40 is 1099511627776, past the 32-bit limit of 2147483647. The archive still
    // opens, and just the value out of range is treated as missing.
    const auto u = KeyedUnarchiver::fromData(tw::plistToData(wide, tw::PlistFormat::Binary));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->decodeInt32("_line_ori"), 0);

    // The cases fail at different depths, from bytes that are no property list, through a wrong
    // root and another archiver's output, to a correct header whose $top is a string and not a
    // dictionary.
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"not a property list", "garbage"},
        {"truncated", sound.left(sound.size() / 2)},
        {"array root", tw::plistToData(PlistValue(PlistArray{PlistValue(QStringLiteral("SKTLine"))}),
                                       tw::PlistFormat::Binary)},
        {"sequential archive", tw::SequentialArchiver("SKTLine").archivedData()},
        {"root object without values",
         tw::plistToData(
             PlistValue(tw::PlistDict{{"$archiver", PlistValue(QStringLiteral("TagwrightKeyedArchiver"))},
                                      {"$version", PlistValue::integer(1)},
                                      {"$top", PlistValue(QStringLiteral("SKTLine"))}}),
             tw::PlistFormat::Binary)},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(KeyedUnarchiver::fromData(c.data, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(KeyedArchive, PictureBytesThatDoNotDecodeReadAsNoPicture) {
    for (const char* format : {"image", "drawing"}) {
        // Type, format and size are in order, so the bytes alone can cause the refusal; they start
        // like a PNG but hold no image, and neither format may accept them.
        const PlistValue broken(tw::PlistDict{{"$type", PlistValue(QStringLiteral("picture"))},
                                              {"format", PlistValue(QString::fromLatin1(format))},
                                              {"bytes", PlistValue(QByteArray("\x89PNG not really"))},
                                              {"width", PlistValue::real(10)},
                                              {"height", PlistValue::real(10)}});
        EXPECT_FALSE(tw::archive::pictureFrom(broken)) << format;
    }
}
