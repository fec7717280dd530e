#pragma once
// The PDF417 codeword patterns of ISO/IEC 15438: for each of the three row clusters (0, 3
// and 6, used by rows 0, 1 and 2 modulo 3) the 17-module bar-space pattern of each of the
// 929 codewords, most significant bit first, a set bit being a bar.
#include <cstdint>

namespace pdf417tables {

extern const uint32_t kCodewordPattern[3][929];

} // namespace pdf417tables
