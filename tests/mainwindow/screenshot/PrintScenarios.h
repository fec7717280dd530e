#pragma once
// The screenshot tool's pictures of the print window over the main window.
#include <QString>

class SKTWindowController;

// The print window of a small design on 2 x 3 cells, the block centred (alignment 5).
int printWindowDesignScenario(SKTWindowController& c, const QString& out);
// The print window of the barcode setting mode's value list: batch and print quantities on.
int printWindowBarcodeBatchScenario(SKTWindowController& c, const QString& out);
// The print window with a vendor's stock chosen.
int printWindowStockScenario(SKTWindowController& c, const QString& out);
// The platform's print preview of seven labels on 2 x 3 cells.
int printPreviewScenario(SKTWindowController& c, const QString& out);
// The print window's profile list holding "Default" and one more, the second chosen.
int printWindowProfilesScenario(SKTWindowController& c, const QString& out);
// The dialog that names a new print profile.
int printProfileDialogScenario(SKTWindowController& c, const QString& out);
// The dialog that asks for the product number of an own label stock.
int customStockDialogScenario(SKTWindowController& c, const QString& out);
