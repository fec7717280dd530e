/*
 * Checks the QR encoder through its public fields. EncodeData runs the whole chain from text to
 * masked modules, and each call to it here gets a fresh encoder, so no test depends on leftovers
 * of an earlier symbol. The results are read from the segment table, the version and the module
 * matrix, or the matrix is drawn and decoded back to text. Other tests call single steps such as
 * GetBitLength, EncodeSourceData, CountPenalty or SetFunctionModule, after setting by hand the
 * fields those steps read.
 */
#include "support/Decode.h"
#include "symbology/QR_Encode.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Segments = std::vector<std::pair<uint8_t, int64_t>>; // mode, length
constexpr uint8_t N = CQR_Encode::QR_MODE_NUMERAL;
constexpr uint8_t A = CQR_Encode::QR_MODE_ALPHABET;
constexpr uint8_t B = CQR_Encode::QR_MODE_8BIT;

// The encoder holds about 40 KB of buffers; keep it off the stack.
std::unique_ptr<CQR_Encode> makeEncoder() {
    return std::make_unique<CQR_Encode>();
}

// The matrix is indexed column first, [x][y], while the image helper takes rows, so the indices
// swap here. Only the value 1 counts as dark.
std::vector<std::vector<bool>> rowsOf(const CQR_Encode& enc) {
    const auto n = size_t(enc.m_nSymbleSize);
    std::vector<std::vector<bool>> rows(n, std::vector<bool>(n));
    for (size_t y = 0; y < n; ++y)
        for (size_t x = 0; x < n; ++x)
            rows[y][x] = enc.m_byModuleData[x][y] == 1;
    return rows;
}

testdecode::Decoded decodeSymbol(const CQR_Encode& enc) {
    testdecode::Options options;
    options.formats = "QRCode";
    options.pure = true;
    return testdecode::decode(testdecode::gridModules(rowsOf(enc), 2, 4), options);
}

// The same seed gives the same text everywhere, because unsigned arithmetic wraps in a defined
// way. Lower case letters exist in neither the numeric nor the alphanumeric mode, so the text
// stays one byte segment whose size is easy to compute.
std::string pseudoRandomLowercase(size_t length, unsigned seed) {
    std::string text(length, 'a');
    for (auto& c : text) {
        seed = seed * 1103515245u + 12345u;
        // Taken from the upper half, since the low bits of such a generator repeat after short
        // periods.
        c = char('a' + (seed >> 16) % 26);
    }
    return text;
}

const char* const kLevelNames = "LMQH";

} // namespace

TEST(QREncode, BitLengthsUseTheIndicatorLengthsOfEachVersionGroup) {
    struct Case {
        uint8_t mode;
        int64_t count;
        int64_t group;
        int64_t bits;
    };
    // The sums are mode indicator, count indicator and data. Groups 0, 1 and 2 stand for versions
    // 1 to 9, 10 to 26 and 27 to 40. Numeric data takes 10 bits for three digits, with 4 or 7 for
    // a rest of one or two; alphanumeric data takes 11 bits for a pair and 6 for a single
    // character.
    const Case cases[] = {
        {N, 1, 0, 4 + 10 + 4}, {N, 2, 1, 4 + 12 + 7},  {N, 3, 2, 4 + 14 + 10},
        {A, 1, 0, 4 + 9 + 6},  {A, 2, 1, 4 + 11 + 11}, {A, 3, 2, 4 + 13 + 17},
        {B, 1, 0, 4 + 8 + 8},  {B, 2, 1, 4 + 16 + 16}, {B, 3, 2, 4 + 16 + 24},
    };
    auto enc = makeEncoder();
    for (const Case& c : cases)
        EXPECT_EQ(enc->GetBitLength(c.mode, c.count, c.group), c.bits)
            << "mode " << int(c.mode) << " count " << c.count << " group " << c.group;
}

