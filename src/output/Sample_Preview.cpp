#include "output/Sample_Preview.h"

#include "model/CardOutline.h"
#include "output/CellPlacement.h"
#include "output/SheetDrawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <QPen>

namespace {

// The cell's outline: the label's shape outside the barcode setting mode.
void Draw_Margin_rect(QPainter& painter, const SamplePreviewState& state, const QRectF& cell, float H) {
    if (state.layout.Show_margin_rect) {
        painter.setPen(QPen(Qt::darkGray, 1.0));
        painter.setBrush(Qt::NoBrush);
        const QRectF device = Page_To_Device_Rect(cell, H);
        if (state.mode == 0)
            painter.drawRect(device);
        else
            painter.drawPath(
                Card_Outline_Path(tw::Rect{device.x(), device.y(), device.width(), device.height()}, state.Card_Shape)
                    .qt());
    }
    if (state.layout.Enable_Crop_Marks)
        Draw_Crop_Marks(painter, cell, H);
}

} // namespace

void Draw_Sample_Sheet(QPainter& painter, const SamplePreviewState& state, QSizeF drawn) {
    if (!state.printInfoPaper)
        return;
    const SheetLayout& l = state.layout;
    float W = float(state.printInfoPaper->width()), H = float(state.printInfoPaper->height());
    if (state.PDF_View_Not_Print) {
        W = float(drawn.width());
        H = float(drawn.height());
    } else if (l.isStockLayout()) {
        W = l.predef_page_wdt;
        H = l.predef_page_hgt;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(0, 0, W, H), Qt::white);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawRect(QRectF(0, 0, W, H));
    const bool printableArea = state.PDF_View_Not_Print
                                   ? !(l.PDF_Use_Label_Size && state.pdf_export_opt != 0 && state.pdf_export_opt != 1)
                                   : !l.isStockLayout();
    if (printableArea) {
        painter.setPen(QPen(Qt::darkGray, 1.0));
        painter.drawRect(Page_To_Device_Rect(
            QRectF(l.Left_Mar, l.Bot_Mar, W - (l.Rite_Mar + l.Left_Mar), H - (l.Top_Mar + l.Bot_Mar)), H));
    }
    const SheetCellPlacer placer(l, W, H);
    for (int row = 1; row <= placer.rows(); ++row) {
        for (int col = 1; col <= placer.columns(); ++col) {
            const QRectF cell = placer.cell(row, col);
            Draw_Cell_Caption(painter, cell, H, state.hasLabelImage ? QStringLiteral("Label") : QStringLiteral("Invalid Data"),
                              (row - 1) * placer.columns() + col);
            Draw_Margin_rect(painter, state, cell, H);
        }
    }
    painter.restore();
}

Sample_Preview::Sample_Preview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Sample_Preview"));
    setAccessibleName(QStringLiteral("Sheet preview"));
}

void Sample_Preview::showPage(QSizeF points) {
    const bool usable = std::isfinite(points.width()) && std::isfinite(points.height()) && points.width() > 0 &&
                        points.height() > 0;
    page_ = usable ? points : QSizeF();
    if (!usable) {
        resize(0, 0);
        return;
    }
    const double longest = std::max(points.width(), points.height());
    const double scale = std::min(1.0, kLongestPreviewSide / longest);
    resize(std::max(1, int(std::lround(points.width() * scale))), std::max(1, int(std::lround(points.height() * scale))));
}

QSizeF Sample_Preview::page() const {
    return page_.isEmpty() ? QSizeF(size()) : page_;
}

void Sample_Preview::drawScaled(QPainter& painter) const {
    const QSizeF shown = page();
    if (shown.isEmpty())
        return;
    painter.scale(width() / shown.width(), height() / shown.height());
    Draw_Sample_Sheet(painter, current(), shown);
}

void Sample_Preview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawScaled(painter);
}

QImage Sample_Preview::imageRepresentation() const {
    const SamplePreviewState state = current();
    if (!state.printInfoPaper || width() <= 0 || height() <= 0)
        return QImage();
    QImage snapshot(size(), QImage::Format_ARGB32_Premultiplied);
    snapshot.fill(Qt::transparent);
    QPainter painter(&snapshot);
    drawScaled(painter);
    return snapshot;
}
