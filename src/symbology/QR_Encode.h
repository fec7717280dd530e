#pragma once
// The QR Code encoder (ISO/IEC 18004, Model 2, versions 1 to 40, levels L, M, Q and H): bytes in,
// module matrix out. One object per symbol: the caller makes it, calls EncodeData once and copies
// the matrix out of m_byModuleData. It draws nothing and never throws.
#include <array>
#include <cstdint>
#include <vector>

class CQR_Encode {
  public:
    // Error-correction levels.
    static constexpr int64_t QR_LEVEL_L = 0;
    static constexpr int64_t QR_LEVEL_M = 1;
    static constexpr int64_t QR_LEVEL_Q = 2;
    static constexpr int64_t QR_LEVEL_H = 3;

    // Segment modes.
    static constexpr uint8_t QR_MODE_NUMERAL = 0;
    static constexpr uint8_t QR_MODE_ALPHABET = 1;
    static constexpr uint8_t QR_MODE_8BIT = 2;

    static constexpr int64_t QR_VERSION_MAX = 40;
    static constexpr int64_t MAX_MODULESIZE = 177;
    static constexpr int64_t MAX_DATACODEWORD = 2956; // data codewords of version 40 at level L
    static constexpr int64_t MAX_ALLCODEWORD = 3706;  // all codewords of version 40
    static constexpr int64_t MAX_CODEBLOCK = 153;     // longest block of any version and level
    static constexpr int64_t MAX_DATABITS = 8 * MAX_DATACODEWORD;
    // No longer text fits any symbol: even digits cost 10 bits for every three.
    static constexpr int64_t MAX_SOURCE_BYTES = 7089;

    // Module flags while the symbol is built; at the end a module is 1 (dark) or 0 (light).
    static constexpr uint8_t MODULE_FUNCTION = 0x20;
    static constexpr uint8_t MODULE_FUNCTION_DARK = 0x10;
    static constexpr uint8_t MODULE_DATA = 0x02;
    static constexpr uint8_t MODULE_MASKED_DARK = 0x01;

    struct BlockGroup {
        int64_t blocks;
        int64_t codewordsPerBlock;
        int64_t dataCodewordsPerBlock;
    };
    struct VersionInfo {
        int64_t version;
        int64_t totalCodewords;
        int64_t dataCodewords[4]; // by level L, M, Q, H
        int64_t alignmentCount;
        int64_t alignment[6]; // centre coordinates after the 6 that every version with alignment has
        BlockGroup group1[4]; // by level
        BlockGroup group2[4]; // by level; 0 blocks where the level has one group
    };

    // Record 0 is empty; record v describes version v.
    static const VersionInfo QR_VersonInfo[QR_VERSION_MAX + 1];
    // Character count indicator lengths by version group (1-9, 10-26, 27-40).
    static const int64_t nIndicatorLenNumeral[3];
    static const int64_t nIndicatorLenAlphabet[3];
    static const int64_t nIndicatorLen8Bit[3];
    // GF(256) with x^8 + x^4 + x^3 + x^2 + 1: antilogarithms (index 255 repeats 1) and logarithms.
    static const std::array<uint8_t, 256> byExpToInt;
    static const std::array<uint8_t, 256> byIntToExp;
    // Exponents of the generator polynomial for n error-correction codewords, from the coefficient
    // of x^(n-1) down to x^0 (the leading 1 is implied); rows exist for every n up to 30.
    static const std::array<std::array<uint8_t, 30>, 31> byRSExp;

    // Level 0-3; version 0 automatic, -1 automatic as well when autoExtend is set, else 1-40;
    // mask 0-7 or -1 for the lowest penalty; a length below 1 means the source ends at its NUL.
    // True when a symbol was built into m_nSymbleSize and m_byModuleData.
    bool EncodeData(int64_t nLevel, int64_t nVersion, bool bAutoExtent, int64_t nMaskingNo,
                    const char* lpsSource, int64_t ncSource = 0);

