// The mask choice and its penalty score, worked on whole rows and columns of modules at once:
// each line of the symbol is a row of bits, so runs, blocks and finder-like patterns are found
// with shifts and masks rather than module by module. The eight masks are tried on these bit
// rows alone; only the chosen one is written into the module matrix.
#include "symbology/QR_Encode.h"
#include "symbology/QR_EncodeMask.h"

#include <bit>
#include <cstdlib>
#include <memory>

namespace {

// A line of up to 177 modules with light margins: module k sits at bit k + kPad, so the four
// modules before the line and the eleven after it read as light (outside the symbol).
constexpr int kPad = 4;
constexpr int kWords = 3;
constexpr int kMaxLine = int(CQR_Encode::MAX_MODULESIZE);
static_assert(kMaxLine + kPad + 11 <= 64 * kWords);

struct Bits {
    uint64_t w[kWords] = {};

    void set(int bit) { w[bit >> 6] |= uint64_t(1) << (bit & 63); }
    bool test(int bit) const { return (w[bit >> 6] >> (bit & 63)) & 1; }
    void assign(int bit, bool on) {
        const uint64_t flag = uint64_t(1) << (bit & 63);
        w[bit >> 6] = on ? (w[bit >> 6] | flag) : (w[bit >> 6] & ~flag);
    }
    int count() const { return std::popcount(w[0]) + std::popcount(w[1]) + std::popcount(w[2]); }
    bool any() const { return (w[0] | w[1] | w[2]) != 0; }
};

Bits operator&(const Bits& a, const Bits& b) {
    return {{a.w[0] & b.w[0], a.w[1] & b.w[1], a.w[2] & b.w[2]}};
}
Bits operator|(const Bits& a, const Bits& b) {
    return {{a.w[0] | b.w[0], a.w[1] | b.w[1], a.w[2] | b.w[2]}};
}
Bits operator^(const Bits& a, const Bits& b) {
    return {{a.w[0] ^ b.w[0], a.w[1] ^ b.w[1], a.w[2] ^ b.w[2]}};
}
Bits operator~(const Bits& a) {
    return {{~a.w[0], ~a.w[1], ~a.w[2]}};
}
// Bit q of the result is bit q + k of `a` (0 < k < 64).
Bits down(const Bits& a, int k) {
    return {{(a.w[0] >> k) | (a.w[1] << (64 - k)), (a.w[1] >> k) | (a.w[2] << (64 - k)), a.w[2] >> k}};
}
// Bit q of the result is bit q - k of `a` (0 < k < 64).
Bits up(const Bits& a, int k) {
    return {{a.w[0] << k, (a.w[1] << k) | (a.w[0] >> (64 - k)), (a.w[2] << k) | (a.w[1] >> (64 - k))}};
}
// Bits first to last, both included.
Bits span(int first, int last) {
    Bits b;
    for (int i = first; i <= last; ++i)
        b.set(i);
    return b;
}

// The dark modules of a symbol as rows and as columns.
struct Lines {
    int n = 0;
    Bits rows[kMaxLine];
    Bits columns[kMaxLine];
};

int64_t runsAndFinderPatterns(const Bits* lines, int n) {
    int64_t penalty = 0;
    // Transitions between module k and k + 1 within the line; pattern starts 0 to n - 7.
    const Bits transitionsWithin = span(kPad, kPad + n - 2);
    const Bits patternStarts = span(kPad, kPad + n - 7);
    for (int line = 0; line < n; ++line) {
        const Bits& dark = lines[line];
        Bits transitions = (dark ^ down(dark, 1)) & transitionsWithin;
        int previous = kPad - 1;
        for (int word = 0; word < kWords; ++word) {
            uint64_t bits = transitions.w[word];
            while (bits) {
                const int at = 64 * word + std::countr_zero(bits);
                bits &= bits - 1;
                const int run = at - previous;
                if (run >= 5)
                    penalty += run - 2;
                previous = at;
            }
        }
        const int last = kPad + n - 1 - previous;
        if (last >= 5)
            penalty += last - 2;

        const Bits light = ~dark;
        Bits pattern = dark & down(light, 1) & down(dark, 2) & down(dark, 3) & down(dark, 4) &
                       down(light, 5) & down(dark, 6) & patternStarts;
        if (!pattern.any())
            continue;
        pattern = pattern & up(light, 1) & down(light, 7);
        const Bits lightBefore = up(light, 2) & up(light, 3) & up(light, 4);
        const Bits lightAfter = down(light, 8) & down(light, 9) & down(light, 10);
        penalty += 40 * (pattern & (lightBefore | lightAfter)).count();
    }
    return penalty;
}

int64_t penaltyOf(const Lines& lines) {
    const int n = lines.n;
    int64_t penalty = runsAndFinderPatterns(lines.rows, n) + runsAndFinderPatterns(lines.columns, n);

    // 2 x 2 blocks of one colour, with their top-left module in columns 0 to n - 2.
    const Bits blockStarts = span(kPad, kPad + n - 2);
    for (int y = 0; y + 1 < n; ++y) {
        const Bits& top = lines.rows[y];
        const Bits vertical = ~(top ^ lines.rows[y + 1]);
        const Bits same = vertical & down(vertical, 1) & ~(top ^ down(top, 1)) & blockStarts;
        penalty += 3 * same.count();
    }

    int64_t darkModules = 0;
    for (int y = 0; y < n; ++y)
        darkModules += lines.rows[y].count();
    const int64_t light = int64_t(n) * n - darkModules;
    const int64_t k = std::abs(50 - (100 * light) / (int64_t(n) * n));
    return penalty + 10 * (k / 5);
}

// A mask's flips along the lines of one direction: bit kPad + k of line i is set where the mask
// flips module k of line i. Every mask repeats every 12 modules along a line and every 12 lines,
// so twelve lines are worked out and each is the pattern of 12 bits repeated.
struct MaskLines {
    Bits byPhase[12];

