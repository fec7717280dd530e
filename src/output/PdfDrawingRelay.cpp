#include "output/PdfDrawingRelay.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The path's subpaths as rectangles when each is a closed upright rectangle (as QPainterPath
// addRect makes one: a corner, the three others, the corner again) and none overlaps another,
// so that filling them one by one covers what filling the path does under either fill rule.
bool separateRectangles(const QPainterPath& path, std::vector<QRectF>& rects) {
    const int n = path.elementCount();
    if (n == 0 || n % 5 != 0)
        return false;
    rects.clear();
    rects.reserve(size_t(n / 5));
    for (int i = 0; i < n; i += 5) {
        const QPainterPath::Element e[5] = {path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2),
                                            path.elementAt(i + 3), path.elementAt(i + 4)};
        if (!e[0].isMoveTo() || !e[1].isLineTo() || !e[2].isLineTo() || !e[3].isLineTo() || !e[4].isLineTo())
            return false;
        const bool upright = e[1].y == e[0].y && e[2].x == e[1].x && e[3].y == e[2].y && e[3].x == e[0].x &&
                             e[4].x == e[0].x && e[4].y == e[0].y;
        if (!upright || e[1].x <= e[0].x || e[2].y <= e[1].y)
            return false; // a turned, mirrored or empty one keeps its path
        rects.emplace_back(QPointF(e[0].x, e[0].y), QPointF(e[2].x, e[2].y));
    }
    std::vector<QRectF> byLeft = rects;
    std::sort(byLeft.begin(), byLeft.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    for (size_t i = 0; i < byLeft.size(); ++i)
        for (size_t j = i + 1; j < byLeft.size() && byLeft[j].left() < byLeft[i].right(); ++j)
            if (byLeft[j].top() < byLeft[i].bottom() && byLeft[i].top() < byLeft[j].bottom())
                return false;
    return true;
}

// Rectangles of one height on one line whose edges all fall on a grid (a linear barcode's bars on
// its modules): `grid` maps whole grid units, one unit about the narrowest rectangle wide and the
// line one unit high, onto them, and `units` are the rectangles in those units. A page then holds
// "12 0 2 1 re" for a bar in place of four numbers of nine digits, every edge where it was to a
// ten-thousandth of a point (the precision the bars were worked out in).
bool onGrid(const std::vector<QRectF>& rects, QTransform& grid, std::vector<QRectF>& units) {
    if (rects.size() < 2)
        return false;
    const double top = rects.front().top();
    const double height = rects.front().height();
    double left = rects.front().left();
    double right = left;
    double narrowest = rects.front().width();
    for (const QRectF& r : rects) {
        if (r.top() != top || r.height() != height)
            return false;
        left = std::min(left, r.left());
        right = std::max(right, r.left());
        narrowest = std::min(narrowest, r.width());
    }
    if (!(narrowest > 0) || !(height > 0))
        return false;
    // The unit from the whole span, where the rounding of each edge matters least.
    const double span = std::round((right - left) / narrowest);
    const double unit = span > 0 ? (right - left) / span : narrowest;
    constexpr double kTolerance = 1e-4;
    const auto whole = [&](double value, double& rounded) {
        rounded = std::round(value / unit);
        return std::abs(value - rounded * unit) <= kTolerance;
    };
    units.clear();
    for (const QRectF& r : rects) {
        double x = 0;
        double w = 0;
        if (!whole(r.left() - left, x) || !whole(r.width(), w) || !(w > 0))
            return false;
        units.emplace_back(x, 0, w, 1);
    }
    grid = QTransform(unit, 0, 0, height, left, top);
    return true;
}

} // namespace

class PdfDrawingRelay::Engine : public QPaintEngine {
  public:
    explicit Engine(QPainter& target) : QPaintEngine(QPaintEngine::AllFeatures), target_(target) {}

    void setBase(const QTransform& base) {
        base_ = base;
        clipApplied_ = false; // the clip's place on the page moves with it
        target_.setTransform(given_ * base_);
    }

    void setFrame(const QRectF& frame) {
        frame_.clear();
        if (!frame.isEmpty()) {
            QPainterPath path;
            path.addRect(frame);
            frame_.push_back({path, QTransform()});
        }
    }

