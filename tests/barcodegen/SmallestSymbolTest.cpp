// A QR Code as its resolution draws it: every module the same whole number of pixels, read back by
// an independent decoder; a size that gives a module less than a pixel draws nothing, and the
// value check names the size the symbol needs.
#include "EngineTestSupport.h"
#include "barcodegen/SmallestSymbol.h"
#include "barcodegen/TwoDSymbols.h"
#include "barcodegen/ValueFault.h"
#include "model/DateHelpers.h"
#include "support/Decode.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

using enginetest::settingsFor;

namespace {

// Lower-case letters, encoded byte by byte.
QString letters(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'a' + (i * 7) % 26);
    return text;
}

// Whether every module of a symbol `across` x `down` modules, centred in the picture, is one
// colour of whole pixels: `wide` x `high` pixels each (the largest that fit when 0).
bool wholePixelBlocks(const QImage& image, int across, int down, int wide = 0, int high = 0) {
    const int kx = wide > 0 ? wide : image.width() / across;
    const int ky = high > 0 ? high : image.height() / down;
    const int left0 = (image.width() - across * kx) / 2;
    const int top0 = (image.height() - down * ky) / 2;
    if (kx < 1 || ky < 1)
        return false;
    for (int my = 0; my < down; ++my)
        for (int mx = 0; mx < across; ++mx) {
            const int left = left0 + mx * kx;
            const int top = top0 + my * ky;
            const QRgb colour = image.pixel(left, top);
            for (int y = 0; y < ky; ++y)
                for (int x = 0; x < kx; ++x)
                    if (image.pixel(left + x, top + y) != colour)
                        return false;
        }
    return true;
}

// Whether every module of a square symbol `side` modules across, centred in the picture, is one
// colour of whole pixels.
bool wholePixelModules(const QImage& image, int side) {
    const int module = image.width() / side;
    return wholePixelBlocks(image, side, side, module, module);
}

} // namespace

