#pragma once
// Moving the label's objects with the label when its size changes: an object inside the old
// label keeps its place in proportion; one outside is brought back to an edge.
#include "model/SKTGraphic.h"
#include "platform/Geometry.h"

#include <memory>
#include <vector>

using PlacedGraphics = std::vector<std::shared_ptr<SKTGraphic>>;

// Each object within the stored label (x from 0 to its width, y not negative, not taller than
// it) moves by its own coordinates times the percent of its axis; any other is put at 0, or
// against the far edge of the new label when it lay beyond the stored one on that axis. Sizes
// stay, except that a text is made at least 50 x 20 points. A stored label without a width or
// height (a broken file) moves nothing: no percent can be had from it.
void Chane_control_size_location_for_both_side(const PlacedGraphics& graphics, double widthPercent,
                                               double heightPercent, tw::Size storedLabel, tw::Size newLabel);

// The percent of each axis from the stored to the new size, handed on with the objects; equal
// sizes, and a stored size without a width or height, change nothing.
void Set_Control_Location_Size_IF_Card_Size_Change(const PlacedGraphics& graphics, tw::Size storedLabel,
                                                   tw::Size newLabel);
