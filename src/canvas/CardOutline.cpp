/*
 * Builds the label's outline path from its bounds and shape code, keeping no state.
 */
#include "canvas/CardOutline.h"

tw::Path Card_Outline_Path(const tw::Rect& label, int cardShape) {
    switch (cardShape) {
    case 1:
        return tw::Path::roundedRect(label, 10.0, 10.0);
    case 2:
        return tw::Path::oval(label);
    default:
        return tw::Path::rect(label);
    }
}
