// Selection handles: where they sit, which one a click hits, and resizing by dragging one.
#include "model/CanvasServices.h"
#include "model/SKTGraphic.h"

#include "platform/Handles.h"

namespace {

// The handle that takes over when a drag crosses the opposite edge, by handle code.
constexpr int kHorizontalMirror[9] = {0, 3, 2, 1, 5, 4, 8, 7, 6};
constexpr int kVerticalMirror[9] = {0, 6, 7, 8, 4, 5, 1, 2, 3};

bool isLeftEdge(int h) {
    return h == SKTGraphicTopLeftHandle || h == SKTGraphicMiddleLeftHandle || h == SKTGraphicBottomLeftHandle;
}
bool isRightEdge(int h) {
    return h == SKTGraphicTopRightHandle || h == SKTGraphicMiddleRightHandle ||
           h == SKTGraphicBottomRightHandle;
}
bool isTopEdge(int h) {
    return h == SKTGraphicTopLeftHandle || h == SKTGraphicTopMiddleHandle || h == SKTGraphicTopRightHandle;
}
bool isBottomEdge(int h) {
    return h == SKTGraphicBottomLeftHandle || h == SKTGraphicBottomMiddleHandle ||
           h == SKTGraphicBottomRightHandle;
}
bool isHandleCode(int h) {
    return h >= SKTGraphicTopLeftHandle && h <= SKTGraphicBottomRightHandle;
}

// One axis of a drag step: the near edge (left or top) follows `to` while the far edge
// stays, or the far edge follows it. A drag past the opposite edge leaves a negative
// extent, which is turned round; answers whether that happened.
bool dragAxis(bool nearEdge, bool farEdge, double& origin, double& extent, double to) {
    if (nearEdge) {
        extent = origin + extent - to;
        origin = to;
    } else if (farEdge) {
        extent = to - origin;
    }
    if (!(extent < 0))
        return false;
    extent = -extent;
    origin -= extent;
    return true;
}

} // namespace

tw::Point SKTGraphic::handlePosition(const tw::Rect& r, int handle) {
    switch (handle) {
    case SKTGraphicTopLeftHandle:
        return {r.minX(), r.minY()};
    case SKTGraphicTopMiddleHandle:
        return {r.midX(), r.minY()};
    case SKTGraphicTopRightHandle:
        return {r.maxX(), r.minY()};
    case SKTGraphicMiddleLeftHandle:
        return {r.minX(), r.midY()};
    case SKTGraphicMiddleRightHandle:
        return {r.maxX(), r.midY()};
    case SKTGraphicBottomLeftHandle:
        return {r.minX(), r.maxY()};
    case SKTGraphicBottomMiddleHandle:
        return {r.midX(), r.maxY()};
    case SKTGraphicBottomRightHandle:
        return {r.maxX(), r.maxY()};
    default:
        return r.origin;
    }
}

tw::Rect SKTGraphic::handleRect(tw::Point p) {
    return {p.x - SKTGraphicHandleHalfWidth, p.y - SKTGraphicHandleHalfWidth, SKTGraphicHandleWidth,
            SKTGraphicHandleWidth};
}

bool SKTGraphic::isHandleAtPoint(tw::Point handlePoint, tw::Point point) {
    return tw::pointInRect(point, handleRect(handlePoint));
}

std::vector<tw::Point> SKTGraphic::handlePositionsForDrawing() const {
    std::vector<tw::Point> positions;
    positions.reserve(8);
    for (int h = SKTGraphicTopLeftHandle; h <= SKTGraphicBottomRightHandle; ++h)
        positions.push_back(handlePosition(bounds(), h));
    return positions;
}

int SKTGraphic::handleUnderPoint(tw::Point point) const {
    // Code order: where the squares of a small graphic overlap, the lower code wins.
    for (int h = SKTGraphicTopLeftHandle; h <= SKTGraphicBottomRightHandle; ++h) {
        if (isHandleAtPoint(handlePosition(bounds(), h), point))
            return h;
    }
    return SKTGraphicNoHandle;
}

bool SKTGraphic::isContentsUnderPoint(tw::Point point) const {
    return tw::pointInRect(point, bounds());
}

int SKTGraphic::resizeByMovingHandle(int handle, tw::Point point) {
    // A barcode's size is its picture's.
    if (kind_ == GraphicKind::Barcode)
        return SKTGraphicNoHandle;
    double x = _bounds.x(), y = _bounds.y(), w = _bounds.width(), h = _bounds.height();
    if (dragAxis(isLeftEdge(handle), isRightEdge(handle), x, w, point.x)) {
        if (isHandleCode(handle))
            handle = kHorizontalMirror[handle];
        flipHorizontally();
    }
    if (dragAxis(isTopEdge(handle), isBottomEdge(handle), y, h, point.y)) {
        if (isHandleCode(handle))
            handle = kVerticalMirror[handle];
        flipVertically();
    }

    const tw::Rect resized(x, y, w, h);
    const auto label = Current_Canvas_Bounds();
    if (label && tw::intersectsRect(resized, *label))
        setBounds(resized);
    return handle;
}

void SKTGraphic::drawContentsInView(tw::DrawingContext&, bool) {}

void SKTGraphic::drawHandlesInView(tw::DrawingContext& context, bool lock_hai) const {
    for (const tw::Point& p : handlePositionsForDrawing())
        drawHandleInView(context, p, lock_hai);
}

void SKTGraphic::drawHandleInView(tw::DrawingContext& context, tw::Point point, bool lock_hai) {
    tw::drawHandleSquare(context, handleRect(point), lock_hai);
}
