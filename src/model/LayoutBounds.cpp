/*
 * Tests or forces layout numbers against one symmetric limit, kMaxLayoutPoints.
 */
#include "model/LayoutBounds.h"

#include <algorithm>
#include <cmath>

namespace {

double bounded(double value) {
    // NaN compares false both ways, so std::clamp would return it unchanged; an infinity ends at
    // 14400 or -14400.
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -kMaxLayoutPoints, kMaxLayoutPoints);
}

} // namespace

bool Layout_Length_In_Bounds(double points) {
    return std::isfinite(points) && std::abs(points) <= kMaxLayoutPoints;
}

tw::Rect Layout_Bounded_Rect(const tw::Rect& rect) {
    return tw::Rect(bounded(rect.x()), bounded(rect.y()), bounded(rect.width()), bounded(rect.height()));
}
