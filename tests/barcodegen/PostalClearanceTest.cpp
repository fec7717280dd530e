// Royal Mail and Japan Post print their value line, header and footer whatever the hide boxes
// say. A ticked box must then leave those texts where they stand with the box clear, as far
// from the bars as their margins put them, on every road a barcode picture takes: the recorded
// picture (preview, label on the canvas, PDF and print draw it), the raster picture of image
// export, and the barcode's own PDF data. No independent decoder reads these codes, so the bars
// are checked against the encoder.
#include "BarcodeRoads.h"
#include "EngineTestSupport.h"
#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/Barcode_Gen.h"
#include "support/Decode.h"
#include "support/PdfReadBack.h"
#include "support/PostalBars.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/JapanPostBarcode.h"
#include "symbology/RoyalMailBarcode.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr double kDpi = 600;
const QColor kBarColour(0, 0, 255);

const std::vector<barcoderoads::Road> kRoads = barcoderoads::roads(kDpi, 0);

} // namespace

TEST(PostalPicture, AHideBoxKeepsTheTextsOfTheCodesThatAlwaysPrintThemClearOfTheBars) {
    const struct {
        const char* title;
        std::function<std::unique_ptr<NKDBarcode>(const QString&)> encoder;
    } codes[] = {
        {"Japan Post Barcode", [](const QString& v) { return Make_Barcode<JapanPostBarcode>(v); }},
        {"Royal Mail Barcode (RM4SCC / CBC)", [](const QString& v) { return Make_Barcode<NKDRoyalMailBarcode>(v); }},
    };
    const struct {
        const char* name;
        int BarcodeGenSettings::*box;
    } boxes[] = {
        {"Hide value", &BarcodeGenSettings::captionCheckbox},
        {"Hide header", &BarcodeGenSettings::hideHeaderCheckbox},
        {"Hide footer", &BarcodeGenSettings::hideFooterCheckbox},
    };
    const QString value = QStringLiteral("123456789012");
    for (const auto& code : codes) {
        BarcodeGenSettings clear = enginetest::settingsFor(QLatin1String(code.title));
        clear.barcode_clr = tw::Color::fromQColor(kBarColour);
        // Wider than the bars, so that the picture's width has to make room for it.
        clear.header = QStringLiteral("A HEADER FAR WIDER THAN THE BARS BELOW IT");
        const std::string expected = postalbars::lettersOf(*code.encoder(value));
        for (const barcoderoads::Road& road : kRoads) {
            const std::string where = std::string(code.title) + ", " + road.name;
            const QImage unticked = road.draw(clear, value);
            ASSERT_FALSE(unticked.isNull()) << where;
            const std::vector<postalbars::Bar> bars = postalbars::barsOf(unticked, kBarColour);
            ASSERT_EQ(postalbars::lettersOf(bars), expected) << where;
            const postalbars::Clearance margins = postalbars::clearanceOf(unticked, bars);
            // 1 mm margins at 600 dpi.
            ASSERT_GT(margins.below.value_or(0), 15) << where;
            ASSERT_GT(margins.above.value_or(0), 15) << where;

            for (const auto& b : boxes) {
                SCOPED_TRACE(where + ", " + b.name + " ticked");
                BarcodeGenSettings ticked = clear;
                ticked.*b.box = 1;
                const QImage image = road.draw(ticked, value);
                ASSERT_FALSE(image.isNull());
                const std::vector<postalbars::Bar> tickedBars = postalbars::barsOf(image, kBarColour);
                EXPECT_EQ(postalbars::lettersOf(tickedBars), expected);
                EXPECT_EQ(postalbars::textRowsAround(image, tickedBars).over, 0);
                const postalbars::Clearance clearance = postalbars::clearanceOf(image, tickedBars);
                EXPECT_NEAR(clearance.below.value_or(-1000), *margins.below, 1) << "value line";
                EXPECT_NEAR(clearance.above.value_or(-1000), *margins.above, 1) << "header";
                // The footer keeps its margin too: the box changes nothing of the picture.
                EXPECT_EQ(image.size(), unticked.size());
                EXPECT_TRUE(image == unticked);
            }
        }
    }
}
