/*
 * Carries a crop rectangle through a drag and draws it with its four corner handles. touchedHandle
 * chooses between resizing and moving, and prepareAction works out where the frame must stop at
 * each side of the canvas. resizeToPoint or moveSelectorToPoint then follows the pointer,
 * touchedBoundaries puts a frame that left the canvas back, and canDropOnCanvas accepts the result
 * and standardizes it. In between, width and height may be negative, so the corner that stays put
 * need not be the lower-left one. Handles get their place only when drawn, and hits are tested
 * against that place.
 */
#include "imagetools/MSSSelector.h"

#include <QPainter>
#include <QPen>
#include <cmath>

tw::Rect MSSStandardizedRect(const tw::Rect& r) {
    tw::Rect s = r;
    // The origin moves before the sign is turned, because it needs the negative size: (50, 40,
    // -30, 20) becomes (20, 40, 30, 20).
    if (s.size.width < 0) {
        s.origin.x += s.size.width;
        s.size.width = -s.size.width;
    }
    if (s.size.height < 0) {
        s.origin.y += s.size.height;
        s.size.height = -s.size.height;
    }
    return s;
}

bool MSSRectsIntersect(const tw::Rect& a, const tw::Rect& b) {
    const tw::Rect s = MSSStandardizedRect(a);
    const tw::Rect t = MSSStandardizedRect(b);
    // Spans 0 to 10 and 10 to 20 meet at 10, so two selectors that merely share an edge count as
    // overlapping.
    return s.minX() <= t.maxX() && t.minX() <= s.maxX() && s.minY() <= t.maxY() && t.minY() <= s.maxY();
}

namespace {
QRectF flippedIntoPainter(const tw::Rect& r) {
    // The painter is already turned y-up by the canvas; standardize so Qt draws it.
    return toQt(MSSStandardizedRect(r));
}
} // namespace

// ---- handles

std::unique_ptr<MSSHandle> MSSHandle::handleWithType(long type, MSSSelector* selector) {
    return std::make_unique<MSSHandle>(type, selector);
}

void MSSHandle::initWithType(long type, MSSSelector* selector) {
    selector_ = selector;
    setStyle();
    type_ = type;
}

void MSSHandle::setStyle() {
    MSSSelectorCanvas* canvas = selector_ ? selector_->canvas() : nullptr;
    MSSCanvasDelegate* delegate = canvas ? canvas->delegate() : nullptr;
    std::shared_ptr<MSSHandleStyle> shared = delegate ? delegate->handleStyle() : nullptr;
    handleStyle_ = shared ? shared : std::make_shared<MSSHandleStyle>();
}

void MSSHandle::makeHandleFrameWithSelectorFrame() {
    const tw::Rect f = selector_->frame();
    const tw::Size size = handleStyle_->size();
    tw::Point centre;
    bool known = true;
    // Corners are taken from the stored frame, so type 1 is the upper left only while width and
    // height are positive; with negative ones the types trade corners. An unknown type gets an
    // empty rectangle, which touchedHandle passes over.
    switch (type_) {
    case 1: centre = {f.x(), f.y() + f.height()}; break;
    case 2: centre = {f.x() + f.width(), f.y() + f.height()}; break;
    case 3: centre = {f.x(), f.y()}; break;
    case 4: centre = {f.x() + f.width(), f.y()}; break;
    default: known = false;
    }
    frame_ = known ? tw::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height)
                   : tw::Rect();
    bounds_ = frame_;
    updateTrackingArea();
}

QString MSSHandle::cursorName() const {
    switch (type_) {
    case 1:
    case 4: return kCursorTopBottom;
    case 2:
    case 3: return kCursorBottomTop;
    default: return kCursorCrosshair;
    }
}

void MSSHandle::updateTrackingArea() {
    MSSSelectorCanvas* canvas = selector_ ? selector_->canvas() : nullptr;
    if (!canvas)
        return;
    canvas->removeTrackingArea(this);
    canvas->addTrackingArea(this, MSSStandardizedRect(frame_), cursorName());
}