TEST(SmallestSymbol, AQrCodeHasWholePixelsAModuleAtItsResolutionOrIsNotDrawn) {
    const struct {
        int characters;
        int size; // points
        int dpi;
        int side;          // modules across, quiet zone included
        const char* fault; // empty: drawn
    } cases[] = {
        // Stretched to 1.05 pixels a module before: one module in twenty was two pixels wide.
        {177, 60, 72, 57, ""},
        {177, 60, 150, 57, ""},
        // Sizes that were readable stay readable, their modules now all alike.
        {20, 60, 600, 33, ""},
        {177, 21, 600, 57, ""},
        // Less than a pixel a module: nothing drawn, and the reason names the size needed.
        {177, 50, 72, 57, "QR Code of 57 modules needs a size of at least 57 pt at 72 dpi"},
        {2900, 21, 600, 185, "QR Code of 185 modules needs a size of at least 23 pt at 600 dpi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.characters << " letters, " << c.size << " pt at " << c.dpi << " dpi");
        BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
        s.HeightText_2D = c.size;
        s.USED_DPI_VALUE = c.dpi;
        const QString value = letters(c.characters);
        QRSymbolFacts facts;
        const tw::Picture picture = Draw_QR_Barcode(value, s, Get_OS_Version(), &facts);
        EXPECT_EQ(facts.side, c.side);
        EXPECT_EQ(Barcode_Value_Fault(s, value).toStdString(), c.fault);
        if (*c.fault) {
            EXPECT_TRUE(picture.isNull());
            // Nor while the user types: the preview never shows what output cannot draw.
            s.Type_draw_2d_flag = true;
            EXPECT_TRUE(Draw_QR_Barcode(value, s, Get_OS_Version()).isNull());
            continue;
        }
        ASSERT_TRUE(picture.isValid());
        EXPECT_EQ(picture.size(), (tw::Size{double(c.size), double(c.size)}));
        const QImage image = picture.image();
        EXPECT_EQ(image.width(), (c.size * c.dpi + 71) / 72);
        EXPECT_TRUE(wholePixelModules(image, c.side));
        // As a label written at 600 dpi shows it.
        const int printed = c.size * 600 / 72;
        EXPECT_EQ(testdecode::decode(testdecode::onWhite(picture.render(printed, printed, false), 24)).text, value);
    }
}

// PDF417 and DataMatrix keep the same rule: at its resolution every module (and every PDF417 row)
// is the same whole number of pixels, centred in the size, where it was stretched to 1.33 or 0.77
// of a pixel; a PDF417, read by the widths of its bars, needs two pixels a module and a row, and a
// size that gives it less draws nothing while the value check names the width or height needed.
TEST(SmallestSymbol, APdf417HasWholePixelsAModuleAndARowAtItsResolutionOrIsNotDrawn) {
    // 86 modules across (one data column) and 26 rows.
    const QString value = QStringLiteral("Tagwright PDF417 test 12345");
    const struct {
        int width, height, dpi;
        const char* fault; // empty: drawn
    } cases[] = {
        {100, 20, 600, ""},
        {130, 39, 96, ""},
        {172, 52, 72, ""},
        {100, 25, 150, ""},
        {100, 20, 72, "PDF417 of 86 modules needs a width of at least 172 pt at 72 dpi"},
        {172, 51, 72, "PDF417 of 26 rows needs a height of at least 52 pt at 72 dpi"},
        {100, 20, 96, "PDF417 of 86 modules needs a width of at least 129 pt at 96 dpi"},
        {100, 20, 150, "PDF417 of 26 rows needs a height of at least 25 pt at 150 dpi"},
        {10, 20, 600, "PDF417 of 86 modules needs a width of at least 21 pt at 600 dpi"},
        {1, 1, 600, "PDF417 of 86 modules needs a width of at least 21 pt at 600 dpi"},
        {100, 1, 600, "PDF417 of 26 rows needs a height of at least 7 pt at 600 dpi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " pt at " << c.dpi << " dpi");
        BarcodeGenSettings s = settingsFor(QStringLiteral("PDF417"), 1);
        s.Pdf_widthText_2D = c.width;
        s.pdf_HeightStepper_2D = c.height;
        s.USED_DPI_VALUE = c.dpi;
        PDF417SymbolFacts facts;
        const tw::Picture picture = Draw_PDF_417_Barcode(value, s, &facts);
        EXPECT_EQ(facts.columns, 86);
        EXPECT_EQ(facts.rows, 26);
        EXPECT_EQ(Barcode_Value_Fault(s, value).toStdString(), c.fault);
        if (*c.fault) {
            EXPECT_TRUE(picture.isNull());
            // Nor while the user types: the preview never shows what output cannot draw.
            s.Type_draw_2d_flag = true;
            EXPECT_TRUE(Draw_PDF_417_Barcode(value, s).isNull());
            continue;
        }
        ASSERT_TRUE(picture.isValid());
        // The frame rounded up to whole pixels.
        const QImage image = picture.image();
        EXPECT_EQ(image.width(), (c.width * c.dpi + 71) / 72);
        EXPECT_EQ(image.height(), (c.height * c.dpi + 71) / 72);
        EXPECT_EQ(picture.size(), (tw::Size{image.width() * 72.0 / c.dpi, image.height() * 72.0 / c.dpi}));
        // A row at least as high as a module is wide.
        const int high = image.height() / facts.rows;
        EXPECT_TRUE(wholePixelBlocks(image, facts.columns, facts.rows,
                                     std::min(image.width() / facts.columns, high), high));
        // As a label written at 600 dpi shows it.
        const QImage printed = picture.render(c.width * 600 / 72, c.height * 600 / 72, false);
        EXPECT_EQ(testdecode::decode(testdecode::onWhite(printed, 24)).text, value);
    }
}

TEST(SmallestSymbol, ADataMatrixHasWholePixelsAModuleAtItsResolution) {
    // 26 x 12 modules.
    const QString value = QStringLiteral("Tagwright DM 42");
    for (const int dpi : {72, 96, 150, 600}) {
        for (const int module : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << module << " pt a module at " << dpi << " dpi");
            BarcodeGenSettings s = settingsFor(QStringLiteral("DataMatrix"), 1);
            s.USED_DPI_VALUE = dpi;
            const tw::Picture picture = Draw_DataMatrix_Barcode(value, s, module);
            ASSERT_TRUE(picture.isValid());
            const tw::Size size{26.0 * module + 2, 12.0 * module + 2};
            const QImage image = picture.image();
            EXPECT_EQ(image.width(), int(std::ceil(size.width * dpi / 72)));
            EXPECT_EQ(picture.size(), (tw::Size{image.width() * 72.0 / dpi, image.height() * 72.0 / dpi}));
            // With the light border of one module round it, square modules.
            const int pixels = std::min(image.width() / 28, image.height() / 14);
            EXPECT_TRUE(wholePixelBlocks(image, 28, 14, pixels, pixels));
            const QImage printed =
                picture.render(int(size.width * 600 / 72), int(size.height * 600 / 72), false);
            EXPECT_EQ(testdecode::decode(testdecode::onWhite(printed, 24)).text, value);
        }
    }
}
