#pragma once
// Screenshot scenarios of the label page panel, the picture and signature panels and the side
// area over the canvas.
class SKTWindowController;

// `kind` "label-panel", "label-watermark", "label-fill-gradient", "panel-picture",
// "panel-signature" or "side-area".
void labelPageScenario(SKTWindowController& c, const char* kind);
