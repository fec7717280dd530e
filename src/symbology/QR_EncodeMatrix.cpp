// Lays the codewords out as modules: function patterns, the zig-zag data placement, the mask
// with the lowest penalty, and the format and version information.
#include "symbology/QR_Encode.h"
#include "symbology/QR_EncodeMask.h"

#include <cstdlib>
#include <cstring>

namespace {

// One byte per row, leftmost column in the highest of the seven bits: 0x5D is 1011101, the dark
// ring, its light gap and the dark centre.
constexpr uint8_t kFinderRows[7] = {0x7F, 0x41, 0x5D, 0x5D, 0x5D, 0x41, 0x7F};
constexpr uint8_t kAlignmentRows[5] = {0x1F, 0x11, 0x15, 0x11, 0x1F};

constexpr uint8_t kLight = CQR_Encode::MODULE_FUNCTION;
// Dark function modules keep the function flag too, so data placement and masking pass over them.
constexpr uint8_t kDark = CQR_Encode::MODULE_FUNCTION | CQR_Encode::MODULE_FUNCTION_DARK;

// The level indicator of the format information, by level L, M, Q, H.
constexpr uint32_t kLevelIndicator[4] = {1, 0, 3, 2};

// The remainder of `data` shifted past a BCH code of `generator` (its degree is `degree`).
uint32_t bchRemainder(uint32_t data, uint32_t generator, int degree) {
    // The low `degree` bits start at zero and the loop cancels each set bit above them, so the
    // result fits in `degree` bits. For version 7, 0x7000 ^ (0x1F25 << 2) = 0xC94, and no higher
    // bit is left.
    uint32_t value = data << degree;
    for (int bit = 31; bit >= degree; --bit) {
        if (value & (uint32_t(1) << bit))
            value ^= generator << (bit - degree);
    }
    return value;
}

// Six version bits sit above twelve check bits; version 7 gives 0x07C94.
uint32_t versionInformation(int64_t version) {
    return (uint32_t(version) << 12) | bchRemainder(uint32_t(version), 0x1F25, 12);
}

} // namespace

namespace qrmask {

// The final xor keeps level M with mask 0 from coming out as fifteen light modules. Level M with
// mask 5 has data 5 and remainder 0xDC, so the result is 0x14DC ^ 0x5412 = 0x40CE.
uint32_t formatInformation(int64_t level, int64_t mask) {
    const uint32_t data = (kLevelIndicator[level] << 3) | uint32_t(mask);
    return ((data << 10) | bchRemainder(data, 0x537, 10)) ^ 0x5412;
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
        // Whole-number division makes bands two rows high and three columns wide: row 2, column 3
        // gives 1 + 1 = 2, which is even, so the module flips.
        return ((i / 2) + (j / 3)) % 2 == 0;
    case 5:
        return ((i * j) % 2) + ((i * j) % 3) == 0;
    case 6:
        return (((i * j) % 2) + ((i * j) % 3)) % 2 == 0;
    default:
        return (((i * j) % 3) + ((i + j) % 2)) % 2 == 0;
    }
}

// The first copy bends round the top-left finder and steps over row 6 and column 6, where the
// timing patterns run. The second runs left from the right edge along row 8 (bits 0 to 7), then
// down column 8 to the bottom edge (bits 8 to 14).
void formatModules(int64_t n, FormatModule out[kFormatModules]) {
    int count = 0;
    for (int k = 0; k <= 5; ++k)
        out[count++] = {8, k, k};
    out[count++] = {8, 7, 6};
    out[count++] = {8, 8, 7};
    out[count++] = {7, 8, 8};
    for (int k = 9; k <= 14; ++k)
        out[count++] = {14 - k, 8, k};
    for (int k = 0; k <= 7; ++k)
        out[count++] = {n - 1 - k, 8, k};
    for (int k = 8; k <= 14; ++k)
        out[count++] = {8, n - 15 + k, k};
    out[count++] = {8, n - 8, -1};
}

} // namespace qrmask

using qrmask::formatInformation;
using qrmask::maskCondition;

void CQR_Encode::FormatModule() {
    std::memset(m_byModuleData, 0, sizeof m_byModuleData);

    // Function modules must be flagged before the codewords are placed, because placement skips
    // only flagged modules. The mask choice in turn needs the unmasked data bits in the matrix.
    SetFunctionModule();
    SetCodeWordPattern();

    if (m_nMaskingNo == -1)
        m_nMaskingNo = ChooseMask();

    SetMaskingPattern(m_nMaskingNo);
    SetFormatInfoPattern(m_nMaskingNo);

    // MODULE_DATA alone does not count as dark, so the flags can be reduced to 0 and 1 only after
    // masking.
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
    // This strip also reserves (8, n - 8), which the format step paints dark.
    for (int64_t i = 0; i < 8; ++i)
        m_byModuleData[n - 8 + i][8] = m_byModuleData[8][n - 8 + i] = kLight;

    SetVersionPattern();

    // Alignment patterns go in before the timing patterns: those centred on row or column 6 would
    // otherwise find their centre taken and be skipped.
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
        // The side n is odd, so both ends of the line are dark: for n = 21, modules 8 to 12
        // alternate from dark to dark. This also repaints (8, 6) and (6, 8), left light by the
        // format reservation.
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

// Here x and y are the centre, whereas SetFinderPattern takes the top-left corner.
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
            // Bit 0 lands at (n - 11, 0) and bit 17 at (n - 9, 5); the second block is the same
            // one with x and y swapped.
            const uint8_t module = (bits & (uint32_t(1) << (3 * i + j))) ? kDark : kLight;
            m_byModuleData[n - 11 + j][i] = module;
            m_byModuleData[i][n - 11 + j] = module;
        }
    }
}

void CQR_Encode::SetCodeWordPattern() {
    const int64_t totalBits = m_ncAllCodeWord * 8;
    int64_t bitIndex = 0;
    ForEachDataModule([&](int64_t x, int64_t y) {
        // Modules left over after the last codeword stay 0 but are not function modules, so the
        // mask still applies to them.
        if (bitIndex >= totalBits)
            return;
        // Bits leave each codeword highest first: bit index 10 is byte 1 shifted right by 5.
        const bool bit = (m_byAllCodeWord[bitIndex / 8] >> (7 - bitIndex % 8)) & 1;
        m_byModuleData[x][y] = bit ? MODULE_DATA : 0;
        ++bitIndex;
    });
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
            // The data bit is kept beside the masked colour, so applying another mask replaces the
            // colour instead of flipping it again.
            module = uint8_t((module & ~MODULE_MASKED_DARK) | (dark ? MODULE_MASKED_DARK : 0));
        }
    }
}

void CQR_Encode::SetFormatInfoPattern(int64_t nPatternNo) {
    const uint32_t bits = formatInformation(m_nLevel, nPatternNo);
    qrmask::FormatModule modules[qrmask::kFormatModules];
    qrmask::formatModules(m_nSymbleSize, modules);
    for (const qrmask::FormatModule& m : modules) {
        // The sign is tested first because -1 is not a valid shift count.
        const bool dark = m.bit < 0 || (bits & (uint32_t(1) << m.bit)) != 0;
        m_byModuleData[m.x][m.y] = dark ? kDark : kLight;
    }
}
