#pragma once
// The outline of the label by the global Card_Shape: a rounded rectangle of corner
// radius 10 (1), an oval (2) or a rectangle (anything else).
#include "platform/Path.h"

tw::Path Card_Outline_Path(const tw::Rect& label, int cardShape);
