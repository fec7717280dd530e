// The mask choice is scored on bit rows; these tests hold it to the symbols it chose when every
// module was scored one by one, and hold the score itself to a plain module-by-module count.
#include "symbology/QR_Encode.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A small linear congruential generator, used so that a seed gives the same text on any platform;
// the recorded hashes depend on that. The unsigned product is meant to wrap. The character is
// picked from the upper bits because the low bits of such a generator repeat quickly. The alphabet
// must not be empty, since its size is the divisor.
std::string filler(size_t length, unsigned seed, const std::string& alphabet) {
    std::string text(length, ' ');
    for (auto& c : text) {
        seed = seed * 1103515245u + 12345u;
        c = alphabet[(seed >> 16) % alphabet.size()];
    }
    return text;
}

// The fixed part is 68 characters long, and letters are added up to exactly 100. The first one is
// 'a' + 68 % 26, which is 'q', and the alphabet runs on from there.
std::string url100() {
    std::string url = "https://www.example.com/products/labels/item?id=4711&lot=A1B2C3&ref=";
    while (url.size() < 100)
        url += char('a' + url.size() % 26);
    return url;
}

struct Text {
    const char* name;
    std::string bytes;
    // The ECI number announced before the data: 26 stands for UTF-8, and 0 is used for the texts
    // that carry none.
    int64_t eci;
};

