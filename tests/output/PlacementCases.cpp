/*
 * Builds ten named layouts from one base sheet: nine that differ only in their alignment value,
 * then one that is auto-centred.
 */
#include "PlacementCases.h"

QList<PlacementCase> placementCases() {
    SheetLayout base;
    base.Print_Row = 2;
    base.Print_Col = 3;
    base.label_width = 150;
    base.label_hight = 100;
    base.horz_mar = 10;
    base.vert_mar = 15;
    base.Left_Mar = 30;
    base.Rite_Mar = 20;
    base.Top_Mar = 40;
    base.Bot_Mar = 50;

    QList<PlacementCase> cases;
    for (int align = 1; align <= 9; ++align) {
        PlacementCase c{QStringLiteral("align-%1").arg(align), base};
        c.layout.label_align_val = align;
        cases.append(c);
    }
    // Auto-centre with the gaps its fitting pass spreads: one at each side and between cells.
    PlacementCase centre{QStringLiteral("auto-centre"), base};
    centre.layout.auto_center_flag = true;
    centre.layout.label_align_val = 9; // ignored
    // Three columns leave (595 - 30 - 20 - 450) / 4 = 23.75 for each gap; two rows leave (842 - 40
    // - 50 - 200) / 3 = 184.
    centre.layout.horz_mar = (kPlacementPaperWidth - 30 - 20 - 3 * 150) / 4;
    centre.layout.vert_mar = (kPlacementPaperHeight - 40 - 50 - 2 * 100) / 3;
    cases.append(centre);
    return cases;
}
