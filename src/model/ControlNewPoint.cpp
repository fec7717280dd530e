#include "model/ControlNewPoint.h"

#include "model/Globals.h"

namespace {

constexpr float kMinimumStep = 20.0f;
// An object is placed only where this much of it fits before the far edge.
constexpr float kRoomBeforeEdge = 50.0f;
constexpr float kRestartInset = 10.0f;
constexpr float kRestartStagger = 5.0f;
constexpr float kFirstRestartOffset = 2.0f;

float advanceAxis(float last, float step, float extent, float& restartOffset) {
    float next = last + step;
    if (extent <= next + kRoomBeforeEdge || extent <= restartOffset + kRestartInset) {
        // Once the restart point itself reaches the edge, the restarts begin again.
        if (extent <= restartOffset + kRestartInset)
            restartOffset = kFirstRestartOffset;
        next = restartOffset + kRestartInset;
        restartOffset += kRestartStagger;
    }
    return next;
}

} // namespace

tw::Point Control_New_Point(const QString& cardSide, int frontSideObjectCount, tw::Size labelSize) {
    float step = kMinimumStep;
    if (cardSide == QLatin1String("F") && float(frontSideObjectCount) >= kMinimumStep)
        step = float(frontSideObjectCount);
    last_ctrl_X = advanceAxis(last_ctrl_X, step, float(labelSize.width), last_ctrl_X_Exeed_Count);
    last_ctrl_Y = advanceAxis(last_ctrl_Y, step, float(labelSize.height), last_ctrl_Y_Exeed_Count);
    return {last_ctrl_X, last_ctrl_Y};
}

void Reset_Control_Placement() {
    last_ctrl_X = 10.0f;
    last_ctrl_Y = 10.0f;
    last_ctrl_X_Exeed_Count = kFirstRestartOffset;
    last_ctrl_Y_Exeed_Count = kFirstRestartOffset;
}
