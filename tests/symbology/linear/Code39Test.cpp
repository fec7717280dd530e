// Code 39 and its full-ASCII form.
#include "LinearTestSupport.h"
#include "symbology/Code39Barcode.h"

#include <gtest/gtest.h>

using namespace lineartest;

namespace {

// Nine bars and spaces, three of them two modules wide, make twelve modules; the last "0" is the
// gap to the next character. Each pattern is therefore 13 modules long.
const std::string kStar = "1001011011010";

// Asks a barcode that holds no value, so the result depends on the character alone. A character
// the plain set lacks gives an empty string.
std::string pattern(char c) {
    NKDCode39Barcode plain;
    return plain._encodeChar(c);
}

} // namespace

TEST(Code39, PatternsValuesAndValidity) {
    EXPECT_EQ(pattern('0'), "1010011011010");
    EXPECT_EQ(pattern('*'), kStar);
    EXPECT_EQ(pattern('a'), "");

    auto plain = Make_Barcode<NKDCode39Barcode>(QStringLiteral("abc-12"));
    EXPECT_EQ(plain->content(), QStringLiteral("ABC-12"));
    EXPECT_EQ(plain->caption(), QStringLiteral("ABC-12"));
    EXPECT_TRUE(plain->isContentValid());
    EXPECT_EQ(plain->checkDigit(), 0);
    // Six characters with start and stop are 8 patterns of 13 modules, 104 in all. A check
    // character would add a ninth, so this agrees with the check digit of 0.
    EXPECT_EQ(plain->completeBarcode().size(), 13u * 8);
    EXPECT_EQ(plain->completeBarcode().substr(0, 13), kStar);

    // "*" is the start and stop character: inside a value a scanner would stop there.
    EXPECT_FALSE(Make_Barcode<NKDCode39Barcode>(QStringLiteral("AB*CD"))->isContentValid());
    // An ASCII value the set lacks still gives an object, marked invalid, so the pointer can be
    // used without a null test.
    EXPECT_FALSE(Make_Barcode<NKDCode39Barcode>(QStringLiteral("A_B"))->isContentValid());

    // Full ASCII keeps the value as given and writes pairs: +A %O +B.
    auto extended = Make_Barcode<NKDExtendedCode39Barcode>(QStringLiteral("a_b"));
    EXPECT_EQ(extended->caption(), QStringLiteral("a_b"));
    EXPECT_TRUE(extended->isContentValid());
    EXPECT_EQ(extended->completeBarcode(), kStar + pattern('+') + pattern('A') + pattern('%') + pattern('O') +
                                               pattern('+') + pattern('B') + kStar);
    // Three characters become six patterns; with start and stop that is 8 * 13 = 104 modules.
    EXPECT_FLOAT_EQ(extended->width(), 104 * extended->barWidth());
    // Without the extended option the decoder returns the pairs as drawn, not the characters they
    // stand for.
    EXPECT_EQ(decodeSymbol(*extended, {"Code39"}).text, QStringLiteral("+A%O+B"));

    // "*" has a pair of its own in full ASCII; control characters have none.
    auto star = Make_Barcode<NKDExtendedCode39Barcode>(QStringLiteral("a*b"));
    EXPECT_TRUE(star->isContentValid());
    EXPECT_EQ(star->_encodeChar('*'), pattern('/') + pattern('J'));
    EXPECT_FALSE(Make_Barcode<NKDExtendedCode39Barcode>(QStringLiteral("a\tb"))->isContentValid());
    EXPECT_FALSE(Make_Barcode<NKDExtendedCode39Barcode>(QStringLiteral("a\x7f"))->isContentValid());
}

TEST(Code39, RandomValuesDecode) {
    std::mt19937 rng(39);
    const std::string plainAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    for (int n = 0; n < 200; ++n) {
        const std::string value = randomText(rng, plainAlphabet, 1, 16);
        auto barcode = Make_Barcode<NKDCode39Barcode>(qs(value));
        ASSERT_TRUE(barcode->isContentValid()) << value;
        const testdecode::Decoded read = decodeSymbol(*barcode, {"Code39"});
        ASSERT_TRUE(read.ok) << value;
        EXPECT_EQ(read.text, barcode->caption());
    }
    testdecode::Options extendedMode{"Code39"};
    // Now the decoder folds each pair back into one character, so its text can be compared with
    // the caption directly.
    extendedMode.code39Extended = true;
    for (int n = 0; n < 200; ++n) {
        // The range stops short of the control characters and 127, which have no pair and would
        // make the value invalid.
        const std::string value = randomText(rng, asciiRange(32, 126), 1, 16);
        auto barcode = Make_Barcode<NKDExtendedCode39Barcode>(qs(value));
        ASSERT_TRUE(barcode->isContentValid()) << value;
        const testdecode::Decoded read = decodeSymbol(*barcode, extendedMode);
        ASSERT_TRUE(read.ok) << value;
        EXPECT_EQ(read.text, barcode->caption());
    }
}
