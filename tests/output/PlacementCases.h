#pragma once
// The placement cases shared by the placement test and the picture tool: a sheet of 2 rows x
// 3 columns with gaps and uneven margins, under each of the nine alignments and auto-centre.
#include "output/SheetLayout.h"

#include <QList>
#include <QString>

struct PlacementCase {
    QString name;
    SheetLayout layout;
};

constexpr float kPlacementPaperWidth = 595;
constexpr float kPlacementPaperHeight = 842;

QList<PlacementCase> placementCases();
