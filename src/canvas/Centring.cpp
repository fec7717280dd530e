/*
 * Works out scroll origins one axis at a time, so a label can be centred across while it scrolls
 * down.
 */
#include "canvas/Centring.h"

#include <algorithm>
#include <cmath>

namespace {

// Narrowing to float first absorbs tiny double errors: 2.4999999999 becomes 2.5 and rounds to 3.
double roundedPoint(double value) { return std::round(float(value)); }

} // namespace

double constrainScrollAxis(double documentExtent, double visibleExtent, double proposed) {
    const double room = documentExtent - visibleExtent;
    // The origin is negative here: a label of 100 in a view of 300 starts at -100.
    if (visibleExtent > documentExtent)
        return roundedPoint(room / 2);
    return roundedPoint(std::max(std::min(proposed, room), 0.0));
}

tw::Point constrainScrollPoint(tw::Size document, tw::Size visible, tw::Point proposed) {
    return {constrainScrollAxis(document.width, visible.width, proposed.x),
            constrainScrollAxis(document.height, visible.height, proposed.y)};
}

tw::Point centerDocument(tw::Size document, tw::Size visible, tw::Point current) {
    return constrainScrollPoint(document, visible, current);
}
