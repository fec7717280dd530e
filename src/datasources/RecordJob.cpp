#include "datasources/RecordJob.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/SKTRenderingView.h"
#include "datasources/SeriesStore.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "labelpage/LabelPageDrawing.h"
#include "platform/DrawingContext.h"

#include <QPainter>
#include <QPicture>
#include <exception>

RecordLabelMaker::RecordLabelMaker(std::shared_ptr<const RecordJob> job) : job_(std::move(job)) {
    for (size_t i = 0; i < job_->design.size(); ++i) {
        std::shared_ptr<SKTGraphic> graphic;
        try {
            graphic = SKTGraphic::graphicWithArchivedData(job_->design[i]);
        } catch (const std::exception& failure) {
            Show_NSLog_Message(QString::fromUtf8(failure.what()));
        }
        if (!graphic)
            continue;
        graphics_.push_back(graphic);
        const bool hasSettings = i < job_->barcodeSettings.size() && job_->barcodeSettings[i].has_value();
        settingsOf_.push_back(hasSettings ? &*job_->barcodeSettings[i] : nullptr);
    }
    sources_.useSeries = job_->useSeries;
    sources_.useSpreadsheet = job_->useSpreadsheet;
    sources_.table = &job_->table;
    sources_.rows = &job_->rows;
    sources_.excelTableRows = job_->excelTableRows;
    const RecordJob* made = job_.get();
    sources_.seriesExists = [made](const QString& name) { return Series_Index_In(made->existingSeries, name) >= 0; };
    sources_.renderBarcode = [this](SKTGraphic& barcode, const QString& value, const QString& header,
                                    const QString& footer) {
        for (size_t i = 0; i < graphics_.size(); ++i)
            if (graphics_[i].get() == &barcode && settingsOf_[i])
                return Get_Image_From_Val(*settingsOf_[i], value, header, footer);
        return tw::Picture();
    };
}

std::optional<tw::Picture> RecordLabelMaker::labelOf(int row) {
    try {
        Assign_Batch_Values_To_Control(row < 0 ? 0 : row, graphics_, sources_);
        return Draw_Label_Picture(graphics_, job_->page, job_->cardShape, job_->frame);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        return std::nullopt;
    }
}

std::optional<tw::Picture> Draw_Label_Picture(const BoundGraphics& graphics, const Card_Property& page,
                                              int cardShape, const tw::Rect& frame) {
    if (frame.isEmpty())
        return std::nullopt;
    QPicture drawing;
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    {
        // The context gives the painter its state back as it goes: before the painter ends.
        tw::DrawingContext context = tw::DrawingContext::flipped(painter);
        tw::DrawingContext::SavedState saved(context);
        drawLabelPageBase(context, page, cardShape, frame);
        SKTRenderingView::drawPrintedGraphics(context, graphics);
        drawLabelPageWatermarkAndBorder(context, page, cardShape, frame);
    }
    painter.end();
    return tw::Picture::fromDrawing(drawing, frame.size);
}
