// Lays the codewords out as modules: function patterns, the zig-zag data placement, the mask
// with the lowest penalty, and the format and version information.
#include "symbology/QR_Encode.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint8_t kFinderRows[7] = {0x7F, 0x41, 0x5D, 0x5D, 0x5D, 0x41, 0x7F};
constexpr uint8_t kAlignmentRows[5] = {0x1F, 0x11, 0x15, 0x11, 0x1F};

constexpr uint8_t kLight = CQR_Encode::MODULE_FUNCTION;
constexpr uint8_t kDark = CQR_Encode::MODULE_FUNCTION | CQR_Encode::MODULE_FUNCTION_DARK;

// The level indicator of the format information, by level L, M, Q, H.
constexpr uint32_t kLevelIndicator[4] = {1, 0, 3, 2};

// The remainder of `data` shifted past a BCH code of `generator` (its degree is `degree`).
uint32_t bchRemainder(uint32_t data, uint32_t generator, int degree) {
    uint32_t value = data << degree;
    for (int bit = 31; bit >= degree; --bit) {
        if (value & (uint32_t(1) << bit))
            value ^= generator << (bit - degree);
    }
    return value;
}

uint32_t formatInformation(int64_t level, int64_t mask) {
    const uint32_t data = (kLevelIndicator[level] << 3) | uint32_t(mask);
    return ((data << 10) | bchRemainder(data, 0x537, 10)) ^ 0x5412;
}

uint32_t versionInformation(int64_t version) {
    return (uint32_t(version) << 12) | bchRemainder(uint32_t(version), 0x1F25, 12);
}

bool maskCondition(int64_t mask, int64_t i, int64_t j) {
    switch (mask) {
    case 0:
        return (i + j) % 2 == 0;
    case 1:
        return i % 2 == 0;
    case 2:
        return j % 3 == 0;
    case 3:
        return (i + j) % 3 == 0;
    case 4:
        return ((i / 2) + (j / 3)) % 2 == 0;
    case 5:
        return ((i * j) % 2) + ((i * j) % 3) == 0;
    case 6:
        return (((i * j) % 2) + ((i * j) % 3)) % 2 == 0;
    default:
        return (((i * j) % 3) + ((i + j) % 2)) % 2 == 0;
    }
}

} // namespace

void CQR_Encode::FormatModule() {
    std::memset(m_byModuleData, 0, sizeof m_byModuleData);

    SetFunctionModule();
    SetCodeWordPattern();

    if (m_nMaskingNo == -1) {
        int64_t best = 0;
        int64_t bestPenalty = 0;
        for (int64_t mask = 0; mask <= 7; ++mask) {
            SetMaskingPattern(mask);
            SetFormatInfoPattern(mask);
            const int64_t penalty = CountPenalty();
            if (mask == 0 || penalty < bestPenalty) {
                best = mask;
                bestPenalty = penalty;
            }
        }
        m_nMaskingNo = best;
    }

    SetMaskingPattern(m_nMaskingNo);
    SetFormatInfoPattern(m_nMaskingNo);

    for (int64_t x = 0; x < m_nSymbleSize; ++x)
        for (int64_t y = 0; y < m_nSymbleSize; ++y)
            m_byModuleData[x][y] = isDark(x, y) ? 1 : 0;
}

