// Which object and which handle lie under a point, and which objects a rectangle touches.
#include "canvas/SKTGraphicView.h"
#include "model/SKTLine.h"

#include <cmath>

// Finds the graphic and handle under a point, and the set of graphics a rectangle touches.
// graphicUnderPoint walks graphics() from index 0, first with a coarse test and then with the
// graphic's own handle and contents tests, and the first hit wins. For lines the coarse test also
// reads this shared point, which selectAndTrackMouseWithEvent sets before it asks. Hidden graphics
// are passed over in both searches.
tw::Point mouse_select_point;

double SKTGraphicView::distanceBetweenPointA(tw::Point a, tw::Point b) {
    // Single precision on purpose: the near-a-line test was tuned with it.
    const float dx = float(a.x) - float(b.x);
    const float dy = float(a.y) - float(b.y);
    return double(std::sqrt(dx * dx + dy * dy));
}

// Compares the detour through p with the straight way from a to b, so margin is the extra length
// allowed, not a distance from the line. For a (0,0), b (10,0) and margin 0.5, p (5,1) adds about
// 0.2 and passes; p (5,2) adds about 0.77 and fails.
bool SKTGraphicView::isPoint(tw::Point p, tw::Point a, tw::Point b, double margin) {
    const double d = distanceBetweenPointA(a, b) - distanceBetweenPointA(p, a) - distanceBetweenPointA(p, b);
    return margin > std::fabs(d);
}

std::shared_ptr<SKTGraphic> SKTGraphicView::graphicUnderPoint(tw::Point point, int* index, bool* isSelected,
                                                              int* handle) const {
    const GraphicList all = graphics();
    const tw::IndexSet selection = selectionIndexes();
    constexpr float kLineMargin = 0.5f;
    for (int i = 0; i < int(all.size()); ++i) {
        const std::shared_ptr<SKTGraphic>& graphic = all[i];
        if (!graphic || !graphic->ctrl_is_visible)
            continue;
        bool candidate = false;
        if (graphic->kind() == GraphicKind::Line) {
            const auto* line = static_cast<const SKTLine*>(graphic.get());
            // The press point of the tracking, not `point`: on the double-click path it is
            // the first click's.
            candidate = isPoint(mouse_select_point, line->endPoint(), line->beginPoint(), kLineMargin) ||
                        line->handleUnderPoint(point) != SKTGraphicNoHandle;
        } else {
            candidate = tw::pointInRect(point, graphic->drawingBounds());
        }
        if (!candidate)
            continue;
        const bool selected = selection.contains(i);
        int hitHandle = SKTGraphicNoHandle;
        bool hit = false;
        // Handles count only on a selected graphic, and they go before its contents, so a press on
        // a handle resizes instead of moving.
        if (selected) {
            hitHandle = graphic->handleUnderPoint(point);
            hit = hitHandle != SKTGraphicNoHandle;
        }
        if (!hit)
            hit = graphic->isContentsUnderPoint(point);
        if (!hit)
            continue;
        // The outputs are written only on a hit and each may be null, so callers must set their
        // own starting values.
        if (index)
            *index = i;
        if (isSelected)
            *isSelected = selected;
        if (handle)
            *handle = hitHandle;
        return graphic;
    }
    return nullptr;
}

tw::IndexSet SKTGraphicView::indexesOfGraphicsIntersectingRect(const tw::Rect& rect) {
    tw::IndexSet found;
    // Read once, before the loop: if nothing was selected, _Selected_Graphic ends as the touched
    // graphic with the highest index. If none is touched, it is left alone.
    const bool selectionWasEmpty = selectionIndexes().isEmpty();
    const GraphicList all = graphics();
    for (int i = 0; i < int(all.size()); ++i) {
        SKTGraphic* graphic = all[i].get();
        if (!graphic || !graphic->ctrl_is_visible || !tw::intersectsRect(rect, graphic->drawingBounds()))
            continue;
        found.add(i);
        if (selectionWasEmpty)
            _Selected_Graphic = graphic;
    }
    return found;
}
