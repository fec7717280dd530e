// What the canvas keeps between repaints (a barcode's pixels at the zoom, the card's shadow)
// changes no pixel: each repaint shows what drawing afresh shows, and a changed barcode or zoom
// shows the change.
#include "CanvasFixture.h"

#include "canvas/SWCenteringClipView.h"
#include "model/CardOutline.h"
#include "model/SKTBarcode.h"
#include "platform/DrawingContext.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/Code128Barcode.h"

#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The largest difference of one channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            for (int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((p[col] >> shift) & 0xFF) - int((q[col] >> shift) & 0xFF)));
    }
    return largest;
}

// The canvas drawn straight onto an image, as the window's repaint draws it, without anything
// kept (only a window keeps pixels).
QImage drawnAfresh(CanvasFixture& canvas) {
    QImage image(canvas.view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(canvas.view->zoomFactor(), canvas.view->zoomFactor());
    tw::DrawingContext context = tw::DrawingContext::flipped(painter);
    canvas.view->drawRect(context, canvas.view->bounds());
    return image;
}

tw::Picture code128(const QString& value) {
    auto code = Make_Barcode<NKDCode128Barcode>(value);
    return code ? imageFromBarcode(*code) : tw::Picture();
}

// A recorded drawing that carries a bitmap, as a 2-D barcode's picture does.
tw::Picture drawingWithBitmap() {
    QImage modules(21, 21, QImage::Format_ARGB32);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            modules.setPixel(x, y, (x * 7 + y * 3) % 5 < 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QPicture drawing;
    QPainter painter(&drawing);
    painter.fillRect(QRectF(0, 0, 60, 70), Qt::white);
    painter.drawImage(QRectF(4, 4, 52, 52), modules);
    painter.drawText(QPointF(8, 66), QStringLiteral("QR 42"));
    painter.end();
    return tw::Picture::fromDrawing(drawing, tw::Size{60, 70});
}

TEST(CanvasCaching, BarcodesRepaintAsDrawnAfreshAtEveryZoomAndFollowTheirPicture) {
    CanvasFixture canvas({200, 120}, {900, 600});
    canvas.addShape({0, 0, 200, 120}, QColor(250, 240, 200));
    auto linear = std::make_shared<SKTBarcode>();
    linear->Set_Barcode_image(code128(QStringLiteral("TAGWRIGHT-1")));
    linear->setBounds({10.3, 7.7, linear->_barcode_image.size().width, linear->_barcode_image.size().height});
    linear->Set_Ctrl_Is_Visible(true);
    auto square = std::make_shared<SKTBarcode>();
    square->Set_Barcode_image(drawingWithBitmap());
    square->setBounds({120.6, 30.2, 60, 70});
    square->Set_Ctrl_Is_Visible(true);
    canvas.document.insertGraphics({linear, square}, {0, 1});
    for (const double zoom : {1.0, 1.5, 4.0}) {
        SCOPED_TRACE(zoom);
        canvas.scrollView->setFactor(zoom);
        const QImage reference = drawnAfresh(canvas);
        // The first repaint makes what the second lays down again.
        EXPECT_LE(largestDifference(canvas.renderCanvas(), reference), 2);
        EXPECT_LE(largestDifference(canvas.renderCanvas(), reference), 2);
    }
    // A new picture is shown at once, not the one kept.
    const QImage before = canvas.renderCanvas();
    linear->Set_Barcode_image(code128(QStringLiteral("OTHER-2")));
    const QImage changed = drawnAfresh(canvas);
    EXPECT_GT(largestDifference(before, changed), 100);
    EXPECT_LE(largestDifference(canvas.renderCanvas(), changed), 2);
}

// The backdrop's card and shadow, laid down from what was kept, as drawn in place: for a label the
// viewport holds, and for one larger than it, scrolled to its start, its middle and its far
// corner, where only the stretch in view is made.
TEST(CanvasCaching, TheCardAndItsShadowAreTheSameAsDrawnInPlace) {
    const struct {
        tw::Size label;
        std::vector<int> shapes;
        std::vector<double> zooms;
        std::vector<tw::Point> scrolls;
    } labels[] = {
        {{200, 120}, {0, 1, 2}, {1.0, 2.0}, {{0, 0}}},
        // Curved outlines cross the viewport's edges, where a stretch cut short would blur wrong.
        {{900, 700}, {1, 2}, {2.0}, {{300, 250}, {900, 700}}},
    };
    for (const auto& label : labels)
        for (const int shape : label.shapes) {
            SCOPED_TRACE(testing::Message() << label.label.width << " pt, shape " << shape);
            CanvasFixture canvas(label.label, {700, 500});
            Card_Shape = shape;
            SWCenteringClipView* clip = canvas.scrollView->clipView();
            for (const double zoom : label.zooms)
                for (const tw::Point& scroll : label.scrolls) {
                    SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", at " << scroll.x << ", " << scroll.y);
                    canvas.scrollView->setFactor(zoom);
                    clip->scrollToPoint(scroll);
                    QImage kept(clip->size(), QImage::Format_ARGB32_Premultiplied);
                    kept.fill(Qt::transparent);
                    clip->render(&kept, QPoint(), QRegion(), QWidget::DrawWindowBackground);
                    kept.fill(Qt::transparent);
                    clip->render(&kept, QPoint(), QRegion(), QWidget::DrawWindowBackground);

                    QImage inPlace(clip->size(), QImage::Format_ARGB32_Premultiplied);
                    inPlace.fill(Qt::transparent);
                    QPainter painter(&inPlace);
                    painter.setRenderHint(QPainter::Antialiasing);
                    QLinearGradient backdrop(0, 0, 0, 1);
                    backdrop.setCoordinateMode(QGradient::ObjectMode);
                    backdrop.setColorAt(0, QColor::fromRgbF(0.88f, 0.88f, 0.88f));
                    backdrop.setColorAt(1, QColor::fromRgbF(0.78f, 0.78f, 0.78f));
                    painter.fillRect(inPlace.rect(), backdrop);
                    // The whole card with its shadow, seen through the viewport.
                    const QRect under = canvas.view->geometry();
                    const QRect whole = under.adjusted(-64, -64, 64, 64);
                    QImage wholeCard(whole.size(), QImage::Format_ARGB32_Premultiplied);
                    wholeCard.fill(Qt::transparent);
                    {
                        QPainter cardPainter(&wholeCard);
                        cardPainter.setRenderHint(QPainter::Antialiasing);
                        QTransform toCard;
                        toCard.translate(under.x() - whole.x(), under.y() - whole.y());
                        toCard.scale(zoom, zoom);
                        const tw::Path card =
                            Card_Outline_Path(canvas.view->bounds(), shape).transformed(toCard);
                        tw::DrawingContext context = tw::DrawingContext::flipped(cardPainter);
                        tw::Shadow shadow;
                        shadow.color = tw::Color::black();
                        shadow.offset = {3.0, -3.0};
                        shadow.blurRadius = 15.0;
                        context.drawWithShadow(shadow, card.bounds(),
                                               [&](tw::DrawingContext& c) { c.fill(card, tw::Color::white()); });
                    }
                    painter.drawImage(whole.topLeft(), wholeCard);
                    painter.end();
                    EXPECT_LE(largestDifference(kept, inPlace), 2);
                }
        }
}

} // namespace
