#pragma once
// Builders of the main window's areas; each fills its group of controls.
#include "mainwindow/WindowControls.h"

class QMainWindow;
#include <QStringList>

QWidget* buildDesignPage(DesignControls& d, LabelPanelControls& l, KeptTabItems& kept);
void buildToolbarAndMenus(QMainWindow& window, ToolbarAndMenus& t);
