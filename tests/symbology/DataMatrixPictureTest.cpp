/*
 * Turns values into Data Matrix pictures and checks them in two ways: by size and single pixels,
 * and by reading them back with a decoder. The tests fill a DataMatrixPictureRequest, hand it to
 * Make_DataMatrix_Picture and, where the content matters, pass the result through decodeBytes and
 * compare it with the UTF-8 bytes of the value. Sizes in points and counts of pixels are checked
 * apart, because the module size changes the first and the resolution the second. Requests that
 * cannot be encoded must give a null picture, and the log tells whether the encoder was what
 * refused them.
 */
#include "symbology/DataMatrixPicture.h"

#include "Pdf417TestHelpers.h"
#include "support/Decode.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The background of these pictures is transparent, so the enlarged picture is laid on white before
// decoding. A failed read gives a marker text instead of an empty array, so that a comparison
// fails with a message that says why.
QByteArray decodeBytes(const tw::Picture& picture) {
    testdecode::Options options;
    options.formats = "DataMatrix";
    const QImage scaled = picture.render(picture.pixelsWide() * 4, picture.pixelsHigh() * 4, false);
    const auto d = testdecode::decode(testdecode::onWhite(scaled, 24), options);
    return d.ok ? d.bytes : QByteArray("<not decoded>");
}

// Judges by alpha alone, which works because bars are fully opaque and the background fully clear;
// the colour of the bars plays no part.
bool dark(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 255;
}

TEST(DataMatrixPicture, FormatItemsGiveRowsAndColumns) {
    struct Case {
        QString item;
        DataMatrixSize size;
    };
    // Rows come before columns: "C8X18" is 8 rows of 18. Blanks within an item are ignored, and an
    // item without an X, such as "C144", gives 0 by 0 just as "Auto" does.
    const Case cases[] = {
        {QStringLiteral("Auto"), {0, 0}},         {QStringLiteral("C8X18"), {8, 18}},
        {QStringLiteral("C10X10"), {10, 10}},     {QStringLiteral("C16X48"), {16, 48}},
        {QStringLiteral("C 12 X 26 "), {12, 26}}, {QStringLiteral("C144"), {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataMatrix_Size_From_Format(c.item), c.size) << c.item.toStdString();
}

TEST(DataMatrixPicture, OnePixelPerModuleWithABorderAndRowZeroAtTheBottom) {
    DataMatrixPictureRequest request;
    request.value = QStringLiteral("123456");
    request.format = QStringLiteral("C10X10");
    const tw::Picture picture = Make_DataMatrix_Picture(request);
    ASSERT_TRUE(picture.isValid());
    // Ten modules plus a border of one on each side make 12.
    EXPECT_EQ(picture.size(), (tw::Size{12, 12}));
    const QImage image = picture.image();
    ASSERT_EQ(image.width(), 12);
    ASSERT_EQ(image.height(), 12);
    // Indexes 0 and 11 are the border, so the symbol itself lies in 1 to 10.
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(dark(image, i, 0) || dark(image, i, 11) || dark(image, 0, i) || dark(image, 11, i)) << i;
    }
    // The solid finder edges run down the left and along the bottom; the top edge alternates.
    for (int i = 1; i <= 10; ++i) {
        // In image coordinates y grows downwards, so the bottom row of modules is y = 10. Along
        // the top, x = 1, 3, 5, 7, 9 are dark and 2, 4, 6, 8, 10 clear; a picture turned upside
        // down would fail here.
        EXPECT_TRUE(dark(image, 1, i)) << i;
        EXPECT_TRUE(dark(image, i, 10)) << i;
        EXPECT_EQ(dark(image, i, 1), i % 2 == 1) << i;
    }
    EXPECT_EQ(decodeBytes(picture), QByteArray("123456"));
}

TEST(DataMatrixPicture, SizeFollowsTheModuleSizeAndPixelsTheResolution) {
    DataMatrixPictureRequest request;
    request.value = QStringLiteral("123456");
    request.format = QStringLiteral("C10X10");
    request.moduleSize = 3;
    const tw::Picture preview = Make_DataMatrix_Picture(request);
    // The border stays one point wide whatever the module size: 10 x 3 + 2 = 32. Without a
    // resolution the bitmap still has one pixel per module, hence 12 pixels.
    EXPECT_EQ(preview.size(), (tw::Size{32, 32}));
    EXPECT_EQ(preview.pixelsWide(), 12);
    request.resolution = 144;
    const tw::Picture finished = Make_DataMatrix_Picture(request);
    EXPECT_EQ(finished.size(), (tw::Size{32, 32}));
    EXPECT_EQ(finished.pixelsWide(), 64); // 144 dpi over the 32 points of the finished picture
    EXPECT_EQ(finished.pixelsHigh(), 64);
    EXPECT_EQ(decodeBytes(finished), QByteArray("123456"));
}

TEST(DataMatrixPicture, BarsAreOpaqueAndTheBackgroundAlwaysClear) {
    const tw::Color backgrounds[] = {tw::Color::white(), tw::Color::rgb(0, 0.5, 0),
                                     tw::Color::rgb(0, 0, 1, 0.5), tw::Color::clear()};
    for (const tw::Color& background : backgrounds) {
        DataMatrixPictureRequest request;
        request.value = QStringLiteral("Tagwright");
        // The bar colour is asked for with an alpha of 0.3 and must still come out opaque. The
        // palette order matters too: entry 0 is the background and entry 1 the bars.
        request.barColour = tw::Color::rgb(1, 0, 0, 0.3);
        request.backgroundColour = background;
        const QImage image = Make_DataMatrix_Picture(request).image();
        ASSERT_EQ(image.format(), QImage::Format_Indexed8);
        ASSERT_EQ(image.colorCount(), 2);
        EXPECT_EQ(qAlpha(image.color(0)), 0) << background.alpha;
        EXPECT_EQ(image.color(1), qRgba(255, 0, 0, 255));
    }
}

TEST(DataMatrixPicture, RandomValuesDecodeAtEverySize) {
    struct Size {
        const char* format;
        int capacity; // data codewords
    };
    const Size sizes[] = {{"Auto", 60},    {"C16X16", 12}, {"C24X24", 36}, {"C32X32", 62},
                          {"C44X44", 144}, {"C8X32", 10},  {"C16X48", 49}};
    // Base256 is left out: the DataMatrix library refuses every value in it.
    const char* const encodings[] = {"Auto", "Ascii", "C40", "Text"};
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 "
                                            "-./:+$%*!?#éüß€日");
    // A fixed seed makes a failure repeatable. The encoding is drawn from the same generator as
    // the characters, so a change to the sizes or rounds also changes the values that follow.
    std::mt19937 rng(16022);
    for (const Size& size : sizes) {
        for (int round = 0; round < 3; ++round) {
            QString value;
            // Worst case about three codewords per byte: keep well inside the symbol.
            while (value.toUtf8().size() < std::max(1, size.capacity / 3 - 2))
                value += alphabet[qsizetype(rng() % unsigned(alphabet.size()))];
            DataMatrixPictureRequest request;
            request.value = value;
            request.format = QString::fromLatin1(size.format);
            request.encoding = QString::fromLatin1(encodings[rng() % 4]);
            request.moduleSize = 2;
            const tw::Picture picture = Make_DataMatrix_Picture(request);
            ASSERT_TRUE(picture.isValid())
                << size.format << " " << request.encoding.toStdString() << " " << value.toStdString();
            // The size under "Auto" depends on the value, so it is checked for fixed formats
            // alone. The width comes from the columns: C8X32 is 32 x 2 + 2 = 66 wide and 8 x 2 + 2
            // = 18 high.
            if (request.format != QLatin1String("Auto")) {
                const DataMatrixSize modules = DataMatrix_Size_From_Format(request.format);
                EXPECT_EQ(picture.size(), (tw::Size{modules.columns * 2.0 + 2, modules.rows * 2.0 + 2}));
            }
            EXPECT_EQ(decodeBytes(picture), value.toUtf8())
                << size.format << " " << request.encoding.toStdString() << " " << value.toStdString();
        }
    }
}

