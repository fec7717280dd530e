#include "canvas/LabelPresets.h"

namespace {

struct Preset {
    float longSide;  // inches
    float shortSide; // inches
};

// The list as the wizard offers it; index 7 of "PVC Card" has no real card behind it and
// gives 30 x 30 inches like any index past the list.
constexpr Preset kPvcCards[] = {{3.37f, 2.13f}, {3.31f, 2.06f}, {3.62f, 2.38f}, {3.88f, 2.62f},
                                {3.5f, 1.75f},  {3.25f, 2.34f}, {2.88f, 2.12f}, {30.0f, 30.0f}};
constexpr Preset kOtherLabels[] = {{3.94f, 4.09f}, {2.36f, 1.58f}, {2.95f, 1.58f}, {2.95f, 1.58f},
                                   {3.54f, 2.13f}, {3.54f, 2.36f}, {2.36f, 3.54f}, {5.91f, 4.96f}};
constexpr Preset kNoPreset{30.0f, 30.0f};
constexpr float kMillimetresPerInch = 25.4f;

} // namespace

tw::Size Get_My_card_Size(const QString& category, const QString& orientation, int index) {
    const Preset* table = category == QLatin1String("PVC Card") ? kPvcCards : kOtherLabels;
    Preset preset = index >= 0 && index < 8 ? table[index] : kNoPreset;
    if (index != -1) {
        preset.longSide *= kMillimetresPerInch;
        preset.shortSide *= kMillimetresPerInch;
    }
    if (orientation == QLatin1String("V"))
        return {preset.shortSide, preset.longSide};
    return {preset.longSide, preset.shortSide};
}
