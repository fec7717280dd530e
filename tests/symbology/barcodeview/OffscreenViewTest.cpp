// The barcode view's frame, logo divider, PDF data and the image factory.
#include "BarcodeViewTestSupport.h"
#include "platform/Log.h"
#include "platform/PdfRecording.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/Code128Barcode.h"
#include "symbology/NKDBarcodeOffscreenView.h"
#include "support/LogLines.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>

using viewtest::fixedSettings;
using viewtest::FixtureBarcode;

namespace {

tw::Picture blank(double width, double height) {
    QImage image(std::max(1, int(width)), std::max(1, int(height)), QImage::Format_ARGB32);
    image.fill(Qt::black);
    return tw::Picture::fromImage(image, tw::Size{width, height});
}

// Settings whose centre logo is drawn in mode 0 and 1.
BarcodeRenderSettings withLogo(int mode) {
    BarcodeRenderSettings settings = fixedSettings(mode);
    settings.barcodeTypeTitle = QStringLiteral("QR Code");
    settings.use_qr_logo = true;
    settings.qr_logo = blank(8, 8);
    settings.width = 100;
    settings.height = 100;
    return settings;
}

// Runs qpdf --check on PDF data; empty when it passes, else its report.
QString qpdfProblems(const QByteArray& pdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("barcode.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QStringLiteral("cannot write the PDF");
    file.close();
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    if (!qpdf.waitForFinished(20000))
        return QStringLiteral("qpdf did not finish");
    const QString report = QString::fromUtf8(qpdf.readAllStandardOutput() + qpdf.readAllStandardError());
    return qpdf.exitCode() == 0 ? QString() : report;
}

// The dark pixels of an image on white, in horizontal bands (rows of ink between blank rows of
// both `image` and `other`): per band its box and its count of pixels.
struct InkBand {
    QRect box;
    int pixels = 0;
};
std::vector<InkBand> inkBands(const QImage& image, const QImage& other) {
    auto dark = [](const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 128; };
    auto inkRow = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (dark(image, x, y) || dark(other, x, y))
                return true;
        return false;
    };
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        if (!inkRow(y)) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.emplace_back();
        inBand = true;
        for (int x = 0; x < image.width(); ++x) {
            if (!dark(image, x, y))
                continue;
            bands.back().box |= QRect(x, y, 1, 1);
            ++bands.back().pixels;
        }
    }
    return bands;
}

// A Code 128 with a header, a footer and three text sizes of its own.
std::unique_ptr<NKDCode128Barcode> headedCode128() {
    auto code128 = Make_Barcode<NKDCode128Barcode>(QStringLiteral("Tagwright 128"));
    if (!code128)
        return code128;
    code128->setRenderSettings(fixedSettings(1));
    code128->setHeader(QStringLiteral("Header"));
    code128->setFooter(QStringLiteral("Footer"));
    code128->setPrintsHeader(true);
    code128->setPrintsFooter(true);
    code128->setCaptionFontSize(10);
    code128->setHeaderFontSize(14);
    code128->setFooterFontSize(8);
    code128->setHeight(90.5f);
    return code128;
}

} // namespace

TEST(OffscreenView, FrameIsTheWidestOfBarsHeaderAndFooter) {
    const struct {
        bool printsHeader;
        float headerWidth;
        bool printsFooter;
        float footerWidth;
        double expected;
    } cases[] = {
        {false, 0, false, 0, 150},
        {true, 200, false, 0, 200},
        {true, 200, true, 220, 220},
        {true, 100, true, 120, 150},
        // Measured but not printed: no wider.
        {false, 200, false, 220, 150},
    };
    for (const auto& c : cases) {
        FixtureBarcode barcode;
        viewtest::prepare(barcode, QStringLiteral("AB"), std::string(150, '1'), 1, 64, fixedSettings(1));
        barcode.setPrintsHeader(c.printsHeader);
        barcode.setPrintsFooter(c.printsFooter);
        barcode.setHeaderWidth(c.headerWidth);
        barcode.setFooterWidth(c.footerWidth);
        const NKDBarcodeOffscreenView view(barcode);
        EXPECT_EQ(view.frame(), tw::Rect(0, 0, c.expected, 64)) << c.headerWidth << " " << c.footerWidth;
        EXPECT_FALSE(view.fromImageOrBarcode());
        EXPECT_EQ(view.barcode(), &barcode);
        EXPECT_EQ(view.rectForPage(3), tw::Rect(0, 0, 150, 64));
    }
}

