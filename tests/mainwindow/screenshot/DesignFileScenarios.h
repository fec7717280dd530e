#pragma once
// Scenarios of the screenshot tool around design files: a design and barcode settings saved and
// opened again through the window's own commands, the save panel and a save question.
#include <QString>

class SKTWindowController;

bool hasDesignFileScenario(const QString& name);
void listDesignFileScenarios();
// Runs the scenario on the built window; pictures of panels and questions go beside `base`.
void runDesignFileScenario(const QString& name, SKTWindowController& controller, const QString& base);
// The tool's --open: the design file opened through the Open command of the mode shown.
void openThroughOpenCommand(SKTWindowController& controller, const QString& file);
