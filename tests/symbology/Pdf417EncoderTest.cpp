/*
 * Checks the PDF417 encoder from the outside. A test fills a pdf417param after pdf417init, calls
 * paintCode, then reads the same struct, which now holds the error code, the final layout, the
 * full codeword sequence and the packed bitmap. The content tests turn that bitmap back into an
 * image and decode it, so a slip in compaction, correction or row layout shows up as different
 * bytes. Others compare codewords worked out by hand, or test the algebra of the correction
 * codewords without a decoder.
 */
#include "symbology/Pdf417Encoder.h"

#include "support/Decode.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pdf417option;

// Passes the length along with the pointer, so zero bytes inside the text count as data. The level
// matters when the options hold UseErrorLevel; otherwise the amount of data decides it.
pdf417param encodeText(const std::string& text, int options = 0, int level = 2) {
    pdf417param p;
    pdf417init(p);
    p.text = text.data();
    p.lenText = int(text.size());
    p.options = options;
    p.errorLevel = level;
    paintCode(p);
    // The returned struct outlives the caller's string, which is often a temporary. The literal
    // replaces a pointer that would dangle once that string is gone.
    p.text = "";
    return p;
}

// Skips compaction and hands over finished codewords, so a test can set the exact data size. Rows
// and columns count according to the Fixed options passed in.
pdf417param encodeRaw(int count, int options, int level = 0, int rows = 0, int columns = 0) {
    pdf417param p;
    pdf417init(p);
    p.options = RawCodewords | options;
    p.errorLevel = level;
    p.codeRows = rows;
    p.codeColumns = columns;
    // On input this is the number of data codewords, descriptor included. After paintCode it also
    // covers padding and correction, so callers must not read it as the data size again.
    p.lenCodewords = count;
    // The length descriptor counts itself, so it must equal lenCodewords; a mismatch is refused
    // with error 2. The modulo keeps the other values within 0 to 928, the range a codeword may
    // have: the first two are 48 and 85.
    p.codewords[0] = count;
    for (int i = 1; i < count; ++i)
        p.codewords[size_t(i)] = (i * 37 + 11) % 929;
    paintCode(p);
    return p;
}

// The data codewords after the length descriptor, pad codewords left out.
std::vector<int> dataCodewords(const pdf417param& p) {
    std::vector<int> data(p.codewords.begin() + 1, p.codewords.begin() + p.codewords[0]);
    // Only the 900s at the end go. One in the middle is a latch back to text and has to stay for
    // the tests that look for it.
    while (!data.empty() && data.back() == 900)
        data.pop_back();
    return data;
}

// Rows are whole bytes, highest bit leftmost: column 10 is in the row's byte 1 under mask 0x20.
// lenBits counts bytes despite its name, which is why dividing it by the rows gives the row
// stride.
bool bitSet(const pdf417param& p, int row, int column) {
    const int bytesPerRow = p.lenBits / p.codeRows;
    return p.outBits[size_t(row * bytesPerRow + column / 8)] & (0x80 >> (column % 8));
}

// The symbol as a scanner would see it: rows three modules high, two pixels per module.
QImage symbolImage(const pdf417param& p) {
    const bool inverted = p.options & InvertBitmap;
    std::vector<std::vector<bool>> dark;
    for (int r = 0; r < p.codeRows; ++r) {
        std::vector<bool> row(size_t(p.bitColumns));
        // Comparing with the flag undoes InvertBitmap, so a dark module comes out true for both
        // kinds of bitmap.
        for (int c = 0; c < p.bitColumns; ++c)
            row[size_t(c)] = bitSet(p, r, c) != inverted;
        for (int k = 0; k < 3; ++k)
            dark.push_back(row);
    }
    return testdecode::gridModules(dark, 2, 2);
}

// A failed decode returns a marker text, so the comparison in the caller fails and its message
// tells an unreadable symbol from a wrong one.
QByteArray decodedBytes(const pdf417param& p) {
    testdecode::Options options;
    options.formats = "PDF417";
    const auto d = testdecode::decode(symbolImage(p), options);
    return d.ok ? d.bytes : QByteArray("<not decoded>");
}

