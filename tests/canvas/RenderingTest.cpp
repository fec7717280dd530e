/*
 * Renders a small label to PDF, to a recorded picture and to TIFF, then checks the results as
 * pixels at known points. PDFs go to temporary folders, where command line tools turn them into
 * images or reports, while a picture is replayed straight into a QImage. The renderer reaches the
 * canvas through the fixture's window, so border, zoom and the Card_Shape global must be set
 * before the call that renders.
 */
#include "CanvasFixture.h"
#include "canvas/SKTRenderingView.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a tool on a file and answers its standard output; empty when it fails.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start also makes waitForFinished return false, so a missing tool, a
    // timeout and a non-zero exit all give the same empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage rasterisePdf(const QByteArray& pdf, int dpi) {
    QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("label.pdf"));
    QFile file(in);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    file.close();
    // -transp keeps unpainted paper at alpha 0, which the oval corner check reads, and -singlefile
    // leaves the page number out of the name, so the result is out.png.
    run(QStringLiteral("pdftocairo"), {QStringLiteral("-png"), QStringLiteral("-transp"), QStringLiteral("-singlefile"),
                                       QStringLiteral("-r"), QString::number(dpi), in, folder.filePath(QStringLiteral("out"))});
    // The pixels are loaded before the folder is removed on return; if the tool failed there is no
    // file and the result is a null image.
    return QImage(folder.filePath(QStringLiteral("out.png"))).convertToFormat(QImage::Format_ARGB32);
}

QImage rasterisePicture(const tw::Picture& picture, double dpi) {
    const double scale = dpi / 72.0;
    // Rounded up so that no part of a point is cut off: 200 x 100 points at 300 dpi come to 833.3
    // x 416.7, so 834 x 417 pixels.
    QImage image(int(std::ceil(picture.size().width * scale)), int(std::ceil(picture.size().height * scale)),
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    picture.draw(painter, QRectF(0, 0, picture.size().width, picture.size().height));
    return image;
}

bool reddish(QColor c) { return c.alpha() > 200 && c.red() > 200 && c.green() < 80 && c.blue() < 80; }
bool bluish(QColor c) { return c.alpha() > 200 && c.blue() > 200 && c.red() < 80; }

struct RenderFixture : CanvasFixture {
    RenderFixture() : CanvasFixture({200, 100}) {}
    // A red object that prints, a blue one marked not to print, a green one hidden.
    void addThree() {
        // The squares span x 10 to 50, 60 to 100 and 110 to 150, so the tests probe their centres
        // at x 30, 80 and 130, y 30.
        addShape({10, 10, 40, 40}, Qt::red);
        auto blue = addShape({60, 10, 40, 40}, Qt::blue);
        blue->print_object = 1;
        auto green = addShape({110, 10, 40, 40}, Qt::green);
        green->Set_Ctrl_Is_Visible(false);
    }
};

TEST(Rendering, PdfIsOnePageOfTheCanvasSizeAtAnyZoom) {
    for (double zoom : {0.25, 1.0, 4.0}) {
        RenderFixture f;
        f.addThree();
        f.scrollView->setFactor(zoom);
        const QByteArray pdf = SKTRenderingView::pdfDataWithGraphics_data(f.view->graphics());
        ASSERT_TRUE(pdf.startsWith("%PDF")) << zoom;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("l.pdf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(pdf);
        file.close();
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("Page size:       200 x 100 pts"))) << info.toStdString();
        // run answers nothing on a non-zero exit, so any output here means that qpdf accepted the
        // file.
        EXPECT_FALSE(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).isEmpty());
    }
}

TEST(Rendering, PdfLeavesOutUnprintedAndHiddenObjectsAndTheOvalCorners) {
    RenderFixture f;
    f.addThree();
    Card_Shape = 2;
    const QImage page = rasterisePdf(SKTRenderingView::pdfDataWithGraphics_data(f.view->graphics()), 72);
    ASSERT_EQ(page.size(), QSize(200, 100));
    EXPECT_TRUE(reddish(page.pixelColor(30, 30)));
    EXPECT_EQ(page.pixelColor(80, 30), QColor(Qt::white)) << "not printed";
    EXPECT_EQ(page.pixelColor(130, 30), QColor(Qt::white)) << "hidden";
    // For an ellipse filling the label, (1, 1) gives 0.99 squared plus 0.98 squared, about 1.94,
    // which is above 1 and so outside; the three square centres are inside.
    EXPECT_EQ(page.pixelColor(1, 1).alpha(), 0) << "outside the oval";

    // An empty array: a page with the base and the border.
    f.window->setBorder(4, tw::Color::rgb(0, 0, 1));
    Card_Shape = 0;
    const QImage empty = rasterisePdf(SKTRenderingView::pdfDataWithGraphics_data({}), 72);
    EXPECT_EQ(empty.pixelColor(100, 50), QColor(Qt::white));
    EXPECT_TRUE(bluish(empty.pixelColor(100, 1)));
}

TEST(Rendering, NothingWithoutACanvas) {
    RenderFixture f;
    f.window->view = nullptr;
    EXPECT_TRUE(SKTRenderingView::pdfDataWithGraphics_data(f.view->graphics()).isEmpty());
    EXPECT_FALSE(SKTRenderingView::image_From_Card_Graphics(f.view->graphics(), false));
    f.window->view = f.view;
}

