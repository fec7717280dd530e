#include "symbology/QREncoder.h"
#include "model/Globals.h"
#include "support/Decode.h"

#include <gtest/gtest.h>

namespace {

// Each test chooses the resolution pass itself and leaves the globals as it found them.
class QREncoderTest : public testing::Test {
  protected:
    void SetUp() override {
        savedFlag_ = Type_draw_2d_flag.load();
        savedDpi_ = USED_DPI_VALUE.load();
        Type_draw_2d_flag = 1;
    }
    void TearDown() override {
        Type_draw_2d_flag = savedFlag_;
        USED_DPI_VALUE = savedDpi_;
    }

  private:
    uint8_t savedFlag_ = 0;
    int32_t savedDpi_ = 600;
};

struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// The stored bytes, not premultiplied.
Rgba pixelAt(const QImage& image, int x, int y) {
    const QColor c = image.convertToFormat(QImage::Format_RGBA8888).pixelColor(x, y);
    return Rgba{c.red(), c.green(), c.blue(), c.alpha()};
}

QString decodeText(const QImage& image, int quietPixels) {
    testdecode::Options options;
    options.formats = "QRCode";
    return testdecode::decode(testdecode::onWhite(image, quietPixels), options).text;
}

const tw::Color kBlack = tw::Color::black();
const tw::Color kWhite = tw::Color::white();

} // namespace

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
    for (const Case c : {Case{100, 4, 8, 8}, Case{105, 5, 0, 0}, Case{110, 5, 2, 3}}) {
        SCOPED_TRACE(c.side);
        const tw::Picture picture = QREncoder::renderDataMatrix(*matrix, c.side, kBlack, kWhite, true);
        ASSERT_TRUE(picture.isValid());
        EXPECT_EQ(picture.size(), (tw::Size{double(c.side), double(c.side)}));
        const QImage image = picture.image();
        ASSERT_EQ(image.width(), c.side);
        ASSERT_EQ(image.height(), c.side);
        // The finders' outer corners sit just inside the margins.
        const int first = c.nearMargin;
        const int last = c.side - c.farMargin - 1;
        EXPECT_EQ(pixelAt(image, first, first).a, 255);
        EXPECT_EQ(pixelAt(image, last, first).a, 255);
        EXPECT_EQ(pixelAt(image, first, last).a, 255);
        if (c.nearMargin > 0) {
            EXPECT_EQ(pixelAt(image, first - 1, first - 1).a, 0);
        }
        if (c.farMargin > 0) {
            EXPECT_EQ(pixelAt(image, last + 1, last + 1).a, 0);
        }
        // The finder's dark ring is exactly one module wide: its second module is light.
        EXPECT_EQ(pixelAt(image, first + c.module - 1, first + c.module).a, 255);
        EXPECT_EQ(pixelAt(image, first + c.module, first + c.module).a, 0);
        EXPECT_EQ(decodeText(image, 4 * c.module), QStringLiteral("A"));
    }
}

TEST_F(QREncoderTest, ColoursAndTransparency) {
    const auto matrix = QREncoder::encodeWithECLevel(1, -1, QStringLiteral("COLOURS"));
    ASSERT_TRUE(matrix);
    const Rgba marginWhite{255, 255, 255, 0};
    struct Case {
        tw::Color bar;
        tw::Color background;
        bool transparent;
        Rgba dark;
        Rgba light;
    };
    const Case cases[] = {
        {kBlack, kWhite, true, {0, 0, 0, 255}, marginWhite},
        {kBlack, tw::Color::rgb(0.2, 0.4, 0.6, 0.5), false, {0, 0, 0, 255}, {51, 102, 153, 128}},
        {tw::Color::rgb(1, 0, 0, 0.5), kWhite, false, {255, 0, 0, 128}, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        // 21 modules in 110 pixels: 5-pixel modules and a margin of 2 before the symbol.
        const QImage image =
            QREncoder::renderDataMatrix(*matrix, 110, c.bar, c.background, c.transparent).image();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(pixelAt(image, 2, 2), c.dark);          // finder corner
        EXPECT_EQ(pixelAt(image, 2 + 5, 2 + 5), c.light); // inside the finder's ring
        EXPECT_EQ(pixelAt(image, 0, 0), marginWhite);
        EXPECT_EQ(pixelAt(image, 109, 109), marginWhite);
    }
}

TEST_F(QREncoderTest, ResolutionPassUnlessTheUserIsTyping) {
    const auto matrix = QREncoder::encodeWithECLevel(0, -1, QStringLiteral("https://example.com"));
    ASSERT_TRUE(matrix);
    Type_draw_2d_flag = 0;
    USED_DPI_VALUE = 600;
    const tw::Picture picture = QREncoder::renderDataMatrix(*matrix, 100, kBlack, kWhite, true);
    ASSERT_TRUE(picture.isValid());
    EXPECT_EQ(picture.size(), (tw::Size{100, 100}));
    EXPECT_EQ(picture.pixelsWide(), 834);
    EXPECT_EQ(picture.pixelsHigh(), 834);
    EXPECT_EQ(decodeText(picture.image(), 40), QStringLiteral("https://example.com"));

    Type_draw_2d_flag = 1;
    EXPECT_EQ(QREncoder::renderDataMatrix(*matrix, 100, kBlack, kWhite, true).pixelsWide(), 100);
}

TEST_F(QREncoderTest, RenderingRefusesWhatCannotHoldTheSymbol) {
    const auto matrix = QREncoder::encodeWithECLevel(0, -1, QStringLiteral("A"));
    ASSERT_TRUE(matrix);
    for (int side : {20, 1, 0, -5, 30000})
        EXPECT_TRUE(QREncoder::renderDataMatrix(*matrix, side, kBlack, kWhite, false).isNull()) << side;
    EXPECT_FALSE(QREncoder::renderDataMatrix(*matrix, 21, kBlack, kWhite, false).isNull());
    EXPECT_TRUE(QREncoder::renderDataMatrix(DataMatrix(0), 100, kBlack, kWhite, false).isNull());
}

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
                QREncoder::renderDataMatrix(*matrix, int(matrix->dimension()) * 3, kBlack, kWhite, false)
                    .image();
            testdecode::Options options;
            options.formats = "QRCode";
            const auto decoded = testdecode::decode(testdecode::onWhite(image, 12), options);
            ASSERT_TRUE(decoded.ok) << text.toStdString() << " level " << level;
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
    EXPECT_EQ(QREncoder::encodeWithECLevel(1, 10, QStringLiteral("q"))->dimension(), 57);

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
    matrix.set(1, 1, 0);
    EXPECT_EQ(matrix.valueAt(1, 0), 1);
    EXPECT_EQ(matrix.valueAt(0, 1), 0);
    EXPECT_EQ(matrix.valueAt(5, 5), 0);
    matrix.set(1, 5, 5); // outside: ignored
    EXPECT_EQ(matrix.description(), QStringLiteral("01\n00\n"));
    EXPECT_EQ(DataMatrix(178).dimension(), 0);
    EXPECT_EQ(DataMatrix(-1).dimension(), 0);
}
