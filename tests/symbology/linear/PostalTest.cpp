// POSTNET, PLANET, the Royal Mail 4-state customer code and the Japan Post customer barcode.
#include "LinearTestSupport.h"
#include "symbology/JapanPostBarcode.h"
#include "symbology/PostnetBarcode.h"
#include "symbology/RoyalMailBarcode.h"

#include <gtest/gtest.h>

using namespace lineartest;

namespace {

constexpr float kPointsPerMillimetre = 72.0f / 25.4f;

// Indices of the bar modules of a module string.
std::vector<int> barIndices(const std::string& modules) {
    std::vector<int> bars;
    for (size_t i = 0; i < modules.size(); ++i) {
        if (modules[i] == '1')
            bars.push_back(int(i));
    }
    return bars;
}

// The 4-state letter of a bar: T tracker, A ascender, D descender, F full.
char stateOf(const NKDBarcode& barcode, int index, float ascenderTop, float trackerBottom) {
    const bool ascends = barcode.barTop(index) >= ascenderTop - 0.01f;
    const bool descends = barcode.barBottom(index) < trackerBottom - 0.01f;
    return ascends ? (descends ? 'F' : 'A') : (descends ? 'D' : 'T');
}

} // namespace

TEST(Postnet, ChecksLengthsAndBarHeights) {
    auto postnet = Make_Barcode<NKDPostnetBarcode>(QStringLiteral("12345"));
    EXPECT_EQ(postnet->checkDigit(), '5');
    EXPECT_TRUE(postnet->isContentValid());
    EXPECT_EQ(postnet->completeBarcode().size(), 94u);
    EXPECT_NEAR(postnet->width(), 101.52f, 1e-4);
    EXPECT_FLOAT_EQ(postnet->height(), 9);
    EXPECT_EQ(Make_Barcode<NKDPostnetBarcode>(QStringLiteral("55555"))->checkDigit(), '5');
    EXPECT_EQ(Make_Barcode<NKDPostnetBarcode>(QStringLiteral("55550"))->checkDigit(), '0');

    for (const char* value : {"123456789", "12345678901"})
        EXPECT_TRUE(Make_Barcode<NKDPostnetBarcode>(QString::fromLatin1(value))->isContentValid()) << value;
    for (const char* value : {"1234", "123456", "1234A", "", "\u00e9\u00e9\u00e9\u00e9\u00e9"})
        EXPECT_FALSE(Make_Barcode<NKDPostnetBarcode>(QString::fromUtf8(value))->isContentValid()) << value;

    // Bars by the published table: 1 is short short short tall tall; check 5 is short tall short tall short.
    auto planet = Make_Barcode<NKDPlanetBarcode>(QStringLiteral("12345"));
    const std::string heights[] = {"sssTT", "ssTsT", "ssTTs", "sTssT", "sTsTs", "sTsTs"};
    const std::vector<int> bars = barIndices(postnet->completeBarcode());
    ASSERT_EQ(bars.size(), 32u);
    for (const NKDPostnetBarcode* barcode : {postnet.get(), static_cast<NKDPostnetBarcode*>(planet.get())}) {
        const bool inverted = barcode == planet.get();
        EXPECT_FLOAT_EQ(barcode->barTop(bars.front()), 9);
        EXPECT_FLOAT_EQ(barcode->barTop(bars.back()), 9);
        for (size_t digit = 0; digit < 6; ++digit) {
            for (size_t bar = 0; bar < 5; ++bar) {
                const bool tall = (heights[digit][bar] == 'T') != inverted;
                EXPECT_FLOAT_EQ(barcode->barTop(bars[1 + 5 * digit + bar]), tall ? 9.0f : 3.6f)
                    << inverted << " digit " << digit << " bar " << bar;
            }
        }
    }
}

