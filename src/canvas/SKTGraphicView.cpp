/*
 * Draws a label's objects and keeps the widget in step with the model it is bound to. Binding
 * attaches a document's object list, a selection and a grid; their notifications arrive in
 * observeValueForKey, which marks the area concerned for redrawing and keeps observed_ in line
 * with the list. Edits go the other way: they are handed to the bound container, and the view
 * follows from its notification. Geometry is held in label points and scaled by factor_ on the way
 * to widget pixels. Redraw requests made while painting_ is set are dropped.
 */
#include "canvas/SKTGraphicView.h"

#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGrid.h"
#include "model/Globals.h"
#include "model/LayoutBounds.h"
#include "model/SKTDocument.h"
#include "platform/FreedMemory.h"
#include "platform/Handles.h"
#include "platform/Log.h"
#include "platform/PictureRasterCache.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>

namespace {

// Observation contexts, compared by address.
const char SKTGraphicViewGraphicsObservationContext[] = "com.rovuzideradi.SKTGraphicView.graphics";
const char SKTGraphicViewSelectionIndexesObservationContext[] = "com.rovuzideradi.SKTGraphicView.selectionIndexes";
const char SKTGraphicViewIndividualGraphicObservationContext[] = "com.rovuzideradi.SKTGraphicView.individualGraphic";
const char SKTGraphicViewAnyGridPropertyObservationContext[] = "com.rovuzideradi.SKTGraphicView.anyGridProperty";

const QString kDrawingBoundsKey = QStringLiteral("drawingBounds");
const QString kDrawingContentsKey = QStringLiteral("drawingContents");

SKTDocument::GraphicList graphicListOf(const QVariant& value) {
    return value.value<SKTDocument::GraphicList>();
}

// The list a change carries, read where it lies: a change of a design of a thousand objects
// need not copy them twice more for each observer.
const SKTDocument::GraphicList& graphicListIn(const QVariant& value) {
    // The caller gets a reference into the variant, so it lasts only as long as the change being
    // reported. A variant of another type, or an empty one, yields this shared empty list instead
    // of a conversion.
    static const SKTDocument::GraphicList none;
    if (value.metaType() != QMetaType::fromType<SKTDocument::GraphicList>())
        return none;
    return *static_cast<const SKTDocument::GraphicList*>(value.constData());
}

} // namespace

SKTGraphicView::SKTGraphicView(CanvasWindowServices& window, QWidget* parent) : QWidget(parent), window_(window) {
    // The label's outline is rounded or oval: what lies outside it stays the clip view's.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setObjectName(QStringLiteral("_graphicView"));
    // Drops change nothing: none is accepted.
    setAcceptDrops(false);
    // It takes the keyboard (arrow moves, deletion) once clicked.
    setFocusPolicy(Qt::ClickFocus);
}

// The timer, the grid and both containers know this view by its address, so each tie is cut here
// while the members needed for cutting it still exist.
SKTGraphicView::~SKTGraphicView() {
    drawingAhead_.reset(); // ends its drawing, which holds copies of the pictures only
    if (_handleShowingTimer)
        tw::currentClock().cancelTimer(_handleShowingTimer);
    stopEditing();
    setGrid(nullptr);
    unbind(SKTGraphicViewGraphicsBindingName);
    unbind(SKTGraphicViewSelectionIndexesBindingName);
}

// --- Geometry -------------------------------------------------------------------------

void SKTGraphicView::setFrameSize(tw::Size labelSize) {
    // NaN is tested first because clamp would hand it back unchanged. A negative side becomes 0
    // and an oversized one kMaxLayoutPoints, so the pixel size computed from it starts from a
    // finite number.
    const auto side = [](double points) { return std::isnan(points) ? 0.0 : std::clamp(points, 0.0, kMaxLayoutPoints); };
    labelSize_ = {side(labelSize.width), side(labelSize.height)};
    updateWidgetSize();
}

void SKTGraphicView::setZoomFactor(double factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives. A
    // refused factor leaves the former one in force; the conversions from widget to label divide
    // by factor_, so it must not become zero.
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    factor_ = factor;
    updateWidgetSize();
}

