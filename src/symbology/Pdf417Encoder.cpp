/*
 * Turns a pdf417param record into a painted bit matrix in one pass through paintCode. Codewords
 * come from the text or from the caller, a correction level and a rectangle are chosen to hold
 * them, pads and correction codewords fill that rectangle exactly, and paintMatrix draws it row by
 * row. The record is both input and output, so levels, sizes and lengths set by the caller are
 * overwritten by the values used. The size helpers pass a Layout along and keep it within 928
 * codewords, which is also the capacity of the codeword array.
 */
#include "symbology/Pdf417Encoder.h"

#include "symbology/Pdf417Compaction.h"
#include "symbology/Pdf417ReedSolomon.h"
#include "symbology/Pdf417Tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace pdf417detail;

namespace {

constexpr int kMinRows = 3;
constexpr int kMaxRows = 90;
constexpr int kMinColumns = 1;
constexpr int kMaxColumns = 30;
constexpr uint32_t kStartPattern = 130728; // 17 modules
constexpr uint32_t kStopPattern = 260649;  // 18 modules

// The highest level whose 2^(level+1) correction codewords fit into `room`; 0 when none does.
int highestLevelFitting(int room) {
    // Level 8 needs 512 codewords and each level below half as many: a room of 228 gives level 6
    // (128), since level 7 would need 256.
    for (int level = 8; level > 0; --level)
        if ((2 << level) <= room)
            return level;
    return 0;
}

// On entry to the sizing helpers total is the number of codewords needed; afterwards it is rows
// times columns, the cells to be filled.
struct Layout {
    int rows;
    int columns;
    int total;
};

void rowsFromColumns(Layout& l) {
    // Division rounded up: 100 codewords in 7 columns give 99 / 7 + 1 = 15 rows and a total of
    // 105.
    l.rows = (l.total - 1) / l.columns + 1;
    if (l.rows < kMinRows) {
        l.rows = kMinRows;
    } else if (l.rows > kMaxRows) {
        l.rows = kMaxRows;
        // Widening at the row limit can overshoot: 928 codewords in one column become 90 rows of
        // 11, or 990, which limitToMaximalSquare then cuts to 928.
        l.columns = (l.total - 1) / kMaxRows + 1;
    }
    l.total = l.rows * l.columns;
}

void columnsFromRows(Layout& l) {
    l.columns = (l.total - 1) / l.rows + 1;
    if (l.columns > kMaxColumns) {
        l.columns = kMaxColumns;
        l.rows = (l.total - 1) / kMaxColumns + 1;
    }
    l.total = l.rows * l.columns;
}

// A symbol too large for 928 codewords takes the largest rectangle of exactly 928.
void limitToMaximalSquare(Layout& l) {
    if (l.total <= kMaxCodewords)
        return;
    // Both shapes hold exactly 928 (16 x 58 and 29 x 32); the column count decides which is nearer
    // to the shape asked for.
    if (l.columns < 22) {
        l.columns = 16;
        l.rows = 58;
    } else {
        l.columns = 29;
        l.rows = 32;
    }
    l.total = kMaxCodewords;
}

Layout chooseLayout(const pdf417param& p, int needed) {
    using namespace pdf417option;
    Layout l{p.codeRows, p.codeColumns, needed};
    // FixedRows wins when FixedColumns is set too. It also decides which side grows when a fixed
    // rectangle is too small.
    const bool columnsToCompute = (p.options & FixedRows) != 0;
    auto computeSide = [&] {
        if (columnsToCompute)
            columnsFromRows(l);
        else
            rowsFromColumns(l);
    };
    if (p.options & FixedRectangle) {
        l.total = l.rows * l.columns;
        limitToMaximalSquare(l);
        if (l.total < needed) {
            l.total = needed;
            computeSide();
        }
    } else if (!(p.options & (FixedColumns | FixedRows))) {
        const double a = std::clamp(double(p.aspectRatio), 0.001, 1000.0);
        const double y = p.yHeight;
        const double b = 73.0 * a - 4.0;
        // Positive root of the quadratic that sets height (needed * y / columns) against a times
        // the width in modules. With a = 1, y = 3 and 100 codewords, b is 69 and c about 2.64,
        // which rounds to 3 columns and then 34 rows.
        const double c = (-b + std::sqrt(b * b + 68.0 * a * needed * y)) / (34.0 * a);
        // A row height of zero or less leaves no real root; the narrowest layout stands in.
        l.columns = std::isfinite(c) ? int(std::clamp(c + 0.5, double(kMinColumns), double(kMaxColumns)))
                                     : kMinColumns;
        rowsFromColumns(l);
    } else {
        computeSide();
    }
    limitToMaximalSquare(l);
    return l;
}

// Only sets bits, so the row must start zeroed. The highest of the pattern's modules goes first,
// and bit is left after the last one for the next call.
void setBits(uint8_t* row, int& bit, uint32_t pattern, int modules) {
    for (int i = modules - 1; i >= 0; --i, ++bit)
        if (pattern >> i & 1)
            row[bit / 8] |= uint8_t(0x80 >> (bit % 8));
}

void paintMatrix(pdf417param& p) {
    const int bytesPerRow = (p.bitColumns + 7) / 8;
    p.lenBits = bytesPerRow * p.codeRows;
    p.outBits.assign(size_t(p.lenBits), 0);
    const int rows = p.codeRows;
    const int columns = p.codeColumns;
    const int level = p.errorLevel;
    for (int r = 0; r < rows; ++r) {
        uint8_t* row = p.outBits.data() + size_t(r) * size_t(bytesPerRow);
        const int cluster = r % 3;
        // Row indicators spread the row count, column count and level over three successive rows.
        // With 10 rows, 3 columns and level 2, the first three rows get 3, 6, 2 on the left and 2,
        // 3, 6 on the right. The largest possible value is 870 + 29 = 899, inside the pattern
        // table.
        const int base = 30 * (r / 3);
        int left = 0;
        int right = 0;
        switch (cluster) {
        case 0:
            left = base + (rows - 1) / 3;
            right = base + columns - 1;
            break;
        case 1:
            left = base + level * 3 + (rows - 1) % 3;
            right = base + (rows - 1) / 3;
            break;
        default:
            left = base + columns - 1;
            right = base + level * 3 + (rows - 1) % 3;
            break;
        }
        const uint32_t* patterns = pdf417tables::kCodewordPattern[cluster];
        int bit = 0;
        setBits(row, bit, kStartPattern, 17);
        setBits(row, bit, patterns[left], 17);
        for (int c = 0; c < columns; ++c)
            setBits(row, bit, patterns[p.codewords[size_t(r * columns + c)]], 17);
        setBits(row, bit, patterns[right], 17);
        setBits(row, bit, kStopPattern, 18);
    }
    if (p.options & pdf417option::InvertBitmap)
        for (uint8_t& byte : p.outBits)
            byte = uint8_t(~byte);
}

} // namespace