TEST(RoyalMail, CharactersCheckAndBars) {
    // The published example: SN34RD1A takes the check character K.
    auto royal = Make_Barcode<NKDRoyalMailBarcode>(QStringLiteral("sn34rd1a"));
    EXPECT_EQ(royal->content(), QStringLiteral("SN34RD1A"));
    EXPECT_TRUE(royal->isContentValid());
    EXPECT_EQ(royal->checkDigit(), 'K');
    EXPECT_TRUE(royal->printsCaption());
    EXPECT_TRUE(royal->printsHeader());
    EXPECT_EQ(royal->completeBarcode().size(), 2u + 8 * 9 + 1);

    const struct {
        const char* value;
        char check;
    } checks[] = {{"0", '0'}, {"Z", 'Z'}, {"00", '7'}, {"ZZ", 'Z'}};
    for (const auto& c : checks)
        EXPECT_EQ(Make_Barcode<NKDRoyalMailBarcode>(QString::fromLatin1(c.value))->checkDigit(), c.check)
            << c.value;

    // Characters outside 0-9 and A-Z are refused instead of becoming empty trackers.
    for (const char* value : {"AB-1", "A B", "AB\u00e9"})
        EXPECT_FALSE(Make_Barcode<NKDRoyalMailBarcode>(QString::fromUtf8(value))->isContentValid()) << value;

    // Start ascender, the bars of 0 (T T F F), 1 (T D A F), A (D A D A), Z (F F T T), the check, stop full.
    auto bars = Make_Barcode<NKDRoyalMailBarcode>(QStringLiteral("01AZ"));
    const std::vector<int> indices = barIndices(bars->completeBarcode());
    std::string states;
    for (const int index : indices)
        states += stateOf(*bars, index, 5.05f * kPointsPerMillimetre, 1.9f * kPointsPerMillimetre);
    EXPECT_EQ(states.substr(0, 17), "A"
                                    "TTFF"
                                    "TDAF"
                                    "DADA"
                                    "FFTT");
    EXPECT_EQ(states.back(), 'F');
    EXPECT_EQ(states.size(), 1u + 4 * 5 + 1);
    // A tracker spans 1.9 to 3.15 mm, the start bar 1.9 to 5.05 mm, the stop bar 0 to 5.05 mm.
    EXPECT_FLOAT_EQ(bars->barBottom(indices[1]), 1.9f * kPointsPerMillimetre);
    EXPECT_FLOAT_EQ(bars->barTop(indices[1]), 3.15f * kPointsPerMillimetre);
    EXPECT_FLOAT_EQ(bars->barBottom(0), 1.9f * kPointsPerMillimetre);
    EXPECT_FLOAT_EQ(bars->barTop(0), 5.05f * kPointsPerMillimetre);
    EXPECT_FLOAT_EQ(bars->barBottom(indices.back()), 0);
    EXPECT_FLOAT_EQ(bars->barTop(indices.back()), 5.05f * kPointsPerMillimetre);
}

TEST(JapanPost, SymbolTextCheckAndBars) {
    auto japan = Make_Barcode<JapanPostBarcode>(QStringLiteral("1234567"));
    EXPECT_EQ(japan->japanpostContents(), QStringLiteral("1234567============="));
    EXPECT_EQ(japan->checkDigit(), '/');
    EXPECT_TRUE(japan->isContentValid());
    const std::string modules = japan->completeBarcode();
    EXPECT_EQ(modules.size(), 133u);
    const std::vector<int> indices = barIndices(modules);
    ASSERT_EQ(indices.size(), 67u);
    EXPECT_FLOAT_EQ(japan->nominalSize(), 10);
    EXPECT_FLOAT_EQ(japan->barWidth(), 10.0f / 6);
    EXPECT_FLOAT_EQ(japan->width(), 133 * 10.0f / 6);

    // Start F D, then 1 (F F T), 2 (F D A), ..., the check "/" (F F F), stop D F.
    const float scale = 10.0f / 10 / 0.3527777777777777f;
    std::string states;
    for (const int index : indices)
        states += stateOf(*japan, index, 3.6f * scale, 1.2f * scale);
    EXPECT_EQ(states.substr(0, 8), "FD"
                                   "FFT"
                                   "FDA");
    EXPECT_EQ(states.substr(states.size() - 5), "FFF"
                                                "DF");
    EXPECT_FLOAT_EQ(japan->barTop(indices[0]), 3.6f * scale);
    EXPECT_FLOAT_EQ(japan->barBottom(indices[0]), 0);

    // Letters become a control character and a digit; characters it cannot write are left out.
    auto letters = Make_Barcode<JapanPostBarcode>(QStringLiteral("1234567-a #"));
    EXPECT_EQ(letters->content(), QStringLiteral("1234567-A"));
    EXPECT_EQ(letters->japanpostContents(), QStringLiteral("1234567-:0=========="));
    EXPECT_TRUE(letters->isContentValid());
    // Past 20 symbol characters the value line keeps only what was written.
    auto longValue = Make_Barcode<JapanPostBarcode>(QStringLiteral("1234567890ABCDEF"));
    EXPECT_EQ(longValue->japanpostContents(), QStringLiteral("1234567890:0:1:2:3:4"));
    EXPECT_EQ(longValue->content(), QStringLiteral("1234567890ABCDE"));

    EXPECT_FALSE(Make_Barcode<JapanPostBarcode>(QStringLiteral("123456"))->isContentValid());
    EXPECT_FALSE(Make_Barcode<JapanPostBarcode>(QStringLiteral("123A4567"))->isContentValid());
    EXPECT_EQ(Make_Barcode<JapanPostBarcode>(QStringLiteral("12345\u00e967")), nullptr);
}