    MaskLines(int64_t mask, bool rows) {
        for (int phase = 0; phase < 12; ++phase) {
            Bits& line = byPhase[phase];
            for (int k = 0; k < 12; ++k) {
                const int along = (k + 12 - kPad) % 12; // the module at bit k, 12 modules on
                const bool flips =
                    rows ? qrmask::maskCondition(mask, phase, along) : qrmask::maskCondition(mask, along, phase);
                if (flips)
                    line.set(k);
            }
            line = line | up(line, 12);
            line = line | up(line, 24);
            line = line | up(line, 48);
            line = line | up(up(line, 48), 48);
        }
    }
    const Bits& operator[](int line) const { return byPhase[line % 12]; }
};

// Each line kept as its function modules, its dark function modules and its data bits.
struct MaskWork {
    Lines lines;
    Bits functionRows[kMaxLine];
    Bits functionDarkRows[kMaxLine];
    Bits dataRows[kMaxLine];
    Bits functionColumns[kMaxLine];
    Bits functionDarkColumns[kMaxLine];
    Bits dataColumns[kMaxLine];
};

} // namespace

int64_t CQR_Encode::CountPenalty() const {
    const int64_t n = m_nSymbleSize;
    if (n <= 0 || n > MAX_MODULESIZE)
        return 0;
    auto lines = std::make_unique<Lines>();
    lines->n = int(n);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            if (isDark(x, y)) {
                lines->rows[y].set(kPad + x);
                lines->columns[x].set(kPad + y);
            }
        }
    }
    return penaltyOf(*lines);
}

int64_t CQR_Encode::ChooseMask() {
    const int n = int(m_nSymbleSize);
    if (n <= 0 || n > MAX_MODULESIZE)
        return 0;
    auto work = std::make_unique<MaskWork>();
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            const uint8_t module = m_byModuleData[x][y];
            if (module & MODULE_FUNCTION) {
                work->functionRows[y].set(kPad + x);
                work->functionColumns[x].set(kPad + y);
            }
            if (module & MODULE_FUNCTION_DARK) {
                work->functionDarkRows[y].set(kPad + x);
                work->functionDarkColumns[x].set(kPad + y);
            }
            if (module & MODULE_DATA) {
                work->dataRows[y].set(kPad + x);
                work->dataColumns[x].set(kPad + y);
            }
        }
    }
    Lines& lines = work->lines;
    lines.n = n;
    qrmask::FormatModule format[qrmask::kFormatModules];
    qrmask::formatModules(n, format);
    const Bits inside = span(kPad, kPad + n - 1);

    int64_t best = 0;
    int64_t bestPenalty = 0;
    for (int64_t mask = 0; mask <= 7; ++mask) {
        const MaskLines rowFlips(mask, true);
        const MaskLines columnFlips(mask, false);
        for (int i = 0; i < n; ++i) {
            // A function module keeps its colour; a data module is its bit, flipped by the mask.
            lines.rows[i] = work->functionDarkRows[i] |
                            (~work->functionRows[i] & inside & (work->dataRows[i] ^ rowFlips[i]));
            lines.columns[i] =
                work->functionDarkColumns[i] |
                (~work->functionColumns[i] & inside & (work->dataColumns[i] ^ columnFlips[i]));
        }
        const uint32_t bits = qrmask::formatInformation(m_nLevel, mask);
        for (const qrmask::FormatModule& m : format) {
            const bool dark = m.bit < 0 || (bits & (uint32_t(1) << m.bit)) != 0;
            lines.rows[m.y].assign(kPad + int(m.x), dark);
            lines.columns[m.x].assign(kPad + int(m.y), dark);
        }
        const int64_t penalty = penaltyOf(lines);
        if (mask == 0 || penalty < bestPenalty) {
            best = mask;
            bestPenalty = penalty;
        }
    }
    return best;
}
