#pragma once
// Screenshot scenarios of the barcode setting mode's panel.
class SKTWindowController;

// A QR Code of a link at version 10 with a red logo, the QR tab shown.
void settingQrLogoScenario(SKTWindowController& c);
// An EAN-13 with wider bars and its header hidden.
void settingEan13Scenario(SKTWindowController& c);
// The Japan Post Barcode of the default value, chosen in the Type pop-up.
void settingJapanPostScenario(SKTWindowController& c);
// That barcode placed on the label with "Use in Design".
void designJapanPostScenario(SKTWindowController& c);
// A PDF417 with its box of sizes.
void settingPdf417Scenario(SKTWindowController& c);
// A DataMatrix in the format "C16X48", its sizes raised to fit.
void settingDataMatrixScenario(SKTWindowController& c);
// A Code 128 in blue on yellow with a bold serif header, the font tab and the font panel shown.
void settingFontsColoursScenario(SKTWindowController& c);
// Quick Mode with a logo on level H, blue modules, the header hidden.
void quickLogoScenario(SKTWindowController& c);
// Quick Mode on the kinds of its larger forms, filled as a user would: free text, a Wi-Fi
// network, a contact card, an event.
void quickTextScenario(SKTWindowController& c);
void quickWifiScenario(SKTWindowController& c);
void quickContactScenario(SKTWindowController& c);
void quickEventScenario(SKTWindowController& c);
// Quick Mode with nothing to encode: the notice in place of the symbol.
void quickEmptyScenario(SKTWindowController& c);