TEST(QREncode, SegmentsJoinWhereThatIsShorter) {
    struct Case {
        const char* text;
        Segments segments;
        int64_t bits; // -1: not checked
    };
    // Joining pays when the second header costs more than the denser mode saves. 123ABC takes 24 +
    // 30 = 54 bits as two segments but 4 + 9 + 33 = 46 as one. ABC123456789 takes 30 + 44 = 74
    // bits split and 79 joined, so it stays split.
    const Case cases[] = {
        {"123ABC", {{A, 6}}, 46},
        {"HELLO123", {{A, 8}}, 57},
        {"ABC123456789", {{A, 3}, {N, 9}}, 74},
        {"a1b", {{B, 3}}, 36},
        {"0123456789", {{N, 10}}, 4 + 10 + 34},
        {"hello", {{B, 5}}, 4 + 8 + 40},
    };
    for (const Case& c : cases) {
        auto enc = makeEncoder();
        ASSERT_TRUE(enc->EncodeSourceData(c.text, int64_t(std::strlen(c.text)), 0)) << c.text;
        Segments got;
        for (int64_t i = 0; i < enc->m_ncDataBlock; ++i)
            got.emplace_back(enc->m_byBlockMode[size_t(i)], enc->m_nBlockLength[size_t(i)]);
        EXPECT_EQ(got, c.segments) << c.text;
        EXPECT_EQ(enc->m_ncDataCodeWordBit, c.bits) << c.text;
    }
}

TEST(QREncode, CapacityAtLevelLIsExactlyTheLargestVersion) {
    struct Case {
        char fill;
        size_t length;
        bool fits;
    };
    // Each pair is the longest text that fits version 40 at level L and the same text with one
    // more character, for numeric, alphanumeric and byte mode.
    const Case cases[] = {
        {'7', 7089, true},  {'7', 7090, false}, {'Q', 4296, true},
        {'Q', 4297, false}, {'q', 2953, true},  {'q', 2954, false},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, c.fill);
        auto enc = makeEncoder();
        EXPECT_EQ(enc->EncodeData(CQR_Encode::QR_LEVEL_L, 0, true, -1, text.c_str()), c.fits)
            << c.fill << " x " << c.length;
        if (c.fits) {
            EXPECT_EQ(enc->m_nVersion, 40);
        }
    }
    // The full numeric symbol reads back.
    const std::string digits(7089, '7');
    auto enc = makeEncoder();
    ASSERT_TRUE(enc->EncodeData(CQR_Encode::QR_LEVEL_L, 0, true, -1, digits.c_str()));
    // 7089 digits are 2363 groups of three: 4 + 14 + 23630 = 23648 bits, which is all 2956 data
    // codewords. No bit is left for a terminator, so this also shows that the encoder copes
    // without one.
    EXPECT_EQ(enc->m_ncDataCodeWordBit, 23648);
    EXPECT_EQ(decodeSymbol(*enc).text.toStdString(), digits);
}

TEST(QREncode, ManyShortSegmentsDoNotOverflowTheSegmentTable) {
    // 3000 alternating letters and digits start as 3000 segments and join into one.
    std::string text;
    // The joined segment needs 4 + 13 + 1500 * 11 = 16517 bits, well within version 40. A header
    // for each character would cost far more than that.
    for (int i = 0; i < 1500; ++i)
        text += "A1";
    auto enc = makeEncoder();
    ASSERT_TRUE(enc->EncodeData(CQR_Encode::QR_LEVEL_L, 0, true, -1, text.c_str()));
    EXPECT_EQ(enc->m_ncDataBlock, 1);
    EXPECT_EQ(decodeSymbol(*enc).text.toStdString(), text);

    // Longer than any symbol holds: refused before any work.
    const std::string tooLong(100000, 'x');
    EXPECT_FALSE(makeEncoder()->EncodeData(CQR_Encode::QR_LEVEL_L, 0, true, -1, tooLong.c_str()));
}

