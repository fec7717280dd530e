#pragma once
// The screenshot tool's picture of the progress panel over the main window during a batch.
#include <QString>

class SKTWindowController;

// Runs the barcode setting mode's batch of five records, holds it after its third record, writes
// the main window with the panel over it to `out`, then lets the batch run out; 0 when written.
int progressPanelScenario(SKTWindowController& c, const QString& out);
