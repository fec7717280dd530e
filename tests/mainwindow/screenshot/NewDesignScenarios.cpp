/*
 * Drives the main window through its own new-project and unit handlers. The mode is entered first,
 * and the unit row is selected before the OK handler runs, so that it finds the choice already
 * made. The unit window scenario only opens the window.
 */
#include "NewDesignScenarios.h"

#include "mainwindow/SKTWindowController.h"
#include "canvas/UnitPrefWindow.h"
#include "model/Globals.h"
#include "platform/ControlStandIns.h"

#include <QTabWidget>

namespace {
void chooseUnit(SKTWindowController& c, int unit) {
    c.Unit_PrefWindow()->unit_matrix->selectRow(unit);
}
} // namespace

void newSettingScenario(SKTWindowController& c, int unit) {
    c.Barcode_Mode_Select();
    c.New_Project_Barcode();
    chooseUnit(c, unit);
    c.OK_Unit_Change_For_Barcode();
}

void newDesignScenario(SKTWindowController& c, int unit) {
    c.Designing_Mode_Select();
    c.New_Project_Setting_Reset(1);
    c.Show_Hide_Main_Window(true);
    chooseUnit(c, unit);
    c.On_OK_of_Unit_Panel();
    c.design.sett_tab->setCurrentWidget(c.kept.labelTabs[2].page);
}

void unitWindowScenario(SKTWindowController& c) {
    c.Designing_Mode_Select();
    c.doPreferences();
}