TEST(QREncode, VersionRequestsAndRefusals) {
    // As bytes this is 4 + 8 + 800 = 812 bits; version 4 offers 640 at level L and version 5
    // offers 864. The string must outlive the cases, which keep pointers into it.
    const std::string longText(100, 'z'); // version 5 at level L
    struct Case {
        const char* text;
        int64_t level;
        int64_t version;
        bool autoExtend;
        int64_t mask;
        int64_t expectVersion; // 0: refused
    };
    // A requested version is a minimum: the single A stays at 40 when asked to. If the text does
    // not fit, autoExtend decides between a larger version and a refusal. The rows from the empty
    // text on hold one bad argument each, just outside the ranges for version, mask and level.
    const Case cases[] = {
        {"A", 0, 0, true, -1, 1},
        {"A", 0, 40, false, -1, 40},
        {"A", 3, 12, false, 5, 12},
        {longText.c_str(), 0, 2, true, -1, 5},
        {longText.c_str(), 0, 2, false, -1, 0},
        {longText.c_str(), 0, -1, true, -1, 5},
        {longText.c_str(), 0, -1, false, -1, 0},
        {"", 0, 0, true, -1, 0},
        {"A", 0, 41, true, -1, 0},
        {"A", 0, -2, true, -1, 0},
        {"A", 0, 0, true, 8, 0},
        {"A", 0, 0, true, -2, 0},
        {"A", 4, 0, true, -1, 0},
        {"A", -1, 0, true, -1, 0},
    };
    for (const Case& c : cases) {
        auto enc = makeEncoder();
        const bool ok = enc->EncodeData(c.level, c.version, c.autoExtend, c.mask, c.text);
        // Placed before the assertion, so that a refusal in the wrong place still names its case.
        SCOPED_TRACE(testing::Message()
                     << "text of " << std::strlen(c.text) << " level " << c.level << " version " << c.version
                     << " extend " << c.autoExtend << " mask " << c.mask);
        ASSERT_EQ(ok, c.expectVersion != 0);
        if (!ok)
            continue;
        EXPECT_EQ(enc->m_nVersion, c.expectVersion);
        // Version 1 has 21 modules a side, and each further version adds 4.
        EXPECT_EQ(enc->m_nSymbleSize, 17 + 4 * c.expectVersion);
        EXPECT_EQ(decodeSymbol(*enc).text.toStdString(), std::string(c.text));
    }
    EXPECT_FALSE(makeEncoder()->EncodeData(0, 0, true, -1, nullptr));
}

TEST(QREncode, FormatAndVersionInformationWords) {
    struct FormatCase {
        int64_t level;
        int64_t mask;
        uint32_t bits;
    };
    // With level M and mask 0 the five data bits are all zero, and so are their check bits. What
    // remains is the fixed pattern the format word is combined with, 0x5412.
    for (const FormatCase c : {FormatCase{0, 0, 0x77C4}, FormatCase{1, 0, 0x5412}}) {
        auto enc = makeEncoder();
        ASSERT_TRUE(enc->EncodeData(c.level, 0, true, c.mask, "A"));
        const int64_t n = enc->m_nSymbleSize;
        const auto& m = enc->m_byModuleData;
        uint32_t first = 0;
        uint32_t second = 0;
        for (int k = 0; k < 15; ++k) {
            // Bit 0 is at the top of column 8. The path runs down that column, turns at (8, 8) and
            // goes left along row 8. It skips row 6 and column 6, which belong to the timing
            // patterns: bit 6 is at y = 7 and bit 8 at x = 7.
            const int x = k <= 7 ? 8 : k == 8 ? 7 : 14 - k;
            const int y = k <= 5 ? k : k == 6 ? 7 : 8;
            first |= uint32_t(m[x][y]) << k;
            // The second copy is in two parts: bits 0 to 7 run left from the right edge along row
            // 8, and bits 8 to 14 run down column 8 to the bottom edge.
            second |= uint32_t(k <= 7 ? m[n - 1 - k][8] : m[8][n - 15 + k]) << k;
        }
        EXPECT_EQ(first, c.bits) << kLevelNames[c.level] << " mask " << c.mask;
        EXPECT_EQ(second, c.bits) << kLevelNames[c.level] << " mask " << c.mask;
        // This module is dark in every symbol and belongs to neither copy; it sits directly above
        // the lower part of the second one.
        EXPECT_EQ(m[8][n - 8], 1);
    }

    struct VersionCase {
        int64_t version;
        uint32_t bits;
    };
    // Version 7 is the smallest that carries this word and 40 the largest. The upper six of its 18
    // bits are the version itself: 0x28C69 >> 12 is 0x28, which is 40.
    for (const VersionCase c : {VersionCase{7, 0x07C94}, VersionCase{40, 0x28C69}}) {
        auto enc = makeEncoder();
        ASSERT_TRUE(enc->EncodeData(0, c.version, true, -1, "A"));
        const int64_t n = enc->m_nSymbleSize;
        uint32_t topRight = 0;
        uint32_t bottomLeft = 0;
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Three modules per step of i, lowest bit first. The bottom left copy is the same
                // block with x and y exchanged.
                topRight |= uint32_t(enc->m_byModuleData[n - 11 + j][i]) << (3 * i + j);
                bottomLeft |= uint32_t(enc->m_byModuleData[i][n - 11 + j]) << (3 * i + j);
            }
        }
        EXPECT_EQ(topRight, c.bits) << "version " << c.version;
        EXPECT_EQ(bottomLeft, c.bits) << "version " << c.version;
    }
}

