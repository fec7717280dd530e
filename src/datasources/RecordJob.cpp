/*
 * Makes the labels of a batch from a job captured earlier, one record at a time. A maker
 * unarchives its own copy of the design, and its callbacks answer the assignment rule from what
 * the job holds. Each record must pass assign, which puts its values on the copy and refuses what
 * cannot be drawn whole, before the copy is painted. Labels recorded at once and labels painted
 * later share paintLabel, so both come out alike. A maker has no lock of its own; a locked pool
 * lends each one to a single call or picture at a time.
 */
#include "datasources/RecordJob.h"

#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/ValueFault.h"
#include "canvas/SKTRenderingView.h"
#include "datasources/SeriesStore.h"
#include "model/ChosenPictureFile.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "labelpage/BackgroundPicture.h"
#include "labelpage/LabelPageDrawing.h"
#include "platform/DrawingContext.h"
#include "platform/PaintedWhereDrawn.h"
#include "platform/PdfRecording.h"

#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <exception>
#include <iterator>
#include <mutex>

// settingsOf_ and sources_ point into the job, which job_ keeps alive, and the callbacks hold
// `this`. A maker must therefore stay at its address: the callbacks of a copied or moved one would
// still look into the first.
RecordLabelMaker::RecordLabelMaker(std::shared_ptr<const RecordJob> job) : job_(std::move(job)) {
    for (size_t i = 0; i < job_->design.size(); ++i) {
        std::shared_ptr<SKTGraphic> graphic;
        try {
            graphic = SKTGraphic::graphicWithArchivedData(job_->design[i]);
        } catch (const std::exception& failure) {
            Show_NSLog_Message(QString::fromUtf8(failure.what()));
        }
        // Skipping here keeps graphics_ and settingsOf_ in step with each other, though no longer
        // with the job's own lists. If archive 1 of 0, 1, 2 yields nothing, graphics_[1] is object
        // 2 and settingsOf_[1] holds object 2's settings.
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
    sources_.spreadsheetColumns = job_->spreadsheetColumns;
    sources_.label = job_->frame;
    const RecordJob* made = job_.get();
    sources_.seriesExists = [made](const QString& name) { return Series_Index_In(made->existingSeries, name) >= 0; };
    // The barcode is found by its address, so only objects of this maker's own copy match; any
    // other, or one without settings, gets a null picture.
    sources_.renderBarcode = [this](SKTGraphic& barcode, const QString& value, const QString& header,
                                    const QString& footer) {
        for (size_t i = 0; i < graphics_.size(); ++i)
            if (graphics_[i].get() == &barcode && settingsOf_[i])
                return Get_Image_From_Val(*settingsOf_[i], value, header, footer);
        return tw::Picture();
    };
    // The logo the job captured with each barcode's settings: what its labels are drawn with.
    sources_.barcodeLogo = [this](const SKTGraphic& barcode) {
        for (size_t i = 0; i < graphics_.size(); ++i)
            if (graphics_[i].get() == &barcode && settingsOf_[i])
                return settingsOf_[i]->logo;
        return tw::Picture();
    };
    // A signature's file is asked once per copy, not once per record.
    sources_.pictureReadable = [this](const QString& path) {
        // A false answer is kept as well as a true one, so a file that turns up during the batch
        // stays unreadable for this maker. The cache has no lock, one reason a maker serves one
        // thread at a time.
        auto known = pictureReadable_.find(path);
        if (known == pictureReadable_.end())
            known = pictureReadable_.insert(path, Picture_File_Readable(path));
        return known.value();
    };
    sources_.valueFault = [this](SKTGraphic& barcode, const QString& value) {
        for (size_t i = 0; i < graphics_.size(); ++i)
            if (graphics_[i].get() == &barcode && settingsOf_[i])
                return Barcode_Value_Fault(*settingsOf_[i], value);
        return QString();
    };
}

// The values must be on the copy before drawing, since Draw_Label_Picture takes only what the
// objects hold at that moment.
std::optional<tw::Picture> RecordLabelMaker::labelOf(int row) {
    if (!assign(row))
        return std::nullopt;
    try {
        return Draw_Label_Picture(graphics_, job_->page, job_->cardShape, job_->frame);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        return std::nullopt;
    }
}

// The check is also the assignment: symbolsNotWhole changes the copy even when this answers false,
// and such a copy must not be painted.
bool RecordLabelMaker::assign(int row) {
    try {
        if (symbolsNotWhole(row).empty())
            return true;
        // The log counts records from 1: rows -1 and 0 are both Record 1, row 4 is Record 5.
        Show_NSLog_Message(
            QStringLiteral("Record %1 left out: it cannot be drawn whole on the label").arg((row < 0 ? 0 : row) + 1));
        return false;
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        return false;
    }
}

namespace {

// The label's background picture, under every label alike: without it no label is the design's.
std::vector<SymbolNotWhole> pageSourcesGone(const Card_Property& page) {
    const BackgroundPictureFault fault = Background_Picture_Fault(page);
    if (fault == BackgroundPictureFault::None)
        return {};
    SymbolNotWhole gone;
    gone.source = fault == BackgroundPictureFault::Missing ? SourceFault::BackgroundMissing
                                                          : SourceFault::BackgroundUnreadable;
    gone.sourceName = page.Card_BG_Image_Path();
    return {gone};
}

} // namespace

std::vector<SymbolNotWhole> RecordLabelMaker::symbolsNotWhole(int row) {
    // The objects are assigned even when the background is gone, so one call gathers both kinds of
    // fault. Exceptions pass through to the caller; assign is where they turn into false.
    std::vector<SymbolNotWhole> found = pageSourcesGone(job_->page);
    std::vector<SymbolNotWhole> objects = Assign_Batch_Values_To_Control(row < 0 ? 0 : row, graphics_, sources_);
    found.insert(found.end(), std::make_move_iterator(objects.begin()), std::make_move_iterator(objects.end()));
    return found;
}

bool RecordLabelMaker::hasBarcodes() const {
    return std::any_of(settingsOf_.begin(), settingsOf_.end(), [](const BarcodeGenSettings* s) { return s; });
}

namespace {

// Whether an object of `kind` takes its content from the records in use.
bool hasRecordContent(const BoundGraphics& graphics, const RecordSources& sources, GraphicKind kind) {
    // The object's source and its switch must agree: an object of source type 2 does not count
    // while useSpreadsheet is off, even if useSeries is on.
    return std::any_of(graphics.begin(), graphics.end(), [&sources, kind](const std::shared_ptr<SKTGraphic>& g) {
        return g->kind() == kind && ((g->data_source_type == 1 && sources.useSeries) ||
                                     (g->data_source_type == 2 && sources.useSpreadsheet));
    });
}

} // namespace

bool RecordLabelMaker::hasRecordPictures() const { return hasRecordContent(graphics_, sources_, GraphicKind::Image); }

bool RecordLabelMaker::hasRecordTexts() const { return hasRecordContent(graphics_, sources_, GraphicKind::Text); }

namespace {

void paintLabel(QPainter& painter, const BoundGraphics& graphics, const Card_Property& page, int cardShape,
                const tw::Rect& frame) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The context gives the painter its state back as it goes: before the painter ends.
    tw::DrawingContext context = tw::DrawingContext::flipped(painter);
    // Declared after the context, so it is destroyed first and restores the state while the
    // context still exists.
    tw::DrawingContext::SavedState saved(context);
    drawLabelPageBase(context, page, cardShape, frame);
    SKTRenderingView::drawPrintedGraphics(context, graphics);
    drawLabelPageWatermarkAndBorder(context, page, cardShape, frame);
}

// Idle copies of one job's design; a copy lent out comes back when its last user lets it go.
struct MakerPool {
    // Guards `idle` alone; `job` is set before the pool is shared and only read afterwards.
    std::mutex lock;
    std::shared_ptr<const RecordJob> job;
    std::vector<std::unique_ptr<RecordLabelMaker>> idle;
};

std::shared_ptr<RecordLabelMaker> lend(const std::shared_ptr<MakerPool>& pool) {
    std::unique_ptr<RecordLabelMaker> maker;
    {
        const std::lock_guard<std::mutex> hold(pool->lock);
        if (!pool->idle.empty()) {
            maker = std::move(pool->idle.back());
            pool->idle.pop_back();
        }
    }
    // Built outside the lock, because unarchiving a whole design would hold up every other thread.
    // The pool grows to the largest number of makers out at once: three labels held together need
    // three makers, which later calls reuse.
    if (!maker)
        maker = std::make_unique<RecordLabelMaker>(pool->job);
    // The deleter holds the pool, so a picture that outlives the function returned by
    // Record_Label_Pictures still has somewhere to return its maker. The maker comes back with its
    // last record's values, which the next assign replaces.
    return std::shared_ptr<RecordLabelMaker>(maker.release(), [pool](RecordLabelMaker* back) {
        const std::lock_guard<std::mutex> hold(pool->lock);
        pool->idle.emplace_back(back);
    });
}

} // namespace

