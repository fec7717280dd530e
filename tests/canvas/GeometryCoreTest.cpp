/*
 * Checks the arithmetic beneath the canvas by calling plain functions with numbers, without a
 * window: preset label sizes, zoom steps, and the scroll position that centres a label or keeps it
 * within reach. Zoom is chosen by an index, and dividing the view's pixels by the resulting factor
 * gives the visible extent in label points, which is what the scroll functions expect. They treat
 * the two axes separately.
 */
#include "canvas/Centring.h"
#include "canvas/LabelPresets.h"
#include "canvas/ZoomSteps.h"

#include <gtest/gtest.h>

namespace {

TEST(LabelPresets, SizesInMillimetresInSinglePrecision) {
    struct Case {
        const char* category;
        const char* orientation;
        int index;
        float width, height;
    };
    // Sizes are given in inches and turned into millimetres, with width and height swapped between
    // "H" and "V". Index -1 gives 30 by 30 mm, but an index beyond the category's list gives 30 by
    // 30 inches, which is 762 mm.
    const Case cases[] = {
        {"PVC Card", "V", 0, 2.13f * 25.4f, 3.37f * 25.4f},
        {"PVC Card", "H", 0, 3.37f * 25.4f, 2.13f * 25.4f},
        {"PVC Card", "V", -1, 30, 30},
        {"Address", "H", -1, 30, 30},
        {"PVC Card", "H", 7, 30 * 25.4f, 30 * 25.4f},
        {"PVC Card", "H", 8, 30 * 25.4f, 30 * 25.4f},
        {"Address", "H", 7, 5.91f * 25.4f, 4.96f * 25.4f},
        {"Address", "V", 7, 4.96f * 25.4f, 5.91f * 25.4f},
        {"Address", "H", 1, 2.36f * 25.4f, 1.58f * 25.4f},
        {"Address", "V", 42, 30 * 25.4f, 30 * 25.4f},
    };
    for (const Case& c : cases) {
        const tw::Size s = Get_My_card_Size(QLatin1String(c.category), QLatin1String(c.orientation), c.index);
        // Narrowed to float before comparing, because the expected values are float products and
        // exact equality holds only in that precision.
        EXPECT_EQ(float(s.width), c.width) << c.category << c.orientation << c.index;
        EXPECT_EQ(float(s.height), c.height) << c.category << c.orientation << c.index;
    }
    const tw::Size pvc = Get_My_card_Size(QStringLiteral("PVC Card"), QStringLiteral("V"), 0);
    EXPECT_NEAR(pvc.width, 54.102, 1e-4);
    EXPECT_NEAR(pvc.height, 85.598, 1e-4);
}

TEST(ZoomSteps, FactorsLabelsAndCommandSteps) {
    const float factors[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 4.0f};
    const char* labels[] = {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "400%"};
    for (int i = 0; i < Zoom_Step_Count; ++i) {
        EXPECT_EQ(Get_Factor_According_Index(i), factors[i]);
        EXPECT_EQ(Zoom_Step_Label(i), QLatin1String(labels[i]));
    }
    // An index outside the table gives 0, so a caller must check it before scaling or dividing by
    // it.
    for (int outside : {-1, 8, 100})
        EXPECT_EQ(Get_Factor_According_Index(outside), 0.0f) << outside;
    EXPECT_EQ(Get_Factor_According_Index(Actual_Size_Zoom_Step), 1.0f);

    struct Case {
        int from, in, out;
    };
    // Stepping stops at both ends: 7 stays at 7 and 0 at 0. From -1, no step at all, both
    // directions lead to 0.
    const Case steps[] = {{7, 7, 6}, {0, 1, 0}, {-1, 0, 0}, {3, 4, 2}};
    for (const Case& c : steps) {
        EXPECT_EQ(Zoom_In_Step(c.from), c.in) << c.from;
        EXPECT_EQ(Zoom_Out_Step(c.from), c.out) << c.from;
    }
}

TEST(Centring, SmallLabelIsCentredAndLargeOneScrollsBetweenItsEdges) {
    // A 284-point label at 25 % in an 800-pixel view: 3200 label points visible.
    const tw::Point centred = centerDocument({284, 284}, {800 / 0.25, 600 / 0.25}, {0, 0});
    EXPECT_EQ(centred, (tw::Point{-1458, -1058}));
    // Equal margins on both sides within a point.
    EXPECT_NEAR(-centred.x, 3200 - 284 + centred.x, 1.0);
    // Scrolling along that axis does not move it.
    EXPECT_EQ(constrainScrollPoint({284, 284}, {3200, 2400}, {100, -40}), centred);

    // At 400 % 800 pixels show 200 points of the label: 0 ... 84 in reach.
    struct Case {
        double proposed, expected;
    };
    // The furthest position is 284 - 200 = 84. Positions in between are rounded to whole points,
    // so 40.4 gives 40 and 40.5 gives 41.
    const Case cases[] = {{-10, 0}, {0, 0}, {40.4, 40}, {40.5, 41}, {84, 84}, {500, 84}};
    for (const Case& c : cases)
        EXPECT_EQ(constrainScrollAxis(284, 200, c.proposed), c.expected) << c.proposed;

    // Halves round away from zero.
    EXPECT_EQ(constrainScrollAxis(10, 11, 0), -1); // (10 - 11) / 2 = -0.5
    EXPECT_EQ(constrainScrollAxis(11, 10, 0.5), 1);

    // A second centring of the same geometry changes nothing.
    const tw::Point again = centerDocument({284, 284}, {3200, 2400}, centred);
    EXPECT_EQ(again, centred);
}

} // namespace
