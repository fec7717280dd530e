#include "output/CellPlacement.h"

#include "PlacementCases.h"

#include <gtest/gtest.h>

namespace {

// The placement rules written out once more, straight from their definition.
QRectF expectedCell(const SheetLayout& l, float W, float H, int row, int col) {
    const int c = l.Print_Col, r = l.Print_Row;
    const double lw = l.label_width, lh = l.label_hight, hg = l.horz_mar, vg = l.vert_mar;
    const double L = l.Left_Mar, R = l.Rite_Mar, T = l.Top_Mar, B = l.Bot_Mar;
    const double BW = c * lw + (c - 1) * hg, BH = r * lh + (r - 1) * vg;
    const double usableW = W - L - R, usableH = H - T - B;
    double x, y;
    if (l.auto_center_flag) {
        x = L + col * hg + (col - 1) * lw;
        y = B + BH - lh + vg;
    } else {
        const int a = l.label_align_val;
        x = (a == 1 || a == 4 || a == 7) ? L : (a == 2 || a == 5 || a == 8) ? L + (usableW - BW) / 2 : W - BW - R;
        x += (col - 1) * (lw + hg);
        y = (a <= 3) ? H - T - lh : (a <= 6) ? B + (usableH - BH) / 2 + BH - lh : B + BH - lh;
    }
    y -= (row - 1) * (lh + vg);
    return QRectF(x, y, lw, lh);
}

void expectNear(const QRectF& a, const QRectF& b) {
    EXPECT_NEAR(a.x(), b.x(), 1e-3);
    EXPECT_NEAR(a.y(), b.y(), 1e-3);
    EXPECT_NEAR(a.width(), b.width(), 1e-3);
    EXPECT_NEAR(a.height(), b.height(), 1e-3);
}

} // namespace

TEST(CellPlacement, NineAlignmentsAndAutoCentre) {
    const float W = kPlacementPaperWidth, H = kPlacementPaperHeight;
    for (const PlacementCase& k : placementCases()) {
        SCOPED_TRACE(k.name.toStdString());
        const QList<QRectF> cells = Sheet_Cell_Rects(k.layout, W, H);
        ASSERT_EQ(cells.size(), 6);
        int i = 0;
        for (int row = 1; row <= 2; ++row) {
            for (int col = 1; col <= 3; ++col, ++i) {
                const QRectF expected = expectedCell(k.layout, W, H, row, col);
                expectNear(cells[i], expected);
                // Device coordinates: the same cell measured from the top of the sheet.
                const QRectF device = Page_To_Device_Rect(cells[i], H);
                expectNear(device, QRectF(expected.x(), H - expected.y() - expected.height(), expected.width(),
                                          expected.height()));
            }
        }
    }
}

TEST(CellPlacement, EdgesOfTheBlock) {
    QList<PlacementCase> cases = placementCases();
    const float W = kPlacementPaperWidth, H = kPlacementPaperHeight;
    // Top left sits in the margins' corner; bottom right against the far margins.
    const QList<QRectF> topLeft = Sheet_Cell_Rects(cases[0].layout, W, H);
    EXPECT_EQ(Page_To_Device_Rect(topLeft.first(), H).topLeft(), QPointF(30, 40));
    const QList<QRectF> bottomRight = Sheet_Cell_Rects(cases[8].layout, W, H);
    EXPECT_NEAR(Page_To_Device_Rect(bottomRight.last(), H).right(), W - 20, 1e-3);
    EXPECT_NEAR(bottomRight.last().y(), 50, 1e-3); // page y of the lowest cell
    // Auto-centre leaves one gap between the block and every margin.
    const PlacementCase& centre = cases[9];
    const QList<QRectF> spread = Sheet_Cell_Rects(centre.layout, W, H);
    EXPECT_NEAR(spread.first().left() - 30, centre.layout.horz_mar, 1e-3);
    EXPECT_NEAR(W - 20 - spread.last().right(), centre.layout.horz_mar, 1e-3);
    EXPECT_NEAR(spread.last().top() - 50, centre.layout.vert_mar, 1e-3);
    EXPECT_NEAR(H - 40 - spread.first().bottom(), centre.layout.vert_mar, 1e-3);
}

TEST(CellPlacement, CountsBelowOneStillGiveACell) {
    SheetLayout l;
    l.Print_Row = 0;
    l.Print_Col = -3;
    l.label_width = 10;
    l.label_hight = 10;
    EXPECT_EQ(Sheet_Cell_Rects(l, 100, 100).size(), 1);
}