TEST(Rendering, LabelImageIsAVectorPictureOfTheCanvasSize) {
    RenderFixture f;
    f.addThree();
    f.scrollView->setFactor(4.0);
    const auto picture = SKTRenderingView::image_From_Card_Graphics(f.view->graphics(), false);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (tw::Size{200, 100}));
    const QImage at72 = rasterisePicture(*picture, 72);
    const QImage at300 = rasterisePicture(*picture, 300);
    EXPECT_TRUE(reddish(at72.pixelColor(30, 30)));
    // 30 points at 300 dpi are 30 * 300 / 72 = 125 pixels, the centre of the red square.
    EXPECT_TRUE(reddish(at300.pixelColor(125, 125)));
    EXPECT_EQ(at300.pixelColor(80 * 300 / 72, 30 * 300 / 72), QColor(Qt::white));
    // Where opaque, it matches the PDF's raster.
    const QImage pdf = rasterisePdf(SKTRenderingView::pdfDataWithGraphics_data(f.view->graphics()), 72);
    // The grid samples 34 rows of 67 points, 2278 in all; fewer than 30 may differ, which leaves
    // room for the two rasterisers to smooth edges differently.
    int differing = 0;
    for (int y = 0; y < 100; y += 3)
        for (int x = 0; x < 200; x += 3) {
            const QColor a = at72.pixelColor(x, y), b = pdf.pixelColor(x, y);
            if (a.alpha() == 255 && b.alpha() == 255 &&
                (std::abs(a.red() - b.red()) > 40 || std::abs(a.green() - b.green()) > 40 || std::abs(a.blue() - b.blue()) > 40))
                ++differing;
        }
    EXPECT_LT(differing, 30);

    EXPECT_FALSE(SKTRenderingView::image_From_Card_Graphics(nullptr));
    const SKTRenderingView::GraphicList all = f.view->graphics();
    EXPECT_TRUE(SKTRenderingView::image_From_Card_Graphics(&all));
}

TEST(Rendering, AWorkerGetsItsLabelImageFromTheGuiThread) {
    RenderFixture f;
    f.addThree();
    const SKTRenderingView::GraphicList graphics = f.view->graphics();
    std::optional<tw::Picture> picture;
    QThread* worker = QThread::create([&] { picture = SKTRenderingView::image_From_Card_Graphics(graphics, false); });
    worker->start();
    // Waits in slices of 10 ms, because one blocking wait would keep the GUI thread from answering
    // the worker and neither would go on. picture is read only after the worker has ended, so it
    // needs no lock.
    while (!worker->wait(10))
        QCoreApplication::processEvents(); // the GUI thread serves the request meanwhile
    delete worker;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (tw::Size{200, 100}));
}

// A kind whose drawing fails.
class FailingGraphic : public SKTGraphic {
  public:
    FailingGraphic() { setBounds({0, 0, 10, 10}); }
    void drawContentsInView(tw::DrawingContext&, bool) override { throw std::runtime_error("drawing failed"); }
};

TEST(Rendering, AFailingGraphicGivesNoImageAndALogLine) {
    RenderFixture f;
    QStringList log;
    const tw::LogSink previous = tw::setLogSink([&](const QString& line) { log.append(line); });
    auto failing = std::make_shared<FailingGraphic>();
    // A hidden object is left out of the image, and then the throwing draw call would not be
    // reached.
    failing->Set_Ctrl_Is_Visible(true);
    EXPECT_FALSE(SKTRenderingView::image_From_Card_Graphics({failing}, false));
    // The sink captures the local log by reference, so the previous sink goes back before log is
    // destroyed.
    tw::setLogSink(previous);
    EXPECT_TRUE(log.contains(QStringLiteral("drawing failed")));
}

TEST(Rendering, TiffHoldsTheObjectsAloneAtOnePixelPerPoint) {
    RenderFixture f;
    // The square lies wholly below the 100 point high label, so the image size checked below
    // follows the object's drawing bounds and not the label.
    auto blue = f.addShape({100, 100, 48, 48}, Qt::blue);
    blue->print_object = 1; // not printed, still in the TIFF
    f.window->setBorder(4, tw::Color::rgb(0, 0, 0));
    std::optional<SKTError> error;
    const QByteArray tiff = SKTRenderingView::tiffDataWithGraphics(f.view->graphics(), &error);
    EXPECT_FALSE(error);
    QBuffer buffer;
    buffer.setData(tiff);
    QImageReader reader(&buffer, "tiff");
    const QImage image = reader.read();
    const tw::Rect bounds = blue->drawingBounds();
    EXPECT_EQ(image.size(), QSize(int(std::ceil(bounds.width())), int(std::ceil(bounds.height()))));
    EXPECT_TRUE(bluish(image.pixelColor(image.width() / 2, image.height() / 2)));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "no label base";

    error.reset();
    EXPECT_TRUE(SKTRenderingView::tiffDataWithGraphics({}, &error).isEmpty());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 3);
}

} // namespace