void pdf417init(pdf417param& p) {
    p.outBits.clear();
    p.lenBits = 0;
    p.options = 0;
    p.error = pdf417error::None;
    p.lenText = -1;
    p.text = "";
    p.aspectRatio = 0.5f;
    p.yHeight = 3.0f;
}

void pdf417free(pdf417param& p) {
    p.outBits.clear();
    p.outBits.shrink_to_fit();
    p.lenBits = 0;
}

void paintCode(pdf417param& p) {
    using namespace pdf417option;
    p.error = pdf417error::None;
    // Dropping the old matrix first is what leaves outBits empty on every early return below.
    pdf417free(p);
    if (p.options & RawCodewords) {
        if (p.lenCodewords < 1 || p.lenCodewords > kMaxDataCodewords || p.codewords[0] != p.lenCodewords) {
            p.error = pdf417error::InvalidParams;
            return;
        }
        // Every codeword indexes the pattern tables: refuse values outside 0..928.
        for (int i = 0; i < p.lenCodewords; ++i) {
            if (p.codewords[size_t(i)] < 0 || p.codewords[size_t(i)] >= 929) {
                p.error = pdf417error::InvalidParams;
                return;
            }
        }
    } else {
        const char* text = p.text ? p.text : "";
        // Measuring stops one byte past the limit, enough to detect text that is too long. The
        // length is stored in the record, so later text needs lenText set again.
        if (p.lenText < 0)
            p.lenText = int(strnlen(text, size_t(kMaxTextBytes) + 1));
        if (p.lenText > kMaxTextBytes) {
            p.error = pdf417error::TextTooBig;
            return;
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(text);
        // Slot 0 is kept free for the length descriptor, known only once the segments are written.
        int position = 1;
        const bool ok = Assemble_Codewords(bytes, Segment_Text(bytes, p.lenText), p.codewords, position);
        p.lenCodewords = position;
        p.codewords[0] = position;
        if (!ok) {
            p.error = pdf417error::TextTooBig;
            return;
        }
    }

    const int n = p.lenCodewords;
    if (!(p.options & UseErrorLevel))
        p.errorLevel = n < 41 ? 2 : n < 161 ? 3 : n < 321 ? 4 : 5;
    // Guarantees n plus correction is at most 928, so the layout always has room for both. With n
    // = 926 only level 0 remains.
    p.errorLevel = std::clamp(p.errorLevel, 0, highestLevelFitting(kMaxCodewords - n));
    p.codeColumns = std::clamp(p.codeColumns, kMinColumns, kMaxColumns);
    p.codeRows = std::clamp(p.codeRows, kMinRows, kMaxRows);

    // The clamps above also keep the divisors in the layout helpers from being zero.
    const Layout layout = chooseLayout(p, n + (2 << p.errorLevel));
    p.codeRows = layout.rows;
    p.codeColumns = layout.columns;

    // Spare room of the rectangle goes to error correction before any pad codeword.
    p.errorLevel = highestLevelFitting(layout.total - n);
    const int correction = 2 << p.errorLevel;
    const int data = layout.total - correction;
    // For n = 50 in 7 rows of 10, level 3 takes 16 cells, data is 54 and slots 50 to 53 become
    // pads.
    for (int i = n; i < data; ++i)
        p.codewords[size_t(i)] = kTextLatch;
    p.lenCodewords = data;
    // The descriptor counts the pads but not the correction, and must be final before the
    // correction is computed over it. On return it differs from lenCodewords, so raw input needs
    // its length set again before another call.
    p.codewords[0] = data;
    Append_Error_Correction(p.codewords, data, p.errorLevel);
    p.lenCodewords = layout.total;

    p.bitColumns = 17 * (p.codeColumns + 3) + 18;
    paintMatrix(p);
}
