#pragma once
// The data codewords of a PDF417 symbol: the text is cut into text, byte and numeric
// segments and each is compacted in its own mode.
#include <array>
#include <cstdint>
#include <vector>

namespace pdf417detail {

constexpr int kMaxTextBytes = 5420;
constexpr int kMaxDataCodewords = 926; // the length descriptor included
constexpr int kMaxCodewords = 928;

constexpr int kTextLatch = 900; // also the pad codeword
constexpr int kByteLatch = 901;
constexpr int kByteLatchSixes = 924; // byte count a multiple of 6
constexpr int kNumericLatch = 902;
constexpr int kByteShift = 913; // one byte within text compaction

struct Segment {
    char type; // 'T' text, 'B' byte, 'N' numeric
    int start; // inclusive
    int end;   // exclusive
    int length() const { return end - start; }
};

// The segments of the text, after the merging rules that keep mode switches few.
std::vector<Segment> Segment_Text(const uint8_t* text, int length);

// Writes the codewords of every segment from `position` on (a latch before each segment but
// a leading text one), advancing it. Returns false, with the codewords written so far left in
// place, when a segment would take the data past kMaxDataCodewords.
bool Assemble_Codewords(const uint8_t* text, const std::vector<Segment>& segments,
                        std::array<int, kMaxCodewords>& codewords, int& position);

} // namespace pdf417detail
