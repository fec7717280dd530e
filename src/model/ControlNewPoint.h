#pragma once
// Automatic placing of new and pasted objects: each call steps diagonally from the last
// point and wraps an axis back near the label's edge before the object would run off it.
// The sequence lives in the globals last_ctrl_X, last_ctrl_Y and their wrap counts.
#include "platform/Geometry.h"

#include <QString>

// `cardSide` "F" is the front side, anything else the back; `frontSideObjectCount` is
// the number of objects on the front side; `labelSize` the label's extent in points.
tw::Point Control_New_Point(const QString& cardSide, int frontSideObjectCount, tw::Size labelSize);
