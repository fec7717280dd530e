#pragma once
// How far from the label's origin an object may stand and how large an object or a label may
// be, in points. Every position and size a user types, a file or the pasteboard brings, or a key,
// a drag or a paste makes stays inside it, so an object never vanishes thousands of metres away
// and a screen rectangle made from it, at the largest zoom, stays far inside integer range.
#include "platform/Geometry.h"

// 200 inches (5080 mm): a few times the largest label page.
inline constexpr double kMaxLayoutPoints = 14400;

// A position, or a width or height as stored (a rectangle being dragged may be turned inside
// out for a moment): finite and within ±kMaxLayoutPoints.
bool Layout_Length_In_Bounds(double points);
// The rectangle with each component brought inside those bounds; a component that is not a
// number becomes 0.
tw::Rect Layout_Bounded_Rect(const tw::Rect& rect);
