// The linear barcode base: value handling, text metrics read from the settings of the
// window the mode selects, bar edges, copying and coding.
#include "LinearTestSupport.h"
#include "symbology/Code128Barcode.h"
#include "symbology/Code39Barcode.h"
#include "symbology/TwoOfFiveBarcode.h"

#include <gtest/gtest.h>

using lineartest::fixedSettings;

namespace {

// A barcode window whose settings a test changes between measurements.
class FakeSettingsWindow : public BarcodeSettingsSource {
  public:
    // Returned by value, so a change here reaches a later capture but not one already taken.
    BarcodeRenderSettings settings = fixedSettings();
    // Mutable because the const query below has to count its calls.
    mutable int captures = 0;
    BarcodeRenderSettings currentBarcodeSettings(int) const override {
        ++captures;
        return settings;
    }
};

// The height in inches that a line of text should take: the cap height in points over 72, times
// 1.35. A cap height of 7.2 points gives 0.1 * 1.35 = 0.135.
float bandHeight(const tw::Font& font) {
    return float(font.capHeight() / 72.0 * 1.35);
}

} // namespace

TEST(LinearBase, ValueRules) {
    // A non-ASCII value gives no object.
    EXPECT_EQ(Make_Barcode<NKDCode39Barcode>(QStringLiteral("ABC\u00e9")), nullptr);

    // An empty value is valid in the base rule: caption empty, only start and stop drawn.
    auto empty = Make_Barcode<NKDCode39Barcode>(QString());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isContentValid());
    EXPECT_EQ(empty->caption(), QString());
    // With no data and no check character, nothing may stand between the start and stop patterns.
    EXPECT_EQ(empty->completeBarcode(), empty->initiator() + empty->terminator());
    EXPECT_EQ(empty->header(), QString());
    EXPECT_EQ(empty->footer(), QString());

    // Defaults of the usual initialiser; -1 reads back as no check character.
    NKDBarcode base;
    ASSERT_TRUE(base.initWithContent(QStringLiteral("AB")));
    EXPECT_FLOAT_EQ(base.barWidth(), 0.936f);
    EXPECT_FLOAT_EQ(base.height(), 36);
    EXPECT_FLOAT_EQ(base.caption_fontSize(), 6);
    EXPECT_EQ(base.checkDigit(), 0);
    EXPECT_EQ(base.barcode(), "10101010");
    EXPECT_FLOAT_EQ(base.width(), 8 * 0.936f);
    // A check character is written like a data character: a third "1010" brings the 8 modules to
    // 12.
    base.setCheckDigit('7');
    EXPECT_EQ(base.barcode(), "101010101010");
    base.setCheckDigit(-1);
    EXPECT_EQ(base.checkDigit(), 0);
    EXPECT_EQ(base.barcode(), "10101010");

    // Equality is by value, across symbologies.
    auto code39 = Make_Barcode<NKDCode39Barcode>(QStringLiteral("1234"));
    // Both hold the same text but draw different bars, so equality cannot depend on the type or
    // the module string. The base object differs because it holds "AB".
    auto itf = Make_Barcode<NKDInterleavedTwoOfFiveBarcode>(QStringLiteral("1234"));
    EXPECT_TRUE(code39->isEqual(*itf));
    EXPECT_FALSE(code39->isEqual(base));
}

