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

// Whether every module of a symbol `side` modules across, centred in the picture, is one colour
// of whole pixels.
bool wholePixelModules(const QImage& image, int side) {
    const int module = image.width() / side;
    const int offset = (image.width() - side * module) / 2;
    if (module < 1)
        return false;
    for (int my = 0; my < side; ++my)
        for (int mx = 0; mx < side; ++mx) {
            const int left = offset + mx * module;
            const int top = offset + my * module;
            const QRgb colour = image.pixel(left, top);
            for (int y = 0; y < module; ++y)
                for (int x = 0; x < module; ++x)
                    if (image.pixel(left + x, top + y) != colour)
                        return false;
        }
    return true;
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