const std::vector<Text>& texts() {
    // Built once and kept, so references handed out by textNamed stay valid. Changing a text or a
    // seed invalidates its recorded hashes. In the utf8 entry the literal is split after \x9F
    // because the following 'e' would otherwise be read as another hex digit.
    static const std::vector<Text> all = {
        {"digit", "1", 0},
        {"name", "Tagwright 4711", 0},
        {"alnum", "HELLO WORLD 12345 $%*+-./:", 0},
        {"url100", url100(), 0},
        {"digits60", filler(60, 7, "0123456789"), 0},
        {"utf8", "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xE2\x80\x93 \xE2\x98\x83", 26},
        {"lower300", filler(300, 11, "abcdefghijklmnopqrstuvwxyz"), 0},
        {"mixed1000", filler(1000, 13, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 abcdefghijklmnopqrstuvwxyz/.:"), 0},
        {"upper1700", filler(1700, 17, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 $%*+-./:"), 0},
        {"bytes2953", filler(2953, 19, "abcdefghijklmnopqrstuvwxyz"), 0},
    };
    return all;
}

const Text& textNamed(const std::string& name) {
    for (const Text& t : texts())
        if (name == t.name)
            return t;
    // A misspelt name in a table surfaces as a failed test through the exception, not as a
    // silently skipped case.
    throw std::runtime_error("no such text");
}

// A mask of -1 leaves the choice to the encoder, 0 to 7 forces one. The version argument of 0
// leaves the size to the encoder too. The encoder itself is returned, not just its modules,
// because the penalty tests redraw the matrix from the code words it still holds. Null means the
// text was refused, for instance as too long for the level.
std::unique_ptr<CQR_Encode> encode(const Text& text, int64_t level, int64_t mask = -1) {
    auto encoder = std::make_unique<CQR_Encode>();
    // Has to be set before EncodeData, which builds the data bits.
    encoder->m_nEciDesignator = text.eci;
    if (!encoder->EncodeData(level, 0, true, mask, text.bytes.data(), int64_t(text.bytes.size())))
        return nullptr;
    return encoder;
}

// FNV-1a over the modules, row by row.
uint64_t moduleHash(const CQR_Encode& e) {
    uint64_t h = 1469598103934665603ull;
    for (int64_t y = 0; y < e.m_nSymbleSize; ++y)
        for (int64_t x = 0; x < e.m_nSymbleSize; ++x) {
            // The matrix is indexed column first. The hash depends on the order of visits, so
            // swapping the loops or the indices would change the recorded values.
            h ^= e.m_byModuleData[x][y];
            h *= 1099511628211ull;
        }
    return h;
}

// The four penalty rules counted module by module, on a matrix of 0/1 modules.
int64_t plainPenalty(const std::vector<std::vector<bool>>& dark) {
    const auto n = int64_t(dark.size());
    // Reads module k of a row or of a column, so the run and pattern rules below are written once
    // and applied in both directions.
    auto at = [&](bool rows, int64_t line, int64_t k) { return rows ? dark[line][k] : dark[k][line]; };
    // Modules beyond the edge count as light, like the quiet zone around a printed symbol. A
    // finder pattern touching the edge therefore has its light stretch on that side.
    auto lightOrOutside = [&](bool rows, int64_t line, int64_t k) { return k < 0 || k >= n || !at(rows, line, k); };
    int64_t penalty = 0;
    for (bool rows : {true, false}) {
        for (int64_t line = 0; line < n; ++line) {
            int64_t run = 1;
            // Runs on to k == n, one past the last module, so that a run reaching the edge is
            // closed and scored as well.
            for (int64_t k = 1; k <= n; ++k) {
                if (k < n && at(rows, line, k) == at(rows, line, k - 1)) {
                    ++run;
                    continue;
                }
                // Five equal modules cost 3 and each further one adds 1: a run of 5 gives 3, a run
                // of 7 gives 5.
                if (run >= 5)
                    penalty += run - 2;
                run = 1;
            }
            for (int64_t p = 0; p + 6 < n; ++p) {
                static constexpr bool kPattern[7] = {true, false, true, true, true, false, true};
                bool matches = true;
                for (int64_t k = 0; k < 7 && matches; ++k)
                    matches = at(rows, line, p + k) == kPattern[k];
                // The dark ends of 1011101 must be exactly one module wide, so a dark neighbour on
                // either side rules the pattern out.
                if (!matches || !lightOrOutside(rows, line, p - 1) || !lightOrOutside(rows, line, p + 7))
                    continue;
                // Together with the neighbour checked above this makes four light modules in front
                // of the pattern.
                const bool before = lightOrOutside(rows, line, p - 2) && lightOrOutside(rows, line, p - 3) &&
                                    lightOrOutside(rows, line, p - 4);
                const bool after = lightOrOutside(rows, line, p + 8) && lightOrOutside(rows, line, p + 9) &&
                                   lightOrOutside(rows, line, p + 10);
                // Light stretches on both sides still cost 40 once, not 80.
                if (before || after)
                    penalty += 40;
            }
        }
    }
    int64_t light = 0;
    for (int64_t y = 0; y < n; ++y) {
        for (int64_t x = 0; x < n; ++x) {
            light += dark[y][x] ? 0 : 1;
            // Blocks of two by two are counted with overlap: a square of 3 by 3 equal modules
            // holds four of them and costs 12.
            if (x + 1 < n && y + 1 < n && dark[y][x + 1] == dark[y][x] && dark[y + 1][x] == dark[y][x] &&
                dark[y + 1][x + 1] == dark[y][x])
                penalty += 3;
        }
    }
    // Both divisions truncate. With 250 light modules out of 441 the share is 56 percent, the
    // distance from 50 is 6, 6 / 5 gives 1, and the penalty is 10. A distance below 5 costs
    // nothing.
    return penalty + 10 * (std::abs(50 - (100 * light) / (n * n)) / 5);
}

} // namespace

TEST(QRMaskChoice, ChoosesTheMasksAndModulesItAlwaysChose) {
    struct Case {
        const char* text;
        int64_t level;
        int64_t size;
        int64_t mask;
        uint64_t modules;
    };
    // Recorded from the module-by-module scoring, over versions 1 to 40 and the four levels.
    const Case cases[] = {
        {"digit", 0, 21, 0, 0x6ac3baf803964ddbull},     {"digit", 1, 21, 0, 0x0e4804d3bcb82271ull},
        {"digit", 2, 21, 7, 0x7ec54569d98eaff7ull},     {"digit", 3, 21, 4, 0x37bc1fe95411754dull},
        {"name", 0, 21, 1, 0xdd0ba4679698e0c9ull},      {"name", 1, 21, 1, 0x1623d3456f857023ull},
        {"name", 2, 25, 7, 0x38b6232b6e080245ull},      {"name", 3, 25, 4, 0x5088caa6f3ea40dfull},
        {"alnum", 0, 25, 4, 0x0e356685e7ad8cc1ull},     {"alnum", 1, 25, 2, 0x4b23633df16ea72full},
        {"alnum", 2, 25, 4, 0x3f4007e3f2edb13dull},     {"alnum", 3, 29, 6, 0x139da9aa7b643255ull},
        {"url100", 0, 37, 2, 0x3275dfdd054a86ebull},    {"url100", 1, 41, 2, 0xa2adc9a791382f7eull},
        {"url100", 2, 49, 2, 0x9d96daa3ffc566f7ull},    {"url100", 3, 57, 6, 0x1135ac6d36daeb5bull},
        {"digits60", 0, 25, 0, 0x53448007a8164591ull},  {"digits60", 1, 25, 3, 0x0e53acc8e937f6b3ull},
        {"digits60", 2, 29, 4, 0xaaee2f454242b7e4ull},  {"digits60", 3, 33, 0, 0xe3318bb6aef01e87ull},
        {"utf8", 0, 25, 7, 0xd7f886e583d606f9ull},      {"utf8", 1, 25, 7, 0xd0948a054286c76dull},
        {"utf8", 2, 29, 3, 0x4ad9f2254a542705ull},      {"utf8", 3, 33, 3, 0xe7285ff0b02ff67eull},
        {"lower300", 0, 61, 2, 0xef444f72441f4143ull},  {"lower300", 1, 69, 2, 0x1dbbade48541a121ull},
        {"lower300", 2, 81, 2, 0x56038298b23163dcull},  {"lower300", 3, 89, 2, 0xfe8cabf0e52cfa15ull},
        {"mixed1000", 0, 105, 4, 0xd441ee8f0cc3884full}, {"mixed1000", 1, 121, 2, 0xa4770b605facabbbull},
        {"mixed1000", 2, 141, 2, 0x924054cb5bed6612ull}, {"mixed1000", 3, 161, 2, 0x97449b494a2186f3ull},
        {"upper1700", 0, 113, 2, 0xbad17421812f2a31ull}, {"upper1700", 1, 129, 7, 0x58ff3a88be912fa8ull},
        {"upper1700", 2, 149, 3, 0x613090d14e2b3137ull}, {"upper1700", 3, 173, 4, 0x5ccfed8589778071ull},
        {"bytes2953", 0, 177, 2, 0x2c2120cf3c11b1d7ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " level " + std::to_string(c.level));
        const auto encoder = encode(textNamed(c.text), c.level);
        ASSERT_TRUE(encoder);
        // Size, mask and modules are checked separately because a different size or mask also
        // changes the hash; the first mismatch shows which step moved.
        EXPECT_EQ(encoder->m_nSymbleSize, c.size);
        EXPECT_EQ(encoder->m_nMaskingNo, c.mask);
        EXPECT_EQ(moduleHash(*encoder), c.modules);
    }
}

TEST(QRMaskChoice, EveryMaskScoresAsCountedModuleByModule) {
    // Small, middle and the largest symbols, where runs and patterns meet the symbol's edges and
    // the bit rows' word boundaries (64 and 128 modules in).
    for (const char* name : {"digit", "url100", "lower300", "mixed1000", "bytes2953"}) {
        // Forcing each mask in turn compares scores for patterns the encoder would reject as well,
        // not just for the winner.
        for (int64_t mask = 0; mask <= 7; ++mask) {
            SCOPED_TRACE(std::string(name) + " mask " + std::to_string(mask));
            auto encoder = encode(textNamed(name), 0, mask);
            ASSERT_TRUE(encoder);
            // Rebuild the matrix as it stood while masks were tried, with this mask applied.
            const int64_t n = encoder->m_nSymbleSize;
            // The redrawing starts from a cleared matrix and keeps this order: function modules,
            // code words, mask, format information. The format information carries the mask
            // number, so it belongs to the pattern being scored and must be drawn with the same
            // mask.
            std::memset(encoder->m_byModuleData, 0, sizeof encoder->m_byModuleData);
            encoder->SetFunctionModule();
            encoder->SetCodeWordPattern();
            encoder->SetMaskingPattern(mask);
            encoder->SetFormatInfoPattern(mask);
            const auto side = static_cast<size_t>(n);
            std::vector<std::vector<bool>> dark(side, std::vector<bool>(side));
            for (int64_t y = 0; y < n; ++y)
                for (int64_t x = 0; x < n; ++x)
                    dark[y][x] = (encoder->m_byModuleData[x][y] & 0x11) != 0;
            EXPECT_EQ(encoder->CountPenalty(), plainPenalty(dark));
        }
    }
}

// Relies on CountPenalty being right, which the test above checks against the plain count; here
// only the selection among the eight scores is at stake.
TEST(QRMaskChoice, TheChosenMaskHasTheLowestScoreAndIsTheFirstOfEquals) {
    for (const Text& text : texts()) {
        const auto chosen = encode(text, 1);
        if (!chosen)
            continue; // too long for level M
        SCOPED_TRACE(text.name);
        std::vector<int64_t> scores;
        for (int64_t mask = 0; mask <= 7; ++mask) {
            auto encoder = encode(text, 1, mask);
            std::memset(encoder->m_byModuleData, 0, sizeof encoder->m_byModuleData);
            encoder->SetFunctionModule();
            encoder->SetCodeWordPattern();
            encoder->SetMaskingPattern(mask);
            encoder->SetFormatInfoPattern(mask);
            // Pushed in mask order, so the position in the vector is the mask number.
            scores.push_back(encoder->CountPenalty());
        }
        // min_element returns the first of several equal minima, which is the tie rule the encoder
        // is held to: if masks 2 and 5 share the lowest score, 2 is expected.
        const auto lowest = std::min_element(scores.begin(), scores.end());
        EXPECT_EQ(chosen->m_nMaskingNo, lowest - scores.begin());
    }
}
