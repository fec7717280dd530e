#pragma once
// The screenshot tool's picture of the progress panel over the main window during a batch.
#include <QString>

class SKTWindowController;

// Runs the barcode setting mode's batch of five records, holds it after its third record, writes
// the main window with the panel over it to `out`, then lets the batch run out; 0 when written.
int progressPanelScenario(SKTWindowController& c, const QString& out);

// The barcode setting mode's export of 120 value-list rows through the export jobs, held at its
// rest before record 100: the panel over the main window as the user sees it then.
int barcodeExportProgressScenario(SKTWindowController& c, const QString& out);
