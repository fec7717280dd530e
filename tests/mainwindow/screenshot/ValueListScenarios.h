#pragma once
// Screenshot scenarios of the barcode setting mode's value list.
class SKTWindowController;

// Batch on from the value list: five rows, the third selected and shown in the preview.
void valueListScenario(SKTWindowController& c);
// Batch on from series: the series combos in place of the typed value and header.
void valueListSeriesScenario(SKTWindowController& c);
// The row editor over the window for the selected row.
void valueListRowEditorScenario(SKTWindowController& c);
