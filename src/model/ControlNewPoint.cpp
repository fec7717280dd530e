#include "model/ControlNewPoint.h"

#include "model/Globals.h"

#include <algorithm>

namespace {

// Objects are at least this far from the far edge when placed.
constexpr double kRoomBeforeEdge = 50;
constexpr double kRestart = 10;
constexpr int32_t kWrapStagger = 5;

double advanceAxis(double last, double step, double extent, int32_t& wraps) {
    const double next = last + step;
    if (next + kRoomBeforeEdge < extent)
        return next;
    // Each wrap restarts a little further in, so that wrapped objects do not cover the
    // earlier ones exactly. Once that stagger would itself run past the edge, the stagger
    // starts over: otherwise every later object would land beyond the label.
    wraps += kWrapStagger;
    if (kRestart + wraps + kRoomBeforeEdge >= extent)
        wraps = 0;
    return kRestart + wraps;
}

} // namespace

tw::Point Control_New_Point(const QString& cardSide, int frontSideObjectCount, tw::Size labelSize) {
    const double step = cardSide == QLatin1String("F") ? std::max(frontSideObjectCount, 20) : 20;
    last_ctrl_X = advanceAxis(last_ctrl_X, step, labelSize.width, last_ctrl_X_Exeed_Count);
    last_ctrl_Y = advanceAxis(last_ctrl_Y, step, labelSize.height, last_ctrl_Y_Exeed_Count);
    return {last_ctrl_X, last_ctrl_Y};
}
