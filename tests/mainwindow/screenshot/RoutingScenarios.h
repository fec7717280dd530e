#pragma once
// Screenshot scenarios of the property panels' routing.
class SKTWindowController;

// The design mode's label tab `tab` after the stock maker `vendor` was picked ("Custom" or a maker).
void stockMakerScenario(SKTWindowController& c, const char* vendor, const char* tab);
// The data source tab after "Series" was picked for a selected text, with two series.
void seriesSourceScenario(SKTWindowController& c);
// The design mode with the named label tab shown.
void labelTabScenario(SKTWindowController& c, const char* tab);
