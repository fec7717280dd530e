#pragma once
// Where the cells of one sheet lie, by the layout's alignment or spread by auto-centre, on a
// paper of W x H points. Rows count from 1 at the top, columns from 1 at the left; records
// fill the cells row by row.
#include "output/SheetLayout.h"

#include <QList>
#include <QRectF>

class SheetCellPlacer {
public:
    SheetCellPlacer(const SheetLayout& layout, float paperWidth, float paperHeight);
    int32_t rows() const { return rows_; }
    int32_t columns() const { return columns_; }
    // Page coordinates: origin at the bottom left of the sheet, y upward.
    QRectF cell(int32_t row, int32_t column) const;

private:
    SheetLayout layout_;
    int32_t rows_ = 1;
    int32_t columns_ = 1;
    float firstLeft_ = 0;
    float firstBottom_ = 0;
};

// Every cell in fill order, in page coordinates.
QList<QRectF> Sheet_Cell_Rects(const SheetLayout& layout, float paperWidth, float paperHeight);

// The one turn from page coordinates into a painter's, whose origin is the top left.
QRectF Page_To_Device_Rect(const QRectF& pageRect, float paperHeight);
