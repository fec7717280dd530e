#pragma once
// The screenshot tool's pictures of sheets: the schematic preview the print windows show and a
// printed sheet of record pictures.
#include <QString>

class SKTWindowController;

// The sheet preview of 3 rows × 2 columns with crop marks and oval labels, on A4.
int sheetPreviewScenario(SKTWindowController& c, const QString& out);
// Sheet 1 of a job of seven Code 128 records on 2 × 3 cells of A4, at 72 dpi.
int sevenLabelSheetScenario(SKTWindowController& c, const QString& out);