TEST(QREncode, AutomaticMaskIsTheFirstWithTheLowestPenalty) {
    for (const char* text : {"HELLO WORLD", "https://example.com/a?b=c", "0123456789012345678901234567890"}) {
        auto chosen = makeEncoder();
        ASSERT_TRUE(chosen->EncodeData(CQR_Encode::QR_LEVEL_M, 0, true, -1, text));
        int64_t best = -1;
        int64_t bestPenalty = 0;
        for (int64_t mask = 0; mask <= 7; ++mask) {
            auto enc = makeEncoder();
            ASSERT_TRUE(enc->EncodeData(CQR_Encode::QR_LEVEL_M, 0, true, mask, text));
            const int64_t penalty = enc->CountPenalty();
            // The strict comparison keeps the lower mask number on a tie, which is the rule the
            // automatic choice has to follow too.
            if (best < 0 || penalty < bestPenalty) {
                best = mask;
                bestPenalty = penalty;
            }
            EXPECT_EQ(decodeSymbol(*enc).text.toStdString(), text) << "mask " << mask;
        }
        EXPECT_EQ(chosen->m_nMaskingNo, best) << text;
    }
}

TEST(QREncode, PenaltyCountsFinderLikePatternsOnlyWithLightOnBothSides) {
    // A 21 x 21 checkerboard scores nothing; row 10 then carries 0000 1011101 and one more module.
    struct Case {
        bool darkAfterPattern;
        int64_t penalty;
    };
    // The row has four light modules before the pattern in both cases; only the module after it
    // changes. Overwriting row 10 also makes column 4 read 1011101 downwards, but with a single
    // light module on each side, and the total of 40 shows that this does not count.
    for (const Case c : {Case{false, 40}, Case{true, 0}}) {
        auto enc = makeEncoder();
        enc->m_nSymbleSize = 21;
        for (int x = 0; x < 21; ++x)
            for (int y = 0; y < 21; ++y)
                enc->m_byModuleData[x][y] = (x + y) % 2;
        // Neighbours always differ, so there are no runs and no 2 x 2 blocks, and 220 dark modules
        // of 441 are close enough to half to cost nothing.
        EXPECT_EQ(enc->CountPenalty(), 0);
        const char* row = c.darkAfterPattern ? "000010111011" : "000010111010";
        for (int x = 0; row[x]; ++x)
            enc->m_byModuleData[x][10] = uint8_t(row[x] - '0');
        EXPECT_EQ(enc->CountPenalty(), c.penalty) << row;
    }
    // One colour everywhere: runs 2 x 21 x 19, blocks 20 x 20 x 3, balance 10 x 10.
    auto enc = makeEncoder();
    enc->m_nSymbleSize = 21;
    for (int x = 0; x < 21; ++x)
        for (int y = 0; y < 21; ++y)
            enc->m_byModuleData[x][y] = 1;
    // A run of 21 scores 3 for its first five modules and 1 for each of the other 16, so 19 for
    // each of the 42 rows and columns. All dark is 50 percent away from balance, ten steps of 5.
    EXPECT_EQ(enc->CountPenalty(), 798 + 1200 + 100);
}