TEST(DataMatrixPicture, ValuesBeyondAsciiAreEncodedAsTheirWholeUtf8Form) {
    // The library's automatic choice gives up on three or more bytes above 127; ASCII still fits.
    for (const char* encoding : {"Auto", "Ascii"}) {
        DataMatrixPictureRequest request;
        // This text is 18 bytes in UTF-8, 13 of them above 127, so it is well past the point where
        // the automatic choice gives up.
        request.value = QStringLiteral("Grüße € 日本");
        request.encoding = QString::fromLatin1(encoding);
        request.moduleSize = 2;
        const tw::Picture picture = Make_DataMatrix_Picture(request);
        ASSERT_TRUE(picture.isValid()) << encoding;
        EXPECT_EQ(decodeBytes(picture), request.value.toUtf8()) << encoding;
    }
}

TEST(DataMatrixPicture, UnencodableValuesGiveNoPicture) {
    struct Case {
        QString value;
        QString format;
        int moduleSize;
        bool diagnosed; // the encoder's diagnostics are logged
    };
    // In turn: nothing to encode, too much text for the format, a size that Data Matrix does not
    // have, more digits than its largest symbol holds, and a size far out of range. The last case,
    // a module size of 0, is turned down without the encoder's diagnostics.
    const Case cases[] = {
        {QString(), QStringLiteral("Auto"), 1, true},
        {QString(100, QLatin1Char('x')), QStringLiteral("C10X10"), 1, true},
        {QStringLiteral("abc"), QStringLiteral("C11X11"), 1, true},
        {QString(4000, QLatin1Char('7')), QStringLiteral("Auto"), 1, true},
        {QStringLiteral("abc"), QStringLiteral("C999X999"), 1, true},
        {QStringLiteral("abc"), QStringLiteral("Auto"), 0, false},
    };
    for (const Case& c : cases) {
        // A new log for each case keeps the lines of an earlier case out of the count below.
        CapturedLog log;
        DataMatrixPictureRequest request;
        request.value = c.value;
        request.format = c.format;
        request.moduleSize = c.moduleSize;
        request.resolution = 600;
        EXPECT_TRUE(Make_DataMatrix_Picture(request).isNull()) << c.format.toStdString();
        EXPECT_EQ(log.contains(QStringLiteral("No barcode produced")), c.diagnosed) << c.format.toStdString();
        if (c.diagnosed) {
            // The count is asserted first because the lines are then read by index. The value must
            // appear whole in the log, even when it is empty or 4000 digits long.
            ASSERT_EQ(log.lines().size(), 5);
            EXPECT_TRUE(log.lines()[1].startsWith(QStringLiteral("Size    : ")));
            EXPECT_TRUE(log.lines()[2].startsWith(QStringLiteral("Encoded : ")));
            EXPECT_EQ(log.lines()[3], QStringLiteral("Barcode : ") + c.value);
            EXPECT_TRUE(log.lines()[4].startsWith(QStringLiteral("Encoding: ")));
        }
    }
}

} // namespace
