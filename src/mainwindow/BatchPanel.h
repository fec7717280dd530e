#pragma once
// The barcode setting mode's batch panel: the batch switch with its state label, the two source
// radios, the part boxes, the value list with its row count and buttons, and the six series
// combos beside the typed value, header and footer fields they stand in for.
struct BarcodeSettingControls;
struct SettingControls;

void buildBatchPanel(SettingControls& s, BarcodeSettingControls& c);
