#pragma once
// The screenshot tool's pictures of the value list's import windows.
#include <QString>

class SKTWindowController;

// The text import's options window over a file, Value and PQ ticked, At End; 0 when written.
int valueListImportOptionsScenario(SKTWindowController& c, const QString& out);
// The spreadsheet window over a small workbook, Value and Header ticked on two columns.
int valueListSpreadsheetImportScenario(SKTWindowController& c, const QString& out);
