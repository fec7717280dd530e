#pragma once
// The mask pieces the module layout and the penalty scoring share.
#include <cstdint>

namespace qrmask {

// The 15 format information bits of a level and a mask (bit 0 the least significant).
uint32_t formatInformation(int64_t level, int64_t mask);
// Whether mask `mask` flips the data module in row i, column j.
bool maskCondition(int64_t mask, int64_t i, int64_t j);

} // namespace qrmask

namespace qrmask {

// Where the two copies of the format information go in a symbol of n modules a side: module
// (x, y) shows format bit `bit`, or is always dark when `bit` is -1.
struct FormatModule {
    int64_t x;
    int64_t y;
    int bit;
};
constexpr int kFormatModules = 31;
void formatModules(int64_t n, FormatModule out[kFormatModules]);

} // namespace qrmask
