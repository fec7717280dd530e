#pragma once
// Scenarios of the canvas screenshot tool kept in files of their own.
#include <QString>

// One object of each drawing tool, and barcodes placed from the two barcode panels.
void drawingToolScenarios(const QString& folder);
// The arrangement, pasteboard and lock commands.
void commandScenarios(const QString& folder);
// The side buttons' pictures ("front-sel.png", "back-2.png").
int makeSidePictures(const QString& folder);
// The pictures the program ships for the canvas's tools and commands, written into `folder`.
int makeCanvasPictures(const QString& folder);
