#pragma once
// Screenshot scenarios of the barcode window: a barcode of the design opened in the window,
// which the tool's modal runner writes beside the main window.
class SKTWindowController;

// `kind` "linear", "qr", "pdf417", "datamatrix", "fonts-colours", "series", "spreadsheet", "logo" or "qr-only" (run the last with
// the QR-only edition).
void barcodeWindowScenario(SKTWindowController& c, const char* kind);
