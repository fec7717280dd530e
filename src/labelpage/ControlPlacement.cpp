/*
 * Moves a label's objects when the label is resized. The entry point for a size change works out a
 * percentage per axis, and the other function uses it to scale positions or to bring strays back
 * to an edge. Both write the new bounds into the shared graphics themselves.
 */
#include "labelpage/ControlPlacement.h"

#include <algorithm>

namespace {

bool hasArea(tw::Size size) {
    return size.width > 0 && size.height > 0;
}

} // namespace

void Chane_control_size_location_for_both_side(const PlacedGraphics& graphics, double widthPercent,
                                               double heightPercent, tw::Size storedLabel, tw::Size newLabel) {
    if (!hasArea(storedLabel))
        return;
    for (const auto& graphic : graphics) {
        if (!graphic)
            continue;
        tw::Rect bounds = graphic->bounds();
        // A reference into bounds, so moving it changes what setBounds receives below.
        tw::Point& at = bounds.origin;
        const bool inside = at.x >= 0 && at.x <= storedLabel.width && at.y >= 0 &&
                            bounds.size.height <= storedLabel.height;
        if (inside) {
            // With 50 percent, an x of 40 becomes 40 + 20 = 60.
            at.x += at.x * widthPercent / 100.0;
            at.y += at.y * heightPercent / 100.0;
        } else {
            at.x = at.x > storedLabel.width ? newLabel.width - bounds.size.width : 0.0;
            at.y = at.y > storedLabel.height ? newLabel.height - bounds.size.height : 0.0;
        }
        if (graphic->kind() == GraphicKind::Text) {
            bounds.size.width = std::max(bounds.size.width, 50.0);
            bounds.size.height = std::max(bounds.size.height, 20.0);
        }
        graphic->setBounds(bounds);
    }
}

void Set_Control_Location_Size_IF_Card_Size_Change(const PlacedGraphics& graphics, tw::Size storedLabel,
                                                   tw::Size newLabel) {
    // Without this return, equal sizes would still pull in outside objects and enlarge small
    // texts.
    if (storedLabel.width == newLabel.width && storedLabel.height == newLabel.height)
        return;
    if (!hasArea(storedLabel))
        return;
    // A width going from 100 to 80 gives -20, which moves an x of 50 to 40.
    const double widthPercent = (newLabel.width - storedLabel.width) * 100.0 / storedLabel.width;
    const double heightPercent = (newLabel.height - storedLabel.height) * 100.0 / storedLabel.height;
    Chane_control_size_location_for_both_side(graphics, widthPercent, heightPercent, storedLabel, newLabel);
}