// A value line wider than the bars widens the frame as a header does, so that the layout puts
// every part of it inside: the centre text, and the side captions of UPC/EAN beside the bars.
TEST(OffscreenView, FrameHoldsAValueLineWiderThanTheBars) {
    const struct {
        const char* what;
        const char* value;
        int left, right, modules;
        bool printsCaption;
    } cases[] = {
        {"centre text", "ABCDEFGHIJKL", 0, 0, 20, true},
        {"right caption", "WIW", 1, 1, 4, true},
        {"left caption", "WWWWI", 4, 0, 4, true},
        {"split centre text", "1ABCDEFGHIJKLMNOPQRST2", 1, 1, 30, true},
        {"hidden", "ABCDEFGHIJKL", 0, 0, 20, false},
    };
    constexpr double kSlack = 1e-3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureBarcode barcode;
        barcode.left = c.left;
        barcode.right = c.right;
        viewtest::prepare(barcode, QLatin1String(c.value), std::string(size_t(c.modules), '1'), 1, 64,
                          fixedSettings(1));
        barcode.setPrintsCaption(c.printsCaption);
        const NKDBarcodeOffscreenView view(barcode);
        const double width = view.frame().width();
        if (!c.printsCaption) {
            EXPECT_EQ(width, c.modules);
            continue;
        }
        EXPECT_GT(width, c.modules);
        const BarcodeLayout layout = Layout_Linear_Barcode(barcode, barcode.renderSettings(), view.bounds());
        ASSERT_TRUE(layout.centreText);
        EXPECT_LE(Measure_Barcode_Text(layout.centreText->text, barcode.renderSettings().value_font).width,
                  width + kSlack);
        for (const auto* side : {&layout.leftCaption, &layout.rightCaption})
            if (*side) {
                EXPECT_GE((*side)->rect.minX(), -kSlack) << (*side)->text.toStdString();
                EXPECT_LE((*side)->rect.maxX(), width + kSlack) << (*side)->text.toStdString();
            }
    }
}

