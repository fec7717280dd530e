/*
 * Checks the path from text to a QR matrix to a picture, mostly by reading the picture back with a
 * decoder the encoder has no part in. A test encodes a text with QREncoder, draws the resulting
 * DataMatrix through the local render helper, and then either probes single pixels or decodes the
 * image. Sizes follow from the symbol version: a symbol of version v is 17 + 4v modules wide, so
 * the expected 21, 25, 29, 57 and 177 stand for versions 1, 2, 3, 10 and 40. Error correction
 * levels are passed as 0 to 3 for L, M, Q and H, and a version of -1 leaves the choice to the
 * encoder. The tests share no mutable state and can run in any order.
 */
#include "symbology/QREncoder.h"
#include "support/Decode.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using QREncoderTest = testing::Test;

// Channels run from 0 to 255. The defaulted comparison lets EXPECT_EQ check all four at once, so a
// wrong alpha fails just as a wrong colour does.
struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// GoogleTest finds this operator through the namespace of Rgba and prints the channels when a
// comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// The stored bytes, not premultiplied.
Rgba pixelAt(const QImage& image, int x, int y) {
    // Converting first gives the same channel meaning whatever format the picture came in. The
    // colour of a fully transparent pixel survives only if the picture was not premultiplied,
    // which is what the expected white with alpha 0 in the colour test relies on.
    const QColor c = image.convertToFormat(QImage::Format_RGBA8888).pixelColor(x, y);
    return Rgba{c.red(), c.green(), c.blue(), c.alpha()};
}

// Lays the image on white with a border of quietPixels before decoding, because transparent light
// modules and a missing quiet zone would otherwise leave the reader without contrast. The border
// is in pixels, so callers multiply the modules they want by the module size.
QString decodeText(const QImage& image, int quietPixels) {
    testdecode::Options options;
    options.formats = "QRCode";
    return testdecode::decode(testdecode::onWhite(image, quietPixels), options).text;
}

const tw::Color kBlack = tw::Color::black();
const tw::Color kWhite = tw::Color::white();

// The picture of a grid without the resolution pass unless one is asked for.
tw::Picture render(const DataMatrix& matrix, int side, const tw::Color& bar, const tw::Color& background,
                   bool transparent, double resolution = 0) {
    return QREncoder::renderDataMatrix(matrix, QRPictureRequest{side, bar, background, transparent, resolution})
        .picture;
}

} // namespace

// A module takes the whole number of pixels that fits, and the remainder is split with the odd
// pixel going to the far side. For side 110 and 21 modules: 110 / 21 gives 5, 21 * 5 = 105, and
// the 5 pixels left over become 2 before and 3 after.
TEST_F(QREncoderTest, ModuleSizeAndMarginsFollowTheImageSide) {
    const auto matrix = QREncoder::encodeWithECLevel(0, -1, QStringLiteral("A"));
    ASSERT_TRUE(matrix);
    ASSERT_EQ(matrix->dimension(), 21);
    struct Case {
        int side;
        int module;
        int nearMargin;
        int farMargin;
    };
    // The three sides cover an even remainder (100 - 84 = 16, so 8 and 8), no remainder at all,
    // and an odd one.
    for (const Case c : {Case{100, 4, 8, 8}, Case{105, 5, 0, 0}, Case{110, 5, 2, 3}}) {
        SCOPED_TRACE(c.side);
        const tw::Picture picture = render(*matrix, c.side, kBlack, kWhite, true);
        ASSERT_TRUE(picture.isValid());
        EXPECT_EQ(picture.size(), (tw::Size{double(c.side), double(c.side)}));
        const QImage image = picture.image();
        ASSERT_EQ(image.width(), c.side);
        ASSERT_EQ(image.height(), c.side);
        // The finders' outer corners sit just inside the margins.
        const int first = c.nearMargin;
        // Last pixel of the symbol on either axis. For side 110 it is 110 - 3 - 1 = 106, and 2 to
        // 106 are the 105 pixels of the symbol.
        const int last = c.side - c.farMargin - 1;
        // Three corners are probed because a QR symbol has finders at the top left, top right and
        // bottom left; the bottom right corner has none, so its module depends on the data.
        EXPECT_EQ(pixelAt(image, first, first).a, 255);
        EXPECT_EQ(pixelAt(image, last, first).a, 255);
        EXPECT_EQ(pixelAt(image, first, last).a, 255);
        // With a margin of 0 there is no pixel outside the corner, and the probe would read at -1.
        if (c.nearMargin > 0) {
            EXPECT_EQ(pixelAt(image, first - 1, first - 1).a, 0);
        }
        if (c.farMargin > 0) {
            EXPECT_EQ(pixelAt(image, last + 1, last + 1).a, 0);
        }
        // The finder's dark ring is exactly one module wide: its second module is light.
        EXPECT_EQ(pixelAt(image, first + c.module - 1, first + c.module).a, 255);
        // Module (1, 1) lies inside the ring. It shows alpha 0 because this picture is drawn with
        // a transparent background.
        EXPECT_EQ(pixelAt(image, first + c.module, first + c.module).a, 0);
        // Four modules is the quiet zone the QR standard asks for, hence the factor.
        EXPECT_EQ(decodeText(image, 4 * c.module), QStringLiteral("A"));
    }
}

