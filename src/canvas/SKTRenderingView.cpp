/*
 * Renders a list of graphics away from the canvas, as a vector picture, PDF, EPS or TIFF data. For
 * the picture and the PDF a temporary view takes the current canvas bounds as its frame, and
 * drawPage leads through drawRect to the card base, the printed objects and the card border. EPS
 * records that picture again, shifted to the wanted rectangle, while TIFF bypasses the view and
 * draws only the objects over their united bounds. The label and the objects are drawn inside
 * onGuiThread, and the services class at the end merely forwards to the static functions.
 */
#include "canvas/SKTRenderingView.h"
#include "platform/EpsWriter.h"

#include "canvas/CanvasWindowServices.h"
#include "model/CanvasServices.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"
#include "platform/Alerts.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <cmath>
#include <exception>

namespace {

// Null when there is no main window or it does not offer these services; drawRect then draws the
// objects without base and border.
CanvasWindowServices* canvasWindow() { return dynamic_cast<CanvasWindowServices*>(Main_App_wnd); }

// Rendering touches the window's label page and the objects: it runs on the GUI thread,
// and a worker's request is handed over there while the worker waits.
template <typename Result> Result onGuiThread(const std::function<Result()>& work) {
    // The work fills a local by reference, which holds only because the call waits for it to
    // finish. Result needs a default value for the same reason.
    Result result{};
    tw::runOnGuiThreadAndWait([&] { result = work(); });
    return result;
}

} // namespace

// The label recorded as a vector drawing of the render frame; none without a canvas.
std::optional<tw::Picture> SKTRenderingView::recordedLabel(const GraphicList& graphics, const QString& title) {
    // Must run on the GUI thread; both image_From_Card_Graphics overloads see to that.
    const tw::Rect frame = renderFrame();
    if (frame.isEmpty())
        return std::nullopt;
    SKTRenderingView view(frame, graphics, title);
    QPicture drawing;
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    view.drawPage(painter);
    // The recording has to be closed before the picture is made from it.
    painter.end();
    return tw::Picture::fromDrawing(drawing, frame.size);
}

SKTRenderingView::SKTRenderingView(const tw::Rect& frame, GraphicList graphics, QString printJobTitle)
    : frame_(frame), _graphics(std::move(graphics)), _printJobTitle(std::move(printJobTitle)) {}

void SKTRenderingView::drawRect(tw::DrawingContext& context, const tw::Rect& dirty) {
    CanvasWindowServices* window = canvasWindow();
    tw::DrawingContext::SavedState saved(context);
    // The order is the stacking: the base lies beneath the objects and the border is painted over
    // them.
    if (window)
        window->Card_Base_Drawing(context, dirty, frame_);
    drawPrintedGraphics(context, _graphics);
    if (window)
        window->Card_Border_Drawing(context, dirty, frame_);
}

void SKTRenderingView::drawPrintedGraphics(tw::DrawingContext& context, const GraphicList& graphics) {
    // The list is front first, so it is walked backwards: of A, B, C, the object C is painted
    // first and A ends up on top.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        SKTGraphic* graphic = it->get();
        // A non-zero print_object keeps an object out of the output, as does being hidden.
        if (!graphic || graphic->print_object != 0 || !graphic->ctrl_is_visible)
            continue;
        graphic->drawContentsInView(context, false);
    }
}

void SKTRenderingView::drawPage(QPainter& painter) {
    tw::DrawingContext context = tw::DrawingContext::flipped(painter);
    // The whole frame is passed as the dirty area, so that the page is drawn complete.
    drawRect(context, frame_);
}

tw::Rect SKTRenderingView::renderFrame() { return Current_Canvas_Bounds().value_or(tw::Rect()); }

QByteArray SKTRenderingView::pdfDataWithGraphics_data(const GraphicList& graphics) {
    return onGuiThread<QByteArray>([&]() -> QByteArray {
        const tw::Rect frame = renderFrame();
        // Without a canvas the bounds are empty, and the caller gets empty data instead of a page
        // of no size.
        if (frame.isEmpty())
            return {};
        SKTRenderingView view(frame, graphics, QString());
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QSizeF(frame.width(), frame.height()), QPageSize::Point));
        // Without margins the label's origin falls on the corner of the page, which has exactly
        // the label's size.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        QPainter painter(&writer);
        // Points on the page, whatever the writer's resolution.
        const double scale = writer.resolution() / 72.0;
        // At a resolution of 1200 the scale is 16.67, so 72 label points cover 1200 device units,
        // one inch.
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        view.drawPage(painter);
        // Ending the painter completes the PDF in the buffer, so it must precede the return of
        // `data`.
        painter.end();
        return data;
    });
}

