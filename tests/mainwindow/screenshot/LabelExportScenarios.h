#pragma once
// The screenshot tool's pictures of the design mode's image export.
#include <QString>

class SKTWindowController;

// The export sheet of a label whose text takes its values from a spreadsheet column: the column
// row of the naming enabled.
void exportSheetSpreadsheetScenario(SKTWindowController& c);

// The label batch of eight records under its progress panel, held after its third record; writes
// the main window with the panel over it to `out`, then lets the batch run out; 0 when written.
int labelExportProgressScenario(SKTWindowController& c, const QString& out);