TEST(LinearBase, TextMetricsUseTheGivenSettings) {
    auto barcode = Make_Barcode<NKDCode39Barcode>(QStringLiteral("A1"));
    BarcodeRenderSettings settings = fixedSettings();
    barcode->setRenderSettings(settings);
    barcode->setHeader(QStringLiteral("Header text"));
    barcode->setFooter(QStringLiteral("Short\nA much longer second line"));

    // The stored sizes 99, 7 and 5 differ from the fonts' 10, 14 and 8 points, so a height worked
    // out from a stored size would fail the comparisons below.
    barcode->setCaptionFontSize(99); // the size is stored; the window's font measures
    barcode->setHeaderFontSize(7);
    barcode->setFooterFontSize(5);
    EXPECT_FLOAT_EQ(barcode->caption_fontSize(), 99);
    EXPECT_FLOAT_EQ(barcode->captionHeight(), bandHeight(settings.value_font));
    EXPECT_FLOAT_EQ(barcode->headerHeight(), bandHeight(settings.header_font));
    EXPECT_FLOAT_EQ(barcode->footerHeight(), bandHeight(settings.footer_font));
    EXPECT_FLOAT_EQ(barcode->headerWidth(),
                    float(settings.header_font.widthOf(QStringLiteral("Header text"))));
    // A text of several lines is as wide as its widest line.
    EXPECT_FLOAT_EQ(barcode->footerWidth(),
                    float(settings.footer_font.widthOf(QStringLiteral("A much longer second line"))));
    // Heights are inches: a 10-point font's cap height is far below one inch.
    EXPECT_GT(barcode->captionHeight(), 0.05f);
    // The upper bound catches a height left in points: a cap height of about 7 points would come
    // out near 9 instead of 0.13.
    EXPECT_LT(barcode->captionHeight(), 0.2f);
}

TEST(LinearBase, EachCaptureReadsTheWindowTheModeSelects) {
    FakeSettingsWindow mainWindow;
    FakeSettingsWindow generator;
    // The generator keeps its 10-point font, so reading the wrong window gives a visibly different
    // height.
    mainWindow.settings.value_font.pointSize = 30;
    // The sources are registered as plain pointers to locals of this test and must be cleared
    // before it returns. Only EXPECT is used in between, since a failing ASSERT would leave early
    // and skip the clearing.
    Set_Main_Window_Barcode_Settings_Source(&mainWindow);
    Set_Barcode_Gen_Settings_Source(&generator);

    auto barcode = Make_Barcode<NKDCode39Barcode>(QStringLiteral("A1"));
    const struct {
        int mode;
        const FakeSettingsWindow& window;
    } cases[] = {{0, mainWindow}, {1, generator}, {2, mainWindow}, {7, generator}};
    // The same barcode serves all modes, so each round must replace the settings and the height
    // left by the round before.
    for (const auto& c : cases) {
        const BarcodeRenderSettings captured = Capture_Barcode_Render_Settings(c.mode);
        EXPECT_EQ(captured.mode, c.mode);
        barcode->setRenderSettings(captured);
        barcode->setCaptionFontSize(6);
        EXPECT_FLOAT_EQ(barcode->captionHeight(), bandHeight(c.window.settings.value_font)) << c.mode;
    }
    // Nothing is kept between captures: a change in the window shows in the next one.
    generator.settings.value_font.pointSize = 40;
    EXPECT_EQ(Capture_Barcode_Render_Settings(1).value_font.pointSize, 40);
    // Modes 0 and 2 make two captures of the main window; modes 1 and 7 and the extra capture
    // above make three of the generator. The exact counts also show that making and measuring the
    // barcode asks no window by itself.
    EXPECT_EQ(mainWindow.captures, 2);
    EXPECT_EQ(generator.captures, 3);

    Set_Main_Window_Barcode_Settings_Source(nullptr);
    Set_Barcode_Gen_Settings_Source(nullptr);
}

TEST(LinearBase, BarEdgesCountOnlyThePrintedBands) {
    auto barcode = Make_Barcode<NKDCode39Barcode>(QStringLiteral("A1"));
    const BarcodeRenderSettings settings = fixedSettings();
    barcode->setRenderSettings(settings);
    barcode->setHeight(100);
    // Fixed heights in inches take the place of measured ones, so the expected edges are whole
    // points whatever fonts are installed: 0.25 * 72 = 18.
    barcode->setCaptionHeight(0.25f); // 18 points
    barcode->setHeaderHeight(0.5f);   // 36 points
    barcode->setFooterHeight(0.125f); // 9 points

    struct Case {
        bool caption, header, footer;
        float bottom, top;
    };
    // The bottom edge adds up the printed bands without their margins. The top value takes from
    // the height of 100 each printed band with its margin, then the outer margin of 2 twice. With
    // the caption alone that is 18 at the bottom and 100 - 21 - 4 = 75 at the top.
    const Case cases[] = {
        {false, false, false, 0, 100 - 2 * 2},
        {true, false, false, 18, 100 - (18 + 3) - 4},
        {true, true, false, 18 + 36, 100 - (18 + 3) - (36 + 4) - 4},
        {true, true, true, 18 + 36 + 9, 100 - (18 + 3) - (36 + 4) - (9 + 5) - 4},
        {false, false, true, 9, 100 - (9 + 5) - 4},
    };
    for (const Case& c : cases) {
        // All three flags are set in each round because the barcode is reused; the last case would
        // otherwise still print the caption and header of the case before it.
        barcode->setPrintsCaption(c.caption);
        barcode->setPrintsHeader(c.header);
        barcode->setPrintsFooter(c.footer);
        EXPECT_FLOAT_EQ(barcode->barBottom(5), c.bottom) << c.caption << c.header << c.footer;
        EXPECT_FLOAT_EQ(barcode->barTop(5), c.top) << c.caption << c.header << c.footer;
    }
}

