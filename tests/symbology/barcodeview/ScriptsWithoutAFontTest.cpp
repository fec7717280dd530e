// Barcode texts in scripts no installed font has (the machines that run these tests have no
// font for the Indian scripts, Sinhala, Khmer or Thaana): measured and drawn on every road a
// barcode's texts take, as the boxes the font machinery gives, and the symbol beside them still
// reads.
#include "BarcodeViewTestSupport.h"
#include "platform/DrawingContext.h"
#include "platform/PdfRecording.h"
#include "support/Decode.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/BarcodeText.h"
#include "symbology/Code128Barcode.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <future>
#include <gtest/gtest.h>

using viewtest::fixedSettings;

namespace {

// A header or footer as a user would type it in each script.
// clang-format off
const char* const kTexts[] = {
    "नमस्ते दुनिया", "નમસ્તે", "ନମସ୍କାର", "வணக்கம்", "నమస్కారం", "നമസ്കാരം",
    "ආයුබෝවන්", "សួស្តី", "ދިވެހި", "मूल्य ₹ 120",
};
// clang-format on

const tw::Font kFont{QStringLiteral("DejaVu Sans"), 14};
const tw::Rect kBox(10, 10, 300, 40);

int inkOf(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

QImage white() {
    QImage image(640, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The text drawn at two pixels a point onto white, as glyph images or as outlines.
QImage drawnOnPixels(const QString& text, bool glyphImages) {
    QImage image = white();
    QPainter painter(&image);
    painter.scale(2, 2);
    tw::DrawingContext context = tw::DrawingContext::flipped(painter);
    BarcodeTextAttributes attributes;
    attributes.font = kFont;
    attributes.glyphImages = glyphImages;
    Draw_Barcode_Text_In_Rect(context, text, kBox, attributes);
    return image;
}

// The text recorded for a PDF, then played back onto white.
QImage recordedForPdf(const QString& text) {
    QPicture recording;
    {
        const tw::RecordingForPdf forPdf;
        QPainter painter(&recording);
        tw::DrawingContext context = tw::DrawingContext::flipped(painter);
        BarcodeTextAttributes attributes;
        attributes.font = kFont;
        Draw_Barcode_Text_In_Rect(context, text, kBox, attributes);
    }
    QImage image = white();
    QPainter painter(&image);
    painter.scale(2, 2);
    painter.drawPicture(0, 0, recording);
    return image;
}

// The text on a PDF page, laid out ahead on another thread as a page writer does.
QByteArray onPdfPage(const QString& text) {
    auto prepared =
        std::async(std::launch::async, [&] { return Prepare_Barcode_Text(text, kFont, 0); }).get();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        const tw::RecordingForPdf forPdf;
        QPainter painter(&writer);
        tw::DrawingContext context = tw::DrawingContext::flipped(painter);
        BarcodeTextAttributes attributes;
        attributes.font = kFont;
        attributes.prepared = prepared;
        Draw_Barcode_Text_In_Rect(context, text, kBox, attributes);
        attributes.prepared.reset();
        Draw_Barcode_Text_At_Point(context, text, {20, 80}, attributes);
    }
    return buffer.data();
}

std::unique_ptr<NKDCode128Barcode> code128Headed(const QString& text) {
    auto code128 = Make_Barcode<NKDCode128Barcode>(QStringLiteral("TW-120"));
    if (!code128)
        return code128;
    code128->setRenderSettings(fixedSettings(1));
    code128->setHeader(text);
    code128->setFooter(text);
    code128->setPrintsHeader(true);
    code128->setPrintsFooter(true);
    code128->setCaptionFontSize(10);
    code128->setHeaderFontSize(14);
    code128->setFooterFontSize(8);
    code128->setHeight(90);
    return code128;
}

} // namespace

TEST(ScriptsWithoutAFont, AreMeasuredAndDrawnOnEveryRoad) {
    for (const char* utf8 : kTexts) {
        const QString text = QString::fromUtf8(utf8);
        SCOPED_TRACE(utf8);
        const tw::Size size = Measure_Barcode_Text(text, kFont, 2);
        EXPECT_GT(size.width, 0);
        EXPECT_GT(size.height, 0);
        EXPECT_GT(inkOf(drawnOnPixels(text, true)), 0) << "glyph images";
        EXPECT_GT(inkOf(drawnOnPixels(text, false)), 0) << "outlines";
        EXPECT_GT(inkOf(recordedForPdf(text)), 0) << "recording for a PDF";
        EXPECT_TRUE(onPdfPage(text).startsWith("%PDF-"));
    }
}

// The header and footer of a linear symbol and of a two-dimensional one, as the label, its
// pictures and its PDF pages draw them; the symbol between them still reads.
TEST(ScriptsWithoutAFont, HeadAndFootASymbolThatStillReads) {
    QImage square(21, 21, QImage::Format_ARGB32);
    square.fill(Qt::black);
    for (const char* utf8 : kTexts) {
        const QString text = QString::fromUtf8(utf8);
        SCOPED_TRACE(utf8);
        auto code128 = code128Headed(text);
        ASSERT_NE(code128, nullptr);
        const tw::Picture linear = imageFromBarcode(*code128);
        ASSERT_TRUE(linear.isValid());
        EXPECT_EQ(testdecode::decode(viewtest::onWhiteAt(linear, 300)).text, QStringLiteral("TW-120"));
        {
            const tw::RecordingForPdf forPdf;
            EXPECT_TRUE(imageFromBarcode(*code128).isValid());
        }
        EXPECT_TRUE(pdfFromBarcode(*code128).startsWith("%PDF-"));

        BarcodeRenderSettings settings = fixedSettings(1);
        settings.width = 120;
        settings.height = 120;
        settings.printsHeader = settings.printsFooter = true;
        settings.headerHeight = settings.footerHeight = 0.2;
        settings.header = settings.footer = text;
        const tw::Picture twoD =
            imageFromBarcodeImage(tw::Picture::fromImage(square, tw::Size{40, 40}), settings);
        ASSERT_TRUE(twoD.isValid());
        EXPECT_GT(inkOf(viewtest::onWhiteAt(twoD, 144)), 0);
    }
}
