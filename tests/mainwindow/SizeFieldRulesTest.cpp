// The size fields' rules and the wizard's transparency, without widgets.
#include "mainwindow/Card_Wizard.h"
#include "mainwindow/SizeFieldRules.h"

#include <gtest/gtest.h>
#include <limits>

TEST(SizeFieldRules, TypingStripsTheEndsAndKeepsTenCharacters) {
    const struct {
        QString typed, kept;
    } cases[] = {
        {"12mm", "12"},
        {"mm12", "12"},
        {" 7.5 cm\t", "7.5"},
        {"1 2", "1 2"},           // inside the text nothing is stripped
        {"12345678901", "1234567890"},
        {"abc", ""},
        {QStringLiteral("5\u0378"), "5"}, // an unassigned character at the end
        {"-3", "-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Size_Field_Typed_Text(c.typed), c.kept) << c.typed.toStdString();
}

TEST(SizeFieldRules, EndingTheEditHoldsTheSizeAboveZero) {
    const struct {
        QString text;
        double value;
    } cases[] = {{"0", 0.1}, {"-1", 0.1}, {"", 0.1}, {"abc", 0.1}, {"nan", 0.1}, {"12.345", 12.345}, {" 40 ", 40}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Size_Field_Ended_Value(c.text), c.value) << c.text.toStdString();
    EXPECT_EQ(Size_Field_Text(0.1), QStringLiteral("0.10"));
    EXPECT_EQ(Size_Field_Text(210.0), QStringLiteral("210.00"));
    EXPECT_EQ(Size_Field_Text(12.5), QStringLiteral("12.50"));
}

TEST(WizardTransparency, APercentOrAFractionHeldToOneHundred) {
    const struct {
        double value;
        int percent;
    } cases[] = {{100, 100}, {0.5, 50}, {10, 10}, {150, 100}, {1, 100}, {0, 0}, {-5, 0}, {55.9, 55},
                 {std::numeric_limits<double>::quiet_NaN(), 100}};
    for (const auto& c : cases)
        EXPECT_EQ(Wizard_Transparency_Percent(c.value), c.percent) << c.value;
}