void CQR_Encode::SetFunctionModule() {
    const int64_t n = m_nSymbleSize;

    SetFinderPattern(0, 0);
    SetFinderPattern(n - 7, 0);
    SetFinderPattern(0, n - 7);

    // Separators.
    for (int64_t i = 0; i < 8; ++i) {
        m_byModuleData[i][7] = m_byModuleData[7][i] = kLight;
        m_byModuleData[n - 8][i] = m_byModuleData[n - 8 + i][7] = kLight;
        m_byModuleData[i][n - 8] = m_byModuleData[7][n - 8 + i] = kLight;
    }

    // Format information areas, reserved here and written with the mask.
    for (int64_t i = 0; i < 9; ++i)
        m_byModuleData[i][8] = m_byModuleData[8][i] = kLight;
    for (int64_t i = 0; i < 8; ++i)
        m_byModuleData[n - 8 + i][8] = m_byModuleData[8][n - 8 + i] = kLight;

    SetVersionPattern();

    const VersionInfo& info = QR_VersonInfo[m_nVersion];
    for (int64_t i = 0; i < info.alignmentCount; ++i) {
        const int64_t c = info.alignment[i];
        SetAlignmentPattern(c, 6);
        SetAlignmentPattern(6, c);
        for (int64_t j = 0; j < info.alignmentCount; ++j)
            SetAlignmentPattern(c, info.alignment[j]);
    }

    // Timing patterns.
    for (int64_t i = 8; i <= n - 9; ++i) {
        const uint8_t module = i % 2 == 0 ? kDark : kLight;
        m_byModuleData[i][6] = module;
        m_byModuleData[6][i] = module;
    }
}

void CQR_Encode::SetFinderPattern(int64_t x, int64_t y) {
    for (int64_t i = 0; i < 7; ++i)
        for (int64_t j = 0; j < 7; ++j)
            m_byModuleData[x + j][y + i] = (kFinderRows[i] & (1 << (6 - j))) ? kDark : kLight;
}

void CQR_Encode::SetAlignmentPattern(int64_t x, int64_t y) {
    // A centre already taken would put the pattern over a finder.
    if (m_byModuleData[x][y] & MODULE_FUNCTION)
        return;
    for (int64_t i = 0; i < 5; ++i)
        for (int64_t j = 0; j < 5; ++j)
            m_byModuleData[x - 2 + j][y - 2 + i] = (kAlignmentRows[i] & (1 << (4 - j))) ? kDark : kLight;
}

void CQR_Encode::SetVersionPattern() {
    if (m_nVersion < 7)
        return;
    const int64_t n = m_nSymbleSize;
    const uint32_t bits = versionInformation(m_nVersion);
    for (int64_t i = 0; i < 6; ++i) {
        for (int64_t j = 0; j < 3; ++j) {
            const uint8_t module = (bits & (uint32_t(1) << (3 * i + j))) ? kDark : kLight;
            m_byModuleData[n - 11 + j][i] = module;
            m_byModuleData[i][n - 11 + j] = module;
        }
    }
}

void CQR_Encode::SetCodeWordPattern() {
    const int64_t n = m_nSymbleSize;
    const int64_t totalBits = m_ncAllCodeWord * 8;
    int64_t bitIndex = 0;
    bool upward = true;
    for (int64_t right = n - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5; // the vertical timing column is never part of a pair
        for (int64_t step = 0; step < n; ++step) {
            const int64_t y = upward ? n - 1 - step : step;
            for (int64_t x = right; x >= right - 1; --x) {
                if (m_byModuleData[x][y] & MODULE_FUNCTION)
                    continue;
                if (bitIndex < totalBits) {
                    const bool bit = (m_byAllCodeWord[bitIndex / 8] >> (7 - bitIndex % 8)) & 1;
                    m_byModuleData[x][y] = bit ? MODULE_DATA : 0;
                    ++bitIndex;
                }
            }
        }
        upward = !upward;
    }
}

void CQR_Encode::SetMaskingPattern(int64_t nPatternNo) {
    const int64_t n = m_nSymbleSize;
    for (int64_t i = 0; i < n; ++i) {     // row
        for (int64_t j = 0; j < n; ++j) { // column
            uint8_t& module = m_byModuleData[j][i];
            if (module & MODULE_FUNCTION)
                continue;
            const bool dataBit = (module & MODULE_DATA) != 0;
            const bool dark = dataBit != maskCondition(nPatternNo, i, j);
            module = uint8_t((module & ~MODULE_MASKED_DARK) | (dark ? MODULE_MASKED_DARK : 0));
        }
    }
}

