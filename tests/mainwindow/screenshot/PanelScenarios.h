#pragma once
// Screenshot scenarios of the object panels: a small label with a shape, a line and a text,
// one of them selected and its tab shown.
class SKTWindowController;

// `kind` "shape", "line", "text", "text-style", "locked" or "layout".
void objectPanelScenario(SKTWindowController& c, const char* kind);
