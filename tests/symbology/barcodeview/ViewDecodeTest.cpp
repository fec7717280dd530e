// End to end: EAN-13, Code 128, Code 39, QR Code, PDF417 and DataMatrix pictures with header,
// footer and (for QR Code) a centre logo, made by the image factory, rendered at 600 dpi both
// directly and from the PDF data through pdftoppm, and read back by the independent decoder.
#include "BarcodeViewTestSupport.h"
#include "support/PdfReadBack.h"
#include "support/Decode.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/Code128Barcode.h"
#include "symbology/Code39Barcode.h"
#include "symbology/DataMatrixPicture.h"
#include "symbology/NKDBarcodeOffscreenView.h"
#include "symbology/Pdf417View.h"
#include "symbology/QREncoder.h"
#include "symbology/UPCEANBarcode.h"

#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using viewtest::fixedSettings;

namespace {

constexpr double kDpi = 600;
// Quiet zone added around a picture before decoding, in pixels: the view adds none of its own.
constexpr int kQuietZone = 120;

// Whether any pixel in the band of rows [top, bottom) is darker than mid grey.
bool inkInRows(const QImage& image, int top, int bottom) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = std::max(0, top); y < std::min(bottom, grey.height()); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (row[x] < 128)
                return true;
    }
    return false;
}

// The header's and the footer's band hold text: ink in the top and bottom sixteenths, where no
// bar or module reaches.
void expectHeaderAndFooterInk(const QImage& image, const std::string& what) {
    EXPECT_TRUE(inkInRows(image, 0, image.height() / 16)) << what << " header";
    EXPECT_TRUE(inkInRows(image, image.height() * 15 / 16, image.height())) << what << " footer";
}

void expectDecodes(const QImage& image, const char* format, const QString& expected,
                   const std::string& what) {
    ASSERT_FALSE(image.isNull()) << what;
    testdecode::Options options;
    options.formats = format;
    const testdecode::Decoded decoded = testdecode::decode(testdecode::onWhite(image, kQuietZone), options);
    EXPECT_TRUE(decoded.ok) << what;
    EXPECT_EQ(decoded.text, expected) << what;
    expectHeaderAndFooterInk(image, what);
}

} // namespace

TEST(ViewDecode, LinearBarcodesWithHeaderAndFooter) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<NKDBarcode>()> make;
        float barWidth;
        const char* format;
        const char* expected;
    } cases[] = {
        {"EAN-13", [] { return Make_Barcode<NKDEAN13Barcode>(QStringLiteral("590123412345")); }, 0.936f,
         "EAN-13", "5901234123457"},
        {"Code 128",
         [] {
             auto barcode = std::make_unique<NKDCode128Barcode>();
             barcode->setCodeSet(NKDCode128Barcode::kAutomatic);
             return barcode->initWithContent(QStringLiteral("Tagwright-128 ok")) ? std::move(barcode)
                                                                                 : nullptr;
         },
         1.0f, "Code128", "Tagwright-128 ok"},
        {"Code 39", [] { return Make_Barcode<NKDCode39Barcode>(QStringLiteral("CODE39 TEST")); }, 1.0f,
         "Code39", "CODE39 TEST"},
    };
    for (const auto& c : cases) {
        BarcodeRenderSettings settings = fixedSettings(1);
        settings.bar_hdr_clr = tw::Color::rgb(0.5, 0, 0);
        std::unique_ptr<NKDBarcode> barcode = c.make();
        ASSERT_NE(barcode, nullptr) << c.name;
        ASSERT_TRUE(barcode->isContentValid()) << c.name;
        barcode->setRenderSettings(settings);
        barcode->setHeader(QStringLiteral("Header of %1").arg(QLatin1String(c.name)));
        barcode->setFooter(QStringLiteral("Footer"));
        barcode->setPrintsCaption(true);
        barcode->setPrintsHeader(true);
        barcode->setPrintsFooter(true);
        barcode->setBarWidth(c.barWidth);
        barcode->setCaptionFontSize(10);
        barcode->setHeaderFontSize(14);
        barcode->setFooterFontSize(8);
        barcode->setHeight(100);
        barcode->calculateWidth();

        const tw::Picture picture = imageFromBarcode(*barcode);
        ASSERT_TRUE(picture.isValid()) << c.name;
        expectDecodes(viewtest::onWhiteAt(picture, kDpi), c.format, QString::fromLatin1(c.expected),
                      std::string(c.name) + " picture");
        expectDecodes(pdfreadback::firstPageOf(pdfFromBarcode(*barcode), kDpi), c.format, QString::fromLatin1(c.expected),
                      std::string(c.name) + " PDF");
    }
}

