/*
 * Works out where the label cells of a sheet lie. The SheetCellPlacer constructor finds the lower
 * left corner of the first cell, top left in the grid, and cell() steps from there by label size
 * plus gap. Sheet_Cell_Rects collects the cells in fill order. All of these use page coordinates
 * with y upward, so a rectangle must go through Page_To_Device_Rect before a painter whose y runs
 * downward can use it.
 */
#include "output/CellPlacement.h"

#include <algorithm>

namespace {

// Column and row group of an alignment: 0 left or top, 1 centre or middle, 2 right or bottom.
// A value outside 1..9 places as 1, the top left.
int columnGroup(int32_t align) { return (align >= 1 && align <= 9) ? (align - 1) % 3 : 0; }
// Counting from 1 is why one is subtracted: 6 gives row (6 - 1) / 3 = 1 and column (6 - 1) % 3 =
// 2, the right end of the middle row.
int rowGroup(int32_t align) { return (align >= 1 && align <= 9) ? (align - 1) / 3 : 0; }

} // namespace

// Row and column counts below 1 are raised to 1, so there is at least one cell and the number of
// gaps is never negative. The layout is copied, so later changes to the caller's do not move the
// cells.
SheetCellPlacer::SheetCellPlacer(const SheetLayout& l, float W, float H)
    : layout_(l), rows_(std::max<int32_t>(l.Print_Row, 1)), columns_(std::max<int32_t>(l.Print_Col, 1)) {
    const float lw = l.label_width, lh = l.label_hight;
    // Size of the whole block, with gaps only between cells: three columns of 100 with a gap of 10
    // make 320.
    const float BW = float(columns_) * lw + float(columns_ - 1) * l.horz_mar;
    const float BH = float(rows_) * lh + float(rows_ - 1) * l.vert_mar;
    const float usableW = W - l.Left_Mar - l.Rite_Mar;
    const float usableH = H - l.Top_Mar - l.Bot_Mar;
    if (l.auto_center_flag) {
        // One gap between the block and each margin, as the auto-centre pass spread them.
        firstLeft_ = l.Left_Mar + l.horz_mar;
        // The block's lower edge lies one gap above the bottom margin. With two rows of 100, a gap
        // of 10 and a margin of 20, BH is 210 and the first row starts at 140; the second is 110
        // lower, at 30.
        firstBottom_ = l.Bot_Mar + BH - lh + l.vert_mar;
        return;
    }
    // Centring also holds for a block wider than the usable width: 320 in 300 gives -10, so it
    // overhangs by 10 on both sides.
    switch (columnGroup(l.label_align_val)) {
    case 0: firstLeft_ = l.Left_Mar; break;
    case 1: firstLeft_ = l.Left_Mar + (usableW - BW) / 2; break;
    default: firstLeft_ = W - BW - l.Rite_Mar; break;
    }
    // firstBottom_ is the lower edge of the top row. Alignment to the top therefore subtracts a
    // label height from the upper margin line, while the other two cases find the block's lower
    // edge and go up by BH - lh.
    switch (rowGroup(l.label_align_val)) {
    case 0: firstBottom_ = H - l.Top_Mar - lh; break;
    case 1: firstBottom_ = l.Bot_Mar + (usableH - BH) / 2 + BH - lh; break;
    default: firstBottom_ = l.Bot_Mar + BH - lh; break;
    }
}

QRectF SheetCellPlacer::cell(int32_t row, int32_t column) const {
    const float lw = layout_.label_width, lh = layout_.label_hight;
    const float x = firstLeft_ + float(column - 1) * (lw + layout_.horz_mar);
    // Minus, because y grows upward while row numbers grow downward.
    const float y = firstBottom_ - float(row - 1) * (lh + layout_.vert_mar);
    return QRectF(x, y, lw, lh);
}

QList<QRectF> Sheet_Cell_Rects(const SheetLayout& layout, float W, float H) {
    const SheetCellPlacer placer(layout, W, H);
    QList<QRectF> cells;
    // Widened before multiplying, so that the product isn't computed in 32 bits where qsizetype is
    // 64.
    cells.reserve(qsizetype(placer.rows()) * placer.columns());
    for (int32_t row = 1; row <= placer.rows(); ++row) {
        for (int32_t column = 1; column <= placer.columns(); ++column)
            cells.append(placer.cell(row, column));
    }
    return cells;
}

// A rectangle's origin is its lower edge on the page but its upper edge on the device, so the
// height is subtracted too: y 30 with height 100 on paper 800 high becomes 670.
QRectF Page_To_Device_Rect(const QRectF& pageRect, float paperHeight) {
    return QRectF(pageRect.x(), double(paperHeight) - pageRect.y() - pageRect.height(), pageRect.width(),
                  pageRect.height());
}
