#pragma once
// PDF417 (ISO/IEC 15438) encoder: compacts a byte string into codewords (text, byte and
// numeric compaction), picks the error-correction level and the rows and columns, adds the
// Reed-Solomon codewords over GF(929) and paints the symbol, one pixel row per symbol row,
// into a packed 1-bit matrix. Plain functions over one record: reentrant, no global state.
// Compact PDF417, Macro PDF417 and extended channel interpretations are not produced.
#include <array>
#include <cstdint>
#include <vector>

// Option bits of pdf417param::options.
namespace pdf417option {
constexpr int FixedRectangle = 1; // keep the caller's codeRows x codeColumns
constexpr int FixedColumns = 2;   // keep codeColumns, compute the rows
constexpr int FixedRows = 4;      // keep codeRows, compute the columns
constexpr int UseErrorLevel = 16; // keep the caller's errorLevel instead of choosing it from the size
constexpr int RawCodewords = 64;  // codewords and lenCodewords are given; no text is encoded
constexpr int InvertBitmap = 128; // complement every byte of the finished matrix
} // namespace pdf417option

// Values of pdf417param::error.
namespace pdf417error {
constexpr int None = 0;
constexpr int TextTooBig = 1;    // over 5420 bytes, or a segment's codewords would pass 926
constexpr int InvalidParams = 2; // inconsistent raw codewords
} // namespace pdf417error

struct pdf417param {
    // The bit matrix, bytes per row = ceil(bitColumns / 8), first module in bit 7; empty until
    // paintCode succeeds and after pdf417free.
    std::vector<uint8_t> outBits;
    int lenBits = 0;
    int bitColumns = 0;  // matrix width in modules
    int codeRows = 0;    // symbol rows; input for fixed layouts, output always
    int codeColumns = 0; // data columns; input for fixed layouts, output always
    // Codeword 0 is the symbol length descriptor, then data and pad codewords, then the
    // error-correction codewords.
    std::array<int, 928> codewords{};
    int lenCodewords = 0;
    int errorLevel = 0;      // 0..8; input with UseErrorLevel, output always
    const char* text = "";   // the data; not owned
    int lenText = -1;        // -1: measured up to the terminating zero byte
    int options = 0;         // pdf417option bits
    float aspectRatio = 0.5; // wanted height-to-width ratio of the automatic layout
    float yHeight = 3.0;     // row height in module widths, for the automatic layout
    int error = 0;           // pdf417error value
};

// Resets the record for a new encoding: no matrix, no options, no error, empty text measured
// to its end, aspect ratio 0.5 and row height 3. Other fields are left as they are.
void pdf417init(pdf417param& p);
// Encodes p.text (or the raw codewords) and paints the matrix. On failure p.error is set and
// no matrix is made; the codewords written so far stay in the record.
void paintCode(pdf417param& p);
// Releases the matrix.
void pdf417free(pdf417param& p);
