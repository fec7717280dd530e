#include "symbology/QRLogoArea.h"

#include "symbology/QR_Encode.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The codeword each module carries (-1: a function module or a remainder bit).
std::vector<int> codewordOfModules(CQR_Encode& layout) {
    const int64_t n = layout.m_nSymbleSize;
    std::vector<int> codeword(size_t(n * n), -1);
    const int64_t totalBits = CQR_Encode::QR_VersonInfo[layout.m_nVersion].totalCodewords * 8;
    int64_t bitIndex = 0;
    layout.ForEachDataModule([&](int64_t x, int64_t y) {
        if (bitIndex < totalBits)
            codeword[size_t(y * n + x)] = int(bitIndex / 8);
        ++bitIndex;
    });
    return codeword;
}

// The block an interleaved codeword belongs to: data codewords are dealt to the blocks in turn
// (the longer blocks of the second group take the last ones alone), then the error-correction
// codewords in turn.
int blockOfCodeword(const CQR_Encode::VersionInfo& info, int level, int index) {
    const CQR_Encode::BlockGroup& first = info.group1[level];
    const CQR_Encode::BlockGroup& second = info.group2[level];
    const int64_t blocks = first.blocks + second.blocks;
    const int64_t evenData = first.dataCodewordsPerBlock * blocks;
    const int64_t data = info.dataCodewords[level];
    if (index < evenData)
        return int(index % blocks);
    if (index < data)
        return int(first.blocks + (index - evenData));
    return int((index - data) % blocks);
}

// Codewords a block restores: half its error-correction codewords, less those the standard sets
// aside against misreading in the smallest symbol.
int restorableCodewords(const CQR_Encode::VersionInfo& info, int level) {
    const CQR_Encode::BlockGroup& first = info.group1[level];
    const int64_t correction = first.codewordsPerBlock - first.dataCodewordsPerBlock;
    static constexpr int kSetAsideInVersion1[4] = {3, 2, 1, 1};
    int64_t setAside = 0;
    if (info.version == 1)
        setAside = kSetAsideInVersion1[level];
    else if (info.version == 2 && level == 0)
        setAside = 2;
    else if (info.version == 3 && level == 0)
        setAside = 1;
    return int((correction - setAside) / 2);
}

// Whether a module belongs to an alignment pattern inside the symbol: those a centred square
// reaches before anything else in the larger versions. Not the one nearest the bottom right
// corner, which scanners look for to square the symbol up, nor those on the timing patterns.
bool isInnerAlignmentModule(const CQR_Encode::VersionInfo& info, int64_t n, int64_t x, int64_t y) {
    const auto inner = [&](int64_t at) {
        for (int64_t i = 0; i < info.alignmentCount; ++i) {
            const int64_t c = info.alignment[i];
            if (c != n - 7 && at >= c - 2 && at <= c + 2)
                return true;
        }
        return false;
    };
    return inner(x) && inner(y);
}

// The side for one version and level, worked out from the module layout.
int sideOf(int version, int level) {
    const CQR_Encode::VersionInfo& info = CQR_Encode::QR_VersonInfo[version];
    auto layout = std::make_unique<CQR_Encode>();
    layout->m_nVersion = version;
    layout->m_nLevel = level;
    layout->m_nSymbleSize = int64_t(version) * 4 + 17;
    layout->SetFunctionModule();
    const int64_t n = layout->m_nSymbleSize;
    const std::vector<int> codeword = codewordOfModules(*layout);

    const int64_t centre = (n - 1) / 2;
    const int64_t blocks = info.group1[level].blocks + info.group2[level].blocks;
    const int allowed = restorableCodewords(info, level) / 2;
    // Each ring of the growing square adds to what the smaller squares touched.
    std::vector<bool> touched(size_t(info.totalCodewords), false);
    std::vector<int> damage(size_t(blocks), 0);
    const auto cover = [&](int64_t x, int64_t y) {
        const bool function = (layout->m_byModuleData[x][y] & CQR_Encode::MODULE_FUNCTION) != 0;
        if (function)
            return isInnerAlignmentModule(info, n, x, y);
        const int index = codeword[size_t(y * n + x)];
        if (index < 0 || touched[size_t(index)])
            return true;
        touched[size_t(index)] = true;
        return ++damage[size_t(blockOfCodeword(info, level, index))] <= allowed;
    };
    int side = 0;
    for (int64_t half = 0; 2 * half + 1 <= n; ++half) {
        for (int64_t y = centre - half; y <= centre + half; ++y)
            for (int64_t x = centre - half; x <= centre + half; ++x)
                if ((std::abs(x - centre) == half || std::abs(y - centre) == half) && !cover(x, y))
                    return side;
        side = int(2 * half + 1);
    }
    return side;
}

} // namespace

int QR_Logo_Margin_In_Modules(int version) {
    if (version < 1 || version > CQR_Encode::QR_VERSION_MAX)
        return 0;
    const CQR_Encode::VersionInfo& info = CQR_Encode::QR_VersonInfo[version];
    const int64_t n = int64_t(version) * 4 + 17;
    const int64_t centre = (n - 1) / 2;
    return isInnerAlignmentModule(info, n, centre, centre) ? 3 : 0;
}

int QR_Logo_Side_In_Modules(int version, int level) {
    if (version < 1 || version > CQR_Encode::QR_VERSION_MAX || level < 0 || level > 3)
        return 0;
    // Every symbol drawn asks; the layout of a version never changes, so each answer is worked
    // out once. Threads that race store the same number.
    static std::atomic<int> known[CQR_Encode::QR_VERSION_MAX + 1][4]; // side + 1; 0 not yet known
    std::atomic<int>& entry = known[version][level];
    int stored = entry.load(std::memory_order_relaxed);
    if (stored == 0) {
        stored = sideOf(version, level) + 1;
        entry.store(stored, std::memory_order_relaxed);
    }
    return stored - 1;
}
