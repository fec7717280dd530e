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

#include <QByteArray>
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
};

// One worker's copy of the design; use it on one thread at a time.
class RecordLabelMaker {
  public:
    explicit RecordLabelMaker(std::shared_ptr<const RecordJob> job);
    // Record `row`'s label (-1 is row 0); none when the label cannot be drawn (logged).
    std::optional<tw::Picture> labelOf(int row);
    // The copy as the last record left it.
    const BoundGraphics& graphics() const { return graphics_; }

  private:
    std::shared_ptr<const RecordJob> job_;
    BoundGraphics graphics_;
    std::vector<const BarcodeGenSettings*> settingsOf_;
    RecordSources sources_;
};

// The label drawn off screen as the renderer draws it: the page's base, the printed visible
// objects back to front, the watermark and border, recorded at the frame's size. Safe on any
// thread; none for an empty frame.
std::optional<tw::Picture> Draw_Label_Picture(const BoundGraphics& graphics, const Card_Property& page,
                                              int cardShape, const tw::Rect& frame);
