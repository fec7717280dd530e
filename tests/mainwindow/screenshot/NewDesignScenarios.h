#pragma once
// Screenshot scenarios of a new design, a new barcode setting and the unit window.
class SKTWindowController;

// The barcode setting mode after a new setting, its lengths then shown in `unit`.
void newSettingScenario(SKTWindowController& c, int unit);
// The design mode after a new design with the size tab shown, its lengths in `unit`.
void newDesignScenario(SKTWindowController& c, int unit);
// The unit window of the design mode (written as a modal picture, then cancelled).
void unitWindowScenario(SKTWindowController& c);
