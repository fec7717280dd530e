// The postal codes drawn as the barcode generator sizes them, through the image factory's vector
// picture (preview, canvas, printing), its bitmap (image export) and its PDF data: every bar of
// the encoder's pattern present at the code's own heights, the texts clear of the bars. No
// independent decoder reads these codes, so the picture is checked against the encoder.
#include "BarcodeViewTestSupport.h"
#include "support/PdfReadBack.h"
#include "support/PostalBars.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/JapanPostBarcode.h"
#include "symbology/PostnetBarcode.h"
#include "symbology/RoyalMailBarcode.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr double kDpi = 600;
const QColor kBarColour(0, 0, 255);

// What the generator does to a linear barcode before drawing it: texts, switches, fonts, then
// the height grown from the bar height by the value line, header, footer and margins, set step
// by step.
void sizeAsTheGenerator(NKDBarcode& barcode, float barHeight) {
    BarcodeRenderSettings settings = viewtest::fixedSettings(0);
    settings.barcode_clr = tw::Color::fromQColor(kBarColour);
    barcode.setRenderSettings(settings);
    barcode.setHeader(QStringLiteral("HEADER"));
    barcode.setFooter(QStringLiteral("FOOTER"));
    barcode.setPrintsCaption(true);
    barcode.setPrintsHeader(true);
    barcode.setPrintsFooter(true);
    barcode.setCaptionFontSize(10);
    barcode.setHeaderFontSize(14);
    barcode.setFooterFontSize(8);
    float h = barHeight;
    barcode.setHeight(h);
    h += barcode.captionHeight() * 72 + settings.value_margin;
    barcode.setHeight(h);
    h += barcode.headerHeight() * 72 + settings.header_margin;
    barcode.setHeight(h);
    h += barcode.footerHeight() * 72 + settings.footer_margin;
    barcode.setHeight(h);
    barcode.setHeight(h + 2 * settings.TB_margin);
    barcode.calculateWidth();
}

// The picture holds the encoder's bars at their heights, with the texts above and below them.
void expectBarsOfTheEncoder(const QImage& image, const NKDBarcode& barcode, const std::string& what) {
    ASSERT_FALSE(image.isNull()) << what;
    const std::vector<postalbars::Bar> bars = postalbars::barsOf(image, kBarColour);
    const std::string expected = postalbars::lettersOf(barcode);
    ASSERT_EQ(bars.size(), expected.size()) << what << " in a picture of " << image.width() << " x "
                                            << image.height();
    const double pixelsPerPoint = kDpi / 72;
    EXPECT_EQ(postalbars::lettersOf(bars), expected) << what;

    // Each bar as long and as wide as the encoder makes it.
    const std::string modules = barcode.completeBarcode();
    size_t b = 0;
    for (size_t i = 0; i < modules.size() && b < bars.size(); ++i) {
        if (modules[i] != '1' || (i + 1 < modules.size() && modules[i + 1] == '1'))
            continue;
        // POSTNET and PLANET bars stand on the bar base; the 4-state ones have bottoms of their own.
        const float bottom = barcode.barsHaveOwnBottoms() ? barcode.barBottom(int(i)) : 0;
        const double length = (barcode.barTop(int(i)) - bottom) * pixelsPerPoint;
        EXPECT_NEAR(bars[b].height(), length, 3) << what << " bar " << b;
        EXPECT_NEAR(bars[b].right - bars[b].left + 1, barcode.barWidth() * pixelsPerPoint, 3) << what << " bar " << b;
        ++b;
    }

    // Header above the bars, value line and footer below them, none over them.
    const postalbars::TextRowsAround texts = postalbars::textRowsAround(image, bars);
    EXPECT_EQ(texts.over, 0) << what;
    EXPECT_GT(texts.above, 0) << what << ": no header";
    EXPECT_GT(texts.below, 0) << what << ": no value line";
}

} // namespace

