#pragma once
// The screenshot tool's pictures of the barcode export options window, at the size its layout
// gives it for the export at hand.
#include <QString>

class SKTWindowController;

// The options of the barcode setting mode's export: with `seriesValue` a batch of twelve
// records whose value comes from a series (every box shown; named by series and value, records
// 3 to 8 as png), else a single barcode (no series and no range box). Writes the window to
// `out`; 0 when written.
int exportBarcodeOptionsScenario(SKTWindowController& c, const QString& out, bool seriesValue);