TEST(QREncode, FullSymbolsOfSampledVersionsAndEveryLevelDecode) {
    // Every version at one level in turn, and every level at versions where the block layout
    // changes character (one group, two groups, the largest).
    std::vector<std::pair<int64_t, int64_t>> samples;
    for (int64_t version = 1; version <= 40; ++version)
        samples.emplace_back(version, version % 4);
    for (int64_t version : {1, 7, 14, 27, 40})
        for (int64_t level = 0; level < 4; ++level)
            if (level != version % 4)
                samples.emplace_back(version, level);

    for (const auto& [version, level] : samples) {
        // Byte mode text that fills the version's data codewords.
        const int64_t dataBits = 8 * CQR_Encode::QR_VersonInfo[version].dataCodewords[level];
        // Takes off the mode indicator and the count indicator, 8 bits up to version 9 and 16 from
        // version 10 on, and rounds down to whole bytes. Version 1 at level M has 128 bits: (128 -
        // 4 - 8) / 8 = 14 characters.
        const int64_t capacity = (dataBits - 4 - (version < 10 ? 8 : 16)) / 8;
        const std::string text = pseudoRandomLowercase(size_t(capacity), unsigned(version * 4 + level));
        auto enc = makeEncoder();
        ASSERT_TRUE(enc->EncodeData(level, 0, true, -1, text.c_str()));
        EXPECT_EQ(enc->m_nVersion, version) << kLevelNames[level];
        EXPECT_EQ(decodeSymbol(*enc).text.toStdString(), text)
            << "version " << version << " " << kLevelNames[level];
        // One byte more needs the next version.
        if (version < 40) {
            const std::string more = text + "x";
            auto bigger = makeEncoder();
            ASSERT_TRUE(bigger->EncodeData(level, 0, true, -1, more.c_str()));
            EXPECT_EQ(bigger->m_nVersion, version + 1) << kLevelNames[level];
        }
    }
}

TEST(QREncode, VersionTableIsConsistentWithTheSymbolLayout) {
    // Every version's codewords fill exactly the modules its function patterns leave free, and
    // its blocks add up to its data and total codewords at each level.
    for (int64_t version = 1; version <= 40; ++version) {
        const auto& info = CQR_Encode::QR_VersonInfo[version];
        EXPECT_EQ(info.version, version);
        auto enc = makeEncoder();
        // Version and size must be set before SetFunctionModule, which EncodeData would otherwise
        // take care of. The call marks the modules of the fixed patterns and leaves the others for
        // codewords.
        enc->m_nVersion = version;
        enc->m_nSymbleSize = 17 + 4 * version;
        enc->SetFunctionModule();
        int64_t freeModules = 0;
        for (int64_t x = 0; x < enc->m_nSymbleSize; ++x)
            for (int64_t y = 0; y < enc->m_nSymbleSize; ++y)
                freeModules += (enc->m_byModuleData[x][y] & CQR_Encode::MODULE_FUNCTION) ? 0 : 1;
        // The division drops the up to 7 modules that remain when the free area is no multiple of
        // eight. Version 2 has 359 free modules: 44 codewords and 7 left over.
        EXPECT_EQ(freeModules / 8, info.totalCodewords) << "version " << version;
        for (int level = 0; level < 4; ++level) {
            const auto& g1 = info.group1[level];
            const auto& g2 = info.group2[level];
            SCOPED_TRACE(testing::Message() << "version " << version << " " << kLevelNames[level]);
            EXPECT_EQ(g1.blocks * g1.codewordsPerBlock + g2.blocks * g2.codewordsPerBlock,
                      info.totalCodewords);
            EXPECT_EQ(g1.blocks * g1.dataCodewordsPerBlock + g2.blocks * g2.dataCodewordsPerBlock,
                      info.dataCodewords[level]);
            // A level with a single kind of block leaves the second group at zero blocks, so its
            // sizes are compared only when it is in use. Its blocks then hold one data codeword
            // more but the same number of correction codewords.
            if (g2.blocks > 0) {
                EXPECT_EQ(g2.dataCodewordsPerBlock, g1.dataCodewordsPerBlock + 1);
                EXPECT_EQ(g2.codewordsPerBlock - g2.dataCodewordsPerBlock,
                          g1.codewordsPerBlock - g1.dataCodewordsPerBlock);
            }
        }
    }
}
