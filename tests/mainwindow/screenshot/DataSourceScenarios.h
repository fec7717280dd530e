#pragma once
// The screenshot tool's pictures of the design mode's data-source section and of the data windows.
#include <QString>

class SKTWindowController;

// A text bound through the section's choosers to the first value of a series.
void bindingSeriesScenario(SKTWindowController& c);
// Each window as it opens over sample data, written to `out`; 0 when written.
int spreadsheetImportWindowScenario(SKTWindowController& c, const QString& out);
int spreadsheetTableWindowScenario(SKTWindowController& c, const QString& out);
int usedDataViewerScenario(SKTWindowController& c, const QString& out);
int seriesViewerScenario(SKTWindowController& c, const QString& out);
// The import wizard with its text source chosen; the spreadsheet-to-series window in each way.
int importWizardScenario(SKTWindowController& c, const QString& out);
int spreadsheetToSeriesScenario(SKTWindowController& c, const QString& out);
int spreadsheetToSeriesFillScenario(SKTWindowController& c, const QString& out);

// A small workbook of guests written by the program's own writer into `folder`; its path.
QString writeGuestWorkbook(const QString& folder);