void MSSHandle::drawPath(QPainter& painter) {
    makeHandleFrameWithSelectorFrame();
    const QRectF oval = flippedIntoPainter(frame_);
    painter.setPen(QPen(handleStyle_->strokeColor().toQColor(), kLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(oval);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(handleStyle_->fillColor().toQColor());
    painter.drawEllipse(oval);
    painter.restore();
}

// ---- selectors

std::shared_ptr<MSSSelector> MSSSelector::selectorWithFrame(const tw::Rect& frame, MSSSelectorCanvas* canvas,
                                                            bool asPicker) {
    return std::make_shared<MSSSelector>(frame, canvas, asPicker);
}

// The order matters: the style and the Create boundaries need canvas_, setSelected needs the style
// and isPicker_, and the handles find their style through this selector's canvas.
MSSSelector::MSSSelector(const tw::Rect& frame, MSSSelectorCanvas* canvas, bool asPicker) {
    draw_selector_or_not_ = true;
    frame_ = frame;
    canvas_ = canvas;
    setStyle();
    isPicker_ = asPicker;
    prepareAction(Create);
    currentHandle_ = nullptr;
    setSelected();
    for (long type = 1; type <= 4; ++type)
        handles_[type - 1] = MSSHandle::handleWithType(type, this);
}

void MSSSelector::setStyle() {
    MSSCanvasDelegate* delegate = canvas_ ? canvas_->delegate() : nullptr;
    std::shared_ptr<MSSSelectorStyle> shared = delegate ? delegate->selectorStyle() : nullptr;
    selectorStyle_ = shared ? shared : std::make_shared<MSSSelectorStyle>();
}

// Colours are copied from the style, so a style set later shows its colours only after the next
// call here or to setUnselected, while line widths and dashes are read at each draw.
void MSSSelector::setSelected() {
    strokeColor_ = isPicker_ ? selectorStyle_->strokeColorPicker() : selectorStyle_->strokeColorSelected();
    fillColor_ = isPicker_ ? selectorStyle_->fillColorPicker() : selectorStyle_->fillColorSelected();
    isSelected_ = true;
}

void MSSSelector::setUnselected() {
    strokeColor_ = isPicker_ ? selectorStyle_->strokeColorPicker() : selectorStyle_->strokeColorUnselected();
    fillColor_ = isPicker_ ? selectorStyle_->fillColorPicker() : selectorStyle_->fillColorUnselected();
    isSelected_ = false;
}

tw::Rect MSSSelector::standardized(const tw::Rect& r) const {
    MSSCanvasDelegate* delegate = canvas_ ? canvas_->delegate() : nullptr;
    return delegate ? delegate->defaultRectForFrame(r) : MSSStandardizedRect(r);
}

// A hit also selects. A hit on the frame itself skips touchedHandle and leaves the action as it
// was; only a rectangle that misses the frame goes on to the handles, and if it misses those too,
// Move is prepared although the answer is false.
bool MSSSelector::intersectsFrame(const tw::Rect& r) {
    if (MSSRectsIntersect(standardized(r), standardized(frame_)) || touchedHandle(r)) {
        setSelected();
        return true;
    }
    return false;
}

bool MSSSelector::touchedHandle(const tw::Rect& r) {
    for (const auto& handle : handles_) {
        // A square not drawn yet has no place to be hit at.
        if (handle->bounds().size == tw::Size{})
            continue;
        if (MSSRectsIntersect(standardized(handle->bounds()), standardized(r))) {
            // Set before Resize is prepared, since makeOriginAtHandle reads it. It stays until
            // another handle is hit or clearAction runs, and resizeToPoint goes by it, not by
            // action_.
            currentHandle_ = handle.get();
            prepareAction(Resize);
            return true;
        }
    }
    prepareAction(Move);
    return false;
}

void MSSSelector::prepareAction(long action) {
    action_ = action;
    if (action == Resize)
        makeOriginAtHandle();
    else if (action == Move || action == Create)
        prepareBoundaries();
}

void MSSSelector::clearAction() {
    action_ = NoAction;
    currentHandle_ = nullptr;
}

void MSSSelector::makeOriginAtHandle() {
    if (currentHandle_) {
        const tw::Rect b = currentHandle_->bounds();
        const tw::Point p{b.midX(), b.midY()};
        const double w = std::fabs(frame_.width());
        const double h = std::fabs(frame_.height());
        // Moves the origin to the grabbed corner and points the size at the opposite one, covering
        // the same area: (10, 10, 30, 20) grabbed by the type 2 handle at (40, 30) becomes (40,
        // 30, -30, -20).
        switch (currentHandle_->type()) {
        case 1: frame_ = tw::Rect(p.x, p.y, w, -h); break;
        case 2: frame_ = tw::Rect(p.x, p.y, -w, -h); break;
        case 3: frame_ = tw::Rect(p.x, p.y, w, h); break;
        case 4: frame_ = tw::Rect(p.x, p.y, -w, h); break;
        default: break;
        }
    }
    prepareBoundaries();
}

void MSSSelector::prepareBoundaries() {
    const double x = frame_.x(), y = frame_.y(), w = frame_.width(), h = frame_.height();
    const tw::Size canvas = canvas_ ? canvas_->canvasSize() : tw::Size{};
    const double W = canvas.width, H = canvas.height;
    Boundaries b;
    // Create keeps the origin and stretches to the side: x 30 in a canvas 200 wide gives the size
    // 170 to the right and -30 to the left. Resize puts the origin on the side and keeps the
    // opposite edge: with y + h = 20 and a canvas 100 high, the top gives 100 with size -80. Move
    // keeps the size and shifts the origin, which needs a width and height that are not negative.
    switch (action_) {
    case Create:
        b.top = {y, H - y};
        b.bottom = {y, -y};
        b.left = {x, -x};
        b.right = {x, W - x};
        break;
    case Resize:
        b.top = {H, (y + h) - H};
        b.bottom = {0, y + h};
        b.left = {0, x + w};
        b.right = {W, (x + w) - W};
        break;
    case Move:
        b.top = {H - h, h};
        b.bottom = {0, h};
        b.left = {0, w};
        b.right = {W - w, w};
        break;
    default: break;
    }
    setBoundaries(b);
}

void MSSSelector::resizeToPoint(const tw::Point& p) {
    const double x = frame_.x(), y = frame_.y(), w = frame_.width(), h = frame_.height();
    // Creating pulls the far corner to the pointer. With a handle the origin follows and the size
    // makes up for it: (40, 30, -30, -20) dragged to (50, 35) becomes (50, 35, -40, -25), so the
    // corner at (10, 10) stays.
    if (!currentHandle_)
        frame_ = tw::Rect(x, y, p.x - x, p.y - y);
    else
        frame_ = tw::Rect(p.x, p.y, w - (p.x - x), h - (p.y - y));
}

void MSSSelector::moveSelectorToPoint(const tw::Point& p) {
    const double w = frame_.width(), h = frame_.height();
    frame_ = tw::Rect(p.x - w / 2, p.y - h / 2, w, h);
}

MSSSelector::Boundaries MSSSelector::canvasBoundaries() const {
    const tw::Size canvas = canvas_ ? canvas_->canvasSize() : tw::Size{};
    Boundaries b;
    b.top.position = canvas.height;
    b.bottom.position = 0;
    b.left.position = 0;
    b.right.position = canvas.width;
    return b;
}

int MSSSelector::verticalInBounds(const tw::Rect& frame) const {
    const tw::Rect s = standardized(frame);
    const Boundaries sides = canvasBoundaries();
    // The vertical sides are tested, so x counts. The right goes first, so a frame past both sides
    // answers 2; one lying exactly on a side is inside.
    if (s.x() + s.width() > sides.right.position)
        return 2;
    if (sides.left.position > s.x())
        return 1;
    return 0;
}

int MSSSelector::horizontalInBounds(const tw::Rect& frame) const {
    const tw::Rect s = standardized(frame);
    const Boundaries sides = canvasBoundaries();
    if (s.y() + s.height() > sides.top.position)
        return 3;
    if (sides.bottom.position > s.y())
        return 4;
    return 0;
}

bool MSSSelector::touchedBoundaries() {
    if (isPicker_)
        return false;
    const int v = verticalInBounds(frame_);
    const int h = horizontalInBounds(frame_);
    // Position and size are set as a pair, because either alone would shift the edge that has to
    // stay. They come from the last prepared action, so that action must be the drag under way.
    if (v == 2) {
        frame_.origin.x = boundaries_.right.position;
        frame_.size.width = boundaries_.right.size;
    } else if (v == 1) {
        frame_.origin.x = boundaries_.left.position;
        frame_.size.width = boundaries_.left.size;
    }
    if (h == 3) {
        frame_.origin.y = boundaries_.top.position;
        frame_.size.height = boundaries_.top.size;
    } else if (h == 4) {
        frame_.origin.y = boundaries_.bottom.position;
        frame_.size.height = boundaries_.bottom.size;
    }
    selectorHasChanged();
    return v != 0 || h != 0;
}

bool MSSSelector::isBigEnough() const {
    return std::fabs(frame_.width()) >= selectorStyle_->minWidth() &&
           std::fabs(frame_.height()) >= selectorStyle_->minHeight();
}

bool MSSSelector::intersectsOthers(const std::vector<MSSSelector*>& others) {
    for (MSSSelector* other : others)
        if (other->frame() != frame_ && intersectsFrame(other->frame()))
            return true;
    return false;
}

bool MSSSelector::canDropOnCanvas() {
    std::vector<MSSSelector*> others;
    if (MSSCanvasDelegate* delegate = canvas_ ? canvas_->delegate() : nullptr)
        for (const auto& s : delegate->selectors())
            if (s.get() != this)
                others.push_back(s.get());
    const bool allow = canvas_ && canvas_->allowIntersections();
    // The overlap test can select this selector and change its action; it is skipped when the
    // frame is too small or the canvas allows intersections. On refusal the frame keeps its signed
    // size.
    if (isBigEnough() && (allow || !intersectsOthers(others))) {
        restoreOrigin();
        return true;
    }
    return false;
}

void MSSSelector::restoreOrigin() {
    frame_ = standardized(frame_);
}

void MSSSelector::updateTrackingArea() {
    if (!canvas_)
        return;
    // The area is inset by a full handle on each side, which leaves the corners to the handles'
    // cursors: (10, 10, 100, 60) with handles of 8 gives (18, 18, 84, 44).
    const tw::Rect s = standardized(frame_);
    const tw::Size handle = handles_[0] ? handles_[0]->handleStyle().size() : tw::Size{};
    canvas_->removeTrackingArea(this);
    canvas_->addTrackingArea(
        this, tw::Rect(s.x() + handle.width, s.y() + handle.height, s.width() - 2 * handle.width, s.height() - 2 * handle.height),
        kCursorOpenHand);
}

void MSSSelector::removeTrackingAreas() {
    if (!canvas_)
        return;
    // Areas are registered under their owner's address and destroying a selector does not remove
    // them, so this has to run before the selector goes.
    for (const auto& handle : handles_)
        canvas_->removeTrackingArea(handle.get());
    canvas_->removeTrackingArea(this);
}

MSSSelector::Outline MSSSelector::selectorBezierPath() const {
    Outline o;
    o.rect = frame_;
    o.lineWidth = isSelected_ ? selectorStyle_->lineWidthSelected() : selectorStyle_->lineWidthUnselected();
    o.dashed = isSelected_ ? selectorStyle_->lineDashedSelected() : selectorStyle_->lineDashedUnselected();
    return o;
}

MSSSelector::Outline MSSSelector::pickerBezierPath() const {
    return selectorBezierPath();
}

void MSSSelector::drawPath(QPainter& painter) {
    if (!draw_selector_or_not_)
        return;
    const Outline o = isPicker_ ? pickerBezierPath() : selectorBezierPath();
    const QRectF r = flippedIntoPainter(o.rect);
    QPen pen(strokeColor_.toQColor(), o.lineWidth);
    if (o.dashed) {
        // Qt counts dashes in line widths.
        const double unit = o.lineWidth > 0 ? o.lineWidth : 1.0;
        pen.setDashPattern({o.dash / unit, o.dash / unit});
        pen.setDashOffset(o.phase);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColor_.toQColor());
    painter.drawRect(r);
    drawHandles(painter);
}

void MSSSelector::drawHandles(QPainter& painter) {
    if (!isSelected_ || isPicker_)
        return;
    for (const auto& handle : handles_)
        handle->drawPath(painter);
}