    bool begin(QPaintDevice*) override { return target_.isActive(); }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // The transform first: a clip given with it is in the units it sets. The clip and the
    // transform reach the page only when something is drawn under them: a painter gives its whole
    // clip again at every restore (none, then each clip in turn), and the writer puts every clip
    // and transform it is given on the page with the pen again, drawn under or not.
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            given_ = state.transform();
        if (dirty & DirtyPen)
            target_.setPen(state.pen());
        if (dirty & DirtyBrush)
            target_.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            target_.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground)
            target_.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            target_.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyFont)
            target_.setFont(state.font());
        if (dirty & DirtyHints) {
            target_.setRenderHints(target_.renderHints(), false);
            target_.setRenderHints(state.renderHints(), true);
        }
        if (dirty & DirtyCompositionMode)
            target_.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            target_.setOpacity(state.opacity());
        if (dirty & (DirtyClipPath | DirtyClipRegion)) {
            const Qt::ClipOperation operation = state.clipOperation();
            if (operation == Qt::NoClip) {
                clip_.clear();
            } else {
                QPainterPath path;
                if (dirty & DirtyClipPath) {
                    path = state.clipPath();
                } else {
                    path.addRegion(state.clipRegion());
                }
                if (operation == Qt::ReplaceClip)
                    clip_.clear();
                clip_.push_back({path, given_});
                clipOn_ = true;
            }
        }
        if (dirty & DirtyClipEnabled)
            clipOn_ = state.isClipEnabled();
    }

    void drawPath(const QPainterPath& path) override {
        place();
        if (target_.pen().style() == Qt::NoPen && separateRectangles(path, rects_)) {
            QTransform grid;
            if (onGrid(rects_, grid, units_)) {
                target_.setTransform(grid * given_ * base_);
                target_.drawRects(units_.data(), int(units_.size()));
                return;
            }
            target_.drawRects(rects_.data(), int(rects_.size()));
            return;
        }
        target_.drawPath(path);
    }

    using QPaintEngine::drawPolygon; // whole points arrive as QPointF here
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        place();
        switch (mode) {
        case PolylineMode:
            target_.drawPolyline(points, count);
            return;
        case ConvexMode:
            target_.drawConvexPolygon(points, count);
            return;
        case WindingMode:
            target_.drawPolygon(points, count, Qt::WindingFill);
            return;
        case OddEvenMode:
            break;
        }
        target_.drawPolygon(points, count, Qt::OddEvenFill);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        place();
        target_.drawPixmap(r, pixmap, source);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        place();
        target_.drawImage(r, image, source, flags);
    }

    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override {
        place();
        target_.drawTiledPixmap(r, pixmap, offset);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        place();
        target_.drawTextItem(p, item);
    }

  private:
    // One clip of the painter's, in the units of the transform it came with.
    struct ClipStep {
        QPainterPath path;
        QTransform transform;
        bool operator==(const ClipStep& other) const {
            return transform == other.transform && path == other.path;
        }
    };

    // Gives the page the clip and the transform now in force, where they changed since it was
    // last drawn on: a clip that only gained steps gains them there too. The frame comes first,
    // and every clip of the painter's within it.
    void place() {
        std::vector<ClipStep> clip = frame_;
        if (clipOn_)
            clip.insert(clip.end(), clip_.begin(), clip_.end());
        const bool on = !clip.empty();
        if (!clipApplied_ || on != appliedOn_ || (on && clip != applied_)) {
            if (!on) {
                target_.setClipping(false);
            } else {
                size_t from = 0;
                if (clipApplied_ && appliedOn_ && applied_.size() < clip.size() &&
                    std::equal(applied_.begin(), applied_.end(), clip.begin()))
                    from = applied_.size();
                for (size_t i = from; i < clip.size(); ++i) {
                    target_.setTransform(clip[i].transform * base_);
                    target_.setClipPath(clip[i].path, i == 0 ? Qt::ReplaceClip : Qt::IntersectClip);
                }
            }
            applied_ = std::move(clip);
            appliedOn_ = on;
            clipApplied_ = true;
        }
        const QTransform placed = given_ * base_;
        if (target_.worldTransform() != placed)
            target_.setTransform(placed);
    }

    QPainter& target_;
    QTransform given_;
    QTransform base_;
    std::vector<QRectF> rects_;
    std::vector<QRectF> units_;
    // The painter's clip (Replace, then each Intersect) and whether it is on; what the page has.
    std::vector<ClipStep> clip_;
    bool clipOn_ = false;
    std::vector<ClipStep> frame_; // none, or the frame in this device's units
    std::vector<ClipStep> applied_;
    bool appliedOn_ = false;
    bool clipApplied_ = false;
};

PdfDrawingRelay::PdfDrawingRelay(QPainter& target) : target_(target), engine_(std::make_unique<Engine>(target)) {}

PdfDrawingRelay::~PdfDrawingRelay() = default;

void PdfDrawingRelay::setBase(const QTransform& base) {
    engine_->setBase(base);
}

void PdfDrawingRelay::setFrame(const QRectF& frame) {
    engine_->setFrame(frame);
}

QPaintEngine* PdfDrawingRelay::paintEngine() const {
    return engine_.get();
}

// The target's own measures: a picture replayed here keeps its size in the target's units.
int PdfDrawingRelay::metric(PaintDeviceMetric metric) const {
    const QPaintDevice* device = target_.device();
    switch (metric) {
    case PdmWidth:
        return device->width();
    case PdmHeight:
        return device->height();
    case PdmWidthMM:
        return device->widthMM();
    case PdmHeightMM:
        return device->heightMM();
    case PdmNumColors:
        return device->colorCount();
    case PdmDepth:
        return device->depth();
    case PdmDpiX:
        return device->logicalDpiX();
    case PdmDpiY:
        return device->logicalDpiY();
    case PdmPhysicalDpiX:
        return device->physicalDpiX();
    case PdmPhysicalDpiY:
        return device->physicalDpiY();
    case PdmDevicePixelRatio:
        return int(device->devicePixelRatio());
    case PdmDevicePixelRatioScaled:
        return int(device->devicePixelRatioF() * QPaintDevice::devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}
