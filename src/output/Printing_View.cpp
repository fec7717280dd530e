#include "output/Printing_View.h"

#include "model/Alerts.h"
#include "model/Log.h"
#include "output/CellPlacement.h"
#include "output/FramedPicture.h"
#include "output/SheetDrawing.h"
#include "platform/PaintedWhereDrawn.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <exception>

namespace {

constexpr int kPreviewSheetLimit = 50;
constexpr double kPrintDpi = 600.0;

const QString kPreviewLimitMessage = QStringLiteral(
    "For Qualitative and Performance reasons, previewer shows print previews of only first 50 sheets. However, "
    "printing has no such restrictions.");

} // namespace

Printing_View::Printing_View(const SheetJob& job)
    : Page_Size_rect(0, 0, job.paper.paperWidth, job.paper.paperHeight),
      its_print_not_preview(job.its_print_not_preview), job_(job), plan_(job) {}

bool Printing_View::knowsPageRange(int&, int& length) {
    length = numberOfPages();
    return true;
}

int Printing_View::numberOfPages() {
    try {
        const int sheets = job_.sheetCount();
        if (its_print_not_preview || sheets <= kPreviewSheetLimit)
            return sheets;
        // Asked for again as the preview pages: said once.
        if (!limitShown_) {
            limitShown_ = true;
            Show_MessageBox(kPreviewLimitMessage);
        }
        return kPreviewSheetLimit;
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        return 0;
    }
}

tw::Picture Printing_View::Change_dpi_for_image(const tw::Picture& picture) const {
    if (!its_print_not_preview || !picture.isValid())
        return picture;
    const tw::Picture sharp = tw::Increase_DPI(picture, kPrintDpi);
    return sharp.isValid() ? sharp : picture;
}

void Printing_View::Draw_Line(QPainter& painter, QPointF start, QPointF end) const {
    Draw_Sheet_Line(painter, start, end, float(Page_Size_rect.height()));
}

void Printing_View::Draw_Margin_rect(QPainter& painter, const QRectF& rect) const {
    if (job_.layout.Enable_Crop_Marks)
        Draw_Crop_Marks(painter, rect, float(Page_Size_rect.height()));
}

void Printing_View::Draw_Label_String(QPainter& painter, const QRectF& rect, const QString& text, int row,
                                      int col) const {
    Draw_Cell_Caption(painter, rect, float(Page_Size_rect.height()), text, (row - 1) * job_.columns() + col);
}

void Printing_View::drawRect(QPainter& painter, int sheet) {
    // The records' labels and barcodes made while the sheet is planned are paintings, drawn
    // straight onto the page (or into a real job's 600 dpi raster) as a PDF's are: a recording
    // would be made, checksummed, and played back once only.
    const tw::PaintedWhereDrawn painted;
    try {
        const SheetLayout& l = job_.layout;
        const bool designMode = job_.mode == 1;
        tw::Picture fallback = job_.Barcode_Image;
        if (!job_.Use_Data_Sheet_Values)
            fallback = Change_dpi_for_image(fallback);
        QSizeF imageSize = fallback.isValid() ? QSizeF(fallback.size().width, fallback.size().height) : QSizeF();
        if (designMode)
            imageSize = QSizeF(l.label_width, l.label_hight);
        const SheetCellPlacer placer(l, float(job_.paper.paperWidth), float(job_.paper.paperHeight));
        const std::vector<SheetCell> cells = plan_.cellsOfSheet(sheet);
        const float H = float(Page_Size_rect.height());
        const float stockDrop =
            l.isStockLayout() && l.Real_label_hight != l.label_hight ? l.Real_label_hight - l.label_hight : 0.f;
        for (int row = 1; row <= placer.rows(); ++row) {
            for (int col = 1; col <= placer.columns(); ++col) {
                const SheetCell& content = cells[size_t((row - 1) * placer.columns() + (col - 1))];
                if (content.kind == SheetCell::Kind::Empty)
                    continue;
                tw::Picture picture;
                if (content.kind == SheetCell::Kind::Picture) {
                    picture = content.record < 0 ? fallback : Change_dpi_for_image(content.picture);
                    if (content.record >= 0 && picture.isValid())
                        imageSize = designMode ? QSizeF(l.label_width, l.label_hight)
                                               : QSizeF(picture.size().width, picture.size().height);
                }
                const QRectF cell = placer.cell(row, col);
                const double lw = cell.width(), lh = cell.height();
                double x = cell.x(), y = cell.y();
                const double iw = imageSize.width(), ih = imageSize.height();
                if (job_.Use_Barocde_In_Center) {
                    x = cell.x() + lw * 0.5 - iw / 2;
                    if (ih < lh)
                        y = cell.y() + (lh - ih) / 2;
                }
                const QRectF placed(x, y, iw, ih);
                if (picture.isValid()) {
                    QRectF target = placed;
                    if (job_.mode != 0) {
                        // At its own size, its top meeting the top of a stock's lower cell.
                        target = QRectF(x, y - stockDrop, picture.size().width, picture.size().height);
                    }
                    Draw_Framed_Picture(painter, picture, Page_To_Device_Rect(target, H));
                    Draw_Margin_rect(painter, placed);
                } else {
                    Draw_Label_String(painter, placed, QStringLiteral("Invalid Data"), row, col);
                }
                Draw_Margin_rect(painter, cell);
            }
        }
        // The main window gets its own state back once the job's last label is drawn.
        if (job_.bound() && job_.restoreOwner && plan_.lastLabelOn(sheet) && !restored_.exchange(true))
            job_.restoreOwner();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

bool Print_Sheets(Printing_View& view, QPagedPaintDevice& device) {
    // One device unit per point. A recorded drawing (a barcode) is played back scaled by the
    // device's resolution, so a scaled painter would draw it that much too large; pictures keep
    // their own pixels whatever the device's resolution.
    if (auto* writer = dynamic_cast<QPdfWriter*>(&device))
        writer->setResolution(72);
    else if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setResolution(72);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / 72.0;
    const int sheets = view.numberOfPages();
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (sheet > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        view.drawRect(painter, sheet);
        painter.restore();
    }
    return painter.end();
}
