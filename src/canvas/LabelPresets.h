#pragma once
// Sizes of the preset labels of the start wizard, in millimetres.
#include "platform/Geometry.h"

#include <QString>

// The preset at `index` of `category` ("PVC Card" or any other) in `orientation` ("V"
// upright, anything else lying): width and height in millimetres, single precision.
// Index -1 answers 30 x 30 as they are; an index without a preset 30 x 30 inches.
tw::Size Get_My_card_Size(const QString& category, const QString& orientation, int index);
