#pragma once
// Screenshot scenarios of the QR content editor: a QR Code of the design with stored content,
// "Edit QR Code" pressed; the tool's modal runner writes the editor beside the main window.
class SKTWindowController;

// `kind` "contact", "event" or "wifi" (run with the QR-only edition).
void qrEditorScenario(SKTWindowController& c, const char* kind);
