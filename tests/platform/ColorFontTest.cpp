#include "platform/Color.h"
#include "platform/Font.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Color, BgrPackingRoundsEachComponent) {
    EXPECT_EQ(tw::HEX_Of_NSColor_in_BGR(tw::Color::rgb(1, 0, 0, 1)), 0xFF0000FFu);
    EXPECT_EQ(tw::HEX_Of_NSColor_in_BGR(tw::Color::rgb(0, 0, 1, 0)), 0x00FF0000u);
    EXPECT_EQ(tw::HEX_Of_NSColor_in_BGR(tw::Color::rgb(0.5, 0.2, 0.1, 1)), 0xFF1A3380u);
    // Opacities above 1 are drawn opaque and packed as such.
    EXPECT_EQ(tw::HEX_Of_NSColor_in_BGR(tw::Color::rgb(0, 0, 0, 100.0)), 0xFF000000u);
}

TEST(Color, StringFormAndScriptingRecord) {
    EXPECT_EQ(tw::colorToString(tw::Color::rgb(1, 0.5, 0.25, 1)), QStringLiteral("1.0:0.5:0.2:1.0"));
    EXPECT_EQ(tw::colorFromString(QStringLiteral("0.2:0.4:0.6")), tw::Color::rgb(0.2, 0.4, 0.6, 1));

    const QByteArray record = tw::scriptingRGBColorDescriptor(tw::Color::rgb(1, 0.5, 0, 0.3));
    ASSERT_EQ(record.size(), 6);
    const auto back = tw::scriptingRGBColorWithDescriptor(record);
    ASSERT_TRUE(back.has_value());
    EXPECT_DOUBLE_EQ(back->red, 1.0);
    EXPECT_NEAR(back->green, 0.5, 1e-4);
    EXPECT_DOUBLE_EQ(back->alpha, 1.0);
    EXPECT_FALSE(tw::scriptingRGBColorWithDescriptor(QByteArray(8, '\0')).has_value());
}

TEST(Font, NamesResolveToInstalledStandIns) {
    struct Case {
        const char* name;
        const char* family;
        bool bold;
    };
    const Case cases[] = {
        {"Arial", "Liberation Sans", false},
        {"ArialMT", "Liberation Sans", false},
        {"Arial-BoldMT", "Liberation Sans", true},
        {"LiberationSerif-Bold", "Liberation Serif", true},
        {"No Such Typeface 123", "Liberation Sans", false},
        {"", "Liberation Sans", false},
    };
    for (const auto& c : cases) {
        const QFont f = tw::Font{QString::fromLatin1(c.name), 12}.toQFont();
        const QFontInfo info(f);
        EXPECT_EQ(info.family(), QString::fromLatin1(c.family)) << c.name;
        EXPECT_EQ(info.bold(), c.bold) << c.name;
    }
}

TEST(Font, MeasuresInPointsAndScalesLinearly) {
    const tw::Font small{QStringLiteral("Arial"), 10};
    const tw::Font large{QStringLiteral("Arial"), 40};
    // Liberation Sans has a cap height of 1409/2048 em.
    EXPECT_NEAR(small.capHeight(), 10 * 1409.0 / 2048.0, 0.2);
    EXPECT_NEAR(large.widthOf(QStringLiteral("HELLO")), 4 * small.widthOf(QStringLiteral("HELLO")), 0.5);
    EXPECT_EQ(tw::fontToString(small), QStringLiteral("Arial::::10.00"));
    EXPECT_EQ(tw::fontFromString(QStringLiteral("Helvetica-Bold::::14.50")),
              (tw::Font{QStringLiteral("Helvetica-Bold"), 14.5}));
    EXPECT_EQ(tw::fontFromString(QStringLiteral("Arial::::junk")).pointSize, 12.0);
}