    int64_t GetEncodeVersion(int64_t nVersion, const char* lpsSource, int64_t ncLength);
    bool EncodeSourceData(const char* lpsSource, int64_t ncLength, int64_t nVerGroup);
    int64_t GetBitLength(uint8_t nMode, int64_t ncData, int64_t nVerGroup) const;
    int64_t SetBitStream(int64_t nIndex, uint32_t wData, int64_t ncData);

    static bool IsNumeralData(unsigned char c);
    static bool IsAlphabetData(unsigned char c);
    static uint8_t AlphabetToBinaly(unsigned char c);

    static void GetRSCodeWord(uint8_t* lpbyRSWork, int64_t ncDataCodeWord, int64_t ncRSCodeWord);

    void FormatModule();
    void SetFunctionModule();
    void SetFinderPattern(int64_t x, int64_t y);
    void SetAlignmentPattern(int64_t x, int64_t y);
    void SetVersionPattern();
    void SetCodeWordPattern();
    // Calls visit(x, y) for every module that is not a function module, in the order the
    // codeword bits fill them (right to left in column pairs, up and down in turn); the function
    // patterns of m_nVersion must already be set.
    template <typename Visit> void ForEachDataModule(Visit&& visit) const;
    void SetMaskingPattern(int64_t nPatternNo);
    void SetFormatInfoPattern(int64_t nPatternNo);
    int64_t CountPenalty() const;

    static int64_t min(int64_t a, int64_t b) { return a < b ? a : b; }

    // The ECI designator written at the start of the data (26: the bytes are UTF-8); 0 writes
    // none, leaving byte data to the standard's default interpretation. Set before EncodeData.
    int64_t m_nEciDesignator = 0;

    // Working state, sized for version 40 apart from the segment table, which grows with the text.
    int64_t m_nLevel = 0;
    int64_t m_nMaskingNo = -1;
    int64_t m_nVersion = 0;
    int64_t m_ncDataCodeWordBit = 0;
    uint8_t m_byDataCodeWord[MAX_DATACODEWORD] = {};
    int64_t m_ncAllCodeWord = 0;
    uint8_t m_byAllCodeWord[MAX_ALLCODEWORD] = {};
    uint8_t m_byRSWork[MAX_CODEBLOCK] = {};
    int64_t m_nSymbleSize = 0;
    std::vector<int64_t> m_nBlockLength;
    int64_t m_ncDataBlock = 0;
    std::vector<uint8_t> m_byBlockMode;
    // First index x (column, 0 left), second y (row, 0 top).
    uint8_t m_byModuleData[MAX_MODULESIZE][MAX_MODULESIZE] = {};

  private:
    // The mask 0 to 7 with the lowest penalty (the first of equals), for the matrix as laid out
    // before masking; the matrix itself is left as it is.
    int64_t ChooseMask();
    bool isDark(int64_t x, int64_t y) const { return (m_byModuleData[x][y] & 0x11) != 0; }
    // Appends segment index + 1 to segment index (which keeps its mode).
    void appendNextSegment(int64_t index);
    void joinAlphanumericRuns(int64_t nVerGroup);
    void joinIntoByteSegments(int64_t nVerGroup);
    // Mode indicator and character count; false when the count overflows its indicator.
    bool writeSegmentHeader(uint32_t modeIndicator, int64_t count, int64_t indicatorLength);
    bool writeSegments(const unsigned char* source, int64_t nVerGroup);
};

template <typename Visit> void CQR_Encode::ForEachDataModule(Visit&& visit) const {
    const int64_t n = m_nSymbleSize;
    bool upward = true;
    for (int64_t right = n - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5; // the vertical timing column is never part of a pair
        for (int64_t step = 0; step < n; ++step) {
            const int64_t y = upward ? n - 1 - step : step;
            for (int64_t x = right; x >= right - 1; --x)
                if (!(m_byModuleData[x][y] & MODULE_FUNCTION))
                    visit(x, y);
        }
        upward = !upward;
    }
}
