#pragma once
// The screenshot tool's pictures of the value list's import, generator and export windows.
#include <QString>

class SKTWindowController;

// The text import's options window over a file, Value and PQ ticked, At End; 0 when written.
int valueListImportOptionsScenario(SKTWindowController& c, const QString& out);
// The spreadsheet window over a small workbook, Value and Header ticked on two columns.
int valueListSpreadsheetImportScenario(SKTWindowController& c, const QString& out);
// The generator window: a sequence 1 to 250 with leading zeros into Value and PQ, At End.
int valueListGeneratorScenario(SKTWindowController& c, const QString& out);
// The export's save panel: "list.xlsx" typed, then the txt row of the format accessory chosen.
int valueListExportPanelScenario(SKTWindowController& c, const QString& out);
