#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/FontNames.h"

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
    // A missing component, alpha included, is 0; a fifth is ignored; each is the number it starts with.
    EXPECT_EQ(tw::colorFromString(QStringLiteral("0.2:0.4:0.6")), tw::Color::rgb(0.2, 0.4, 0.6, 0));
    EXPECT_EQ(tw::colorFromString(QStringLiteral("1:0.5x:0:1:7")), tw::Color::rgb(1, 0.5, 0, 1));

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

TEST(Font, NamesResolveWithoutTheCatchAll) {
    // Installed face, family, configured stand-in; then names fontconfig only has its default for.
    // Qt's names of the generic families resolve too: Qt hands them out as the system's font.
    for (const char* name : {"DejaVuSans-Bold", "DejaVu Sans", "Arial", "Helvetica", "Sans Serif", "Serif", "Monospace"})
        EXPECT_TRUE(tw::fontNameResolves(QString::fromLatin1(name))) << name;
    for (const char* name : {"No Such Typeface 123", "NoSuchFace-Bold", ""})
        EXPECT_FALSE(tw::fontNameResolves(QString::fromLatin1(name))) << name;
}

TEST(Font, DisplayNames) {
    EXPECT_EQ(tw::fontDisplayName(QStringLiteral("DejaVuSans-Bold")), QStringLiteral("DejaVu Sans Bold"));
    EXPECT_EQ(tw::fontDisplayName(QStringLiteral("Arial")), QStringLiteral("Arial"));
    struct Case {
        const char* display;
        const char* held; // empty: nothing resolves it
    };
    const Case cases[] = {
        {"DejaVu Sans Bold", "DejaVuSans-Bold"}, // full name
        {"DejaVuSans-Bold", "DejaVuSans-Bold"},  // PostScript name
        {"Arial", "Arial"},                      // configured stand-in
        {"DejaVu Sans", "DejaVuSans"},           // full name of the regular face
        {"No Such Typeface Display Name", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tw::fontNameForDisplayName(QString::fromLatin1(c.display)).value_or(QString()),
                  QString::fromLatin1(c.held))
            << c.display;
}

TEST(Font, MeasuresInPointsAndScalesLinearly) {
    const tw::Font small{QStringLiteral("Arial"), 10};
    const tw::Font large{QStringLiteral("Arial"), 40};
    // Liberation Sans has a cap height of 1409/2048 em.
    EXPECT_NEAR(small.capHeight(), 10 * 1409.0 / 2048.0, 0.2);
    EXPECT_NEAR(large.widthOf(QStringLiteral("HELLO")), 4 * small.widthOf(QStringLiteral("HELLO")), 0.5);
    EXPECT_EQ(tw::fontToString(small), QStringLiteral("Arial::::10.00"));
    const tw::Font fallback{QStringLiteral("Fallback"), 13};
    EXPECT_EQ(tw::fontFromString(QStringLiteral("Helvetica-Bold::::14.50"), fallback),
              (tw::Font{QStringLiteral("Helvetica-Bold"), 14.5}));
    EXPECT_EQ(tw::fontFromString(QStringLiteral("Arial::::junk"), fallback)->pointSize, 12.0);
    // A face this system lacks: the stand-in's face at the size read, never the stand-in's size.
    EXPECT_EQ(tw::fontFromString(QStringLiteral("No Such Typeface 123::::9"), fallback),
              (tw::Font{QStringLiteral("Fallback"), 9}));
    EXPECT_FALSE(tw::fontFromString(QStringLiteral("Arial 12"), fallback).has_value());
}
