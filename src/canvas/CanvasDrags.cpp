// The drags of the canvas as state machines over press, move and release: moving the
// selection, resizing one object by a handle, the rubber band, and the echo of the dragged
// rectangle on the rulers. Each keeps the order of steps of a modal tracking loop: the
// press sets it up, every move is one pass of the loop, and the release is processed as the
// last pass before the ending steps.
#include "canvas/CanvasRuler.h"
#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/SWCenteringClipView.h"

#include <array>
#include <cmath>

namespace {

// The distance the mouse must go from the last point, in x or in y, before a move starts.
constexpr double kMoveThreshold = 2.0;

class MoveTracker : public CanvasMouseTracker {
  public:
    MoveTracker(SKTGraphicView& view, const CanvasMouseEvent& press, AfterRelease after)
        : view_(view), after_(std::move(after)) {
        selection_ = view.selectedGraphics();
        const auto raw = SKTGraphicView::rawGraphics(selection_);
        bounds_ = SKTGraphic::boundsOfGraphics(raw);
        echo_ = view.rulersAreShown();
        const tw::Point m = press.location;
        offset_ = {m.x - bounds_.x(), m.y - bounds_.y()};
        last_ = m;
        if (echo_)
            view.beginEchoingMoveToRulers(bounds_);
    }

    void dragged(const CanvasMouseEvent& event) override { step(event.location); }

    void released(const CanvasMouseEvent& event) override {
        step(event.location);
        if (echo_)
            view_.stopEchoingMoveToRulers();
        if (moving_) {
            view_._isHidingHandles = false;
            view_.setNeedsDisplayInRect(SKTGraphic::drawingBoundsOfGraphics(SKTGraphicView::rawGraphics(selection_)));
            if (counted_)
                view_.window().Insert_In_Undo_Redo();
        }
        view_.window().Refresh_Canvas();
        if (after_)
            after_();
    }

  private:
    void step(tw::Point c) {
        if (!moving_) {
            if (std::fabs(c.x - last_.x) < kMoveThreshold && std::fabs(c.y - last_.y) < kMoveThreshold)
                return;
            moving_ = true;
            view_._isHidingHandles = true;
            view_.setNeedsDisplayInRect(SKTGraphic::drawingBoundsOfGraphics(SKTGraphicView::rawGraphics(selection_)));
        }
        if (SKTGrid* grid = view_.grid()) {
            // The selection's origin lands on the grid, not the mouse.
            const tw::Point origin = grid->constrainedPoint({c.x - offset_.x, c.y - offset_.y});
            c = {origin.x + offset_.x, origin.y + offset_.y};
        }
        if (c != last_) {
            const double dx = c.x - last_.x;
            const double dy = c.y - last_.y;
            SKTGraphic::translateGraphics(SKTGraphicView::rawGraphics(selection_), dx, dy);
            if (echo_)
                view_.continueEchoingMoveToRulers({{c.x - offset_.x, c.y - offset_.y}, bounds_.size});
            view_._pasteCascadeDelta.x += dx;
            view_._pasteCascadeDelta.y += dy;
            // A move even when nothing could move (all locked, or off the label).
            counted_ = true;
        }
        last_ = c;
    }

    SKTGraphicView& view_;
    AfterRelease after_;
    SKTGraphicView::GraphicList selection_;
    tw::Rect bounds_;
    tw::Point offset_;
    tw::Point last_;
    bool echo_ = false;
    bool moving_ = false;
    bool counted_ = false;
};

class ResizeTracker : public CanvasMouseTracker {
  public:
    ResizeTracker(SKTGraphicView& view, std::shared_ptr<SKTGraphic> graphic, int handle, AfterRelease after)
        : view_(view), graphic_(std::move(graphic)), handle_(handle), after_(std::move(after)) {
        echo_ = view.rulersAreShown();
        if (echo_)
            view.beginEchoingMoveToRulers(graphic_->bounds());
    }

    // No start threshold: every event, the release too, resizes.
    void dragged(const CanvasMouseEvent& event) override { step(event.location); }

    void released(const CanvasMouseEvent& event) override {
        step(event.location);
        if (echo_)
            view_.stopEchoingMoveToRulers();
        view_.window().Insert_In_Undo_Redo();
        if (after_)
            after_();
    }

  private:
    void step(tw::Point p) {
        if (SKTGrid* grid = view_.grid())
            p = grid->constrainedPoint(p);
        handle_ = graphic_->resizeByMovingHandle(handle_, p);
        if (echo_)
            view_.continueEchoingMoveToRulers(graphic_->bounds());
    }

    SKTGraphicView& view_;
    std::shared_ptr<SKTGraphic> graphic_;
    int handle_;
    AfterRelease after_;
    bool echo_ = false;
};

class MarqueeTracker : public CanvasMouseTracker {
  public:
    MarqueeTracker(SKTGraphicView& view, const CanvasMouseEvent& press, AfterRelease after)
        : view_(view), start_(view.selectionIndexes()), pressPoint_(press.location), after_(std::move(after)) {}

    void dragged(const CanvasMouseEvent& event) override { step(event.location); }

    void released(const CanvasMouseEvent& event) override {
        step(event.location);
        const tw::Rect shown = view_._marqueeSelectionBounds;
        view_._marqueeSelectionBounds = tw::Rect();
        view_.setNeedsDisplayInRect(tw::insetRect(shown, -1, -1));
        view_.window().Refresh_Canvas();
        if (after_)
            after_();
    }

