#include "output/Alignment.h"

#include <gtest/gtest.h>

TEST(Alignment, ActionsSetTheValueAndAskForARedraw) {
    using Action = bool (*)(SheetLayout&, SheetWindow);
    const Action actions[] = {Top_left_btn_clicked, Top_center_btn_clicked, Top_rite_btn_clicked,
                              Mid_left_btn_clicked, Mid_center_btn_clicked, Mid_rite_btn_clicked,
                              Bot_left_btn_clicked, Bot_center_btn_clicked, Bot_rite_btn_clicked};
    for (int i = 0; i < 9; ++i) {
        SheetLayout layout;
        EXPECT_TRUE(actions[i](layout, SheetWindow::Print));
        EXPECT_EQ(layout.label_align_val, i + 1);
        layout.Fit_Picture_To_Frame = true;
        layout.label_align_val = 0;
        EXPECT_FALSE(actions[i](layout, SheetWindow::Print)); // fit to frame: no redraw
        EXPECT_EQ(layout.label_align_val, i + 1);
        EXPECT_TRUE(actions[i](layout, SheetWindow::Pdf));
    }
}

TEST(Alignment, PicturesOfTheNineButtons) {
    const auto pictures = Set_Reset_Alignemnt_Image(5);
    ASSERT_TRUE(pictures.has_value());
    const QList<AlignmentButtonPicture> expected = {
        {"top_left_btn", "top_left"},          {"top_center_btn", "top_center"},
        {"top_rite_btn", "top_right"},         {"mid_left_btn", "middle_left"},
        {"mid_center_btn", "middle_center_sel"}, {"mid_rite_btn", "middle_right"},
        {"bot_left_btn", "bootom_left"},       {"bot_center_btn", "bootom_center"},
        {"bot_rite_btn", "boottom_right"},
    };
    ASSERT_EQ(pictures->size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*pictures)[i].button, expected[i].button);
        EXPECT_EQ((*pictures)[i].resource, expected[i].resource);
    }

    const auto first = Set_Reset_Alignemnt_Image(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->at(0).resource, QLatin1String("top_left - sel"));
    EXPECT_EQ(Set_Reset_Alignemnt_Image(9)->at(8).resource, QLatin1String("boottom_right - sel"));
    for (int outside : {0, 10, -1})
        EXPECT_FALSE(Set_Reset_Alignemnt_Image(outside).has_value()) << outside;
}
