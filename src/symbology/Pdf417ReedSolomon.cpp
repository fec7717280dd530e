#include "symbology/Pdf417ReedSolomon.h"

#include <cstddef>
#include <vector>

namespace pdf417detail {

namespace {

constexpr int kPrime = 929;
constexpr int kLevels = 9;

// The generator polynomial of each level, the product of (x - 3^i) for i = 1 .. 2^(level+1):
// its coefficients from x^0 up, the leading 1 left out.
struct Generators {
    std::array<std::vector<int>, kLevels> coefficients;

    Generators() {
        for (int level = 0; level < kLevels; ++level) {
            const int k = 2 << level;
            std::vector<int> g{1};
            int root = 1;
            for (int i = 1; i <= k; ++i) {
                root = root * 3 % kPrime;
                std::vector<int> next(g.size() + 1, 0);
                for (size_t j = 0; j < g.size(); ++j) {
                    next[j + 1] = (next[j + 1] + g[j]) % kPrime;
                    next[j] = (next[j] + kPrime - g[j] * root % kPrime) % kPrime;
                }
                g = std::move(next);
            }
            g.pop_back();
            coefficients[size_t(level)] = std::move(g);
        }
    }
};

const Generators& generators() {
    static const Generators tables;
    return tables;
}

} // namespace

void Append_Error_Correction(std::array<int, 928>& codewords, int count, int level) {
    if (level < 0 || level >= kLevels)
        level = 0;
    const std::vector<int>& a = generators().coefficients[size_t(level)];
    const size_t k = a.size();
    std::vector<int> c(k, 0);
    // The standard's shift register: the remainder of the data polynomial times x^k.
    for (int i = 0; i < count; ++i) {
        const int t1 = (codewords[size_t(i)] + c[k - 1]) % kPrime;
        for (size_t j = k - 1; j > 0; --j)
            c[j] = (c[j - 1] + kPrime - t1 * a[j] % kPrime) % kPrime;
        c[0] = (kPrime - t1 * a[0] % kPrime) % kPrime;
    }
    for (size_t j = 0; j < k; ++j)
        codewords[size_t(count) + j] = (kPrime - c[k - 1 - j]) % kPrime;
}

} // namespace pdf417detail
