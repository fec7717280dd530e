#include "symbology/NKDBarcodeOffscreenView.h"

#include "platform/Log.h"
#include "platform/PdfRecording.h"
#include "symbology/BarcodeLayout.h"
#include "symbology/BarcodePixels.h"
#include "symbology/NKDBarcode.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace {

// A symbol narrower than this gets a relatively larger centre logo.
constexpr double kNarrowSymbolWidth = 50.0;

// What the sums of a barcode's heights may differ by in float arithmetic (points).
constexpr float kHeightSlack = 0.01f;

} // namespace

NKDBarcodeOffscreenView::NKDBarcodeOffscreenView(NKDBarcode& barcode) : settings_(barcode.renderSettings()) {
    fromImageOrBarcode_ = false;
    const float header = barcode.printsHeader() ? barcode.headerWidth() : 0;
    const float footer = barcode.printsFooter() ? barcode.footerWidth() : 0;
    float width = header > footer ? header : footer;
    width = std::max(width, Linear_Value_Line_Width(barcode, settings_));
    if (!(width > barcode.width()))
        width = barcode.width();
    const size_t modules = barcode.completeBarcode().size();
    if (modules > kMaxBarcodeModules) {
        tw::logLine(QStringLiteral("Barcode of %1 modules not drawn: no scanner reads more than %2")
                        .arg(modules)
                        .arg(kMaxBarcodeModules));
        frame_ = tw::Rect();
    } else {
        // The postal codes' bars keep their code's lengths whatever height was asked: the frame
        // grows to hold them rather than let them run into the header or out of the picture.
        const float needed = Linear_Barcode_Height_Needed(barcode, settings_);
        const float height = needed > barcode.height() + kHeightSlack ? needed : barcode.height();
        frame_ = tw::Rect(0, 0, width, height);
    }
    setBarcode(&barcode);
}

NKDBarcodeOffscreenView::NKDBarcodeOffscreenView(const tw::Picture& image,
                                                 const BarcodeRenderSettings& settings)
    : settings_(settings) {
    // In advanced-QR mode every view sets the divider, whatever the logo switch says.
    if (settings_.mode == 2 || Barcode_Logo_Wanted(settings_)) {
        logoDivider_ = image.size().width < kNarrowSymbolWidth ? 8 : 7;
    } else {
        logoDivider_ = settings_.qr_logo_divider;
    }
    if (Is_Setting_Mode(settings_.mode))
        Init_for_setting_mode(image);
    else
        Init_for_designing_mode(image);
}

void NKDBarcodeOffscreenView::Init_for_setting_mode(const tw::Picture& image) {
    fromImageOrBarcode_ = true;
    frame_ = tw::Rect(0, 0, settings_.width, settings_.height);
    setBarcode_Image_2D(image);
}

void NKDBarcodeOffscreenView::Init_for_designing_mode(const tw::Picture& image) {
    fromImageOrBarcode_ = true;
    const double width = settings_.width == 0 ? image.size().width : settings_.width;
    const double height = settings_.height == 0 ? image.size().height : settings_.height;
    frame_ = tw::Rect(0, 0, width, height);
    setBarcode_Image_2D(image);
}

void NKDBarcodeOffscreenView::drawRect(tw::DrawingContext& context) const {
    if (Is_Setting_Mode(settings_.mode))
        Draw_rect_for_setting_mode(context);
    else
        Draw_rect_for_designing_mode(context);
}

void NKDBarcodeOffscreenView::Draw_rect_for_setting_mode(tw::DrawingContext& context) const {
    drawWithSettings(context, false);
}

void NKDBarcodeOffscreenView::Draw_rect_for_designing_mode(tw::DrawingContext& context) const {
    drawWithSettings(context, true);
}

BarcodeLayout NKDBarcodeOffscreenView::layout() const {
    if (!fromImageOrBarcode_) {
        if (barcode_)
            return Layout_Linear_Barcode(*barcode_, settings_, bounds());
        BarcodeLayout none;
        none.bounds = bounds();
        return none;
    }
    return Layout_2D_Barcode(image_2d_, settings_, logoDivider_, bounds());
}

void NKDBarcodeOffscreenView::drawWithSettings(tw::DrawingContext& context, bool logFailures) const {
    if (!fromImageOrBarcode_) {
        if (barcode_)
            Paint_Barcode_Layout(context, layout());
        return;
    }
    // A failure ends the drawing of a two-dimensional picture; what was painted stays.
    try {
        Paint_Barcode_Layout(context, layout());
    } catch (const std::exception& e) {
        if (logFailures)
            tw::logLine(QString::fromUtf8(e.what()));
    }
}

