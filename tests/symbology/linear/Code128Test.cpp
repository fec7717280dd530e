// Code 128: the code set choice, the check symbol, SHIFT for characters a fixed set lacks,
// and symbols read back by an independent decoder.
#include "LinearTestSupport.h"
#include "symbology/Code128Barcode.h"

#include <gtest/gtest.h>

using namespace lineartest;

namespace {

std::unique_ptr<NKDCode128Barcode> make(int codeSet, const QString& value) {
    auto barcode = std::make_unique<NKDCode128Barcode>();
    barcode->setCodeSet(codeSet);
    if (!barcode->initWithContent(value))
        return nullptr;
    return barcode;
}

constexpr int A = NKDCode128Barcode::kSetA;
constexpr int B = NKDCode128Barcode::kSetB;
constexpr int C = NKDCode128Barcode::kSetC;
constexpr int Auto = NKDCode128Barcode::kAutomatic;

std::string symbol(int value) {
    return NKDCode128Barcode::_encodeNumberPair(value);
}

} // namespace

TEST(Code128, CodeSetChoiceCheckAndCaption) {
    struct Case {
        int requested;
        QString value;
        int chosen;
        int check;
        size_t symbols; // between start and stop, check included
        QString caption;
        bool valid;
    };
    const Case cases[] = {
        {Auto, QStringLiteral("0123"), C, 49, 3, QStringLiteral("0123"), true},
        {Auto, QString(), C, 2, 1, QString(), true},
        // An odd count of digits is written in set B, so no digit is added to the value.
        {Auto, QStringLiteral("12345"), B, (104 + 17 + 2 * 18 + 3 * 19 + 4 * 20 + 5 * 21) % 103, 6,
         QStringLiteral("12345"), true},
        // Set C writes pairs: an odd value gains a leading zero, shown in the caption too.
        {C, QStringLiteral("123"), C, 49, 3, QStringLiteral("0123"), true},
        {C, QStringLiteral("12A4"), C, -1, 0, QString(), false},
        // A tie between control characters and lower-case letters goes to set B.
        {Auto, QStringLiteral("AB\tc"), B, -1, 6, QStringLiteral("AB\tc"), true},
        // More control characters than lower-case letters start in set A, which SHIFTs to B for the "c".
        {Auto, QStringLiteral("A\t\tc"), A, (103 + 33 + 2 * 73 + 3 * 73 + 4 * 98 + 5 * 67) % 103, 6,
         QStringLiteral("A\t\tc"), true},
        // A space counts value 0 in the check.
        {B, QStringLiteral("A B"), B, (104 + 1 * 33 + 2 * 0 + 3 * 34) % 103, 4, QStringLiteral("A B"), true},
        {A, QStringLiteral("abc"), A, -1, 0, QString(), false},
        {Auto, QStringLiteral("\u00e9"), Auto, -1, 0, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        auto barcode = make(c.requested, c.value);
        if (!barcode) {
            EXPECT_FALSE(c.valid);
            continue;
        }
        EXPECT_EQ(barcode->codeSet(), c.chosen);
        EXPECT_EQ(barcode->isContentValid(), c.valid);
        if (c.check >= 0) {
            EXPECT_EQ(barcode->checkDigit(), c.check);
        }
        if (!c.valid)
            continue;
        EXPECT_EQ(barcode->caption(), c.caption);
        EXPECT_EQ(barcode->completeBarcode().size(), 11 * (c.symbols + 1) + 13);
        EXPECT_FLOAT_EQ(barcode->width(), float(barcode->completeBarcode().size()) * barcode->barWidth());
    }

    // Start, pairs 01 and 23, check 49, stop.
    auto pairs = make(Auto, QStringLiteral("0123"));
    EXPECT_EQ(pairs->completeBarcode(),
              "11010011100" + symbol(1) + symbol(23) + symbol(49) + "1100011101011");
    EXPECT_EQ(make(C, QStringLiteral("123"))->completeBarcode(), pairs->completeBarcode());
}

TEST(Code128, CharactersAFixedSetLacksAreShifted) {
    const int kShift = 98;
    // Set B has no tab: SHIFT, then the tab's set A value 73; both count in the check.
    auto b = make(B, QStringLiteral("A\tB"));
    ASSERT_TRUE(b->isContentValid());
    const int checkB = (104 + 1 * 33 + 2 * kShift + 3 * 73 + 4 * 34) % 103;
    EXPECT_EQ(b->checkDigit(), checkB);
    EXPECT_EQ(b->barcode(), symbol(33) + symbol(kShift) + symbol(73) + symbol(34) + symbol(checkB));

    // Set A has no "|": SHIFT, then its set B value 92.
    auto a = make(A, QStringLiteral("A|"));
    ASSERT_TRUE(a->isContentValid());
    const int checkA = (103 + 1 * 33 + 2 * kShift + 3 * 92) % 103;
    EXPECT_EQ(a->checkDigit(), checkA);
    EXPECT_EQ(a->barcode(), symbol(33) + symbol(kShift) + symbol(92) + symbol(checkA));
    EXPECT_EQ(a->_encodeChar('|'), symbol(kShift) + symbol(92));
    EXPECT_EQ(a->_encodeChar('|', A), "");
    EXPECT_FALSE(a->_canEncodeChar('|', A));
    EXPECT_EQ(NKDCode128Barcode::_encodeNumberPair(103), "");
}

TEST(Code128, RandomValuesDecode) {
    std::mt19937 rng(128);
    struct Family {
        int codeSet;
        std::string alphabet;
        int minLength;
    };
    // Set A refuses "a".."{", and carries the other characters it lacks by SHIFT; set B
    // carries the control characters by SHIFT.
    const Family families[] = {
        {A, asciiRange(0, 96) + asciiRange(124, 127), 1},
        {B, asciiRange(0, 127), 1},
        {C, digits(), 1},
        {Auto, asciiRange(32, 126), 1},
        {Auto, asciiRange(0, 127), 1},
        {Auto, digits(), 1},
    };
    for (const Family& family : families) {
        for (int n = 0; n < 100; ++n) {
            const std::string value = randomText(rng, family.alphabet, family.minLength, 16);
            auto barcode = make(family.codeSet, qs(value));
            ASSERT_NE(barcode, nullptr);
            ASSERT_TRUE(barcode->isContentValid()) << family.codeSet << " " << value;
            const testdecode::Decoded read = decodeSymbol(*barcode, {"Code128"});
            ASSERT_TRUE(read.ok) << family.codeSet << " " << barcode->caption().toStdString();
            EXPECT_EQ(read.bytes, barcode->caption().toLatin1()) << family.codeSet;
        }
    }
}

TEST(Code128, AutomaticModeCarriesEveryAsciiValue) {
    const int kShift = 98, kCodeA = 101, kCodeB = 100;
    const struct {
        QString value;
        std::vector<int> symbols; // data symbols, check excluded
    } cases[] = {
        // Set A start, one lower-case letter by SHIFT.
        {QStringLiteral("\t\ta"), {73, 73, kShift, 65}},
        // A run of lower-case letters changes to set B, and a run of controls back to set A.
        {QStringLiteral("\t\tab\r\n"), {73, 73, kCodeB, 65, 66, kCodeA, 77, 74}},
        // Set B start, a run of controls changes to set A, a single one is shifted.
        {QStringLiteral("ab\x01\x02" "cd\x03" "e"), {65, 66, kCodeA, 65, 66, kCodeB, 67, 68, kShift, 67, 69}},
        {QStringLiteral("\x1b[0m\x7f\x00x9"), {}},
        {QStringLiteral("\x00\x01\x02\x03\x04\x05" "abc123~\x7f"), {}},
    };
    for (const auto& c : cases) {
        const auto barcode = make(Auto, c.value);
        ASSERT_NE(barcode, nullptr);
        ASSERT_TRUE(barcode->isContentValid());
        if (!c.symbols.empty()) {
            std::string expected;
            int check = barcode->codeSet() == A ? 103 : 104;
            int weight = 1;
            for (const int s : c.symbols) {
                expected += symbol(s);
                check += weight++ * s;
            }
            EXPECT_EQ(barcode->barcode(), expected + symbol(check % 103));
        }
        const testdecode::Decoded read = decodeSymbol(*barcode, {"Code128"});
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.bytes, c.value.toLatin1());
        // A copy writes the same symbol.
        EXPECT_EQ(barcode->copy()->completeBarcode(), barcode->completeBarcode());
    }
}
