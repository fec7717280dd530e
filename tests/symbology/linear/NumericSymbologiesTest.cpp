// Interleaved and industrial 2 of 5, Codabar and modified Plessey.
#include "LinearTestSupport.h"
#include "symbology/CodabarBarcode.h"
#include "symbology/PlesseyBarcode.h"
#include "symbology/TwoOfFiveBarcode.h"

#include <gtest/gtest.h>

using namespace lineartest;

namespace {

// Modules of alternating bar and space widths, a bar first ("313111" is wide bar, narrow
// space, wide bar, narrow space, narrow bar, narrow space, with wide = 3 modules).
std::string fromWidths(const std::string& widths) {
    std::string modules;
    bool bar = true;
    for (const char w : widths) {
        modules.append(size_t(w - '0'), bar ? '1' : '0');
        bar = !bar;
    }
    return modules;
}

} // namespace

TEST(TwoOfFive, InterleavedPairsAndCaption) {
    auto odd = Make_Barcode<NKDInterleavedTwoOfFiveBarcode>(QStringLiteral("123"));
    auto even = Make_Barcode<NKDInterleavedTwoOfFiveBarcode>(QStringLiteral("0123"));
    EXPECT_TRUE(odd->isContentValid());
    // 123 is written as the pairs 01 and 23, and its caption shows the leading zero it reads as.
    EXPECT_EQ(odd->barcode(), even->barcode());
    EXPECT_EQ(odd->caption(), QStringLiteral("0123"));
    EXPECT_EQ(odd->completeBarcode().size(), 4u + 2 * 18 + 5);
    EXPECT_EQ(odd->completeBarcode().substr(0, 4), "1010");
    EXPECT_EQ(odd->completeBarcode().substr(odd->completeBarcode().size() - 5), "11101");
    // The pair 12: bars of 1 (WNNNW) interleaved with the spaces of 2 (NWNNW).
    auto pair = Make_Barcode<NKDInterleavedTwoOfFiveBarcode>(QStringLiteral("12"));
    EXPECT_EQ(pair->barcode(), fromWidths("3113111133"));
    EXPECT_EQ(pair->caption(), QStringLiteral("12"));

    for (const char* value : {"12A4", "1 2", "1.5"}) {
        EXPECT_FALSE(
            Make_Barcode<NKDInterleavedTwoOfFiveBarcode>(QString::fromUtf8(value))->isContentValid());
        EXPECT_FALSE(Make_Barcode<NKDIndustrialTwoOfFiveBarcode>(QString::fromUtf8(value))->isContentValid());
    }
    EXPECT_TRUE(Make_Barcode<NKDInterleavedTwoOfFiveBarcode>(QString())->isContentValid());
}

TEST(TwoOfFive, IndustrialFollowsThePublishedTable) {
    // Every digit in five bars (two wide), every space narrow; start and stop as published.
    const char* digitWidths[10] = {"1111313111", "3111111131", "1131111131", "3131111111", "1111311131",
                                   "3111311111", "1131311111", "1111113131", "3111113111", "1131113111"};
    std::string expected = fromWidths("313111");
    for (const char* widths : digitWidths)
        expected += fromWidths(widths);
    expected += fromWidths("31113");
    auto barcode = Make_Barcode<NKDIndustrialTwoOfFiveBarcode>(QStringLiteral("0123456789"));
    ASSERT_TRUE(barcode->isContentValid());
    EXPECT_EQ(barcode->completeBarcode(), expected);
    EXPECT_FLOAT_EQ(barcode->width(), float(expected.size()) * barcode->barWidth());
    // No pairing, so no leading zero.
    auto odd = Make_Barcode<NKDIndustrialTwoOfFiveBarcode>(QStringLiteral("123"));
    EXPECT_EQ(odd->caption(), QStringLiteral("123"));
    EXPECT_EQ(odd->completeBarcode(), fromWidths("313111") + fromWidths(digitWidths[1]) +
                                          fromWidths(digitWidths[2]) + fromWidths(digitWidths[3]) +
                                          fromWidths("31113"));
}

TEST(TwoOfFive, RandomInterleavedValuesDecode) {
    std::mt19937 rng(25);
    for (int n = 0; n < 300; ++n) {
        const std::string value = randomText(rng, digits(), 6, 20);
        auto barcode = Make_Barcode<NKDInterleavedTwoOfFiveBarcode>(qs(value));
        const testdecode::Decoded read = decodeSymbol(*barcode, {"ITF"});
        ASSERT_TRUE(read.ok) << value;
        EXPECT_EQ(read.text, barcode->caption());
    }
}

