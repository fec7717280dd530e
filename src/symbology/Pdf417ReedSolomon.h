#pragma once
// Reed-Solomon error correction of PDF417 over GF(929).
#include <array>

namespace pdf417detail {

// Writes the 2^(level+1) error-correction codewords of codewords[0, count) after them; a
// level outside 0..8 counts as 0. The caller keeps count plus those within the array.
void Append_Error_Correction(std::array<int, 928>& codewords, int count, int level);

} // namespace pdf417detail
