// Where the linear layout puts bars, value line, captions, header and footer.
#include "BarcodeViewTestSupport.h"
#include "symbology/BarcodeLayout.h"
#include "symbology/BarcodeLayoutBands.h"
#include "symbology/NKDBarcodeOffscreenView.h"
#include "symbology/RoyalMailBarcode.h"
#include "symbology/UPCEANBarcode.h"

#include <gtest/gtest.h>
#include <set>

using viewtest::fixedSettings;
using viewtest::FixtureBarcode;

namespace {

// Margins the y expectations add up by hand. They must match those the layout uses with
// fixedSettings(), or the y checks below shift together: with neither footer nor value line, bars
// start at 2 + 5 + 3 = 10.
constexpr float kTB = 2, kValueMargin = 3, kFooterMargin = 5;

// Bars as (x, width) pairs.
std::vector<std::pair<double, double>> barSpans(const BarcodeLayout& layout) {
    // Keeps full doubles and the layout's order, since the caller compares the pairs exactly and
    // in sequence.
    std::vector<std::pair<double, double>> spans;
    for (const tw::Rect& bar : layout.bars)
        spans.emplace_back(bar.x(), bar.width());
    return spans;
}

// The index of the last module of each bar.
std::vector<int> barEnds(const std::string& modules) {
    // One entry per run of '1', left to right, so entry b belongs to layout.bars[b]: "0110" gives
    // {2} and "1101" gives {1, 3}. The index is what barBottom() and barTop() are asked with.
    std::vector<int> ends;
    for (size_t i = 0; i < modules.size(); ++i)
        if (modules[i] == '1' && (i + 1 == modules.size() || modules[i + 1] != '1'))
            ends.push_back(int(i));
    return ends;
}

} // namespace

// The first module starts at half of what the bounds leave over, and a run of '1' modules becomes
// one rectangle. For "1100111" at 0.5 the total is 3.5, so the start is (10 - 3.5) / 2 = 3.25; two
// modules make a bar 1 wide, two spaces advance to 5.25, and the last three make a bar 1.5 wide.
TEST(LinearLayout, BarsAreCentredAndWalkTheModules) {
    const struct {
        std::string modules;
        float barWidth;
        double boundsWidth;
        std::vector<std::pair<double, double>> bars;
    } cases[] = {
        // Total width 4, start x 3; the bar follows one space module.
        {"0110", 1, 10, {{4, 2}}},
        // A string ending in a bar module draws that bar at the end.
        {"101", 1, 10, {{3.5, 1}, {5.5, 1}}},
        {"1100111", 0.5f, 10, {{3.25, 1}, {5.25, 1.5}}},
        {"", 1, 10, {}},
    };
    for (const auto& c : cases) {
        FixtureBarcode barcode;
        const BarcodeRenderSettings settings = fixedSettings(1);
        viewtest::prepare(barcode, QStringLiteral("AB"), c.modules, c.barWidth, 40, settings);
        // Without a value line no caption height enters the base, which leaves the margins alone
        // to be checked.
        barcode.setPrintsCaption(false);
        const BarcodeLayout layout =
            Layout_Linear_Barcode(barcode, settings, tw::Rect(0, 0, c.boundsWidth, 40));
        // Exact comparison holds because the positions and widths in the table are sums of binary
        // fractions; a module width such as 0.3 would need a tolerance.
        EXPECT_EQ(barSpans(layout), c.bars) << c.modules;
        for (const tw::Rect& bar : layout.bars) {
            // The value margin counts even without a value line.
            EXPECT_FLOAT_EQ(bar.y(), kTB + kFooterMargin + kValueMargin) << c.modules;
            EXPECT_FLOAT_EQ(bar.height(), 20) << c.modules;
        }
    }
}

