// A value line wider than its bars widens the picture as a header or footer does, on every road a
// barcode picture takes: the recorded picture (preview, label on the canvas, PDF and print draw
// it), the raster picture of image export and the barcode's own PDF data. The value line is drawn
// whole, and the bars keep their module width and still read.
#include "BarcodeRoads.h"
#include "EngineTestSupport.h"
#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/BarcodeMetrics.h"
#include "barcodegen/Barcode_Gen.h"
#include "support/Decode.h"
#include "support/PdfReadBack.h"
#include "support/PostalBars.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/BarcodeText.h"
#include "symbology/NKDBarcode.h"
#include "symbology/RoyalMailBarcode.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr double kDpi = 600;
const QColor kBarColour(0, 0, 255);
const QColor kValueColour(255, 0, 0);

const std::vector<barcoderoads::Road> kRoads = barcoderoads::roads(kDpi, int(kDpi));

// The first and last column holding a pixel of the colour (antialiased edges left out); -1 when none.
struct Columns {
    int first = -1;
    int last = -1;
    int span() const { return first < 0 ? 0 : last - first + 1; }
};

Columns columnsOf(const QImage& image, const QColor& colour) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Columns c;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (postalbars::isBarPixel(row[x], colour)) {
                c.first = c.first < 0 ? x : std::min(c.first, x);
                c.last = std::max(c.last, x);
            }
    }
    return c;
}

// Ten mils, bars 20 mm high (UPC/EAN raise their data bars by the value line's height), the bars
// blue, the value line red, no header or footer text.
BarcodeGenSettings settingsOf(const char* title, double valuePoints) {
    BarcodeGenSettings s = enginetest::settingsFor(QLatin1String(title));
    s.widthText = 10;
    s.HeightText = 20;
    s.value_font = tw::Font{QStringLiteral("Helvetica"), valuePoints};
    s.barcode_clr = tw::Color::fromQColor(kBarColour);
    s.bar_val_clr = tw::Color::fromQColor(kValueColour);
    s.header.clear();
    s.footer.clear();
    return s;
}

} // namespace

TEST(ValueLineWidth, AValueLineWiderThanItsBarsIsDrawnWholeAndTheBarsKeepTheirModules) {
    const struct {
        const char* title;
        const char* value;
        double valuePoints;
        const char* format; // the decoder's name; none for Royal Mail, checked against its encoder
        const char* expected;
        bool hideValue;
    } cases[] = {
        {"Code 128", "123456789012345678901234", 12, "Code128", "123456789012345678901234", false},
        {"Code 39", "CODE39", 24, "Code39", "CODE39", false},
        // The split value line, with a side caption on the left and, for UPC-A, on the right.
        {"EAN-13", "590123412345", 24, "EAN-13", "5901234123457", false},
        {"UPCA", "03600029145", 24, "UPC-A", "036000291452", false},
        // Royal Mail prints its value line whatever Hide value says.
        {"Royal Mail Barcode (RM4SCC / CBC)", "SN34RD1A", 24, nullptr, nullptr, false},
        {"Royal Mail Barcode (RM4SCC / CBC)", "SN34RD1A", 24, nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        BarcodeGenSettings s = settingsOf(c.title, c.valuePoints);
        s.captionCheckbox = c.hideValue ? 1 : 0;
        const QString value = QString::fromLatin1(c.value);
        const BarcodeBuild build = Generate_Barcode_Variable(s, 0, value, s.header, s.footer);
        ASSERT_TRUE(build.barcode) << c.title;
        const double modulePoints = Barcode_Mils_To_Points(10);
        ASSERT_FLOAT_EQ(build.barcode->barWidth(), float(modulePoints)) << c.title;
        // From the first bar's left edge to the last bar's right edge.
        const std::string modules = build.barcode->completeBarcode();
        const double barsPixels =
            double(modules.find_last_of('1') - modules.find('1') + 1) * modulePoints * kDpi / 72;
        // The value line with all the room it needs and no kerning: the least ink it can have.
        BarcodeGenSettings roomy = s;
        roomy.LR_mar_Text = 80;
        roomy.kerning_value_Checkbox = 1;
        for (const barcoderoads::Road& road : kRoads) {
            const std::string where =
                std::string(c.title) + (c.hideValue ? " (Hide value)" : "") + ", " + road.name;
            SCOPED_TRACE(where);
            const QImage image = road.draw(s, value);
            ASSERT_FALSE(image.isNull());
            const Columns ink = columnsOf(image, kValueColour);
            const Columns whole = columnsOf(road.draw(roomy, value), kValueColour);
            ASSERT_GT(whole.span(), 0);
            EXPECT_GT(ink.first, 0);
            EXPECT_LT(ink.last, image.width() - 1);
            EXPECT_GE(ink.span(), whole.span() - 2) << "the value line is cut off";

            EXPECT_NEAR(columnsOf(image, kBarColour).span(), barsPixels, 2) << "the bars' module width";
            if (c.format) {
                testdecode::Options options;
                options.formats = c.format;
                const testdecode::Decoded read = testdecode::decode(testdecode::onWhite(image, 60), options);
                EXPECT_TRUE(read.ok);
                EXPECT_EQ(read.text, QLatin1String(c.expected));
            } else {
                EXPECT_EQ(postalbars::lettersOf(postalbars::barsOf(image, kBarColour)),
                          postalbars::lettersOf(*Make_Barcode<NKDRoyalMailBarcode>(value)));
            }
        }
    }
}

// The picture is as wide as the value line needs and no wider: a short value keeps the bars' width.
TEST(ValueLineWidth, TheWidthTakesTheValueLineOnlyWhenItIsWiderThanTheBars) {
    BarcodeGenSettings s = settingsOf("Code 128", 12);
    s.LR_mar_Text = 0;
    const BarcodeBuild shortValue = Generate_Barcode_Variable(s, 0, QStringLiteral("1234"), {}, {});
    ASSERT_TRUE(shortValue.barcode);
    const double modulePoints = Barcode_Mils_To_Points(10);
    EXPECT_NEAR(shortValue.barcode->width(),
                double(shortValue.barcode->completeBarcode().size()) * modulePoints, 1e-3);

    const QString longValue = QStringLiteral("123456789012345678901234");
    const BarcodeBuild wide = Generate_Barcode_Variable(s, 0, longValue, {}, {});
    ASSERT_TRUE(wide.barcode);
    EXPECT_NEAR(wide.barcode->width(), Measure_Barcode_Text(longValue, s.value_font).width, 1e-3);
    // Hidden, the value line takes no room.
    s.captionCheckbox = 1;
    const BarcodeBuild hidden = Generate_Barcode_Variable(s, 0, longValue, {}, {});
    ASSERT_TRUE(hidden.barcode);
    EXPECT_NEAR(hidden.barcode->width(), double(hidden.barcode->completeBarcode().size()) * modulePoints,
                1e-3);
}
