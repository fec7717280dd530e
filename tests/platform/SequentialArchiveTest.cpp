/*
 * Checks that values written one after another by a SequentialArchiver come back from a
 * SequentialUnarchiver with the same types and contents. The values are read without keys, so the
 * decode calls must follow the encode calls one for one. Every reader is opened on the archived
 * bytes through reread and starts at the first value with its own position and failure state. A
 * wrong type or a read past the end sets a failure that stays, and bytes that are no sequential
 * archive are refused on opening.
 */
#include "platform/SequentialArchive.h"
#include "platform/KeyedArchive.h"

#include <gtest/gtest.h>

using tw::Color;
using tw::Font;
using tw::SequentialArchiver;
using tw::SequentialUnarchiver;

namespace {

// A fatal assertion cannot be used in a function that returns a value. If the bytes are refused,
// the failure is recorded and an archive without values is returned, so the caller goes on without
// dereferencing nothing.
SequentialUnarchiver reread(const SequentialArchiver& archiver) {
    auto u = SequentialUnarchiver::fromData(archiver.archivedData());
    EXPECT_TRUE(u);
    return u ? *u : *SequentialUnarchiver::fromPlist(SequentialArchiver("none").toPlist());
}

} // namespace

TEST(SequentialArchive, ValuesComeBackInTheirOrder) {
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(Qt::green);
    SequentialArchiver a("NKDBarcode");
    a.encodeBool(true);
    a.encodeInt32(-5);
    // Two to the power of 40 does not fit 32 bits, so a value cut short would show.
    a.encodeInt64(qint64(1) << 40);
    a.encodeFloat(0.1f);
    a.encodeDouble(2.75);
    a.encodePoint({1, 2});
    a.encodeSize({3, 4});
    a.encodeRect(tw::Rect(5, 6, 7, 8));
    a.encodeString(QStringLiteral("0123"));
    // A null string has to come back null, not just empty, and still takes its turn in the order.
    a.encodeString(QString());
    a.encodeData(QByteArray("ab"));
    a.encodeColor(Color{0.2, 0.4, 0.6, 0.8});
    a.encodeColor(std::nullopt);
    a.encodeFont(Font{"Courier", 8});
    a.encodePicture(tw::Picture::fromImage(image, {6, 6}));
    a.encodeArray({tw::PlistValue::integer(1)});
    SequentialArchiver inner("NSColor");
    inner.encodeColor(Color::black());
    a.encodeObject(inner);

    SequentialUnarchiver u = reread(a);
    EXPECT_EQ(u.className(), "NKDBarcode");
    EXPECT_TRUE(u.decodeBool());
    EXPECT_EQ(u.decodeInt32(), -5);
    EXPECT_EQ(u.decodeInt64(), qint64(1) << 40);
    EXPECT_EQ(u.decodeFloat(), 0.1f);
    EXPECT_EQ(u.decodeDouble(), 2.75);
    EXPECT_EQ(u.decodePoint(), (tw::Point{1, 2}));
    EXPECT_EQ(u.decodeSize(), (tw::Size{3, 4}));
    EXPECT_EQ(u.decodeRect(), tw::Rect(5, 6, 7, 8));
    EXPECT_EQ(u.decodeString(), "0123");
    EXPECT_TRUE(u.decodeString().isNull());
    EXPECT_EQ(u.decodeData(), "ab");
    EXPECT_EQ(u.decodeColor(), (Color{0.2, 0.4, 0.6, 0.8}));
    EXPECT_FALSE(u.decodeColor());
    EXPECT_EQ(u.decodeFont(), (Font{"Courier", 8}));
    EXPECT_EQ(u.decodePicture().size(), (tw::Size{6, 6}));
    EXPECT_EQ(u.decodeArray().size(), 1);
    auto nested = u.decodeObject();
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->className(), "NSColor");
    EXPECT_EQ(nested->decodeColor(), Color::black());
    // A failed string read also answers null, so the null string above proves nothing by itself;
    // these two checks show that every value was really read and none is left.
    EXPECT_TRUE(u.atEnd());
    EXPECT_FALSE(u.failed());
}

TEST(SequentialArchive, AMismatchOrReadingPastTheEndFailsForGood) {
    SequentialArchiver a("NSPrintInfo");
    a.encodeString(QStringLiteral("A4"));
    a.encodeDouble(595);
    a.encodeInt32(1);

    SequentialUnarchiver wrongType = reread(a);
    EXPECT_EQ(wrongType.decodeInt32(), 0); // a string is stored first
    EXPECT_TRUE(wrongType.failed());
    // Later reads answer zero even where the type would now match.
    EXPECT_EQ(wrongType.decodeDouble(), 0.0);
    EXPECT_EQ(wrongType.decodeInt32(), 0);

    // A fresh reader is needed, as the first one stays failed. Taking the last value is no failure
    // yet; only the read after it is.
    SequentialUnarchiver pastEnd = reread(a);
    EXPECT_EQ(pastEnd.decodeString(), "A4");
    EXPECT_EQ(pastEnd.decodeDouble(), 595.0);
    EXPECT_EQ(pastEnd.decodeInt32(), 1);
    EXPECT_FALSE(pastEnd.failed());
    EXPECT_TRUE(pastEnd.decodeString().isNull());
    EXPECT_TRUE(pastEnd.failed());

    // The class name is the same as above, so it is the kind of archive that is refused; a bare
    // property list header is refused too.
    EXPECT_FALSE(SequentialUnarchiver::fromData(tw::KeyedArchiver("NSPrintInfo").archivedData()));
    EXPECT_FALSE(SequentialUnarchiver::fromData("bplist00"));
}