std::optional<tw::Picture> SKTRenderingView::image_From_Card_Graphics(const GraphicList& graphics, bool print_box) {
    (void)print_box; // every caller passes NO
    return onGuiThread<std::optional<tw::Picture>>([&]() -> std::optional<tw::Picture> {
        try {
            // Exceptions are caught inside the work, before they could leave the function handed
            // to the GUI thread; the caller sees just a missing picture.
            return recordedLabel(graphics, QString());
        } catch (const std::exception& failure) {
            tw::logLine(QString::fromUtf8(failure.what()));
            return std::nullopt;
        }
    });
}

std::optional<tw::Picture> SKTRenderingView::image_From_Card_Graphics(const GraphicList* graphics) {
    // A null list gives no picture, whereas an empty one still records the label's base and
    // border.
    if (!graphics)
        return std::nullopt;
    return onGuiThread<std::optional<tw::Picture>>(
        [&]() -> std::optional<tw::Picture> { return recordedLabel(*graphics, QStringLiteral("Print")); });
}

QByteArray SKTRenderingView::dataWithEPSInsideRect(const GraphicList& graphics, const tw::Rect& rect) {
    if (rect.isEmpty())
        return {};
    const std::optional<tw::Picture> label = image_From_Card_Graphics(graphics, false);
    if (!label)
        return {};
    QPicture inside;
    QPainter painter(&inside);
    // Moves the rectangle's corner to the origin: with a rectangle at (10, 20), the label point
    // (10, 20) lands on (0, 0) of the new drawing, whose size is the rectangle's.
    painter.translate(-rect.x(), -rect.y());
    label->draw(painter, QRectF(0, 0, label->size().width, label->size().height));
    painter.end();
    return tw::epsData(tw::Picture::fromDrawing(inside, rect.size));
}

QByteArray SKTRenderingView::tiffDataWithGraphics(const GraphicList& graphics, std::optional<SKTError>* error) {
    return onGuiThread<QByteArray>([&]() -> QByteArray {
        std::vector<SKTGraphic*> raw;
        for (const auto& g : graphics)
            if (g)
                raw.push_back(g.get());
        // Null entries were dropped above, so the bounds are asked for only with at least one real
        // object.
        const tw::Rect united = raw.empty() ? tw::Rect() : SKTGraphic::drawingBoundsOfGraphics(raw);
        if (united.isEmpty()) {
            // `error` may be null, and it is written only when there is no area to draw; a failed
            // encoding is logged and returns empty data.
            if (error)
                *error = SKTErrorWithCode(3);
            return {};
        }
        // One pixel per point, rounded up so that a fraction at the edge is kept: a width of 100.2
        // gives 101 pixels.
        QImage image(int(std::ceil(united.width())), int(std::ceil(united.height())), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so areas that no object covers must be cleared
        // first.
        image.fill(Qt::transparent);
        {
            // The braces end the painter before the image is encoded.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(-united.x(), -united.y());
            tw::DrawingContext context = tw::DrawingContext::flipped(painter);
            for (auto it = raw.rbegin(); it != raw.rend(); ++it) {
                // Saved for each object, because the clips intersect: without restoring, the next
                // object would be cut to the bounds of the previous ones. Neither print_object nor
                // visibility is tested in this loop.
                tw::DrawingContext::SavedState saved(context);
                context.painter().setClipRect(tw::toQt((*it)->drawingBounds()), Qt::IntersectClip);
                (*it)->drawContentsInView(context, false);
            }
        }
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "tiff");
        if (!writer.write(image)) {
            tw::logLine(QStringLiteral("TIFF data could not be written: %1").arg(writer.errorString()));
            return {};
        }
        return data;
    });
}

std::unique_ptr<RenderingView> SKTRenderingServices::initWithFrame(const tw::Rect& frame,
                                                                   std::vector<std::shared_ptr<SKTGraphic>> graphics,
                                                                   const QString& jobTitle) {
    return std::make_unique<SKTRenderingView>(frame, std::move(graphics), jobTitle);
}

QByteArray SKTRenderingServices::pdfDataWithGraphics_data(const std::vector<std::shared_ptr<SKTGraphic>>& graphics) {
    return SKTRenderingView::pdfDataWithGraphics_data(graphics);
}

QByteArray SKTRenderingServices::tiffDataWithGraphics(const std::vector<std::shared_ptr<SKTGraphic>>& graphics,
                                                      std::optional<SKTError>* error) {
    return SKTRenderingView::tiffDataWithGraphics(graphics, error);
}