TEST(LinearBase, CopyKeepsSymbologyAndSettings) {
    auto code128 = std::make_unique<NKDCode128Barcode>();
    // Automatic choice writes an even run of digits in set C, so a copy that lost the fixed set
    // would show up in both the code set and the modules.
    code128->setCodeSet(NKDCode128Barcode::kSetB);
    // The second argument turns the caption off, which the copy must also keep.
    ASSERT_TRUE(code128->initWithContent(QStringLiteral("42"), false));
    code128->setBarWidth(2);
    code128->calculateWidth();

    const std::unique_ptr<NKDBarcode> copy = code128->copy();
    // The copy comes back as a base pointer; the cast proves its real type was kept. The raw
    // pointer owns nothing and is valid only while the copy lives.
    auto* same = dynamic_cast<NKDCode128Barcode*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->codeSet(), NKDCode128Barcode::kSetB);
    EXPECT_EQ(same->content(), QStringLiteral("42"));
    EXPECT_FALSE(same->printsCaption());
    EXPECT_EQ(same->checkDigit(), code128->checkDigit());
    EXPECT_EQ(same->completeBarcode(), code128->completeBarcode());
    EXPECT_FLOAT_EQ(same->width(), code128->width());
    EXPECT_TRUE(same->description().contains(QStringLiteral("NKDCode128Barcode")));
}

TEST(LinearBase, CodingRoundTripAndDamagedStream) {
    auto original = Make_Barcode<NKDCode39Barcode>(QStringLiteral("CODE 39"));
    // A check character and a caption height set by hand differ from what a new object would hold,
    // so they can match later only if the stream carried them.
    original->setCheckDigit('Q');
    original->setCaptionHeight(0.3f);
    QByteArray data;
    {
        // The inner scope ends the writing stream before the bytes are read back.
        QDataStream out(&data, QIODevice::WriteOnly);
        original->encodeWithCoder(out);
    }
    // Starts without a value: reading the stream takes the place of the usual initialiser.
    NKDCode39Barcode decoded;
    {
        QDataStream in(data);
        ASSERT_TRUE(decoded.initWithCoder(in));
    }
    EXPECT_EQ(decoded.content(), original->content());
    EXPECT_EQ(decoded.printsCaption(), original->printsCaption());
    EXPECT_FLOAT_EQ(decoded.barWidth(), original->barWidth());
    EXPECT_FLOAT_EQ(decoded.width(), original->width());
    EXPECT_FLOAT_EQ(decoded.height(), original->height());
    EXPECT_FLOAT_EQ(decoded.captionHeight(), 0.3f);
    EXPECT_EQ(decoded.checkDigit(), 'Q');

    // A cut stream is refused and changes nothing.
    NKDCode39Barcode untouched;
    ASSERT_TRUE(untouched.initWithContent(QStringLiteral("KEEP")));
    // Cutting three bytes from the end lets most of the fields read well before the failure. The
    // old value survives only if nothing read is stored until the whole stream has proved
    // readable.
    QDataStream in(data.left(data.size() - 3));
    EXPECT_FALSE(untouched.initWithCoder(in));
    EXPECT_EQ(untouched.content(), QStringLiteral("KEEP"));
}