// Text, digit runs long and short, punctuation, control characters and bytes above 126.
std::string randomText(std::mt19937& rng, int pieces) {
    // The sequence of mt19937 is fixed by the C++ standard, while the standard distributions may
    // differ between libraries. Taking the remainder keeps the texts the same everywhere for a
    // given seed.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    static const std::string punctuation = ";<>@[\\]_`~!,:-.$/\"|*()?{}'#&+%=^ ";
    std::string s;
    for (int i = 0; i < pieces; ++i) {
        const int len = 1 + pick(14);
        switch (pick(7)) {
        case 0:
            for (int k = 0; k < len; ++k)
                s += char('a' + pick(26));
            break;
        case 1:
            for (int k = 0; k < len; ++k)
                s += char('A' + pick(26));
            break;
        case 2: // digit runs, some long enough for numeric compaction
            for (int k = 0; k < len + pick(2) * 12; ++k)
                s += char('0' + pick(10));
            break;
        case 3:
            for (int k = 0; k < len; ++k)
                s += punctuation[size_t(pick(int(punctuation.size())))];
            break;
        case 4: // bytes above 126
            for (int k = 0; k < 1 + pick(8); ++k)
                s += char(127 + pick(129));
            break;
        case 5: { // control characters, text ones and others, the zero byte included
            // The explicit length of 7 keeps the final zero byte; built from the pointer alone,
            // the string would end before it.
            static const std::string controls("\r\n\t\x01\x1b\x7f\0", 7);
            s += controls[size_t(pick(int(controls.size())))];
            break;
        }
        default: // a single byte inside text
            s += "ab";
            s += char(128 + pick(128));
            s += "cd";
            break;
        }
    }
    return s;
}

TEST(Pdf417Encoder, AbcGivesTheSmallestSymbol) {
    pdf417param p;
    pdf417init(p);
    p.text = "abc";
    p.options = UseErrorLevel;
    p.errorLevel = 2;
    p.aspectRatio = 1.0f;
    p.yHeight = 3.0f;
    paintCode(p);
    ASSERT_EQ(p.error, 0);
    // lenText was not set above, so this shows that the encoder measured the terminated string
    // itself.
    EXPECT_EQ(p.lenText, 3);
    // Text compaction packs two values into one codeword as 30 * first + second. The latch to
    // lower case is 27 and a is 0, giving 810; b and c are 1 and 2, giving 32. The leading 3
    // counts itself and these two.
    EXPECT_EQ((std::vector<int>(p.codewords.begin(), p.codewords.begin() + 3)),
              (std::vector<int>{3, 810, 32}));
    EXPECT_EQ(p.codeColumns, 1);
    EXPECT_EQ(p.codeRows, 11);
    EXPECT_EQ(p.errorLevel, 2);
    EXPECT_EQ(p.lenCodewords, 11); // 3 data, 8 correction, no pad
    // Start, left indicator, one data column and right indicator take 17 modules each and the stop
    // pattern 18: 4 * 17 + 18 = 86. That needs 11 bytes per row, hence 11 * 11 bytes for 11 rows.
    EXPECT_EQ(p.bitColumns, 86);
    EXPECT_EQ(p.lenBits, 11 * 11);
    EXPECT_EQ(decodedBytes(p), QByteArray("abc"));
}

TEST(Pdf417Encoder, ErrorLevelFollowsDataSizeAndWhatFits) {
    struct Case {
        int codewords, options, requested, columns, level;
    };
    // Each layout is exact enough that no spare room raises the level afterwards.
    const Case cases[] = {
        {40, 0, 0, 16, 2},
        {41, 0, 0, 19, 3},
        {160, 0, 0, 16, 3},
        {161, 0, 0, 30, 4},
        {320, 0, 0, 16, 4},
        {321, 0, 0, 5, 5},
        {3, UseErrorLevel, 8, 5, 8},
        {3, UseErrorLevel, 9, 5, 8},
        {900, UseErrorLevel, 8, 30, 3},
        {3, UseErrorLevel, -1, 1, 0},
    };
    for (const Case& c : cases) {
        const pdf417param p = encodeRaw(c.codewords, FixedColumns | c.options, c.requested, 0, c.columns);
        ASSERT_EQ(p.error, 0) << c.codewords;
        EXPECT_EQ(p.errorLevel, c.level) << c.codewords << " codewords, level " << c.requested;
        EXPECT_EQ(p.lenCodewords, p.codeRows * p.codeColumns);
    }
}

