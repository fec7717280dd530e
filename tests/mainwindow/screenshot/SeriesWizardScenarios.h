#pragma once
// The screenshot tool's pictures of the series wizard, the series generator and the backup window.
#include <QString>

class SKTWindowController;

// Each window as it opens over sample series, written to `out`; 0 when written.
int seriesWizardListScenario(SKTWindowController& c, const QString& out);
int seriesWizardValuesScenario(SKTWindowController& c, const QString& out);
int seriesGeneratorScenario(SKTWindowController& c, const QString& out);
int backupRestoreScenario(SKTWindowController& c, const QString& out);
