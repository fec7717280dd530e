#include "model/CardOutline.h"

tw::Path Card_Outline_Path(const tw::Rect& label, int cardShape) {
    switch (cardShape) {
    case 1:
        return tw::Path::roundedRect(label, kCardCornerRadius, kCardCornerRadius);
    case 2:
        return tw::Path::oval(label);
    default:
        return tw::Path::rect(label);
    }
}