TEST(Pdf417Encoder, SegmentsChooseTheirCompaction) {
    const std::string digits13 = "1234567890123";
    const std::string digits12 = "123456789012";
    struct Case {
        std::string text;
        std::vector<int> data; // exact data codewords, when given
        bool numeric;          // a numeric latch appears
    };
    // The literals are split after \xE9 because a following b or c would be read as another hex
    // digit. Digits alone switch to numeric compaction from 8 on, but between letters 12 are still
    // too few and 13 are enough. For 12345678 a 1 is put in front and 112345678 is written in base
    // 900: 138, 628, 478.
    const Case cases[] = {
        {"abc", {810, 32}, false},
        // A byte shifted into text; the pad 29 first when the halves are odd.
        {"ab\xE9"
         "c",
         {810, 59, 913, 233, 89},
         false},
        {"a\xE9"
         "bc",
         {810, 913, 233, 32},
         false},
        {"12345678", {902, 138, 628, 478}, true},
        {"123456789012", {}, true},
        {"1234567", {}, false},
        {"ab" + digits13 + "cd", {}, true},
        {"ab" + digits12 + "cd", {}, false},
    };
    for (const Case& c : cases) {
        const pdf417param p = encodeText(c.text);
        ASSERT_EQ(p.error, 0) << c.text;
        const std::vector<int> data = dataCodewords(p);
        if (!c.data.empty()) {
            EXPECT_EQ(data, c.data) << c.text;
        }
        // Searching for 902 is unambiguous: text pairs reach at most 29 * 30 + 29 = 899, bytes at
        // most 255 after a shift, and base 900 digits stay below 900.
        EXPECT_EQ(std::count(data.begin(), data.end(), 902) > 0, c.numeric) << c.text;
        EXPECT_EQ(decodedBytes(p), QByteArray::fromStdString(c.text)) << c.text;
    }

    // Text after a numeric segment latches back; the leading text does not latch.
    const std::vector<int> mixed = dataCodewords(encodeText("ab" + digits13 + "cd"));
    // A PDF417 reader starts in text compaction, so a latch in front would only cost a codeword.
    EXPECT_NE(mixed.front(), 900);
    const auto numeric = std::find(mixed.begin(), mixed.end(), 902);
    EXPECT_NE(std::find(numeric, mixed.end(), 900), mixed.end());

    // Byte compaction: 924 for a multiple of six bytes, 901 otherwise with the rest one per codeword.
    const std::vector<int> twelve = dataCodewords(encodeText(std::string(12, '\xE9')));
    // Six bytes become five codewords in base 900, so twelve bytes take ten plus the latch. The
    // thirteenth byte then adds one codeword holding its plain value.
    ASSERT_EQ(twelve.size(), 11u);
    EXPECT_EQ(twelve.front(), 924);
    const std::vector<int> thirteen = dataCodewords(encodeText(std::string(13, '\xE9')));
    ASSERT_EQ(thirteen.size(), 12u);
    EXPECT_EQ(thirteen.front(), 901);
    EXPECT_EQ(thirteen.back(), 0xE9);
}

