// The outer size of a barcode picture and the metrics of its texts.
#include "EngineTestSupport.h"
#include "barcodegen/BarcodeMetrics.h"
#include "barcodegen/PreviewFrame.h"
#include "symbology/Code128Barcode.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A font whose measured cap height is as near `cap` as its size can make it.
tw::Font fontWithCapHeight(double cap) {
    const tw::Font ten{QStringLiteral("Helvetica"), 10};
    return tw::Font{ten.name, 10 * cap / ten.capHeight()};
}

tw::Picture symbolOf(double width, double height) {
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return tw::Picture::fromImage(image, tw::Size{width, height});
}

BarcodeGenSettings noMargins() {
    BarcodeGenSettings s = enginetest::settingsFor(QStringLiteral("QR Code"), 1);
    s.header_font = fontWithCapHeight(10);
    s.footer_font = fontWithCapHeight(10);
    s.val_mar_Text = s.hdr_mar_Text = s.ftr_mar_Text = s.LR_mar_Text = s.TB_mar_Text = 0;
    return s;
}

BarcodeMetrics measured(const BarcodeGenSettings& s, const QString& header, const QString& footer) {
    BarcodeMetrics m(s);
    m.setHeader(header);
    m.setFooter(footer);
    m.setHeaderFontSize(float(s.header_font.pointSize));
    m.setFooterFontSize(float(s.footer_font.pointSize));
    return m;
}

} // namespace

TEST(Metrics, UnitsAndBandHeights) {
    EXPECT_NEAR(Barcode_Unit_To_Points(10, 2), 28.34647, 1e-5);
    EXPECT_NEAR(Barcode_Unit_To_Points(1, 1), 28.34647, 1e-5);
    EXPECT_DOUBLE_EQ(Barcode_Unit_To_Points(1, 0), 72);
    EXPECT_DOUBLE_EQ(Barcode_Unit_To_Points(1, 7), 72);
    EXPECT_DOUBLE_EQ(Barcode_Mils_To_Points(20), 1.44);
    const tw::Font f = fontWithCapHeight(7.2);
    EXPECT_NEAR(Barcode_Text_Band_Height(f), f.capHeight() / 72 * 1.35, 1e-12);
    EXPECT_NEAR(Barcode_Text_Band_Height(f), 0.135, 0.002);
}

TEST(Metrics, TwoDimensionalHeight) {
    const BarcodeGenSettings s = noMargins();
    const double band = s.header_font.capHeight() * 1.35; // points, for either band
    BarcodeMetrics m = measured(s, QStringLiteral("H"), QStringLiteral("F"));
    m.Set_2d_Barcode_Height(symbolOf(100, 100));
    EXPECT_NEAR(m.height(), 100 + 2 * band, 1e-9);
    EXPECT_NEAR(m.height(), 127, 0.2);

    BarcodeGenSettings tb = s;
    tb.TB_mar_Text = 10; // millimetres
    BarcodeMetrics withTB = measured(tb, QStringLiteral("H"), QStringLiteral("F"));
    withTB.Set_2d_Barcode_Height(symbolOf(100, 100));
    EXPECT_NEAR(withTB.height() - m.height(), 56.69, 0.01);

    // A hidden header gives neither its band nor its margin.
    BarcodeGenSettings hidden = s;
    hidden.hdr_mar_Text = 5;
    hidden.hideHeaderCheckbox = 1;
    BarcodeMetrics noHeader = measured(hidden, QStringLiteral("H"), QStringLiteral("F"));
    noHeader.Set_2d_Barcode_Height(symbolOf(100, 100));
    EXPECT_NEAR(noHeader.height(), 100 + band, 1e-9);
}

TEST(Metrics, TwoDimensionalWidth) {
    const BarcodeGenSettings s = noMargins();
    const QString wide = QStringLiteral("A header wider than the symbol itself");
    BarcodeMetrics m = measured(s, wide, QStringLiteral("F"));
    ASSERT_GT(m.headerWidth(), 100);
    m.Set_2d_Barcode_Width(symbolOf(100, 100));
    EXPECT_DOUBLE_EQ(m.width(), m.headerWidth());

    BarcodeGenSettings lr = s;
    lr.LR_mar_Text = 1;
    BarcodeMetrics withLR = measured(lr, wide, QStringLiteral("F"));
    withLR.Set_2d_Barcode_Width(symbolOf(100, 100));
    EXPECT_NEAR(withLR.width(), m.headerWidth() + 5.669 + 15, 0.001);

    BarcodeGenSettings hidden = s;
    hidden.hideHeaderCheckbox = 1;
    BarcodeMetrics noHeader = measured(hidden, wide, QStringLiteral("F"));
    noHeader.Set_2d_Barcode_Width(symbolOf(100, 100));
    EXPECT_DOUBLE_EQ(noHeader.width(), 100);

    // header and footer are never null.
    BarcodeMetrics empty(s);
    EXPECT_FALSE(empty.header().isNull());
    EXPECT_FALSE(empty.footer().isNull());
}

TEST(Metrics, LinearHeightAndWidth) {
    BarcodeGenSettings s = enginetest::settingsFor(QStringLiteral("Code 128"));
    s.HeightText = 10; // mm
    s.val_mar_Text = 1;
    s.hdr_mar_Text = 2;
    s.ftr_mar_Text = 3;
    s.TB_mar_Text = 4;
    s.LR_mar_Text = 0;
    NKDCode128Barcode barcode;
    barcode.setCodeSet(3);
    ASSERT_TRUE(barcode.initWithContent(QStringLiteral("0123")));
    barcode.setCaptionHeight(0.2f);
    barcode.setHeaderHeight(0.3f);
    barcode.setFooterHeight(0.1f);
    barcode.setHeaderWidth(500);
    const double mm = 2.834647;
    const struct {
        bool caption, header, footer;
        double expected;
    } cases[] = {
        {true, true, true, (10 + 1 + 2 + 3 + 8) * mm + (0.2 + 0.3 + 0.1) * 72},
        {false, true, false, (10 + 2 + 8) * mm + 0.3 * 72},
        {false, false, false, (10 + 8) * mm},
    };
    for (const auto& c : cases) {
        barcode.setPrintsCaption(c.caption);
        barcode.setPrintsHeader(c.header);
        barcode.setPrintsFooter(c.footer);
        Set_Barcode_Height(barcode, s);
        EXPECT_NEAR(barcode.height(), c.expected, 1e-3);
    }
    barcode.setWidth(120);
    EXPECT_FLOAT_EQ(Set_Linear_Barcode_Width(barcode, s), 500);
    s.hideHeaderCheckbox = 1;
    s.LR_mar_Text = 1;
    EXPECT_NEAR(Set_Linear_Barcode_Width(barcode, s), 120 + 2 * mm + 15, 1e-3);
}

TEST(PreviewFrameRule, ScrollerAndSize) {
    const struct {
        tw::Size image;
        tw::Size expected;
        bool vertical;
    } cases[] = {
        {{100, 40}, {300, 210}, true},
        {{400, 40}, {400, 210}, false},
        {{300, 250}, {300, 260}, false},
    };
    for (const auto& c : cases) {
        const PreviewFrame frame = Preview_Frame_For_Image(c.image, tw::Size{300, 200});
        EXPECT_EQ(frame.size, c.expected);
        EXPECT_EQ(frame.verticalScroller, c.vertical);
        EXPECT_EQ(frame.horizontalScroller, !c.vertical);
    }
}
