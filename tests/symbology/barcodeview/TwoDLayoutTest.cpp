// Where the two-dimensional layout puts header, symbol, centre logo and footer.
#include "BarcodeViewTestSupport.h"
#include "symbology/BarcodeLayout.h"

#include <gtest/gtest.h>

using viewtest::fixedSettings;

namespace {

// The expected rectangles subtract these two margins by hand, so they have to agree with the
// TB_margin and header_margin that fixedSettings gives; changing one side alone breaks the
// placement checks.
constexpr float kTB = 2, kHeaderMargin = 4;

// One black pixel per point. The pixel side is cut to a whole number while the size in points is
// kept as given, so whole sides keep the two equal.
tw::Picture square(double points) {
    QImage image(static_cast<int>(points), static_cast<int>(points), QImage::Format_ARGB32);
    image.fill(Qt::black);
    return tw::Picture::fromImage(image, tw::Size{points, points});
}

// Both bands are on and the bounds used below, 80 by 120, match the width and height here. Tests
// override single fields afterwards, so each case starts from a fresh copy.
BarcodeRenderSettings withBands(int mode) {
    BarcodeRenderSettings settings = fixedSettings(mode);
    settings.width = 80;
    settings.height = 120;
    settings.printsHeader = true;
    settings.printsFooter = true;
    settings.headerHeight = 0.25; // 18 points
    // Band heights are in inches: 0.125 * 72 = 9 points.
    settings.footerHeight = 0.125;
    settings.header = QStringLiteral("Header");
    settings.footer = QStringLiteral("Footer");
    return settings;
}

} // namespace

// The y axis points up, so the header has the largest y and the symbol hangs below it. With a
// header, y = 120 - 18 - 2 - 50 - 4 = 46; without one the band's 18 points fall away and y = 64,
// but the header margin is still taken off. Across, x is half the difference of the widths: (80 -
// 50) / 2 = 15.
TEST(TwoDLayout, SymbolPlacedUnderTheHeaderAndCentredOnTheWindowsWidth) {
    const tw::Rect bounds(0, 0, 80, 120);
    const struct {
        int mode;
        bool printsHeader;
        const char* header;
        float windowWidth;
        double pictureSide;
        tw::Rect expected;
    } cases[] = {
        {0, true, "Header", 80, 50, tw::Rect(15, 120 - 18 - kTB - 50 - kHeaderMargin, 50, 50)},
        // An empty header text still takes its band.
        {1, true, "", 80, 50, tw::Rect(15, 120 - 18 - kTB - 50 - kHeaderMargin, 50, 50)},
        {2, false, "Header", 80, 50, tw::Rect(15, 120 - kTB - 50 - kHeaderMargin, 50, 50)},
        // Wider than the window's width: the symbol runs out of the view on both sides.
        {0, false, "", 80, 100, tw::Rect(-10, 120 - kTB - 100 - kHeaderMargin, 100, 100)},
        // In label design a width of 0 makes the view as wide as the symbol: centred on it.
        {1, false, "", 0, 50, tw::Rect(0, 120 - kTB - 50 - kHeaderMargin, 50, 50)},
        {0, false, "", 0, 50, tw::Rect(-25, 120 - kTB - 50 - kHeaderMargin, 50, 50)},
    };
    for (const auto& c : cases) {
        BarcodeRenderSettings settings = withBands(c.mode);
        settings.printsHeader = c.printsHeader;
        settings.header = QString::fromLatin1(c.header);
        // Only the settings' width changes; the bounds stay 80 wide, so the rows with width 0 show
        // that centring follows the settings and not the bounds.
        settings.width = c.windowWidth;
        const BarcodeLayout layout = Layout_2D_Barcode(square(c.pictureSide), settings, 7, bounds);
        EXPECT_EQ(layout.pictureRect, c.expected) << c.mode << " " << c.header << " " << c.windowWidth;
        // Presence follows the switch alone, which is why the row with an empty text still expects
        // a header.
        EXPECT_EQ(bool(layout.header), c.printsHeader);
        if (layout.header) {
            EXPECT_EQ(layout.header->text, settings.header);
            EXPECT_EQ(layout.header->rect.y(), 120 - 18 - kTB);
            EXPECT_EQ(layout.header->rect.width(), 80);
        }
        ASSERT_TRUE(layout.footer);
        // The footer sits on the bottom margin and is as high as its measured text, not as the
        // 9-point band set in withBands.
        EXPECT_EQ(layout.footer->rect,
                  tw::Rect(0, kTB, 80, Measure_Barcode_Text(settings.footer, settings.footer_font).height));
        EXPECT_EQ(layout.footer->attributes.kerning, 2.0);
    }
}