TEST(OffscreenView, TwoDFrameByMode) {
    const struct {
        int mode;
        float width, height;
        tw::Rect expected;
    } cases[] = {
        {1, 0, 120, tw::Rect(0, 0, 60, 120)},
        {1, 90, 0, tw::Rect(0, 0, 90, 50)},
        {3, 90, 110, tw::Rect(0, 0, 90, 110)},
        // The main window's size is taken as it is, 0 included.
        {0, 0, 120, tw::Rect(0, 0, 0, 120)},
        {2, 0, 0, tw::Rect(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        BarcodeRenderSettings settings = fixedSettings(c.mode);
        settings.width = c.width;
        settings.height = c.height;
        const NKDBarcodeOffscreenView view(blank(60, 50), settings);
        EXPECT_EQ(view.frame(), c.expected) << c.mode << " " << c.width << " " << c.height;
        EXPECT_TRUE(view.fromImageOrBarcode());
        EXPECT_EQ(view.rectForPage(1), tw::Rect());
        int first = 0, count = 0;
        EXPECT_TRUE(view.knowsPageRange(first, count));
        EXPECT_EQ(first, 1);
        EXPECT_EQ(count, 1);
    }
}

TEST(OffscreenView, LogoDivider) {
    // The divider the settings carry is the one the previous view left (the caller's global).
    int carried = 7;
    const struct {
        int mode;
        bool logoSwitch;
        double pictureWidth;
        int expected;
    } cases[] = {
        {0, true, 49.5, 8},
        {0, true, 50, 7},
        {1, true, 40, 8},
        // No logo: the divider of the previous view stays.
        {0, false, 100, 8},
        {1, false, 30, 8},
        {0, true, 60, 7},
        // Advanced QR sets it for every view.
        {2, false, 30, 8},
        {2, false, 51, 7},
    };
    for (const auto& c : cases) {
        BarcodeRenderSettings settings = withLogo(c.mode);
        settings.use_qr_logo = c.logoSwitch;
        settings.qr_logo_divider = carried;
        const NKDBarcodeOffscreenView view(blank(c.pictureWidth, c.pictureWidth), settings);
        EXPECT_EQ(view.logoDivider(), c.expected) << c.mode << " " << c.logoSwitch << " " << c.pictureWidth;
        carried = view.logoDivider();
    }

    // A view keeps the divider it was made with, whatever later views set.
    const NKDBarcodeOffscreenView narrow(blank(40, 40), withLogo(0));
    const NKDBarcodeOffscreenView wide(blank(80, 80), withLogo(0));
    EXPECT_EQ(narrow.logoDivider(), 8);
    EXPECT_EQ(wide.logoDivider(), 7);
}

TEST(OffscreenView, PdfDataPassQpdfCheck) {
    BarcodeRenderSettings settings = fixedSettings(1);
    auto code128 = headedCode128();
    ASSERT_NE(code128, nullptr);
    const QByteArray linear = pdfFromBarcode(*code128);
    ASSERT_TRUE(linear.startsWith("%PDF-"));
    EXPECT_EQ(qpdfProblems(linear), QString());

    settings = withLogo(0);
    settings.printsHeader = true;
    settings.header = QStringLiteral("Header");
    settings.headerHeight = 0.2;
    const NKDBarcodeOffscreenView view(blank(60, 60), settings);
    const QByteArray twoD = view.dataWithPDFInsideRect(view.bounds());
    ASSERT_TRUE(twoD.startsWith("%PDF-"));
    EXPECT_EQ(qpdfProblems(twoD), QString());

    // A view without area gives no data.
    settings.width = 0;
    const NKDBarcodeOffscreenView empty(blank(60, 60), settings);
    EXPECT_TRUE(empty.dataWithPDFInsideRect(empty.bounds()).isEmpty());
}

TEST(OffscreenView, FactoryPicturesAreVectorAndSizedInPoints) {
    FixtureBarcode barcode;
    viewtest::prepare(barcode, QStringLiteral("AB"), "0110", 5, 40, fixedSettings(1));
    const tw::Picture linear = imageFromBarcode(barcode);
    ASSERT_TRUE(linear.isValid());
    EXPECT_TRUE(linear.isVector());
    EXPECT_EQ(linear.size(), (tw::Size{20, 40}));

    const tw::Picture twoD = imageFromBarcodeImage(blank(30, 30), withLogo(1));
    ASSERT_TRUE(twoD.isValid());
    EXPECT_TRUE(twoD.isVector());
    EXPECT_EQ(twoD.size(), (tw::Size{100, 100}));

    LogLines log;
    EXPECT_TRUE(imageFromBarcodeImage(tw::Picture(), withLogo(0)).isNull());
    EXPECT_TRUE(log.lines.isEmpty());

    // A view without area gives no picture; the reason is logged.
    BarcodeRenderSettings zeroWidth = withLogo(0);
    zeroWidth.width = 0;
    EXPECT_TRUE(imageFromBarcodeImage(blank(30, 30), zeroWidth).isNull());
    EXPECT_EQ(log.lines.size(), 1);
}

TEST(OffscreenView, DrawsOnAWorkerWithoutTheGuiThread) {
    // The GUI thread waits here without serving events: anything that hopped to it would hang.
    const BarcodeRenderSettings settings = withLogo(1);
    auto work = std::async(std::launch::async, [&] {
        auto code128 = Make_Barcode<NKDCode128Barcode>(QStringLiteral("worker"));
        if (!code128)
            return false;
        code128->setRenderSettings(settings);
        code128->setCaptionFontSize(10);
        const tw::Picture linear = tw::Increase_DPI(imageFromBarcode(*code128), 300);
        const tw::Picture twoD = tw::Increase_DPI(imageFromBarcodeImage(blank(40, 40), settings), 300);
        return linear.isValid() && twoD.isValid() && !pdfFromBarcode(*code128).isEmpty();
    });
    ASSERT_EQ(work.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(work.get());
}

TEST(OffscreenView, AValueNoScannerReadsIsNotDrawn) {
    // Code 128 set B: 11 modules a character, 35 for start, check and stop symbols.
    const struct {
        int characters;
        bool drawn;
    } cases[] = {{360, true}, {361, false}, {3000, false}};
    for (const auto& c : cases) {
        auto code128 = std::make_unique<NKDCode128Barcode>();
        code128->setCodeSet(NKDCode128Barcode::kSetB);
        ASSERT_TRUE(code128->initWithContent(QString(c.characters, QLatin1Char('x'))));
        code128->setRenderSettings(fixedSettings(1));
        code128->setCaptionFontSize(10);
        code128->setHeight(72);
        code128->calculateWidth();
        EXPECT_EQ(code128->completeBarcode().size() <= kMaxBarcodeModules, c.drawn) << c.characters;

        LogLines log;
        EXPECT_EQ(imageFromBarcode(*code128).isValid(), c.drawn) << c.characters;
        EXPECT_EQ(pdfFromBarcode(*code128).isEmpty(), !c.drawn) << c.characters;
        // Refused with one line each time it was asked for, and drawn without a word otherwise.
        EXPECT_EQ(log.lines.size(), c.drawn ? 0 : 3) << log.lines.join(QLatin1Char('\n')).toStdString();
    }
}

// A picture recorded for a PDF keeps its value line, header and footer as text, which a PDF it is
// drawn into holds as text; drawn, every text and bar stands where the outlines' picture has it.
TEST(OffscreenView, RecordingForPdfKeepsTextsAsTextInPlace) {
    auto make = [] { return imageFromBarcode(*headedCode128()); };
    const tw::Picture outlines = make();
    tw::Picture texts;
    {
        const tw::RecordingForPdf forPdf;
        texts = make();
    }
    ASSERT_TRUE(texts.isValid());
    EXPECT_EQ(texts.size(), outlines.size());

    // At eight pixels a point: header, bars, value line and footer, each within half a point.
    const QImage withOutlines = viewtest::onWhiteAt(outlines, 576);
    const QImage withTexts = viewtest::onWhiteAt(texts, 576);
    const std::vector<InkBand> expected = inkBands(withOutlines, withTexts);
    const std::vector<InkBand> drawn = inkBands(withTexts, withOutlines);
    ASSERT_EQ(expected.size(), 4u);
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const QRect a = expected[i].box, b = drawn[i].box;
        for (const auto& [edge, other] : {std::pair{a.left(), b.left()}, {a.right(), b.right()},
                                          {a.top(), b.top()}, {a.bottom(), b.bottom()}})
            EXPECT_NEAR(edge, other, 4) << "band " << i;
        EXPECT_NEAR(drawn[i].pixels, expected[i].pixels, expected[i].pixels / 10) << "band " << i;
    }

    // Drawn into a PDF, the texts read back as text.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("texts.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        QPainter painter(&writer);
        texts.draw(painter, QRectF(QPointF(10, 10), QSizeF(texts.size().width, texts.size().height)));
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString read = QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_EQ(read, QStringLiteral("HeaderTagwright128Footer"));
}

// A barcode's picture drawn onto a raster, off its whole pixels as on the canvas, has its bars on
// that raster's pixels: every bar and gap is a whole number of modules of the same whole number of
// pixels, black or white, wherever the picture lands and whatever the resolution.
TEST(OffscreenView, APictureDrawnOnARasterHasItsBarsOnItsPixels) {
    auto code128 = Make_Barcode<NKDCode128Barcode>(QStringLiteral("TW-2026-0042"), false);
    ASSERT_TRUE(code128);
    code128->setRenderSettings(fixedSettings(1));
    code128->setBarWidth(1);
    code128->setHeight(40);
    code128->calculateWidth();
    const tw::Picture picture = imageFromBarcode(*code128);
    ASSERT_TRUE(picture.isValid());
    const struct {
        double dpi;
        QPointF at;       // where the picture lands, in points
        int modulePixels; // a module of one point in whole pixels at the resolution
    } cases[] = {{144, {0.3, 0.7}, 2}, {144, {0, 0}, 2}, {300, {0.8, 0.2}, 4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dpi << " dpi at " << k.at.x() << ", " << k.at.y());
        const double scale = k.dpi / 72.0;
        QImage raster(int(std::ceil((picture.size().width + 2) * scale)),
                      int(std::ceil((picture.size().height + 2) * scale)), QImage::Format_RGB32);
        raster.fill(Qt::white);
        {
            QPainter painter(&raster);
            painter.scale(scale, scale);
            picture.draw(painter, QRectF(k.at, QSizeF(picture.size().width, picture.size().height)));
        }
        const int y = raster.height() / 2;
        std::vector<int> runs;
        int first = -1, last = -1;
        for (int x = 0; x < raster.width(); ++x) {
            const int grey = qGray(raster.pixel(x, y));
            ASSERT_TRUE(grey == 0 || grey == 255) << "grey " << grey << " at " << x;
            if (grey == 0) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        ASSERT_GT(last, first);
        for (int x = first; x <= last;) {
            const QRgb at = raster.pixel(x, y);
            int run = 0;
            for (; x <= last && raster.pixel(x, y) == at; ++x)
                ++run;
            runs.push_back(run);
        }
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i] % k.modulePixels, 0) << "run " << i << " of " << runs[i] << " pixels";
        EXPECT_EQ(*std::min_element(runs.begin(), runs.end()), k.modulePixels);
    }
}
