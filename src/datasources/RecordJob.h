#pragma once
// The label of record N for a batch worker. The job is made once on the GUI thread from the
// design as it stands (its front objects as archives with each barcode's render settings, the
// label page and its frame, the loaded series values, the spreadsheet rows, both switches);
// from then on any thread makes record N's label from the job alone. Each worker unarchives its
// own copy of the objects and assigns records to that copy by the one assignment rule, so the
// design's objects are never touched and several workers run at once.
#include "barcodegen/BarcodeGenSettings.h"
#include "datasources/RecordBinding.h"
#include "model/Card_Property.h"

class QPainter;

#include <QByteArray>
#include <QHash>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct RecordJob {
    // The front objects' archives, front first, and the render settings of each barcode among
    // them (none for other kinds).
    std::vector<QByteArray> design;
    std::vector<std::optional<BarcodeGenSettings>> barcodeSettings;
    Card_Property page;
    int cardShape = 0;
    tw::Rect frame;
    bool useSeries = false;
    bool useSpreadsheet = false;
    SeriesValueTable table;
    // The series whose files existed when the job was made.
    QStringList existingSeries;
    QList<SpreadsheetTableRow> rows;
    int excelTableRows = 0;
    // The spreadsheet table's columns, the row-number column not counted; -1: not known.
    int spreadsheetColumns = -1;
};

// One worker's copy of the design; use it on one thread at a time.
class RecordLabelMaker {
  public:
    explicit RecordLabelMaker(std::shared_ptr<const RecordJob> job);
    // Record `row`'s label (-1 is row 0); none when the label cannot be drawn, a barcode of the
    // record cannot be drawn whole on it (larger than the label, or a value its symbology cannot
    // encode), or a source of the design is gone (logged).
    std::optional<tw::Picture> labelOf(int row);
    // Puts record `row`'s values on the copy (-1 is row 0); false when that fails, a barcode of the
    // record cannot be drawn whole on the label, or a source of the design is gone (logged).
    bool assign(int row);
    // Puts record `row`'s values on the copy and answers its barcodes that cannot be drawn whole on
    // the label and the sources that are gone, the label's background picture first; what fails
    // is thrown.
    std::vector<SymbolNotWhole> symbolsNotWhole(int row);
    // Whether the copy holds a barcode at all.
    bool hasBarcodes() const;
    // Whether a picture of the copy takes its file from the records in use.
    bool hasRecordPictures() const;
    // Whether a text of the copy takes its value from the records in use.
    bool hasRecordTexts() const;
    // Draws the copy as it stands, as labelOf records it, onto `painter` (points, origin at the
    // frame's top-left).
    void paint(QPainter& painter) const;
    // The copy as the last record left it.
    const BoundGraphics& graphics() const { return graphics_; }

  private:
    std::shared_ptr<const RecordJob> job_;
    BoundGraphics graphics_;
    std::vector<const BarcodeGenSettings*> settingsOf_;
    RecordSources sources_;
    QHash<QString, bool> pictureReadable_;
};

// The labels of `job`'s records for a batch, callable on several threads at once: each call takes
// a copy of the design from a pool (making one when none is free). A label made for a PDF or a
// printed sheet (tw::RecordingForPdf or tw::PaintedWhereDrawn on the calling thread) is a painting
// of its copy, drawn straight onto the page, or into the sheet's raster, and keeping the copy
// until the picture goes; any other is recorded at once. Null when the label cannot be drawn.
std::function<tw::Picture(int)> Record_Label_Pictures(std::shared_ptr<const RecordJob> job);

// The label drawn off screen as the renderer draws it: the page's base, the printed visible
// objects back to front, the watermark and border, recorded at the frame's size. Safe on any
// thread; none for an empty frame.
std::optional<tw::Picture> Draw_Label_Picture(const BoundGraphics& graphics, const Card_Property& page,
                                              int cardShape, const tw::Rect& frame);
