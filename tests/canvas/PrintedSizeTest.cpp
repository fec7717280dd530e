// Barcodes keep their size in points on every device a label is drawn on: the one-label PDF of
// the pasteboard (a 1200 dpi writer) and printers of 300, 600 and 1200 dpi. A recorded picture
// replayed on such a device must not grow with its resolution. Measured on the pages as
// pdftoppm rasterises them, and read by zbarimg.
#include "CanvasFixture.h"
#include "barcodegen/BarcodeGenSettings.h"
#include "barcodegen/Barcode_Gen.h"
#include "canvas/SKTRenderingView.h"
#include "model/SKTBarcode.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double kRasterDpi = 200;
constexpr double kMm = 72.0 / 25.4;

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage rasterise(const QString& pdf) {
    const QString stem = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kRasterDpi), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The dark pixels' bounding box inside `area` of the page, in points.
QRectF inkInPoints(const QImage& page, const QRectF& areaInPoints) {
    const double scale = kRasterDpi / 72.0;
    const QRect area = QRectF(areaInPoints.topLeft() * scale, areaInPoints.size() * scale).toRect() & page.rect();
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return QRectF(left / scale, top / scale, (right - left + 1) / scale, (bottom - top + 1) / scale);
}

// Each symbol zbarimg reads on the page, as "TYPE:text" lines.
QStringList readSymbols(const QImage& page, const QString& folder) {
    const QString png = folder + QStringLiteral("/read.png");
    page.save(png);
    return run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The symbol alone, no caption: the measured ink is the bars or modules.
BarcodeGenSettings symbolOnly(const QString& title, int twoD) {
    BarcodeGenSettings s;
    s.mode = 1;
    s.title = title;
    s.liner_or_2D_font = twoD;
    s.captionCheckbox = 1;
    s.hideHeaderCheckbox = 1;
    s.hideFooterCheckbox = 1;
    s.HeightText = 12;
    s.widthText = 8.5; // mils: the value comes to about 40 mm
    s.HeightText_2D = 72;
    s.LR_mar_Text = 0;
    s.TB_mar_Text = 0;
    s.USED_DPI_VALUE = 600;
    return s;
}

struct Symbol {
    std::shared_ptr<SKTBarcode> object;
    QRectF inkOnLabel; // the symbol's own ink in label points, as drawn at 72 dpi
};

struct PrintedLabel : CanvasFixture {
    Symbol code128;
    Symbol qr;

    PrintedLabel() : CanvasFixture({100 * kMm, 50 * kMm}) {
        code128 = place(Get_Image_From_Val(symbolOnly(QStringLiteral("Code 128"), 0), QStringLiteral("TAGWRIGHT-0123"),
                                           QString(), QString()),
                        {20, 20});
        qr = place(Get_Image_From_Val(symbolOnly(QStringLiteral("QR Code"), 1), QStringLiteral("https://tagwright.example/q"),
                                      QString(), QString()),
                   {190, 20});
    }

    Symbol place(const tw::Picture& picture, tw::Point at) {
        auto barcode = std::make_shared<SKTBarcode>();
        barcode->Set_Barcode_image(picture);
        barcode->setBounds({at, picture.size()});
        document.addInGraphics(barcode);
        // The ink of the picture at its own size, where it stands on the label, drawn at the
        // 600 dpi of the barcode output grid: on a raster a module is the whole pixels that fit
        // it, and only there do they come to its size in points.
        const double scale = 600.0 / 72.0;
        QImage alone(int(std::ceil(picture.size().width * scale)), int(std::ceil(picture.size().height * scale)),
                     QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        picture.draw(painter, QRectF(0, 0, alone.width(), alone.height()));
        painter.end();
        int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (qGray(alone.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return {barcode, QRectF(at.x + double(left) / scale, at.y + double(top) / scale,
                                double(right - left + 1) / scale, double(bottom - top + 1) / scale)};
    }

    // Both symbols stand where they were put, at their own size, and read.
    void expectTrueSizes(const QString& pdf, const QString& folder, const std::string& what) {
        const QImage page = rasterise(pdf);
        ASSERT_FALSE(page.isNull()) << what;
        EXPECT_NEAR(page.width(), 100 * kMm * kRasterDpi / 72.0, 2) << what;
        for (const Symbol* symbol : {&code128, &qr}) {
            const QRectF expected = symbol->inkOnLabel;
            // Room around the symbol: a symbol drawn larger runs past it and shows.
            const QRectF around = expected.adjusted(-15, -15, 15, 15);
            const QRectF measured = inkInPoints(page, around);
            const double pixel = 72.0 / kRasterDpi;
            EXPECT_NEAR(measured.width(), expected.width(), 2 * pixel) << what;
            EXPECT_NEAR(measured.height(), expected.height(), 2 * pixel) << what;
            EXPECT_NEAR(measured.left(), expected.left(), 2 * pixel) << what;
            EXPECT_NEAR(measured.top(), expected.top(), 2 * pixel) << what;
        }
        EXPECT_NEAR(code128.inkOnLabel.width(), 40 * kMm, 4 * kMm) << "a Code 128 of about 40 mm";
        const QStringList read = readSymbols(page, folder);
        EXPECT_TRUE(read.contains(QStringLiteral("CODE-128:TAGWRIGHT-0123"))) << what << ": " << read.join(' ').toStdString();
        EXPECT_TRUE(read.contains(QStringLiteral("QR-Code:https://tagwright.example/q")))
            << what << ": " << read.join(' ').toStdString();
    }
};

TEST(PrintedSize, TheOneLabelPdfCarriesBarcodesAtTheirSize) {
    PrintedLabel label;
    ASSERT_TRUE(label.code128.object->_barcode_image.isVector()) << "the linear symbol is a recorded drawing";
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("label.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SKTRenderingView::pdfDataWithGraphics_data(label.view->graphics()));
    file.close();
    label.expectTrueSizes(pdf, folder.path(), "one-label PDF");
}

TEST(PrintedSize, PrintersOfEveryResolutionPrintBarcodesAtTheirSize) {
    PrintedLabel label;
    // The label as printing draws it: the recorded label, replayed in points on the printer.
    const auto drawn = SKTRenderingView::image_From_Card_Graphics(label.view->graphics(), false);
    ASSERT_TRUE(drawn.has_value());
    for (int dpi : {300, 600, 1200}) {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setResolution(dpi);
            printer.setPageLayout(QPageLayout(QPageSize(QSizeF(100 * kMm, 50 * kMm), QPageSize::Point, QString(),
                                                        QPageSize::ExactMatch),
                                              QPageLayout::Portrait, QMarginsF()));
            QPainter painter(&printer);
            const double scale = printer.resolution() / 72.0;
            painter.scale(scale, scale);
            drawn->draw(painter, QRectF(0, 0, drawn->size().width, drawn->size().height));
        }
        label.expectTrueSizes(pdf, folder.path(), "printer at " + std::to_string(dpi) + " dpi");
    }
}

} // namespace