// With the value under the bars, the base lies above both the footer and the value line; on top,
// the value line's room moves from below the bars to above them.
TEST(LinearLayout, BarBaseAndValueLineWithTheValueUnderOrOnTop) {
    // Heights are set in inches and laid out in points, 72 to the inch: the caption is 14.4 and
    // the footer 7.2. So aboveFooter is 2 + 5 + 7.2 = 14.2, the base with the value underneath is
    // 14.2 + 14.4 + 3 = 31.6, and a value line on top stands at 14.2 + 20 + 3 = 37.2.
    const float caption = 0.2f * 72, footer = 0.1f * 72;
    const float aboveFooter = kTB + kFooterMargin + footer;
    const struct {
        int showOnTop;
        std::string modules;
        float barBase;
        float valueLineY;
    } cases[] = {
        {0, "0110", aboveFooter + caption + kValueMargin, aboveFooter},
        // On top: bars start right above the footer; the value line stands value_margin
        // above the last bar drawn (20 high), or above the base when none is drawn.
        {1, "0110", aboveFooter, aboveFooter + 20 + kValueMargin},
        {2, "0110", aboveFooter, aboveFooter + 20 + kValueMargin},
        {1, "", aboveFooter, aboveFooter + kValueMargin},
    };
    for (const auto& c : cases) {
        BarcodeRenderSettings settings = fixedSettings(1);
        // Both 1 and 2 are expected to mean on top, so the setting must not be compared with 1
        // alone.
        settings.showinTopCheckbox = c.showOnTop;
        FixtureBarcode barcode;
        viewtest::prepare(barcode, QStringLiteral("AB"), c.modules, 1, 60, settings);
        barcode.setCaptionHeight(0.2f);
        barcode.setFooterHeight(0.1f);
        // The footer's height counts towards the base with its flag on; the test itself gives it
        // no text.
        barcode.setPrintsFooter(true);
        const BarcodeLayout layout = Layout_Linear_Barcode(barcode, settings, tw::Rect(0, 0, 40, 60));
        // This loop checks nothing for the case with no modules; there the value line's position
        // is the whole test.
        for (const tw::Rect& bar : layout.bars)
            EXPECT_FLOAT_EQ(bar.y(), c.barBase) << c.showOnTop;
        ASSERT_TRUE(layout.centreText) << c.showOnTop;
        EXPECT_FLOAT_EQ(layout.centreText->rect.y(), c.valueLineY) << c.showOnTop;
        // The value text spans the whole view, however narrow the bars.
        EXPECT_EQ(layout.centreText->rect.x(), 0);
        EXPECT_EQ(layout.centreText->rect.width(), 40);
    }
}