TEST(Pdf417Encoder, TooMuchDataIsRefusedWithoutAMatrix) {
    // By size, 1900 letters need about 950 codewords in pairs, 1200 bytes need 1000 and 2800
    // digits about 955, at 15 codewords for 44 digits. All stay under the byte limit, so the
    // codeword limit is what refuses them.
    const std::string cases[] = {
        std::string(5421, 'a'),    // over 5420 bytes
        std::string(1900, 'a'),    // text codewords past 926
        std::string(1200, '\xE9'), // byte codewords past 926
        std::string(2800, '7'),    // numeric codewords past 926
    };
    for (const std::string& text : cases) {
        const pdf417param p = encodeText(text);
        EXPECT_EQ(p.error, 1) << text.size();
        EXPECT_TRUE(p.outBits.empty());
        EXPECT_EQ(p.lenBits, 0);
    }
}

TEST(Pdf417Encoder, InconsistentRawCodewordsAreRefused) {
    struct Case {
        int count, first, value;
    };
    // Each case breaks one rule: no codewords, too many to leave room for correction, a descriptor
    // that disagrees with the count, and a value just above or below the range 0 to 928.
    const Case cases[] = {{0, 0, 1}, {927, 927, 1}, {5, 4, 1}, {5, 5, 929}, {5, 5, -1}};
    for (const Case& c : cases) {
        pdf417param p;
        pdf417init(p);
        p.options = RawCodewords;
        p.lenCodewords = c.count;
        p.codewords.fill(c.value);
        // Must follow the fill, which would otherwise overwrite the descriptor.
        p.codewords[0] = c.first;
        paintCode(p);
        EXPECT_EQ(p.error, 2) << c.count << " " << c.value;
        EXPECT_TRUE(p.outBits.empty());
    }
}

TEST(Pdf417Encoder, RectanglesLargerThan928BecomeTheMaximalOnes) {
    struct Case {
        int rows, columns, expectRows, expectColumns;
    };
    // The requests ask for 1800 and 2250 codewords. 58 * 16 and 32 * 29 both give exactly 928, the
    // most a symbol may hold.
    const Case cases[] = {{90, 20, 58, 16}, {90, 25, 32, 29}};
    for (const Case& c : cases) {
        pdf417param p;
        pdf417init(p);
        p.text = "abc";
        p.options = FixedRectangle;
        p.codeRows = c.rows;
        p.codeColumns = c.columns;
        paintCode(p);
        ASSERT_EQ(p.error, 0);
        EXPECT_EQ(p.codeRows, c.expectRows);
        EXPECT_EQ(p.codeColumns, c.expectColumns);
        EXPECT_EQ(p.lenCodewords, 928);
        EXPECT_EQ(decodedBytes(p), QByteArray("abc"));
    }
}

TEST(Pdf417Encoder, SpareRoomRaisesTheErrorLevelBeforePadding) {
    pdf417param p;
    pdf417init(p);
    p.text = "abc";
    p.options = FixedRectangle | UseErrorLevel;
    p.errorLevel = 2;
    p.codeRows = 10;
    p.codeColumns = 5;
    paintCode(p);
    ASSERT_EQ(p.error, 0);
    EXPECT_EQ(p.codeRows, 10);
    EXPECT_EQ(p.codeColumns, 5);
    // Level 5 would need 64 correction codewords, more than the 47 free, so raising stops at 4.
    // The remaining 50 - 32 = 18 codewords are the 3 of the data and 15 pads, and the descriptor
    // counts the pads too.
    EXPECT_EQ(p.errorLevel, 4); // 32 of the 47 spare codewords
    EXPECT_EQ(p.codewords[0], 18);
    for (int i = 3; i < 18; ++i)
        EXPECT_EQ(p.codewords[size_t(i)], 900);
    EXPECT_EQ(decodedBytes(p), QByteArray("abc"));
}

TEST(Pdf417Encoder, CorrectionCodewordsVanishAtThePowersOfThree) {
    for (int level = 0; level <= 8; ++level) {
        const int e = 2 << level;
        const pdf417param p = encodeRaw(20, UseErrorLevel | FixedColumns, level, 0, 1);
        ASSERT_EQ(p.error, 0);
        ASSERT_EQ(p.errorLevel, level);
        // The whole codeword sequence, first codeword highest, is divisible by (x - 3^i), i = 1..e.
        const int n = p.lenCodewords;
        // The root is multiplied before its first use, so the test starts at 3 and not at 1. The
        // inner loop is Horner's scheme modulo 929; its largest intermediate, 928 * 928 + 928,
        // fits a 32-bit long.
        int root = 1;
        for (int i = 1; i <= e; ++i) {
            root = root * 3 % 929;
            long value = 0;
            for (int j = 0; j < n; ++j)
                value = (value * root + p.codewords[size_t(j)]) % 929;
            EXPECT_EQ(value, 0) << "level " << level << " root 3^" << i;
        }
    }
}