// Settings as the window sizes a two-dimensional picture: the symbol with both bands and the margins.
BarcodeRenderSettings twoDSettings(int mode, tw::Size symbol) {
    BarcodeRenderSettings settings = fixedSettings(mode);
    settings.printsHeader = true;
    settings.printsFooter = true;
    settings.header = QStringLiteral("Scan me");
    settings.footer = QStringLiteral("Tagwright 2D");
    settings.headerHeight = settings.header_font.capHeight() / 72 * 1.35;
    settings.footerHeight = settings.footer_font.capHeight() / 72 * 1.35;
    settings.width = float(symbol.width + 10);
    settings.height = float(2 * settings.TB_margin + settings.headerHeight * 72 + settings.header_margin +
                            symbol.height + settings.footer_margin + settings.footerHeight * 72);
    return settings;
}

TEST(ViewDecode, TwoDimensionalPicturesWithHeaderAndFooter) {
    const QString qrValue = QStringLiteral("https://example.com/tagwright?item=4711&lot=A1B2");
    const std::optional<DataMatrix> matrix = QREncoder::encodeWithECLevel(3, -1, qrValue);
    ASSERT_TRUE(matrix);
    const tw::Picture qr =
        QREncoder::renderDataMatrix(*matrix, {100, tw::Color::black(), tw::Color::white(), false, kDpi}).picture;

    const QString pdf417Value = QStringLiteral("Tagwright PDF417 4711");
    pdf417View pdf417(tw::Rect(0, 0, 200, 60));
    ASSERT_EQ(pdf417.drawWithText(pdf417Value, kDpi), pdf417View::ImageReady);

    // Its light modules are clear: the view's background shows through them.
    DataMatrixPictureRequest dataMatrix;
    dataMatrix.value = QStringLiteral("Tagwright DataMatrix 42");
    dataMatrix.moduleSize = 3;
    dataMatrix.resolution = kDpi;

    QImage logo(64, 64, QImage::Format_ARGB32);
    logo.fill(QColor(200, 30, 30));

    const struct {
        const char* name;
        tw::Picture symbol;
        int mode;
        const char* title;
        const char* format;
        QString expected;
    } cases[] = {
        {"QR Code", qr, 0, "QR Code", "QRCode", qrValue},
        {"PDF417", pdf417.getImage(), 1, "PDF417", "PDF417", pdf417Value},
        {"DataMatrix", Make_DataMatrix_Picture(dataMatrix), 1, "DataMatrix", "DataMatrix", dataMatrix.value},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.symbol.isValid()) << c.name;
        BarcodeRenderSettings settings = twoDSettings(c.mode, c.symbol.size());
        // The logo switch is on for every symbology; only a QR Code takes the logo.
        settings.barcodeTypeTitle = QString::fromLatin1(c.title);
        settings.use_qr_logo = true;
        settings.qr_logo = tw::Picture::fromImage(logo);

        const tw::Picture picture = imageFromBarcodeImage(c.symbol, settings);
        ASSERT_TRUE(picture.isValid()) << c.name;
        const QImage pixels = viewtest::onWhiteAt(picture, kDpi);
        expectDecodes(pixels, c.format, c.expected, std::string(c.name) + " picture");
        const bool logoDrawn = std::string(c.name) == "QR Code";
        EXPECT_EQ(pixels.pixelColor(pixels.width() / 2, pixels.height() / 2) == QColor(200, 30, 30),
                  logoDrawn)
            << c.name;

        const NKDBarcodeOffscreenView view(c.symbol, settings);
        expectDecodes(pdfreadback::firstPageOf(view.dataWithPDFInsideRect(view.bounds()), kDpi), c.format, c.expected,
                      std::string(c.name) + " PDF");
    }
}