// `left` and `right` say how many characters leave the ends of the value for the side captions;
// the rest is the centre text. "1AB2" with 1 and 1 splits into "1", "AB" and "2". A value that
// already holds a tab gets a closing tab even without side captions, while plain "AB" gets none.
TEST(LinearLayout, ValueTextAndSideCaptions) {
    const struct {
        const char* value;
        int left, right;
        const char* centre; // null: no centre text
        const char* leftText;
        const char* rightText;
    } cases[] = {
        {"AB", 0, 0, "AB", nullptr, nullptr},
        {"A\tB", 0, 0, "A\tB\t", nullptr, nullptr},
        // With a left caption every part is followed by a tab.
        {"1AB", 1, 0, "AB\t", "1", nullptr},
        {"1AB2", 1, 1, "AB\t", "1", "2"},
        {"", 0, 0, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const BarcodeRenderSettings settings = fixedSettings(1);
        FixtureBarcode barcode;
        barcode.left = c.left;
        barcode.right = c.right;
        viewtest::prepare(barcode, QString::fromLatin1(c.value), "0110", 1, 60, settings);
        barcode.setCaptionHeight(0.2f);
        const BarcodeLayout layout = Layout_Linear_Barcode(barcode, settings, tw::Rect(0, 0, 10, 60));
        const float valueLineY = kTB + kFooterMargin;
        // Comparing presence with the table catches a text that should not be there as well as one
        // that is missing, and stops before an empty optional is read.
        ASSERT_EQ(bool(layout.centreText), c.centre != nullptr) << c.value;
        if (c.centre) {
            EXPECT_EQ(layout.centreText->text, QString::fromLatin1(c.centre)) << c.value;
        }
        ASSERT_EQ(bool(layout.leftCaption), c.leftText != nullptr) << c.value;
        if (c.leftText) {
            EXPECT_EQ(layout.leftCaption->text, QString::fromLatin1(c.leftText));
            EXPECT_TRUE(layout.leftCaption->atPoint);
            // The four modules in a view 10 wide run from x 3 to x 7, so the left caption's point
            // is the bars' left edge and the right caption's their right edge. Both sit 3 above
            // the value line's y of 7, at 10.
            EXPECT_EQ(layout.leftCaption->rect.origin, (tw::Point{3, valueLineY + 3.0}));
        }
        ASSERT_EQ(bool(layout.rightCaption), c.rightText != nullptr) << c.value;
        if (c.rightText) {
            EXPECT_EQ(layout.rightCaption->text, QString::fromLatin1(c.rightText));
            EXPECT_EQ(layout.rightCaption->rect.origin, (tw::Point{7, valueLineY + 3.0}));
        }
    }

    // With no bars the captions still start at the start x, half the view's width.
    FixtureBarcode empty;
    // A total width of 0 makes the start x (50 - 0) / 2 = 25.
    empty.left = 1;
    const BarcodeRenderSettings settings = fixedSettings(1);
    viewtest::prepare(empty, QStringLiteral("1AB"), "", 1, 60, settings);
    const BarcodeLayout layout = Layout_Linear_Barcode(empty, settings, tw::Rect(0, 0, 50, 60));
    ASSERT_TRUE(layout.leftCaption);
    EXPECT_EQ(layout.leftCaption->rect.x(), 25);
    EXPECT_TRUE(layout.bars.empty());
}

// The checkbox state touches the centre text only: 1 turns its kerning off, while 0 and -1 both
// leave it at 2. Side captions stay at 0 and header and footer at 2 in each state.
TEST(LinearLayout, KerningOfTheTexts) {
    for (const int state : {1, 0, -1}) {
        BarcodeRenderSettings settings = fixedSettings(1);
        settings.kerning_value_Checkbox = state;
        FixtureBarcode barcode;
        barcode.left = barcode.right = 1;
        viewtest::prepare(barcode, QStringLiteral("1AB2"), "0110", 1, 80, settings);
        barcode.setHeader(QStringLiteral("Head"));
        barcode.setFooter(QStringLiteral("Foot"));
        barcode.setPrintsHeader(true);
        barcode.setPrintsFooter(true);
        // The view is far wider than the short texts, because a header or footer that does not fit
        // has its kerning reduced, which would hide the plain value of 2.
        const BarcodeLayout layout = Layout_Linear_Barcode(barcode, settings, tw::Rect(0, 0, 300, 80));
        ASSERT_TRUE(layout.centreText && layout.leftCaption && layout.rightCaption);
        ASSERT_TRUE(layout.header && layout.footer);
        EXPECT_EQ(layout.centreText->attributes.kerning, state == 1 ? 0.0 : 2.0) << state;
        EXPECT_EQ(layout.leftCaption->attributes.kerning, 0.0);
        EXPECT_EQ(layout.rightCaption->attributes.kerning, 0.0);
        EXPECT_EQ(layout.header->attributes.kerning, 2.0);
        EXPECT_EQ(layout.footer->attributes.kerning, 2.0);
    }
}

// Header and footer share the alignment names, and an unknown one such as "Middle" falls back to
// Natural. A band spans the view's width and is as high as its measured text, not as the height
// set on the barcode.
TEST(LinearLayout, HeaderAndFooterBands) {
    const struct {
        const char* alignment;
        BarcodeTextAlignment expected;
    } alignments[] = {
        {"Center", BarcodeTextAlignment::Center},
        {"Left", BarcodeTextAlignment::Left},
        {"Right", BarcodeTextAlignment::Right},
        {"Middle", BarcodeTextAlignment::Natural},
    };
    for (const auto& a : alignments) {
        BarcodeRenderSettings settings = fixedSettings(0);
        settings.align_hdr = QString::fromLatin1(a.alignment);
        settings.align_ftr = QString::fromLatin1(a.alignment);
        settings.bar_hdr_clr = tw::Color::rgb(1, 0, 0);
        settings.bar_ftr_clr = tw::Color::rgb(0, 0, 1);
        FixtureBarcode barcode;
        viewtest::prepare(barcode, QStringLiteral("AB"), "0110", 1, 80, settings);
        barcode.setHeader(QStringLiteral("Header"));
        barcode.setFooter(QStringLiteral("Footer"));
        barcode.setPrintsHeader(true);
        barcode.setPrintsFooter(true);
        // The set height only places the header: 0.25 inch is 18 points, so its lower edge is at
        // 80 - 18 - 2 = 60, whatever the text measures.
        barcode.setHeaderHeight(0.25f);
        const BarcodeLayout layout = Layout_Linear_Barcode(barcode, settings, tw::Rect(0, 0, 120, 80));
        ASSERT_TRUE(layout.header && layout.footer);
        const double headerTextHeight =
            Measure_Barcode_Text(QStringLiteral("Header"), settings.header_font).height;
        const double footerTextHeight =
            Measure_Barcode_Text(QStringLiteral("Footer"), settings.footer_font).height;
        EXPECT_GT(headerTextHeight, 14);
        EXPECT_EQ(layout.header->rect, tw::Rect(0, 80 - 18.0f - kTB, 120, headerTextHeight));
        EXPECT_EQ(layout.footer->rect, tw::Rect(0, kTB, 120, footerTextHeight));
        EXPECT_EQ(layout.header->attributes.alignment, a.expected);
        EXPECT_EQ(layout.footer->attributes.alignment, a.expected);
        EXPECT_EQ(layout.header->attributes.color, settings.bar_hdr_clr);
        EXPECT_EQ(layout.footer->attributes.color, settings.bar_ftr_clr);
        EXPECT_EQ(layout.header->attributes.font, settings.header_font);
    }

    // Flags off: no bands.
    const BarcodeRenderSettings settings = fixedSettings(1);
    FixtureBarcode barcode;
    viewtest::prepare(barcode, QStringLiteral("AB"), "0110", 1, 80, settings);
    // The header has text here but its print flag was not set by the test: a text alone must not
    // produce a band.
    barcode.setHeader(QStringLiteral("Header"));
    const BarcodeLayout layout = Layout_Linear_Barcode(barcode, settings, tw::Rect(0, 0, 120, 80));
    EXPECT_FALSE(layout.header);
    EXPECT_FALSE(layout.footer);
}

// The mode decides which of two settings counts. In modes 0 and 2 the background is clear only
// when the checkbox is exactly 1, so -1 keeps the colour, and fill_transparent is ignored; in
// modes 1 and 5 fill_transparent decides and the checkbox is ignored.
TEST(LinearLayout, TransparentBackgroundFollowsTheModesWindow) {
    const struct {
        int mode;
        int checkBox;
        bool fillTransparent;
        bool clear;
    } cases[] = {
        {0, 1, false, true},  {0, 0, true, false}, {2, 1, false, true}, {0, -1, false, false},
        {1, 1, false, false}, {1, 0, true, true},  {5, 0, true, true},
    };
    for (const auto& c : cases) {
        BarcodeRenderSettings settings = fixedSettings(c.mode);
        settings.transparent_bkgnd = c.checkBox;
        settings.fill_transparent = c.fillTransparent;
        settings.bar_back_clr = tw::Color::rgb(1, 1, 0);
        FixtureBarcode barcode;
        viewtest::prepare(barcode, QStringLiteral("AB"), "0110", 1, 80, settings);
        const BarcodeLayout layout = Layout_Linear_Barcode(barcode, settings, tw::Rect(0, 0, 10, 80));
        EXPECT_EQ(layout.background, c.clear ? tw::Color::clear() : settings.bar_back_clr)
            << c.mode << " " << c.checkBox << " " << c.fillTransparent;
    }
}

// Guard and data bars end at different depths, so the expected edges come from the barcode itself,
// asked at the last module of each bar and shifted by the base.
TEST(LinearLayout, UpcEanGuardBarsReachLowerOnTheSplitValueLine) {
    for (const int onTop : {0, 1}) {
        BarcodeRenderSettings settings = fixedSettings(1);
        settings.showinTopCheckbox = onTop;
        // Twelve digits go in and the check digit, 7, is added: the weighted sum is 83, and 7
        // brings it to 90. That is why the centre text below ends in 123457.
        auto ean = Make_Barcode<NKDEAN13Barcode>(QStringLiteral("590123412345"));
        ASSERT_NE(ean, nullptr);
        ean->setRenderSettings(settings);
        ean->setCaptionFontSize(10);
        ean->setHeight(80);
        // The barcode is set up before the view is made from it, since the frame depends on the
        // barcode's height, bars and printed texts.
        NKDBarcodeOffscreenView view(*ean);
        const BarcodeLayout layout = Layout_Linear_Barcode(*ean, settings, view.bounds());

        const float caption = ean->captionHeight() * 72;
        const float base = kTB + kFooterMargin + (onTop ? 0 : caption + kValueMargin);
        const std::string modules = ean->completeBarcode();
        const std::vector<int> ends = barEnds(modules);
        // Stops on a mismatch, as the loop below indexes layout.bars by the entries of `ends`.
        ASSERT_EQ(layout.bars.size(), ends.size());
        const double startX = (view.bounds().width() - modules.size() * ean->barWidth()) / 2.0;
        EXPECT_FLOAT_EQ(layout.bars[0].x(), startX);
        for (size_t b = 0; b < ends.size(); ++b) {
            EXPECT_FLOAT_EQ(layout.bars[b].y(), base + ean->barBottom(ends[b]));
            EXPECT_FLOAT_EQ(layout.bars[b].maxY(), base + ean->barTop(ends[b]));
        }
        // A start guard bar and a data bar of the left half.
        EXPECT_FLOAT_EQ(layout.bars[0].y(), base + 3.6f);
        // The start guard has two bars and an EAN digit two as well, so bars 0 and 1 are the guard
        // and bar 5 is the second bar of the second digit. Data bars stop a full caption height
        // above the base to leave room for the digits, while the guards come down to 3.6.
        EXPECT_FLOAT_EQ(layout.bars[5].y(), base + caption);

        ASSERT_TRUE(layout.leftCaption && layout.centreText);
        EXPECT_FALSE(layout.rightCaption);
        EXPECT_EQ(layout.leftCaption->text, QStringLiteral("5"));
        // The first digit has moved to the left caption; the other twelve stand in two groups of
        // six, each closed by a tab.
        EXPECT_EQ(layout.centreText->text, QStringLiteral("  901234\t123457\t"));
        // On top, the value line clears the bars' top edge, not only the last bar's length.
        const double valueLineY =
            onTop ? base + ean->barTop(int(modules.size()) - 1) + kValueMargin : kTB + kFooterMargin;
        EXPECT_FLOAT_EQ(layout.centreText->rect.y(), valueLineY) << onTop;
        EXPECT_FLOAT_EQ(layout.leftCaption->rect.y(), valueLineY + 3) << onTop;
    }

    // UPC-A prints its last digit right of the bars.
    const BarcodeRenderSettings settings = fixedSettings(1);
    // Eleven digits go in; the check digit is 2, since the weighted sum is 58, and as the last
    // digit it becomes the right caption.
    auto upc = Make_Barcode<NKDUPCABarcode>(QStringLiteral("03600029145"));
    ASSERT_NE(upc, nullptr);
    upc->setRenderSettings(settings);
    NKDBarcodeOffscreenView view(*upc);
    const BarcodeLayout layout = Layout_Linear_Barcode(*upc, settings, view.bounds());
    ASSERT_TRUE(layout.rightCaption);
    EXPECT_EQ(layout.rightCaption->text, QStringLiteral("2"));
    const double total = upc->completeBarcode().size() * upc->barWidth();
    // Start x plus the total width is the right edge of the modules, where the right caption
    // begins.
    EXPECT_FLOAT_EQ(layout.rightCaption->rect.x(), (view.bounds().width() - total) / 2.0 + total);
}

// In a four-state code the bars differ in where they begin and end, so both edges are compared
// with what the barcode gives for the bar's last module.
TEST(LinearLayout, FourStateBarsKeepTheirBottoms) {
    const BarcodeRenderSettings settings = fixedSettings(1);
    auto royal = Make_Barcode<NKDRoyalMailBarcode>(QStringLiteral("SN34RD1A"));
    ASSERT_NE(royal, nullptr);
    royal->setRenderSettings(settings);
    royal->setCaptionFontSize(10);
    royal->setHeaderFontSize(10);
    royal->setFooterFontSize(10);
    royal->setHeight(60);
    NKDBarcodeOffscreenView view(*royal);
    const BarcodeLayout layout = Layout_Linear_Barcode(*royal, settings, view.bounds());

    // The footer's height is part of this base, although the test sets neither a footer text nor
    // its print flag.
    const float base =
        kTB + kFooterMargin + royal->footerHeight() * 72 + royal->captionHeight() * 72 + kValueMargin;
    const std::vector<int> ends = barEnds(royal->completeBarcode());
    ASSERT_EQ(layout.bars.size(), ends.size());
    // Collects distinct bottoms as floats, so that rounding noise in the doubles does not count
    // one level twice.
    std::set<float> bottoms;
    for (size_t b = 0; b < ends.size(); ++b) {
        EXPECT_FLOAT_EQ(layout.bars[b].y(), base + royal->barBottom(ends[b])) << b;
        EXPECT_FLOAT_EQ(layout.bars[b].maxY(), base + royal->barTop(ends[b])) << b;
        bottoms.insert(float(layout.bars[b].y()));
    }
    // Descenders reach the base, trackers and ascenders stop above it.
    EXPECT_EQ(bottoms.size(), 2u);
}

// Kerning is wanted at 2 but gives way to the width available. The frame is exactly as wide as the
// unkerned header, so practically nothing is left for it and the kerning must drop to almost 0.
TEST(LinearLayout, KerningNarrowsToKeepAWideHeaderInsideTheView) {
    BarcodeRenderSettings settings = fixedSettings(1);
    FixtureBarcode barcode;
    viewtest::prepare(barcode, QStringLiteral("AB"), "0110110", 1, 80, settings);
    const QString header = QStringLiteral("A header far wider than the bars");
    barcode.setHeader(header);
    barcode.setPrintsHeader(true);
    barcode.setHeaderFontSize(14);
    NKDBarcodeOffscreenView view(barcode);
    // The frame takes the header's width measured without kerning.
    EXPECT_FLOAT_EQ(view.bounds().width(), barcode.headerWidth());
    const BarcodeLayout layout = Layout_Linear_Barcode(barcode, settings, view.bounds());
    ASSERT_TRUE(layout.header);
    EXPECT_LT(layout.header->attributes.kerning, 0.05);
    // (The frame's width is measured more coarsely, to a fraction of a point.)
    EXPECT_LE(Measure_Barcode_Text(header, settings.header_font, layout.header->attributes.kerning).width,
              view.bounds().width() + 0.15);

    // Slightly narrower than the view: some kerning is kept, as much as fits.
    const double plain = Measure_Barcode_Text(header, settings.header_font).width;
    // Ten spare points over the 32 characters of the header allow a kerning of about 0.3. The full
    // 2 would add more than 60 points, so the result must lie strictly between none and 2.
    const double boxWidth = plain + 10;
    // Calls the band function directly, so that the box width can be chosen freely instead of
    // coming from a view's frame.
    const double kerning = Barcode_Text_Band(header, settings.header_font, tw::Color::black(),
                                             QStringLiteral("Center"), 0, 0, boxWidth)
                               .attributes.kerning;
    EXPECT_GT(kerning, 0.1);
    EXPECT_LT(kerning, 2.0);
    EXPECT_LE(Measure_Barcode_Text(header, settings.header_font, kerning).width, boxWidth + 0.05);
}