TEST_F(QREncoderTest, ColoursAndTransparency) {
    const auto matrix = QREncoder::encodeWithECLevel(1, -1, QStringLiteral("COLOURS"));
    ASSERT_TRUE(matrix);
    // The margin is expected to stay white with alpha 0 in all three cases, even where the
    // background behind the light modules is opaque or coloured.
    const Rgba marginWhite{255, 255, 255, 0};
    struct Case {
        tw::Color bar;
        tw::Color background;
        bool transparent;
        Rgba dark;
        Rgba light;
    };
    // Components from 0 to 1 become bytes by scaling with 255 and rounding: 0.2, 0.4 and 0.6 give
    // 51, 102 and 153, and an alpha of 0.5 gives 127.5, rounded to 128.
    const Case cases[] = {
        {kBlack, kWhite, true, {0, 0, 0, 255}, marginWhite},
        {kBlack, tw::Color::rgb(0.2, 0.4, 0.6, 0.5), false, {0, 0, 0, 255}, {51, 102, 153, 128}},
        {tw::Color::rgb(1, 0, 0, 0.5), kWhite, false, {255, 0, 0, 128}, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        // 21 modules in 110 pixels: 5-pixel modules and a margin of 2 before the symbol.
        const QImage image =
            render(*matrix, 110, c.bar, c.background, c.transparent).image();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(pixelAt(image, 2, 2), c.dark);          // finder corner
        EXPECT_EQ(pixelAt(image, 2 + 5, 2 + 5), c.light); // inside the finder's ring
        EXPECT_EQ(pixelAt(image, 0, 0), marginWhite);
        // The symbol ends at pixel 106, so 107 to 109 are the far margin.
        EXPECT_EQ(pixelAt(image, 109, 109), marginWhite);
    }
}

// The resolution changes the pixel count but not the nominal size. At 72 units to the inch, a side
// of 100 at 600 pixels per inch comes to 833.3 pixels, which is expected to round up to 834 so
// that nothing is cut off.
TEST_F(QREncoderTest, ResolutionPassWhenAskedFor) {
    const auto matrix = QREncoder::encodeWithECLevel(0, -1, QStringLiteral("https://example.com"));
    ASSERT_TRUE(matrix);
    const tw::Picture picture = render(*matrix, 100, kBlack, kWhite, true, 600);
    ASSERT_TRUE(picture.isValid());
    EXPECT_EQ(picture.size(), (tw::Size{100, 100}));
    EXPECT_EQ(picture.pixelsWide(), 834);
    EXPECT_EQ(picture.pixelsHigh(), 834);
    EXPECT_EQ(decodeText(picture.image(), 40), QStringLiteral("https://example.com"));

    // Without a resolution the picture has one pixel per unit of its side.
    EXPECT_EQ(render(*matrix, 100, kBlack, kWhite, true).pixelsWide(), 100);
}

TEST_F(QREncoderTest, RenderingRefusesWhatCannotHoldTheSymbol) {
    const auto matrix = QREncoder::encodeWithECLevel(0, -1, QStringLiteral("A"));
    ASSERT_TRUE(matrix);
    // A side of 20 leaves less than one pixel for each of the 21 modules. The others cover zero, a
    // negative side and one beyond the upper limit.
    for (int side : {20, 1, 0, -5, 30000})
        EXPECT_TRUE(render(*matrix, side, kBlack, kWhite, false).isNull()) << side;
    // The smallest side that works: 21 pixels for 21 modules, with no margin.
    EXPECT_FALSE(render(*matrix, 21, kBlack, kWhite, false).isNull());
    EXPECT_TRUE(render(DataMatrix(0), 100, kBlack, kWhite, false).isNull());
}

// The last text holds a NUL between its words. It is built with an explicit length of 12 (6 + 1 +
// 5), since a plain C string would end at the NUL, and it must come back whole.
TEST_F(QREncoderTest, TextsDecodeToExactlyTheirText) {
    const QString texts[] = {
        QStringLiteral("Crème brûlée, Ærøskøbing, Žluťoučký kůň"),
        QStringLiteral("日本語のテキストと漢字、한국어"),
        QStringLiteral("Emoji 😀🎉👍🏽 and flags 🇫🇷"),
        QStringLiteral("MIXED 123 text, ÜMLAUT 4567890 and more: ABC-DEF/42"),
        QString::fromUtf8("before\0after", 12),
    };
    for (const QString& text : texts) {
        for (int level = 0; level < 4; ++level) {
            const auto matrix = QREncoder::encodeWithECLevel(level, -1, text);
            ASSERT_TRUE(matrix) << text.toStdString();
            const QImage image =
                render(*matrix, int(matrix->dimension()) * 3, kBlack, kWhite, false)
                    .image();
            testdecode::Options options;
            options.formats = "QRCode";
            const auto decoded = testdecode::decode(testdecode::onWhite(image, 12), options);
            ASSERT_TRUE(decoded.ok) << text.toStdString() << " level " << level;
            // Comparing bytes rather than text keeps the decoder's choice of character set out of
            // the result.
            EXPECT_EQ(decoded.bytes, text.toUtf8()) << text.toStdString() << " level " << level;
        }
    }
}

TEST_F(QREncoderTest, EncodingChoosesTheVersionAndRefusesWhatCannotBeEncoded) {
    // 30 bytes need version 3 at level M (version 2 holds 26).
    const auto v3 = QREncoder::encodeWithECLevel(1, -1, QString(30, QLatin1Char('q')));
    ASSERT_TRUE(v3);
    EXPECT_EQ(v3->dimension(), 29);
    // A requested version too small is raised; a larger one is kept.
    EXPECT_EQ(QREncoder::encodeWithECLevel(1, 1, QString(30, QLatin1Char('q')))->dimension(), 29);
    // Version 10 gives 17 + 4 * 10 = 57 modules although one character would fit version 1.
    EXPECT_EQ(QREncoder::encodeWithECLevel(1, 10, QStringLiteral("q"))->dimension(), 57);

    // Refusal is an empty optional. The cases are an empty text, one byte more than the 2953 that
    // version 40 holds at level L, a level past 3, a version past 40 and a null pointer.
    EXPECT_FALSE(QREncoder::encodeWithECLevel(0, -1, QString()));
    EXPECT_FALSE(QREncoder::encodeWithECLevel(0, -1, QString(2954, QLatin1Char('q'))));
    EXPECT_FALSE(QREncoder::encodeWithECLevel(4, -1, QStringLiteral("A")));
    EXPECT_FALSE(QREncoder::encodeWithECLevel(0, 41, QStringLiteral("A")));
    EXPECT_FALSE(QREncoder::encodeCStringWithECLevel(0, -1, nullptr));
    // The byte form stops at its NUL.
    const auto cstring = QREncoder::encodeCStringWithECLevel(0, -1, "AB\0CD");
    ASSERT_TRUE(cstring);
    EXPECT_EQ(cstring->dimension(), 21);
}

TEST(QRDataMatrix, ValuesAreAddressedByColumnAndRow) {
    DataMatrix matrix(2);
    // The value comes first, then column and row, so this sets the module at x 1, y 0. The
    // description below prints row by row, which puts the 1 second in the first line.
    matrix.set(1, 1, 0);
    EXPECT_EQ(matrix.valueAt(1, 0), 1);
    EXPECT_EQ(matrix.valueAt(0, 1), 0);
    // Reading outside the matrix gives 0 instead of failing.
    EXPECT_EQ(matrix.valueAt(5, 5), 0);
    matrix.set(1, 5, 5); // outside: ignored
    EXPECT_EQ(matrix.description(), QStringLiteral("01\n00\n"));
    // 177 modules is the width of version 40, the largest symbol. A size beyond that, or a
    // negative one, yields an empty matrix.
    EXPECT_EQ(DataMatrix(178).dimension(), 0);
    EXPECT_EQ(DataMatrix(-1).dimension(), 0);
}

namespace {

// What zbarimg reads in the picture (written as a PNG file), as UTF-8 text.
QString zbarText(const QImage& image) {
    // The folder is removed when this object goes out of scope, so it has to outlive the zbarimg
    // run that reads the file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("qr.png"));
    if (!image.save(path, "PNG"))
        return QStringLiteral("<not written>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    // False after 30 seconds without an end, and also when zbarimg could not be started. The
    // placeholder returned then differs from the tested texts, so the comparison in the caller
    // fails and shows the reason.
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("<no answer>");
    QByteArray out = zbar.readAllStandardOutput();
    // Drops the line end zbarimg prints after the value; at most one is removed, so a line break
    // belonging to the value would stay.
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}

} // namespace

// Here the decoded text is compared, not the bytes, so both readers must have taken the bytes for
// UTF-8. Using two independent readers guards against one that merely guesses right.
TEST_F(QREncoderTest, TextBeyondAsciiCarriesTheUtf8Designator) {
    const QString texts[] = {
        QStringLiteral("Crème brûlée à Noël"),
        QStringLiteral("東京都千代田区 1-1"),
        QStringLiteral("안녕하세요 세계"),
        QStringLiteral("Party 🎉 time 😀"),
        QStringLiteral("Ünïcödé and ASCII 12345"),
    };
    for (const QString& text : texts) {
        for (int level : {0, 3}) {
            const auto matrix = QREncoder::encodeWithECLevel(level, -1, text);
            ASSERT_TRUE(matrix) << text.toStdString();
            const QImage image = testdecode::onWhite(
                render(*matrix, int(matrix->dimension()) * 4, kBlack, kWhite, false).image(), 16);
            testdecode::Options options;
            options.formats = "QRCode";
            EXPECT_EQ(testdecode::decode(image, options).text, text) << level;
            EXPECT_EQ(zbarText(image), text) << level;
        }
    }
}

TEST_F(QREncoderTest, TheDesignatorCountsInTheVersionChoice) {
    // Version 1 at level L holds 17 bytes; with the designator's 12 bits only 16 of them.
    EXPECT_EQ(QREncoder::encodeWithECLevel(0, -1, QString(17, QLatin1Char('a')))->dimension(), 21);
    // Each of these characters takes two bytes in UTF-8. 16 bytes with the designator need 12 + 12
    // + 128 = 152 bits, an exact fit; the further letter in the next check makes it 160 and forces
    // version 2.
    EXPECT_EQ(QREncoder::encodeWithECLevel(0, -1, QString(8, QChar(0xE9)))->dimension(), 21);
    EXPECT_EQ(QREncoder::encodeWithECLevel(0, -1, QString(8, QChar(0xE9)) + QLatin1Char('a'))->dimension(), 25);
    // Bytes that are not UTF-8 get no designator.
    EXPECT_EQ(QREncoder::encodeCStringWithECLevel(0, -1, "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9")
                  ->dimension(),
              21);
}

// Compares the whole matrix, so a change of mode, mask or bit order shows even if the symbol still
// reads. The 14 bytes need 124 of the 128 data bits of version 1 at level M; a designator's 12
// bits would push the text into version 2.
TEST_F(QREncoderTest, AsciiTextIsEncodedAsBefore) {
    const auto matrix = QREncoder::encodeWithECLevel(1, -1, QStringLiteral("Tagwright 4711"));
    ASSERT_TRUE(matrix);
    // The modules this text had before texts beyond ASCII gained their designator.
    const std::string pinned =
                                   "111111101110101111111\n"
                                   "100000100001101000001\n"
                                   "101110101100001011101\n"
                                   "101110100011001011101\n"
                                   "101110100101101011101\n"
                                   "100000101110001000001\n"
                                   "111111101010101111111\n"
                                   "000000000110000000000\n"
                                   "101000110011100100101\n"
                                   "101001000011001010001\n"
                                   "011001111111111010101\n"
                                   "110010000101110111000\n"
                                   "010011110110100011001\n"
                                   "000000001101010011010\n"
                                   "111111101110011010001\n"
                                   "100000100101000101001\n"
                                   "101110100011110100010\n"
                                   "101110100101000011000\n"
                                   "101110101011111010011\n"
                                   "100000100000000011000\n"
                                   "111111101011101110001\n";
    EXPECT_EQ(matrix->description().toStdString(), pinned);
}

// A version asked for exactly is kept, and a text it cannot hold is refused rather than raised; -1
// and 0 stay automatic. 25 alphanumeric characters fill version 1 at level L (151 of its 152 data bits).
TEST_F(QREncoderTest, AnExactVersionIsKeptOrTheTextRefused) {
    const QString fits = QString(25, QLatin1Char('A'));
    // 26 characters need 4 + 9 + 13 * 11 = 156 bits, 4 more than version 1 holds at level L.
    const QString oneMore = fits + QLatin1Char('A');
    const struct {
        int version;
        QRVersionRule rule;
        // A reference to one of the two strings above, which must therefore outlive the table.
        const QString& text;
        int dimension; // 0: refused
    } cases[] = {
        {10, QRVersionRule::Exact, fits, 57},          {1, QRVersionRule::Exact, fits, 21},
        {1, QRVersionRule::Exact, oneMore, 0},         {1, QRVersionRule::RaiseToFit, oneMore, 25},
        {-1, QRVersionRule::Exact, oneMore, 25},       {0, QRVersionRule::Exact, oneMore, 25},
        {40, QRVersionRule::Exact, fits, 177},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", " << c.text.size() << " characters");
        const auto matrix = QREncoder::encodeWithECLevel(0, c.version, c.text, c.rule);
        ASSERT_EQ(bool(matrix), c.dimension != 0);
        // The assertion before has already confirmed that a refusal was expected, so there is
        // nothing left to draw.
        if (!matrix)
            continue;
        EXPECT_EQ(matrix->dimension(), c.dimension);
        const tw::Picture picture = render(*matrix, int(matrix->dimension()) * 4, kBlack, kWhite, false);
        EXPECT_EQ(decodeText(picture.image(), 16), c.text);
    }
}
