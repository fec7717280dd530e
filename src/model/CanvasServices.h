#pragma once
// What the label objects ask of the canvas view. The canvas implements it; until it
// exists, and in tests, a stand-in does.
#include "platform/Geometry.h"

#include <optional>

class CanvasServices {
  public:
    virtual ~CanvasServices() = default;

    // The whole label, in points, origin at its top-left corner.
    virtual tw::Rect bounds() const { return {}; }
    // Label objects always draw with y growing downwards.
    virtual bool isFlipped() const { return true; }
};

// The bounds of the main window's canvas; none while there is no window or no canvas.
std::optional<tw::Rect> Current_Canvas_Bounds();
