// The size fields' rules, without widgets.
#include "mainwindow/SizeFieldRules.h"

#include <gtest/gtest.h>
#include <climits>
#include <limits>

TEST(SizeFieldRules, TypingStripsTheEndsAndKeepsTenCharacters) {
    const struct {
        QString typed, kept;
    } cases[] = {
        {"12mm", "12"},
        {"mm12", "12"},
        {" 7.5 cm\t", "7.5"},
        {"1 2", "1 2"}, // inside the text nothing is stripped
        {"12345678901", "1234567890"},
        {"abc", ""},
        {QStringLiteral("5\u0378"), "5"}, // an unassigned character at the end
        {"-3", "-3"},
        {"-1e", "-1e"}, // an exponent begun after a digit stays
        {"2E", "2E"},
        {"1em", "1"},
        {"e", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Size_Field_Typed_Text(c.typed), c.kept) << c.typed.toStdString();
}

TEST(SizeFieldRules, EndingTheEditHoldsTheSizeAboveZeroOrRefusesIt) {
    const struct {
        QString text;
        std::optional<double> value;
    } cases[] = {{"0", 0.1},
                 {"12.345", 12.345},
                 {" 40 ", 40},
                 {"1e2", 100},
                 {"500", 500},
                 {"-1", std::nullopt},
                 {"", std::nullopt},
                 {"abc", std::nullopt},
                 {"nan", std::nullopt},
                 {"inf", std::nullopt},
                 {"500.01", std::nullopt},
                 {"-1e30", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Size_Field_Ended_Value(c.text, 500), c.value) << c.text.toStdString();
    EXPECT_EQ(Size_Field_Text(0.1), QStringLiteral("0.10"));
    EXPECT_EQ(Size_Field_Text(210.0), QStringLiteral("210.00"));
    EXPECT_EQ(Size_Field_Text(12.5), QStringLiteral("12.50"));
}

TEST(SizeFieldRules, TheGivenTypingCasesAndNonCharacters) {
    const struct {
        QString typed, kept;
    } cases[] = {
        {" 12.5 mm", "12.5"},
        {"1m2", "1m2"},
        {"12\n", "12"},
        {QStringLiteral("\uFDD07\uFFFE"), "7"}, // non-characters at both ends
    };
    for (const auto& c : cases)
        EXPECT_EQ(Size_Field_Typed_Text(c.typed), c.kept) << c.typed.toStdString();
}

TEST(TextValueRule, CutToTwoHundredFiftyWithoutSplittingAPair) {
    EXPECT_EQ(Text_Value_Cut(QString(300, QLatin1Char('a'))).size(), 250);
    EXPECT_EQ(Text_Value_Cut(QStringLiteral("short")), QStringLiteral("short"));
    // A pair straddling the cut is dropped whole rather than leaving half a character.
    const QString emoji = QString(249, QLatin1Char('a')) + QStringLiteral("\U0001F600") + QStringLiteral("bb");
    const QString cut = Text_Value_Cut(emoji);
    EXPECT_EQ(cut.size(), 249);
    EXPECT_FALSE(cut.back().isHighSurrogate());
}
