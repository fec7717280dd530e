#pragma once
// Scenarios of the screenshot tool that capture one of the program's own modal windows (message
// boxes, help and about) instead of the main window.
#include "mainwindow/Edition.h"

#include <QString>

bool hasDialogScenario(const QString& name);
// Prints the scenarios as the tool's --list does.
void listDialogScenarios();
// Runs the scenario and writes the modal window it raised to `out`; 0 when that worked.
int runDialogScenario(const QString& name, Edition edition, const QString& out);
