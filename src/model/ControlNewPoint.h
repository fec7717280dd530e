#pragma once
// Automatic placing of new and pasted objects: each call steps diagonally from the last
// point and restarts an axis near the label's top or left edge, a little further in at
// each restart, before an object would reach the far edge. The sequence lives in the
// globals last_ctrl_X, last_ctrl_Y and their restart offsets.
#include "platform/Geometry.h"

#include <QString>

// `cardSide` "F" is the front side, anything else the back; `frontSideObjectCount` is
// the number of objects on the front side; `labelSize` the label's extent in points
// (0 x 0 without a canvas).
tw::Point Control_New_Point(const QString& cardSide, int frontSideObjectCount, tw::Size labelSize);

// Starts the sequence over, as a new design does.
void Reset_Control_Placement();
