#pragma once
// The label's outline for an outline code (the global Card_Shape): what the label page is
// filled in and cut at, and what its border follows. Shared by every place that draws a label.
#include "platform/Geometry.h"
#include "platform/Path.h"

// Corner radius of the rounded label, in points, in x and in y.
inline constexpr double kCardCornerRadius = 10.0;

// 1: rounded rectangle over `label` (the radius held to half the sides, so a small square
// label becomes a circle); 2: the oval inscribed in `label`; anything else: `label` itself.
tw::Path Card_Outline_Path(const tw::Rect& label, int cardShape);