tw::Picture NKDBarcodeOffscreenView::pixelsAtResolution(double dpi) const {
    if (bounds().isEmpty() || !(dpi > 0))
        return tw::Picture();
    if (!fromImageOrBarcode_)
        return Paint_Barcode_Layout_In_Pixels(layout(), dpi);
    // As in drawRect, a failure of the two-dimensional path is logged in label design only; here
    // it gives no picture, since half a bitmap is no barcode.
    try {
        return Paint_Barcode_Layout_In_Pixels(layout(), dpi);
    } catch (const std::exception& e) {
        if (!Is_Setting_Mode(settings_.mode))
            tw::logLine(QString::fromUtf8(e.what()));
        return tw::Picture();
    }
}

bool NKDBarcodeOffscreenView::knowsPageRange(int& firstPage, int& pageCount) const {
    firstPage = 1;
    pageCount = 1;
    return true;
}

tw::Rect NKDBarcodeOffscreenView::rectForPage(int) const {
    if (!barcode_)
        return tw::Rect();
    return tw::Rect(0, 0, barcode_->width(), barcode_->height());
}

void NKDBarcodeOffscreenView::renderInside(QPainter& painter, const tw::Rect& rect) const {
    painter.setClipRect(QRectF(0, 0, rect.width(), rect.height()));
    // The page's top-left corner is the rectangle's top-left corner in the view.
    painter.translate(-rect.minX(), 0);
    tw::DrawingContext context = tw::DrawingContext::unflipped(painter, rect.maxY());
    drawRect(context);
}

QByteArray NKDBarcodeOffscreenView::dataWithPDFInsideRect(const tw::Rect& rect) const {
    if (rect.isEmpty() || !std::isfinite(rect.maxX()) || !std::isfinite(rect.maxY()))
        return QByteArray();
    const QSizeF page(std::ceil(rect.width()), std::ceil(rect.height()));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Tagwright"));
        const QPageSize size(page, QPageSize::Point, QString(), QPageSize::ExactMatch);
        if (!writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF())))
            return QByteArray();
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        renderInside(painter, rect);
        if (!painter.end())
            return QByteArray();
    }
    buffer.close();
    return data;
}

tw::Picture NKDBarcodeOffscreenView::pictureInsideRect(const tw::Rect& rect) const {
    if (rect.isEmpty() || !std::isfinite(rect.maxX()) || !std::isfinite(rect.maxY()))
        return tw::Picture();
    return paintingInside(rect);
}

// The layout is kept and painted straight onto whatever the picture is drawn on, never recorded
// and played back: its bars land on the whole pixels of that raster (the canvas, a label's PNG, a
// print) or on the 600 dpi grid of a PDF page or a recording, whichever road drew the picture. A
// recording made once would keep the grid of its own points, off the pixels of every screen. For
// a PDF the value line reaches the page as text; elsewhere the texts are outlines.
tw::Picture NKDBarcodeOffscreenView::paintingInside(const tw::Rect& rect) const {
    std::shared_ptr<const BarcodeLayout> laidOut;
    // As in drawRect: a failure of the two-dimensional path draws nothing (logged in label design).
    try {
        auto made = std::make_shared<BarcodeLayout>(layout());
        // Its texts are laid out here, once: the page may be drawn on another thread.
        for (std::optional<BarcodeLayoutText>* item :
             {&made->leftCaption, &made->centreText, &made->rightCaption, &made->header, &made->footer})
            if (*item)
                (*item)->attributes.prepared = Prepare_Barcode_Text((*item)->text, (*item)->attributes.font,
                                                                    (*item)->attributes.kerning);
        laidOut = std::move(made);
    } catch (const std::exception& e) {
        if (!fromImageOrBarcode_)
            throw;
        if (!Is_Setting_Mode(settings_.mode))
            tw::logLine(QString::fromUtf8(e.what()));
    }
    const bool logFailures = fromImageOrBarcode_ && !Is_Setting_Mode(settings_.mode);
    const bool forPdf = tw::RecordingForPdf::active();
    return tw::Picture::fromPainting(
        [laidOut, rect, logFailures, forPdf](QPainter& painter) {
            if (!laidOut)
                return;
            // Made for a PDF, it keeps its texts as text on whatever page or recording takes it.
            std::optional<tw::RecordingForPdf> pdf;
            if (forPdf)
                pdf.emplace();
            painter.setClipRect(QRectF(0, 0, rect.width(), rect.height()), Qt::IntersectClip);
            painter.translate(-rect.minX(), 0);
            tw::DrawingContext context = tw::DrawingContext::unflipped(painter, rect.maxY());
            try {
                Paint_Barcode_Layout(context, *laidOut);
            } catch (const std::exception& e) {
                if (logFailures)
                    tw::logLine(QString::fromUtf8(e.what()));
            }
        },
        rect.size);
}