void RecordLabelMaker::paint(QPainter& painter) const {
    paintLabel(painter, graphics_, job_->page, job_->cardShape, job_->frame);
}

std::function<tw::Picture(int)> Record_Label_Pictures(std::shared_ptr<const RecordJob> job) {
    auto pool = std::make_shared<MakerPool>();
    pool->job = std::move(job);
    return [pool](int index) {
        const std::shared_ptr<RecordLabelMaker> maker = lend(pool);
        if (!tw::RecordingForPdf::active() && !tw::PaintedWhereDrawn::active())
            return maker->labelOf(index).value_or(tw::Picture());
        const tw::Rect& frame = pool->job->frame;
        // The record is assigned now though painting comes later. The picture's hold on the maker
        // keeps it out of the pool, so no other call can put another record's values on it in
        // between.
        if (frame.isEmpty() || !maker->assign(index))
            return tw::Picture();
        return tw::Picture::fromPainting(
            [maker](QPainter& painter) {
                // This runs when the picture is drawn, outside the try blocks of labelOf and
                // assign, so a failure has to be stopped here; what was painted before it stays.
                try {
                    maker->paint(painter);
                } catch (const std::exception& failure) {
                    Show_NSLog_Message(QString::fromUtf8(failure.what()));
                }
            },
            frame.size);
    };
}

std::optional<tw::Picture> Draw_Label_Picture(const BoundGraphics& graphics, const Card_Property& page,
                                              int cardShape, const tw::Rect& frame) {
    if (frame.isEmpty())
        return std::nullopt;
    QPicture drawing;
    QPainter painter(&drawing);
    paintLabel(painter, graphics, page, cardShape, frame);
    // The recording is complete only once the painter has ended, so this must come before the
    // drawing is handed on.
    painter.end();
    return tw::Picture::fromDrawing(drawing, frame.size);
}