void SKTGraphicView::updateWidgetSize() {
    // Rounded up so that a fraction of a pixel at the right or bottom edge still has room: 100.2
    // points at factor 1.5 are 150.3 pixels, giving a width of 151.
    resize(int(std::ceil(labelSize_.width * factor_)), int(std::ceil(labelSize_.height * factor_)));
    setNeedsDisplay();
}

tw::Point SKTGraphicView::labelPointFromWidget(const QPointF& widgetPoint) const {
    return {widgetPoint.x() / factor_, widgetPoint.y() / factor_};
}

QRect SKTGraphicView::widgetRectForLabelRect(const tw::Rect& labelRect) const {
    // Objects keep the layout bounds, but a drawing bounds grown by a wide outline may pass them:
    // the edges are brought well inside integer range before they become pixels, so that the
    // rounding and the margin below cannot overflow. Nothing that far out is on screen anyway.
    static constexpr double kFarOut = 1 << 28;
    const auto edge = [this](double points) {
        return std::isnan(points) ? 0.0 : std::clamp(points * factor_, -kFarOut, kFarOut);
    };
    const double left = edge(labelRect.minX());
    const double top = edge(labelRect.minY());
    // The width is taken from the two clamped edges, not from the scaled width, so it stays within
    // range as well. Points 10 to 20 at factor 1.5 become 15 to 30, which covers pixels 15 to 29;
    // the margin makes that 14 to 30.
    const QRectF scaled(left, top, edge(labelRect.maxX()) - left, edge(labelRect.maxY()) - top);
    // Whole pixels around it, one more on each side for antialiased edges.
    return scaled.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// --- Bindings -------------------------------------------------------------------------

bool SKTGraphicView::bind(const QString& name, tw::Observable* container, const QString& keyPath,
                          const QVariantMap& options) {
    // For all three names the arguments are checked before anything is undone, so a call that
    // returns false leaves the earlier binding in place. The graphics binding takes only an
    // SKTDocument, because insertions and removals are called on it directly; the selection is
    // reached by key alone, so any observable container will do.
    if (name == SKTGraphicViewGraphicsBindingName) {
        if (!options.isEmpty()) {
            tw::logLine(QStringLiteral("SKTGraphicView doesn't support any options for the 'graphics' binding."));
            return false;
        }
        auto* document = dynamic_cast<SKTDocument*>(container);
        if (!document)
            return false;
        // An earlier binding is released first, with the container and key path it was registered
        // under; once these two members are overwritten, that observer could no longer be removed.
        if (_graphicsContainer || !_graphicsKeyPath.isEmpty())
            unbind(SKTGraphicViewGraphicsBindingName);
        _graphicsContainer = document;
        _graphicsKeyPath = keyPath;
        _graphicsContainer->addObserver(this, _graphicsKeyPath, SKTGraphicViewGraphicsObservationContext);
        // Objects already in the document are taken up here; those that come later are taken up by
        // graphicsChanged.
        startObservingGraphics(graphics());
        setNeedsDisplay();
        return true;
    }
    if (name == SKTGraphicViewSelectionIndexesBindingName) {
        if (!options.isEmpty()) {
            tw::logLine(
                QStringLiteral("SKTGraphicView doesn't support any options for the 'selectionIndexes' binding."));
            return false;
        }
        if (!container)
            return false;
        if (_selectionIndexesContainer || !_selectionIndexesKeyPath.isEmpty())
            unbind(SKTGraphicViewSelectionIndexesBindingName);
        _selectionIndexesContainer = container;
        _selectionIndexesKeyPath = keyPath;
        _selectionIndexesContainer->addObserver(this, _selectionIndexesKeyPath,
                                                SKTGraphicViewSelectionIndexesObservationContext);
        setNeedsDisplay();
        return true;
    }
    if (name == SKTGraphicViewGridBindingName) {
        auto* grid = dynamic_cast<SKTGrid*>(container);
        // A null container is accepted and takes the grid away; only a container that is not a
        // grid is refused.
        if (container && !grid)
            return false;
        setGrid(grid);
        return true;
    }
    return false;
}

void SKTGraphicView::unbind(const QString& name) {
    if (name == SKTGraphicViewGraphicsBindingName) {
        // The argument is the very list that stopObservingGraphics replaces. That works because it
        // copies the pointers into a set before touching observed_ and does not read its argument
        // afterwards. The objects are released from here rather than from graphics(), so exactly
        // those being watched are let go, whatever the container now holds.
        stopObservingGraphics(observed_);
        if (_graphicsContainer)
            _graphicsContainer->removeObserver(this, _graphicsKeyPath, SKTGraphicViewGraphicsObservationContext);
        _graphicsContainer = nullptr;
        _graphicsKeyPath.clear();
        setNeedsDisplay();
    } else if (name == SKTGraphicViewSelectionIndexesBindingName) {
        if (_selectionIndexesContainer)
            _selectionIndexesContainer->removeObserver(this, _selectionIndexesKeyPath,
                                                       SKTGraphicViewSelectionIndexesObservationContext);
        _selectionIndexesContainer = nullptr;
        _selectionIndexesKeyPath.clear();
        setNeedsDisplay();
    } else if (name == SKTGraphicViewGridBindingName) {
        setGrid(nullptr);
    }
}

SKTGraphicView::GraphicList SKTGraphicView::graphics() const {
    if (!_graphicsContainer)
        return {};
    // The usual key is answered by a direct call, which avoids wrapping the list in a variant and
    // unwrapping it again; another key path goes through valueForKey. Both ways the caller
    // receives its own list of shared pointers, which stays usable when the document's list
    // changes.
    if (_graphicsKeyPath == SKTDocumentGraphicsKey)
        return _graphicsContainer->graphics();
    return graphicListOf(_graphicsContainer->valueForKey(_graphicsKeyPath));
}

bool SKTGraphicView::insertGraphics(const GraphicList& graphics, const std::vector<int>& indexes) {
    if (!_graphicsContainer) {
        tw::logLine(QStringLiteral("An SKTGraphicView's 'graphics' property is not bound to anything."));
        return false;
    }
    // observed_ is not touched here. The document's change notification leads to graphicsChanged,
    // which starts the observation and marks the new objects for redrawing.
    return _graphicsContainer->insertGraphics(graphics, indexes);
}

bool SKTGraphicView::removeGraphicsAtIndexes(const std::vector<int>& indexes) {
    if (!_graphicsContainer) {
        tw::logLine(QStringLiteral("An SKTGraphicView's 'graphics' property is not bound to anything."));
        return false;
    }
    return _graphicsContainer->removeGraphicsAtIndexes(indexes);
}

void SKTGraphicView::delete_all_control() {
    const int count = int(graphics().size());
    if (count == 0)
        return;
    // All positions go into a single removal, such as 0, 1, 2 for three objects. Removing them one
    // at a time would shift the positions still to come.
    std::vector<int> all(count);
    for (int i = 0; i < count; ++i)
        all[i] = i;
    removeGraphicsAtIndexes(all);
}

bool SKTGraphicView::appendGraphic(const std::shared_ptr<SKTGraphic>& graphic) {
    return appendGraphics({graphic});
}

bool SKTGraphicView::appendGraphics(const GraphicList& graphics) {
    if (graphics.empty())
        return true;
    // New objects take the positions after the last one: with five present, two more get 5 and 6.
    // Since drawRect paints from the highest index down, appended objects lie beneath those
    // already there.
    const int count = int(this->graphics().size());
    std::vector<int> indexes(graphics.size());
    for (size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = count + int(i);
    return insertGraphics(graphics, indexes);
}

void SKTGraphicView::check_barcode_and_set_control_bounds(SKTGraphic* graphic) {
    // A failure while sizing a barcode is logged and goes no further, so the caller's operation
    // continues. Null and objects of other kinds are passed over.
    try {
        if (graphic && graphic->kind() == GraphicKind::Barcode)
            graphic->Set_Barcode_image_control_bounds();
    } catch (const std::exception& failure) {
        tw::logLine(QString::fromUtf8(failure.what()));
    }
}

tw::IndexSet SKTGraphicView::selectionIndexes() const {
    if (!_selectionIndexesContainer)
        return {};
    return _selectionIndexesContainer->valueForKey(_selectionIndexesKeyPath).value<tw::IndexSet>();
}

bool SKTGraphicView::changeSelectionIndexes(const tw::IndexSet& indexes) {
    if (!_selectionIndexesContainer) {
        tw::logLine(QStringLiteral("An SKTGraphicView's 'selectionIndexes' property is not bound to anything."));
        return false;
    }
    _selectionIndexesContainer->setValueForKey(_selectionIndexesKeyPath, QVariant::fromValue(indexes));
    // Making objects the same size needs at least two of them, so the buttons follow the new
    // count: one selected index disables them, two enable them. Without a bound container neither
    // the selection nor the buttons change.
    window_.Enable_Make_Same_Size_Buttons(indexes.count() >= 2);
    return true;
}

SKTGraphicView::GraphicList SKTGraphicView::selectedGraphics() const {
    const GraphicList all = graphics();
    GraphicList selected;
    for (int index : selectionIndexes())
        if (index < int(all.size()))
            selected.push_back(all[index]);
    return selected;
}

// The result owns nothing: its pointers are good only while the objects are held elsewhere. Order
// and null entries are kept, so positions match those of the list passed in.
std::vector<SKTGraphic*> SKTGraphicView::rawGraphics(const GraphicList& graphics) {
    std::vector<SKTGraphic*> raw;
    raw.reserve(graphics.size());
    for (const auto& graphic : graphics)
        raw.push_back(graphic.get());
    return raw;
}

void SKTGraphicView::setGrid(SKTGrid* grid) {
    // Setting the same grid again must not register this view a second time. Null is allowed and
    // only detaches the present grid.
    if (grid == _grid)
        return;
    if (_grid)
        _grid->removeObserver(this, SKTGridAnyKey, SKTGraphicViewAnyGridPropertyObservationContext);
    _grid = grid;
    if (_grid)
        _grid->addObserver(this, SKTGridAnyKey, SKTGraphicViewAnyGridPropertyObservationContext);
    setNeedsDisplay();
}

// Each object must be passed in once only until it is stopped again, because stopObservingGraphics
// ends one entry per object. observed_ holds shared pointers, so a watched object stays alive
// until its observers have been removed, even if the document has already dropped it.
void SKTGraphicView::startObservingGraphics(const GraphicList& graphics) {
    for (const auto& graphic : graphics) {
        if (!graphic)
            continue;
        graphic->addObserver(this, kDrawingBoundsKey, SKTGraphicViewIndividualGraphicObservationContext);
        graphic->addObserver(this, kDrawingContentsKey, SKTGraphicViewIndividualGraphicObservationContext);
        observed_.push_back(graphic);
    }
}

void SKTGraphicView::stopObservingGraphics(const GraphicList& graphics) {
    // Looked up as a set: clearing a design of a thousand objects must not search the observed
    // list once for each.
    std::unordered_set<const SKTGraphic*> leaving;
    leaving.reserve(graphics.size());
    for (const auto& graphic : graphics)
        if (graphic)
            leaving.insert(graphic.get());
    if (leaving.empty())
        return;
    GraphicList staying;
    staying.reserve(observed_.size());
    for (auto& graphic : observed_) {
        // Each graphic is observed once: the first match stops its observation.
        if (leaving.erase(graphic.get()) == 0) {
            // Moving the pointer out empties the old slot, which is harmless because the whole
            // list is replaced by staying below. Entries that are not moved are released at that
            // point, after their observers are gone.
            staying.push_back(std::move(graphic));
            continue;
        }
        graphic->removeObserver(this, kDrawingBoundsKey, SKTGraphicViewIndividualGraphicObservationContext);
        graphic->removeObserver(this, kDrawingContentsKey, SKTGraphicViewIndividualGraphicObservationContext);
    }
    observed_ = std::move(staying);
}

// --- Observation ----------------------------------------------------------------------

void SKTGraphicView::observeValueForKey(const QString& key, tw::Observable& object, const tw::KeyValueChange& change,
                                        const void* context) {
    // The context's address tells which registration is reporting, so a key name that happens to
    // occur on two kinds of object cannot be mistaken. The same context, key and observer have to
    // be given when adding and when removing.
    if (context == SKTGraphicViewGraphicsObservationContext) {
        graphicsChanged(change);
    } else if (context == SKTGraphicViewIndividualGraphicObservationContext) {
        if (key == kDrawingBoundsKey) {
            // Both places are needed: the old one to wipe the object from where it was, the new
            // one to show it where it is now.
            setNeedsDisplayInRect(change.oldValue.value<tw::Rect>());
            setNeedsDisplayInRect(change.newValue.value<tw::Rect>());
        } else if (key == kDrawingContentsKey) {
            if (auto* graphic = dynamic_cast<SKTGraphic*>(&object))
                setNeedsDisplayInRect(graphic->drawingBounds());
        }
    } else if (context == SKTGraphicViewSelectionIndexesObservationContext) {
        selectionChanged(change);
    } else if (context == SKTGraphicViewAnyGridPropertyObservationContext) {
        setNeedsDisplay();
    }
}

void SKTGraphicView::graphicsChanged(const tw::KeyValueChange& change) {
    const GraphicList& before = graphicListIn(change.oldValue);
    const GraphicList& after = graphicListIn(change.newValue);
    // The graphics that went and came follow from the lists before and after.
    GraphicList went;
    GraphicList came;
    // An insertion's indexes count positions in the list after the change, a removal's those in
    // the list before it. Removing index 2 from a list of three is therefore looked up in before,
    // as after has no such position.
    switch (change.kind) {
    case tw::KeyValueChangeKind::Insertion:
        for (int index : change.indexes)
            if (index >= 0 && index < int(after.size()))
                came.push_back(after[index]);
        break;
    case tw::KeyValueChangeKind::Removal:
        for (int index : change.indexes)
            if (index >= 0 && index < int(before.size()))
                went.push_back(before[index]);
        break;
    case tw::KeyValueChangeKind::Setting:
        went = before;
        came = after;
        break;
    }
    // Stopping comes before starting because a Setting may carry the same object in both lists. It
    // is then let go and taken up again, ending with one entry in observed_.
    stopObservingGraphics(went);
    for (const auto& graphic : went) {
        if (!graphic)
            continue;
        setNeedsDisplayInRect(graphic->drawingBounds());
        if (graphic == _editingGraphic)
            stopEditing();
        // These two are plain pointers that keep nothing alive. They are cleared while the
        // change's old list still holds the object, so neither is left pointing at one that is
        // later freed.
        if (graphic.get() == _Selected_Graphic)
            _Selected_Graphic = nullptr;
        if (graphic.get() == Last_Selected_Graphic)
            Last_Selected_Graphic = nullptr;
    }
    startObservingGraphics(came);
    for (const auto& graphic : came)
        if (graphic)
            setNeedsDisplayInRect(graphic->drawingBounds());
    // A label emptied (a design closed or replaced) keeps no layouts of texts it no longer has.
    if (after.empty())
        textLayouts_.clear();
}

void SKTGraphicView::selectionChanged(const tw::KeyValueChange& change) {
    const auto before = tw::exactValue<tw::IndexSet>(change.oldValue);
    const auto after = tw::exactValue<tw::IndexSet>(change.newValue);
    // If either side does not hold an index set, the difference cannot be worked out, so the whole
    // label is redrawn.
    if (!before || !after) {
        setNeedsDisplay();
        return;
    }
    const GraphicList all = graphics();
    auto markIndex = [&](int index) {
        if (index >= 0 && index < int(all.size()) && all[index])
            setNeedsDisplayInRect(all[index]->drawingBounds());
    };
    // Only objects whose state differs are marked, since only their handles appear or vanish. From
    // {1, 3} to {3, 4}, objects 1 and 4 are redrawn and 3 is left alone.
    for (int index : *before)
        if (!after->contains(index))
            markIndex(index);
    for (int index : *after)
        if (!before->contains(index))
            markIndex(index);
}

// --- Drawing --------------------------------------------------------------------------

void SKTGraphicView::setNeedsDisplayInRect(const tw::Rect& labelRect) {
    // Without this test an empty rectangle would still cause a small repaint, as the conversion to
    // pixels adds a margin on every side.
    if (labelRect.isEmpty())
        return;
    markForRedisplay(widgetRectForLabelRect(labelRect));
}

void SKTGraphicView::setNeedsDisplay() { markForRedisplay(rect()); }

void SKTGraphicView::markForRedisplay(const QRect& widgetRect) {
    // Drawing can itself change things that report back here. A request accepted during a paint
    // would schedule the next paint, and that one another, without end.
    if (painting_)
        return;
    update(widgetRect);
}

void SKTGraphicView::refreshCanvas() {
    if (painting_)
        return;
    setNeedsDisplay();
}

void SKTGraphicView::paintEvent(QPaintEvent* event) {
    // A first paint of an opened design draws every barcode in view, each through a symbol
    // bitmap of megabytes freed soon after: from the heap, one bitmap's memory serves the next,
    // where a mapping of its own would be faulted in afresh for each.
    const tw::KeepFreedHeapForReuse symbolBitmaps;
    painting_ = true;
    QPainter painter(this);
    setUpPainter(painter);
    tw::DrawingContext context = tw::DrawingContext::flipped(painter);
    drawRect(context, labelRectOfWidgetRect(event->rect()));
    painting_ = false;
}

// Used by both the paint and the drawing ahead of it, so that pixels prepared early are made under
// the same scale and hints as those the paint asks for. After the scaling, all drawing is in label
// points.
void SKTGraphicView::setUpPainter(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(factor_, factor_);
}

tw::Rect SKTGraphicView::labelRectOfWidgetRect(const QRect& area) const {
    // The inverse of the painter's scaling: an area of 300 by 150 pixels at factor 1.5 is 200 by
    // 100 points.
    return {area.x() / factor_, area.y() / factor_, area.width() / factor_, area.height() / factor_};
}

void SKTGraphicView::drawAheadOfNextPaint(const std::vector<SKTGraphic*>& graphics) {
    drawingAhead_.reset(); // of a design this one replaces before it was ever shown
    const QRect shown = visibleRegion().boundingRect();
    // Nothing is prepared for a view that is not on screen, nor for a single object: the gain lies
    // in sharing work out, and the paint itself can draw one just as well.
    if (shown.isEmpty() || graphics.size() < 2)
        return;
    // The paint's own transform (paintEvent), on a stand-in: the widget's place in the window
    // moves it by whole pixels only, which the kept pixels allow for.
    QImage standIn(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&standIn);
    setUpPainter(painter);
    tw::DrawingContext context = tw::DrawingContext::flipped(painter);
    const tw::Rect dirty = labelRectOfWidgetRect(shown);
    auto gathering = std::make_unique<tw::RasterCacheGathering>(*this);
    for (SKTGraphic* graphic : graphics)
        if (graphic)
            graphic->gatherContentsInView(context, dirty, *gathering);
    if (gathering->size() < 2)
        return;
    // Started without waiting for the result. The gathering is kept in drawingAhead_ until the
    // next paint collects it in makeKeptPixelsAtOnce, or until a newer call or the destructor
    // drops it.
    gathering->startAll();
    drawingAhead_ = std::move(gathering);
}

void SKTGraphicView::makeKeptPixelsAtOnce(tw::DrawingContext& context, const GraphicList& all, const tw::Rect& dirty) {
    if (drawingAhead_) {
        // What was begun ahead is taken over first, and only then is the paint's own gathering
        // filled with what is in view.
        drawingAhead_->keepMade();
        drawingAhead_.reset();
    }
    // A design just opened, or a zoom just changed, shows many barcodes whose pixels are made
    // anew: made on every core before the paint lays them down, the window waits for the
    // slowest core rather than for all of them in turn.
    tw::RasterCacheGathering gathering;
    for (const auto& graphic : all)
        if (graphic)
            graphic->gatherContentsInView(context, dirty, gathering);
    if (gathering.size() > 1)
        gathering.makeAll();
}

void SKTGraphicView::drawRect(tw::DrawingContext& context, const tw::Rect& dirty) {
    const bool wasPainting = painting_;
    // Set here as well as in paintEvent because this method can also be entered directly. The
    // former value is put back at the end, so a nested call does not end the outer paint's
    // protection.
    painting_ = true;
    const tw::UsingTextLayoutCache textLayouts(textLayouts_);
    try {
        window_.Card_Base_Drawing(context, dirty, bounds());
        const GraphicList all = graphics();
        const tw::IndexSet selection = selectionIndexes();
        makeKeptPixelsAtOnce(context, all, dirty);
        // Counted downward so that index 0 is painted last and lies on top. The label's base comes
        // before all objects; its border, the grid and the selection marquee come after them.
        for (int i = int(all.size()) - 1; i >= 0; --i) {
            SKTGraphic* graphic = all[i].get();
            if (!graphic)
                continue;
            const tw::Rect drawingBounds = graphic->drawingBounds();
            if (!tw::intersectsRect(drawingBounds, dirty))
                continue;
            const bool creatingOrEditing = graphic == _creatingGraphic || graphic == _editingGraphic.get();
            const bool drawHandles = !_isHidingHandles && !creatingOrEditing && selection.contains(i);
            // The saved state ends with each turn of the loop, so one object's clip does not
            // narrow the next one's.
            tw::DrawingContext::SavedState saved(context);
            context.painter().setClipRect(tw::toQt(drawingBounds), Qt::IntersectClip);
            graphic->drawContentsInView(context, creatingOrEditing);
            if (drawHandles) {
                graphic->drawHandlesInView(context, graphic->Is_Control_Locked());
                // Painting also decides the current object: the last one given handles wins, which
                // is the lowest selected index in the dirty area. With 1 and 4 selected and both
                // in view, it ends as 1.
                _Selected_Graphic = graphic;
            }
        }
        window_.Card_Border_Drawing(context, dirty, bounds());
        if (_grid)
            _grid->drawRect(context, dirty);
        // A default rectangle stands for no marquee being dragged.
        if (_marqueeSelectionBounds != tw::Rect())
            context.frameRect(_marqueeSelectionBounds, tw::knobColor(), 1.0);
    } catch (const std::exception& failure) {
        tw::logLine(QString::fromUtf8(failure.what()));
    }
    painting_ = wasPainting;
}

// --- In-place editing -----------------------------------------------------------------

void SKTGraphicView::startEditingGraphic(SKTGraphic* graphic) {
    // The assertion disappears from builds without Qt's debug checks, so the same condition is
    // tested again below and then simply returns.
    Q_ASSERT_X(!_editingGraphic && !_editingView, "SKTGraphicView",
               "-[SKTGraphicView startEditingGraphic:] is being mis-invoked.");
    if (!graphic || _editingGraphic || _editingView)
        return;
    // No kind of label object supplies an editing view (newEditingViewWithSuperviewBounds
    // answers none), so there is nothing to put in place.
}

void SKTGraphicView::stopEditing() {
    // Calling this with no editing view in place does nothing, so the destructor and
    // graphicsChanged need not ask first.
    if (!_editingView)
        return;
    _editingView->setParent(nullptr);
    delete _editingView;
    _editingView = nullptr;
    _editingGraphic.reset();
}

void SKTGraphicView::setNeedsDisplayForEditingViewFrameChange() {
    if (!_editingView)
        return;
    const tw::Rect frame = tw::fromQt(QRectF(_editingView->geometry()));
    // The former and present frames are joined so that the area the editing view has left is
    // redrawn too; the present one is then remembered for the next change.
    setNeedsDisplayInRect(tw::unionRect(_editingViewFrame, frame));
    _editingViewFrame = frame;
}