// In modes 0 and 1 the logo needs the QR Code title, the switch and a picture together; each
// refused row takes away one of them.
TEST(TwoDLayout, CentreLogoByModeAndDivider) {
    const tw::Picture logo = square(10);
    const struct {
        int mode;
        const char* title;
        bool logoSwitch;
        bool hasLogo;
        bool drawn;
    } cases[] = {
        {0, "QR Code", true, true, true},
        {0, "Code 128", true, true, false},
        {0, "QR Code", false, true, false},
        {0, "QR Code", true, false, false},
        {1, "QR Code", true, true, true},
        {1, "PDF417", true, true, false},
        // Advanced QR tests no symbology, only the switch and the picture.
        {2, "", true, true, true},
        {2, "", true, false, false},
        {2, "", false, true, false},
    };
    for (const auto& c : cases) {
        BarcodeRenderSettings settings = withBands(c.mode);
        settings.barcodeTypeTitle = QString::fromLatin1(c.title);
        settings.use_qr_logo = c.logoSwitch;
        // A default-constructed picture is null and stands for no logo chosen.
        settings.qr_logo = c.hasLogo ? logo : tw::Picture();
        const BarcodeLayout layout = Layout_2D_Barcode(square(48), settings, 8, tw::Rect(0, 0, 80, 120));
        EXPECT_EQ(!layout.logo.isNull(), c.drawn) << c.mode << " " << c.title << " " << c.logoSwitch;
        if (c.drawn) {
            // A 6-point square (48 / 8) in the middle of the symbol, the logo stretched into it.
            const tw::Rect& symbol = layout.pictureRect;
            // The offset is (48 - 6) / 2 = 21 points from the symbol's corner on both axes.
            EXPECT_EQ(layout.logoRect, tw::Rect(symbol.x() + 21, symbol.y() + 21, 6, 6));
        }
    }

    BarcodeRenderSettings settings = withBands(0);
    settings.barcodeTypeTitle = QStringLiteral("QR Code");
    settings.use_qr_logo = true;
    settings.qr_logo = logo;
    // The divider comes from the caller: 70 / 7 = 10, where the cases above divide by 8.
    const BarcodeLayout sevenths = Layout_2D_Barcode(square(70), settings, 7, tw::Rect(0, 0, 80, 120));
    EXPECT_EQ(sevenths.logoRect.width(), 10);
}

TEST(TwoDLayout, BackgroundAndBandSettings) {
    for (const bool transparent : {false, true}) {
        BarcodeRenderSettings settings = withBands(2);
        settings.fill_transparent = transparent;
        // Advanced QR ignores the linear path's check box.
        settings.transparent_bkgnd = transparent ? 0 : 1;
        settings.bar_back_clr = tw::Color::rgb(0, 1, 0);
        settings.align_hdr = QStringLiteral("Right");
        // An alignment name the layout doesn't know falls back to Natural rather than failing.
        settings.align_ftr = QStringLiteral("Somewhere");
        const BarcodeLayout layout = Layout_2D_Barcode(square(50), settings, 7, tw::Rect(0, 0, 80, 120));
        // The two transparency switches hold opposite values in both passes, so a layout that read
        // the linear one would give the wrong background here.
        EXPECT_EQ(layout.background, transparent ? tw::Color::clear() : settings.bar_back_clr);
        ASSERT_TRUE(layout.header && layout.footer);
        EXPECT_EQ(layout.header->attributes.alignment, BarcodeTextAlignment::Right);
        EXPECT_EQ(layout.footer->attributes.alignment, BarcodeTextAlignment::Natural);
    }
}
