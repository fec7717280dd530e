/*
 * Converts between the display units by table and between points and millimetres by a fixed
 * factor.
 */
#include "canvas/Units.h"

namespace {

// Rows: from inch, centimetre, millimetre; columns: to the same.
constexpr float kUnitFactors[3][3] = {
    {1.0f, 2.54f, 25.4f},
    {0.39370078f, 1.0f, 10.0f},
    {0.03937008f, 0.1f, 1.0f},
};

constexpr double kPointsPerMillimetre = 2.834645669291;
constexpr double kMillimetresPerPoint = 0.3527777777778;

bool isUnit(int index) { return index >= 0 && index <= 2; }

} // namespace

float Get_Unit_Convertor(int from, int to) {
    // Checked before the lookup, which would otherwise read outside the table. From 0 to 1 gives
    // 2.54, so 2 in becomes 5.08 cm.
    if (!isUnit(from) || !isUnit(to))
        return 1.0f;
    return kUnitFactors[from][to];
}

float MM_to_Points_Convert(float millimetres) {
    return float(double(millimetres) * kPointsPerMillimetre);
}

float Points_to_MM_Convert(float points) { return float(double(points) * kMillimetresPerPoint); }