  private:
    void step(tw::Point p) {
        const tw::Rect r(std::min(pressPoint_.x, p.x), std::min(pressPoint_.y, p.y), std::fabs(p.x - pressPoint_.x),
                         std::fabs(p.y - pressPoint_.y));
        if (r == view_._marqueeSelectionBounds)
            return;
        // The band is drawn with a one-point frame: the old and the new one are redrawn.
        view_.setNeedsDisplayInRect(tw::insetRect(view_._marqueeSelectionBounds, -1, -1));
        view_._marqueeSelectionBounds = r;
        view_.setNeedsDisplayInRect(tw::insetRect(r, -1, -1));
        const tw::IndexSet touched = view_.indexesOfGraphicsIntersectingRect(r);
        if (touched.isEmpty())
            return;
        tw::IndexSet selection = start_;
        for (int index : touched) {
            if (start_.contains(index))
                selection.remove(index);
            else
                selection.add(index);
        }
        view_.changeSelectionIndexes(selection);
    }

    SKTGraphicView& view_;
    tw::IndexSet start_;
    tw::Point pressPoint_;
    AfterRelease after_;
};

class ConsumingTracker : public CanvasMouseTracker {
  public:
    explicit ConsumingTracker(AfterRelease after) : after_(std::move(after)) {}
    void dragged(const CanvasMouseEvent&) override {}
    void released(const CanvasMouseEvent&) override {
        if (after_)
            after_();
    }

  private:
    AfterRelease after_;
};

} // namespace

void SKTGraphicView::startTracking(std::unique_ptr<CanvasMouseTracker> tracker) { tracker_ = std::move(tracker); }

void SKTGraphicView::moveSelectedGraphicsWithEvent(const CanvasMouseEvent& event, AfterRelease after) {
    startTracking(std::make_unique<MoveTracker>(*this, event, std::move(after)));
}

void SKTGraphicView::resizeGraphic(const std::shared_ptr<SKTGraphic>& graphic, int handle,
                                   const CanvasMouseEvent& event, AfterRelease after) {
    (void)event;
    // Locked objects and barcodes (which keep their picture's size) are not resized by handles.
    if (!graphic || graphic->Is_Control_Locked() || graphic->kind() == GraphicKind::Barcode) {
        if (after)
            after();
        return;
    }
    startTracking(std::make_unique<ResizeTracker>(*this, graphic, handle, std::move(after)));
}

void SKTGraphicView::marqueeSelectWithEvent(const CanvasMouseEvent& event, AfterRelease after) {
    startTracking(std::make_unique<MarqueeTracker>(*this, event, std::move(after)));
}

void SKTGraphicView::consumeMouseUntilRelease(AfterRelease after) {
    startTracking(std::make_unique<ConsumingTracker>(std::move(after)));
}

// --- Autoscroll and the rulers --------------------------------------------------------

SKTZoomingScrollView* SKTGraphicView::enclosingScrollView() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* scrollView = qobject_cast<SKTZoomingScrollView*>(w))
            return scrollView;
    return nullptr;
}

bool SKTGraphicView::rulersAreShown() const {
    const SKTZoomingScrollView* scrollView = enclosingScrollView();
    return scrollView && scrollView->rulersVisible();
}

void SKTGraphicView::autoscroll(tw::Point p) {
    SKTZoomingScrollView* scrollView = enclosingScrollView();
    if (!scrollView || !scrollView->clipView())
        return;
    SWCenteringClipView* clip = scrollView->clipView();
    const tw::Point origin = clip->origin();
    const tw::Size visible = clip->visibleExtent();
    tw::Point proposed = origin;
    if (p.x < origin.x)
        proposed.x = p.x;
    else if (p.x > origin.x + visible.width)
        proposed.x = p.x - visible.width;
    if (p.y < origin.y)
        proposed.y = p.y;
    else if (p.y > origin.y + visible.height)
        proposed.y = p.y - visible.height;
    if (proposed != origin)
        clip->scrollToPoint(proposed);
}

namespace {

// A rectangle's three lines on one ruler (minimum, middle, maximum), in the ruler's coordinates.
std::array<double, 3> linesOn(const CanvasRuler& ruler, double minimum, double length) {
    return {ruler.locationForLabelCoordinate(minimum), ruler.locationForLabelCoordinate(minimum + length / 2),
            ruler.locationForLabelCoordinate(minimum + length)};
}

void moveLines(CanvasRuler& ruler, const std::array<double, 3>& from, const std::array<double, 3>& to) {
    for (int i = 0; i < 3; ++i)
        ruler.moveRulerlineFromLocation(from[i], to[i]);
}

constexpr std::array<double, 3> kNoLines{-1, -1, -1};

} // namespace

// The lines are moved from where they were put, which is where the old rectangle converts
// to unless an autoscroll moved the rulers' mapping in between.
void SKTGraphicView::echoOnRulers(const tw::Rect* rect) {
    SKTZoomingScrollView* scrollView = enclosingScrollView();
    if (!scrollView)
        return;
    CanvasRuler& h = *scrollView->horizontalRulerView();
    CanvasRuler& v = *scrollView->verticalRulerView();
    const auto hNew = rect ? linesOn(h, rect->x(), rect->width()) : kNoLines;
    const auto vNew = rect ? linesOn(v, rect->y(), rect->height()) : kNoLines;
    moveLines(h, echoedLines_[0], hNew);
    moveLines(v, echoedLines_[1], vNew);
    echoedLines_ = {hNew, vNew};
}

void SKTGraphicView::beginEchoingMoveToRulers(const tw::Rect& rect) {
    echoedLines_ = {kNoLines, kNoLines};
    echoOnRulers(&rect);
    _rulerEchoedBounds = rect;
}

void SKTGraphicView::continueEchoingMoveToRulers(const tw::Rect& rect) {
    echoOnRulers(&rect);
    _rulerEchoedBounds = rect;
}

void SKTGraphicView::stopEchoingMoveToRulers() {
    echoOnRulers(nullptr);
    _rulerEchoedBounds = tw::Rect();
}
