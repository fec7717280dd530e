// End to end through Get_Image_From_Val at 600 dpi with header and footer, read back by the
// independent decoder.
#include "EngineTestSupport.h"
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/LogoCache.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "support/Decode.h"

#include <gtest/gtest.h>

using enginetest::settingsFor;

namespace {

// In pixels, not points: at the 600 dpi used by decodePicture, 120 pixels are 0.2 inch of white
// around the picture.
constexpr int kQuietZone = 120;

// The picture is brought to 600 dpi first, so that the quiet zone keeps its proportion to the
// symbol. The extended flag matters for full-ASCII Code 39, which writes a lower-case letter as a
// pair of characters: without it "Ext code39" would come back as the raw pairs.
testdecode::Decoded decodePicture(const tw::Picture& picture, const std::string& formats, bool extended = false) {
    const tw::Picture pixels = tw::Increase_DPI(picture, 600);
    testdecode::Options options;
    options.formats = formats;
    options.code39Extended = extended;
    return testdecode::decode(testdecode::onWhite(pixels.image(), kQuietZone), options);
}

// The value and the expected text are separate because some symbologies add a check digit:
// 590123412345 is read back as 5901234123457. The header repeats the value, so its text is drawn
// along with a symbol that must still decode.
void expectDecodes(const BarcodeGenSettings& s, const QString& value, const std::string& format,
                   const QString& expected, const std::string& what, bool extended = false) {
    const tw::Picture picture = Get_Image_From_Val(s, value, QStringLiteral("Header %1").arg(value),
                                                   QStringLiteral("Footer"));
    // A failure here leaves only this helper; the loops of the calling tests go on to their next
    // case.
    ASSERT_TRUE(picture.isValid()) << what;
    const testdecode::Decoded decoded = decodePicture(picture, format, extended);
    EXPECT_TRUE(decoded.ok) << what;
    EXPECT_EQ(decoded.text, expected) << what;
}

tw::Picture logoPicture() {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 30));
    return tw::Picture::fromImage(image, tw::Size{200, 200});
}

} // namespace

TEST(EndToEnd, LinearTitles) {
    for (const auto& c : enginetest::kDecodableLinear) {
        BarcodeGenSettings s = settingsFor(QString::fromUtf8(c.title));
        s.USED_DPI_VALUE = 600;
        expectDecodes(s, QString::fromUtf8(c.value), c.format, QString::fromUtf8(c.expected), c.title, c.extended);
    }
}

TEST(EndToEnd, QrCodeAtEachLevelWithLogo) {
    for (int level = 0; level < 4; ++level) {
        BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
        // Index 0 is level L and 3 is H. L recovers the least damage, which makes it the hardest
        // case for a symbol that carries a logo.
        s.qr_ec_index = level;
        s.use_qr_logo = true;
        s.logo = logoPicture();
        s.HeightText_2D = 100;
        expectDecodes(s, QStringLiteral("https://tagwright.example/q"), "QRCode",
                      QStringLiteral("https://tagwright.example/q"), "QR level " + std::to_string(level));
    }
}

TEST(EndToEnd, Pdf417AndDataMatrix) {
    BarcodeGenSettings pdf = settingsFor(QStringLiteral("PDF417"), 1);
    pdf.Pdf_widthText_2D = 200;
    pdf.pdf_HeightStepper_2D = 60;
    expectDecodes(pdf, QStringLiteral("PDF417 value"), "PDF417", QStringLiteral("PDF417 value"), "PDF417");

    // One automatic size, one square and one rectangle of 16 rows by 48 columns. In plain ASCII
    // encodation the value needs 12 codewords, ten characters and two digit pairs, so both fixed
    // sizes have room.
    for (const QString& format : {QStringLiteral("Auto"), QStringLiteral("C24X24"), QStringLiteral("C16X48")}) {
        for (const QString& encoding : DataMatrix_Encoding_Items()) {
            BarcodeGenSettings dm = settingsFor(QStringLiteral("DataMatrix"), 1);
            dm.dm_format = format;
            dm.dm_encoding = encoding;
            const std::string what = (format + QLatin1Char('/') + encoding).toStdString();
            // The library refuses a Base256 encodation string for every size: no picture, no
            // partial one.
            if (encoding == QLatin1String("Base256")) {
                EXPECT_TRUE(Get_Image_From_Val(dm, QStringLiteral("TAGWRIGHT 2024"), {}, {}).isNull()) << what;
                // A null picture would fail the validity check in expectDecodes.
                continue;
            }
            expectDecodes(dm, QStringLiteral("TAGWRIGHT 2024"), "DataMatrix", QStringLiteral("TAGWRIGHT 2024"), what);
        }
    }
}

TEST(EndToEnd, TransparentPicturesDecodeOnWhite) {
    for (const char* title : {"QR Code", "DataMatrix"}) {
        BarcodeGenSettings s = settingsFor(QString::fromLatin1(title), 1);
        s.transparent_bkgnd = 1;
        const tw::Picture picture = Get_Image_From_Val(s, QStringLiteral("clear"), QStringLiteral("H"), {});
        // Being in the test body, this ends the whole test: if QR Code gives no picture,
        // DataMatrix is not tried.
        ASSERT_TRUE(picture.isValid()) << title;
        // The background really is clear.
        EXPECT_EQ(qAlpha(tw::Increase_DPI(picture, 72).image().pixel(0, 0)), 0) << title;
        const testdecode::Decoded decoded = decodePicture(picture, "");
        EXPECT_TRUE(decoded.ok) << title;
        EXPECT_EQ(decoded.text, QStringLiteral("clear")) << title;
    }
}

TEST(EndToEnd, GraphicsRenderTheirValue) {
    SKTBarcode graphic;
    // Loading comes first: the three-argument Get_Image_From_Val takes no settings and draws with
    // those the engine holds.
    Barcode_Gen_Var->Set_Barcode_Prop_To_Control(graphic, true);
    const tw::Picture linear =
        Barcode_Gen_Var->Get_Image_From_Val(graphic.linear_font_val, graphic.header_val, graphic.footer_val);
    const testdecode::Decoded read = decodePicture(linear, "");
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.text, QStringLiteral("0123"));

    // The mode is a global shared with other tests, so it is raised just for building and loading
    // the graphic and reset before any check. The picture is drawn with the mode back at 0, which
    // shows that the choice of QR was kept in the loaded settings.
    ONLY_QR_MODE = 1;
    SKTBarcode qr;
    Barcode_Gen_Var->Set_Barcode_Prop_To_Control(qr, true);
    ONLY_QR_MODE = 0;
    EXPECT_EQ(qr.AQR_Category, QStringLiteral("Text"));
    const tw::Picture symbol = Barcode_Gen_Var->Get_Image_From_Val(qr.two_d_font_val, qr.header_val, qr.footer_val);
    const testdecode::Decoded readQr = decodePicture(symbol, "QRCode");
    EXPECT_TRUE(readQr.ok);
    EXPECT_EQ(readQr.text, QStringLiteral("0123"));
}
