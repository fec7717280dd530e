/*
 * Checks that the readers take the number a text begins with, ignore what follows it, and give 0
 * where none is found; results too large are held at the type's limit.
 */
#include "platform/TextNumbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(TextNumbers, LeadingNumberOfTheText) {
    struct Case {
        const char* text;
        double value;
        int32_t integer;
    };
    // The int reading stops before an exponent: "-3e2" is -300 as a double but -3 as an int. An
    // unfinished exponent, as in "2e", is dropped by both.
    const Case cases[] = {
        {"12.5mm", 12.5, 12},
        {"  -3e2", -300.0, -3},
        {"+4", 4.0, 4},
        {".5", 0.5, 0},
        {"7.", 7.0, 7},
        {"2e", 2.0, 2},
        {"abc", 0.0, 0},
        {"", 0.0, 0},
        {"-", 0.0, 0},
        {"1,5", 1.0, 1}, // the separator is always a dot
        {"nan", 0.0, 0},
        {"inf", 0.0, 0},
        {"99999999999", 99999999999.0, std::numeric_limits<int32_t>::max()},
        {"-99999999999", -99999999999.0, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const QString text = QString::fromUtf8(k.text);
        EXPECT_DOUBLE_EQ(tw::textDoubleValue(text), k.value);
        EXPECT_EQ(tw::textIntValue(text), k.integer);
    }
}

TEST(TextNumbers, OutOfRangeStaysFinite) {
    EXPECT_EQ(tw::textDoubleValue(QStringLiteral("1e999")), std::numeric_limits<double>::max());
    EXPECT_EQ(tw::textDoubleValue(QStringLiteral("-1e999")), -std::numeric_limits<double>::max());
    EXPECT_EQ(tw::textDoubleValue(QStringLiteral("1e-999")), 0.0);
    // 1e300 fits a double but not a float, so the float reading needs a limit of its own.
    EXPECT_EQ(tw::textFloatValue(QStringLiteral("1e300")), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isfinite(tw::textFloatValue(QStringLiteral("-1e300"))));
}