TEST(Codabar, PatternsAndValidity) {
    NKDCodabarBarcode codabar;
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_EQ(codabar._encodeChar(digit).size(), 11u) << digit;
    EXPECT_EQ(codabar._encodeChar('a'), "");

    auto barcode = Make_Barcode<NKDCodabarBarcode>(QStringLiteral("12-$:/.+8"));
    EXPECT_TRUE(barcode->isContentValid());
    const std::string modules = barcode->completeBarcode();
    EXPECT_EQ(modules.substr(0, 10), "1011001001");
    EXPECT_EQ(modules.substr(modules.size() - 10), "1001001011");
    // A to D are start and stop characters; lower case has no pattern.
    for (const char* value : {"12A3", "B", "1C", "D1", "12a3", "1 2"})
        EXPECT_FALSE(Make_Barcode<NKDCodabarBarcode>(QString::fromLatin1(value))->isContentValid()) << value;
}

TEST(Codabar, RandomValuesDecode) {
    std::mt19937 rng(27);
    testdecode::Options withStartStop{"Codabar"};
    withStartStop.codabarStartEnd = true;
    for (int n = 0; n < 300; ++n) {
        // The decoder reads no symbol of a single character. Every fourth value ends in "8",
        // so that its pattern is also read next to the stop character.
        const std::string value = randomText(rng, "0123456789-$:/.+", 2, 16) + (n % 4 == 0 ? "8" : "");
        auto barcode = Make_Barcode<NKDCodabarBarcode>(qs(value));
        ASSERT_TRUE(barcode->isContentValid());
        const testdecode::Decoded read = decodeSymbol(*barcode, withStartStop);
        ASSERT_TRUE(read.ok) << value;
        EXPECT_EQ(read.text, QStringLiteral("A") + barcode->caption() + QStringLiteral("B"));
    }
}

TEST(ModifiedPlessey, CheckDigitsAndPatterns) {
    const std::pair<const char*, int> checks[] = {{"1234567", 4}, {"12", 5}, {"0", 0}, {"", 0}};
    for (const auto& [value, check] : checks) {
        auto barcode = Make_Barcode<NKDModifiedPlesseyBarcode>(QString::fromLatin1(value));
        EXPECT_TRUE(barcode->isContentValid()) << value;
        EXPECT_EQ(barcode->checkDigit(), check) << value;
    }
    NKDModifiedPlesseyBarcode plessey;
    EXPECT_EQ(plessey._encodeChar('0'), "100100100100");
    EXPECT_EQ(plessey._encodeChar('9'), "110100100110");
    EXPECT_EQ(plessey._encodeChar(9), "110100100110");
    // The check digit is written even when it is 0.
    auto twelve = Make_Barcode<NKDModifiedPlesseyBarcode>(QStringLiteral("12"));
    EXPECT_EQ(twelve->completeBarcode(), "110" + plessey._encodeChar('1') + plessey._encodeChar('2') +
                                             plessey._encodeChar('5') + "1001");
    auto zero = Make_Barcode<NKDModifiedPlesseyBarcode>(QStringLiteral("0"));
    EXPECT_EQ(zero->completeBarcode(), "110" + std::string("100100100100") + "100100100100" + "1001");
    EXPECT_FLOAT_EQ(zero->width(), 31 * zero->barWidth());

    // Letters belong to the hexadecimal form only; control characters to neither.
    for (const char* value : {"12A", "1 2", "1\x03"})
        EXPECT_FALSE(Make_Barcode<NKDModifiedPlesseyBarcode>(QString::fromLatin1(value))->isContentValid())
            << value;
    EXPECT_FALSE(Make_Barcode<NKDModifiedPlesseyHexBarcode>(QStringLiteral("1G"))->isContentValid());
    EXPECT_FALSE(Make_Barcode<NKDModifiedPlesseyHexBarcode>(QStringLiteral("1\x02"))->isContentValid());
}

TEST(ModifiedPlessey, HexadecimalForm) {
    auto hex = Make_Barcode<NKDModifiedPlesseyHexBarcode>(QStringLiteral("a"));
    EXPECT_EQ(hex->content(), QStringLiteral("A"));
    EXPECT_TRUE(hex->isContentValid());
    EXPECT_EQ(hex->checkDigit(), 3);
    EXPECT_EQ(hex->_encodeChar('A'), "1000111010001110");
    EXPECT_EQ(hex->_encodeChar('F'), "1110111011101110");
    EXPECT_EQ(hex->_encodeChar('7'), "100110110110");
    EXPECT_EQ(hex->completeBarcode(), "110" + std::string("1000111010001110") + hex->_encodeChar(3) + "1001");
}