TEST(Planet, PublishedLengthsWithTheirCheckDigits) {
    const struct {
        const char* value;
        bool planet;  // valid as PLANET
        bool postnet; // valid as POSTNET
    } cases[] = {
        {"00123456789", true, true},   {"4012345678901", true, false}, {"12345", true, true},
        {"123456789", true, true},     {"123456789012", false, false}, {"12345678901234", false, false},
        {"401234567890A", false, false},
    };
    for (const auto& c : cases) {
        const QString value = QString::fromLatin1(c.value);
        auto planet = Make_Barcode<NKDPlanetBarcode>(value);
        EXPECT_EQ(planet->isContentValid(), c.planet) << c.value;
        EXPECT_EQ(Make_Barcode<NKDPostnetBarcode>(value)->isContentValid(), c.postnet) << c.value;
        if (!c.planet)
            continue;
        // The check digit makes the digit sum a multiple of ten, and is written after the value.
        int sum = planet->checkDigit() - '0';
        for (const QChar d : value)
            sum += d.digitValue();
        EXPECT_EQ(sum % 10, 0) << c.value;
        EXPECT_EQ(planet->completeBarcode().size(), size_t(3 + 15 * (value.size() + 1) + 1)) << c.value;
    }
}

TEST(JapanPost, TheCutNeverSplitsALetter) {
    const struct {
        const char* value;
        const char* symbol;
        const char* shown;
    } cases[] = {
        // The 20th symbol character would be the shift of a letter without its digit: padding instead.
        {"12345678901ABCDEFG", "12345678901:0:1:2:3=", "12345678901ABCD"},
        {"12345678901KLMNOP", "12345678901;0;1;2;3=", "12345678901KLMN"},
        {"1234567890123UVWXYZ", "1234567890123<0<1<2=", "1234567890123UVW"},
        // A cut after a whole letter, digit or hyphen keeps it.
        {"1234567890ABCDEFG", "1234567890:0:1:2:3:4", "1234567890ABCDE"},
        {"123456789012KLMNOP", "123456789012;0;1;2;3", "123456789012KLMN"},
        {"1234567890123456789-1", "1234567890123456789-", "1234567890123456789-"},
    };
    for (const auto& c : cases) {
        auto japan = Make_Barcode<JapanPostBarcode>(QString::fromLatin1(c.value));
        EXPECT_EQ(japan->japanpostContents(), QString::fromLatin1(c.symbol)) << c.value;
        EXPECT_EQ(japan->content(), QString::fromLatin1(c.shown)) << c.value;
        EXPECT_TRUE(japan->isContentValid()) << c.value;
        // The check character counts the padding that replaced the lone shift.
        int sum = 0;
        for (const QChar ch : japan->japanpostContents()) {
            const char x = char(ch.unicode());
            sum += x >= '0' && x <= '9' ? x - '0' : x == '-' ? 10 : x == ':' ? 11 : x == ';' ? 12 : x == '<' ? 13 : 14;
        }
        const int v = 19 - sum % 19;
        EXPECT_EQ(japan->checkDigit(), "0123456789-:;<=>?./0"[v]) << c.value;
    }
}

TEST(JapanPost, SizeClamps) {
    JapanPostBarcode japan;
    ASSERT_TRUE(japan.initWithContent(QStringLiteral("1234567"), true, 1, 9.5f, 6, -1));
    EXPECT_FLOAT_EQ(japan.nominalSize(), 9.5f);
    // As high as its full bars: 3.6 mm at the nominal size 10.
    EXPECT_FLOAT_EQ(japan.height(), 3.6f * 0.95f / 0.3527777777777777f);
    const struct { float size, expectedSize; } sizes[] = {{12, 11.5f}, {5, 8.5f}, {10.25f, 10.25f}};
    for (const auto& s : sizes) {
        japan.setNominalSize(s.size);
        EXPECT_FLOAT_EQ(japan.nominalSize(), s.expectedSize);
        EXPECT_FLOAT_EQ(japan.barWidth(), s.expectedSize / 6);
        EXPECT_FLOAT_EQ(japan.width(), 133 * s.expectedSize / 6);
    }
    japan.setBarWidth(3);
    EXPECT_FLOAT_EQ(japan.barWidth(), 1.9166666f);
    EXPECT_FLOAT_EQ(japan.nominalSize(), 6 * 1.9166666f);
    japan.setBarWidth(0.5f);
    EXPECT_FLOAT_EQ(japan.barWidth(), 1.3333334f);
    // The height is the picture's, as the generator grows it by the texts and margins: it leaves
    // the code's size alone.
    japan.setHeight(60);
    EXPECT_FLOAT_EQ(japan.height(), 60);
    EXPECT_FLOAT_EQ(japan.nominalSize(), 8);
    EXPECT_FLOAT_EQ(japan.barWidth(), 1.3333334f);
    // The designated initialiser takes only heights from 8 to 11.5; others give the nominal 10.
    JapanPostBarcode outside;
    outside.initWithContent(QStringLiteral("1234567"), true, 1, 7.9f, 6, -1);
    EXPECT_FLOAT_EQ(outside.nominalSize(), 10);
}