TEST(Pdf417Encoder, RowsRunFromStartToStopAndInvertAsWhole) {
    const pdf417param plain = encodeText("Tagwright 2024", FixedColumns, 2);
    const pdf417param inverted = encodeText("Tagwright 2024", FixedColumns | InvertBitmap, 2);
    ASSERT_EQ(plain.error, 0);
    ASSERT_EQ(plain.lenBits, inverted.lenBits);
    // Comparing whole bytes shows that the unused bits at the end of a row are inverted as well.
    // The cast drops the high bits that integer promotion adds to the complement.
    for (int i = 0; i < plain.lenBits; ++i)
        ASSERT_EQ(uint8_t(~plain.outBits[size_t(i)]), inverted.outBits[size_t(i)]);
    const std::string start = "11111111010101000";
    const std::string stop = "111111101000101001";
    const int bytesPerRow = plain.lenBits / plain.codeRows;
    for (int r = 0; r < plain.codeRows; ++r) {
        std::string row;
        // Runs to the end of the last byte, beyond bitColumns, so that the final check can see
        // that the filler bits of a plain bitmap are zero.
        for (int c = 0; c < bytesPerRow * 8; ++c)
            row += bitSet(plain, r, c) ? '1' : '0';
        EXPECT_EQ(row.substr(0, 17), start) << r;
        EXPECT_EQ(row.substr(size_t(plain.bitColumns) - 18, 18), stop) << r;
        EXPECT_EQ(row.find('1', size_t(plain.bitColumns)), std::string::npos) << r;
    }
}

TEST(Pdf417Encoder, RandomTextsDecodeToTheSameBytes) {
    std::mt19937 rng(417);
    for (int i = 0; i < 40; ++i) {
        // Layout 0 leaves the shape to the encoder, 1 fixes 1 to 12 columns, and 2 fixes 3 to 42
        // rows with a requested level of 0 to 5. The fixed seed makes a failing index repeatable.
        const std::string text = randomText(rng, 1 + int(rng() % 40));
        const int layout = int(rng() % 3);
        pdf417param p;
        pdf417init(p);
        p.text = text.data();
        p.lenText = int(text.size());
        p.aspectRatio = 1.0f;
        if (layout == 1) {
            p.options = FixedColumns;
            p.codeColumns = 1 + int(rng() % 12);
        } else if (layout == 2) {
            p.options = FixedRows | UseErrorLevel;
            p.codeRows = 3 + int(rng() % 40);
            p.errorLevel = int(rng() % 6);
        }
        paintCode(p);
        ASSERT_EQ(p.error, 0) << i;
        EXPECT_EQ(decodedBytes(p), QByteArray::fromStdString(text)) << "text " << i << ": " << text;
    }
}

TEST(Pdf417Encoder, LongTextsNearTheLimitDecode) {
    std::mt19937 rng(926);
    // 2400 digits give 54 full groups of 44 and a rest of 24, about 820 codewords with the latch,
    // which stays below the limit that 2800 digits exceed.
    const std::string digits = [&] {
        std::string s;
        for (int i = 0; i < 2400; ++i)
            s += char('0' + rng() % 10);
        return s;
    }();
    std::string words;
    while (words.size() < 1500)
        words += randomText(rng, 1);
    for (const std::string& text : {digits, words.substr(0, 900)}) {
        const pdf417param p = encodeText(text);
        ASSERT_EQ(p.error, 0) << text.size();
        EXPECT_EQ(decodedBytes(p), QByteArray::fromStdString(text)) << text.size();
    }
}

} // namespace
