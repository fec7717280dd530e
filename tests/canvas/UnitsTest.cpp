/*
 * Checks the unit conversion factors and the conversions between millimetres and points.
 */
#include "canvas/Units.h"

#include <gtest/gtest.h>

namespace {

// An index outside 0 to 2 gives the factor 1, which leaves a value unchanged.
TEST(Units, FactorTableAndOutOfRangeIndexes) {
    struct Case {
        int from, to;
        float factor;
    };
    const Case cases[] = {
        {0, 0, 1.0f},         {0, 1, 2.54f},      {0, 2, 25.4f},   {1, 0, 0.39370078f},
        {1, 1, 1.0f},         {1, 2, 10.0f},      {2, 0, 0.03937008f}, {2, 1, 0.1f},
        {2, 2, 1.0f},         {-1, 2, 1.0f},      {2, 3, 1.0f},    {3, 3, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Unit_Convertor(c.from, c.to), c.factor) << c.from << " -> " << c.to;
}

TEST(Units, MillimetresAndPoints) {
    EXPECT_NEAR(MM_to_Points_Convert(10.0f), 28.346457f, 1e-5);
    EXPECT_NEAR(Points_to_MM_Convert(72.0f), 25.4f, 1e-5);
    // The fields' "%.2f" values as the sheet layout feeds them.
    EXPECT_NEAR(MM_to_Points_Convert(210.0f), 595.2756f, 1e-3);
    // 297 * 72 / 25.4 is 841.8898. Neighbouring floats near 800 lie about 0.00006 apart, so the
    // 1e-5 used above would be too tight here.
    EXPECT_NEAR(MM_to_Points_Convert(297.0f), 841.8898f, 1e-3);
}

} // namespace