void CQR_Encode::SetFormatInfoPattern(int64_t nPatternNo) {
    const int64_t n = m_nSymbleSize;
    const uint32_t bits = formatInformation(m_nLevel, nPatternNo);
    auto module = [bits](int k) { return (bits & (uint32_t(1) << k)) ? kDark : kLight; };

    for (int k = 0; k <= 5; ++k)
        m_byModuleData[8][k] = module(k);
    m_byModuleData[8][7] = module(6);
    m_byModuleData[8][8] = module(7);
    m_byModuleData[7][8] = module(8);
    for (int k = 9; k <= 14; ++k)
        m_byModuleData[14 - k][8] = module(k);

    for (int k = 0; k <= 7; ++k)
        m_byModuleData[n - 1 - k][8] = module(k);
    for (int k = 8; k <= 14; ++k)
        m_byModuleData[8][n - 15 + k] = module(k);

    m_byModuleData[8][n - 8] = kDark;
}

int64_t CQR_Encode::CountPenalty() const {
    const int64_t n = m_nSymbleSize;
    if (n <= 0 || n > MAX_MODULESIZE)
        return 0;
    int64_t penalty = 0;

    // The module at position k of line `line`, in rows (horizontal) or in columns.
    auto darkAt = [this](bool horizontal, int64_t line, int64_t k) {
        return horizontal ? isDark(k, line) : isDark(line, k);
    };
    // Light, or outside the symbol.
    auto lightOrOutside = [&](bool horizontal, int64_t line, int64_t k) {
        return k < 0 || k >= n || !darkAt(horizontal, line, k);
    };

    for (int direction = 0; direction < 2; ++direction) {
        const bool horizontal = direction == 0;
        for (int64_t line = 0; line < n; ++line) {
            // Runs of one colour.
            int64_t run = 1;
            for (int64_t k = 1; k <= n; ++k) {
                if (k < n && darkAt(horizontal, line, k) == darkAt(horizontal, line, k - 1)) {
                    ++run;
                    continue;
                }
                if (run >= 5)
                    penalty += run - 2;
                run = 1;
            }
            // Finder-like 1:1:3:1:1 patterns, light on both sides and four light on one.
            for (int64_t p = 0; p + 6 < n; ++p) {
                static constexpr bool kPattern[7] = {true, false, true, true, true, false, true};
                bool matches = true;
                for (int64_t k = 0; k < 7 && matches; ++k)
                    matches = darkAt(horizontal, line, p + k) == kPattern[k];
                if (!matches || !lightOrOutside(horizontal, line, p - 1) ||
                    !lightOrOutside(horizontal, line, p + 7))
                    continue;
                const bool lightBefore = lightOrOutside(horizontal, line, p - 2) &&
                                         lightOrOutside(horizontal, line, p - 3) &&
                                         lightOrOutside(horizontal, line, p - 4);
                const bool lightAfter = lightOrOutside(horizontal, line, p + 8) &&
                                        lightOrOutside(horizontal, line, p + 9) &&
                                        lightOrOutside(horizontal, line, p + 10);
                if (lightBefore || lightAfter)
                    penalty += 40;
            }
        }
    }

    // 2 x 2 blocks of one colour.
    for (int64_t x = 0; x + 1 < n; ++x) {
        for (int64_t y = 0; y + 1 < n; ++y) {
            const bool dark = isDark(x, y);
            if (isDark(x + 1, y) == dark && isDark(x, y + 1) == dark && isDark(x + 1, y + 1) == dark)
                penalty += 3;
        }
    }

    // Balance of light and dark.
    int64_t light = 0;
    for (int64_t x = 0; x < n; ++x)
        for (int64_t y = 0; y < n; ++y)
            light += isDark(x, y) ? 0 : 1;
    const int64_t k = std::abs(50 - (100 * light) / (n * n));
    penalty += 10 * (k / 5);

    return penalty;
}