TEST(PostalPicture, EveryRoadShowsTheEncodersBarsClearOfTheTexts) {
    const auto japanPost = [](const char* value, float barWidth) {
        return [=]() -> std::unique_ptr<NKDBarcode> {
            auto barcode = Make_Barcode<JapanPostBarcode>(QString::fromLatin1(value));
            barcode->setBarWidth(barWidth);
            return barcode;
        };
    };
    const struct {
        const char* name;
        std::function<std::unique_ptr<NKDBarcode>()> make;
        size_t bars;
        float barHeight; // points, as the generator's height field gives it
    } cases[] = {
        // The program's default value, at the code's smallest and largest module, with bar
        // heights from generous to less than the code's own bars.
        {"Japan Post", japanPost("123456789012", 1.44f), 67, 72},
        {"Japan Post smallest", japanPost("123456789012", 1), 67, 72},
        {"Japan Post largest, low", japanPost("1234567-ABC", 3), 67, 4},
        {"Japan Post shorter than its bars", japanPost("1000001-9-1", 1.44f), 67, 1},
        {"Royal Mail", [] { return Make_Barcode<NKDRoyalMailBarcode>(QStringLiteral("123456789012")); }, 2 + 4 * 13, 72},
        {"Royal Mail shorter than its bars",
         [] { return Make_Barcode<NKDRoyalMailBarcode>(QStringLiteral("SN34RD1A")); }, 2 + 4 * 9, 1},
        {"PostNet shorter than its bars",
         [] { return Make_Barcode<NKDPostnetBarcode>(QStringLiteral("12345")); }, 32, 4},
        {"Planet", [] { return Make_Barcode<NKDPlanetBarcode>(QStringLiteral("12345678901")); }, 62, 36},
    };
    for (const auto& c : cases) {
        std::unique_ptr<NKDBarcode> barcode = c.make();
        ASSERT_NE(barcode, nullptr) << c.name;
        ASSERT_TRUE(barcode->isContentValid()) << c.name;
        sizeAsTheGenerator(*barcode, c.barHeight);
        ASSERT_EQ(postalbars::lettersOf(*barcode).size(), c.bars) << c.name;

        const std::string name(c.name);
        const tw::Picture picture = imageFromBarcode(*barcode);
        ASSERT_TRUE(picture.isValid()) << c.name;
        expectBarsOfTheEncoder(viewtest::onWhiteAt(picture, kDpi), *barcode, name + " picture");
        const tw::Picture pixels = imageFromBarcodeAtResolution(*barcode, kDpi);
        ASSERT_TRUE(pixels.isValid()) << c.name;
        expectBarsOfTheEncoder(viewtest::onWhiteAt(pixels, kDpi), *barcode, name + " bitmap");
        expectBarsOfTheEncoder(pdfreadback::firstPageOf(pdfFromBarcode(*barcode), kDpi), *barcode, name + " PDF");
    }
}

TEST(PostalPicture, JapanPostKeepsTheCodesProportionsAtEverySize) {
    // Full bar 3.6 mm, ascender and descender 2.4 mm, tracker 1.2 mm, module a sixth of the
    // nominal size (10: 0.6 mm bars): a full bar is 6.12 modules long whatever the size.
    constexpr double kFullInModules = 3.6 / 0.3527777777777777 / 10 * 6;
    for (const float barWidth : {1.0f, 1.44f, 1.6666666f, 3.0f}) {
        auto barcode = Make_Barcode<JapanPostBarcode>(QStringLiteral("123456789012"));
        barcode->setBarWidth(barWidth);
        sizeAsTheGenerator(*barcode, 36);
        barcode->setWidth(barcode->width() + 30); // the side margins
        const QImage pictures[] = {viewtest::onWhiteAt(imageFromBarcode(*barcode), kDpi),
                                   viewtest::onWhiteAt(imageFromBarcodeAtResolution(*barcode, kDpi), kDpi)};
        for (const QImage& image : pictures) {
            const std::vector<postalbars::Bar> bars = postalbars::barsOf(image, kBarColour);
            ASSERT_EQ(bars.size(), 67u) << barWidth;
            std::vector<int> heights;
            for (const postalbars::Bar& bar : bars)
                heights.push_back(bar.height());
            const int full = *std::max_element(heights.begin(), heights.end());
            const int tracker = *std::min_element(heights.begin(), heights.end());
            // 67 bars, each one module followed by one space module.
            const double module = (bars.back().left - bars.front().left) / 132.0;
            EXPECT_NEAR(full / module, kFullInModules, 0.15) << barWidth;
            EXPECT_NEAR(double(tracker) / full, 1.0 / 3, 0.03) << barWidth;
            // Ascenders and descenders share the middle length.
            for (const int h : heights)
                EXPECT_TRUE(std::abs(h - full) <= 2 || std::abs(h - tracker) <= 2 || std::abs(h - 2 * full / 3.0) <= 3)
                    << barWidth << " " << h;
        }
    }
}
