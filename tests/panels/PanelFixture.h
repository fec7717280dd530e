#pragma once
// The real main window offscreen in the label design mode, with objects put on its label and
// the alerts answered from a script: the object panels as the user meets them.
#include "mainwindow/MainWindowFixture.h"
#include "support/ScriptedAlerts.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"
#include "panels/LayoutPanel.h"
#include "panels/LinePanel.h"
#include "panels/ObjectPanels.h"
#include "panels/PropertyPanels.h"
#include "panels/ShapePanel.h"
#include "panels/TextPanel.h"

#include <QTabWidget>
#include <gtest/gtest.h>

struct PanelWindow : ::testing::Test {
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    SKTGraphicView* view = nullptr;
    ScopedScriptedAlerts alerts;
    // The edition the window is built as: a fixture whose control only one edition shows sets it.
    Edition edition = Edition::Full;

    void SetUp() override {
        w = buildWindow(edition);
        c = w->controller;
        view = c->graphicView();
        c->applicationDidFinishLaunching();
        c->Designing_Mode_Select();
        Start_Card_Option = QStringLiteral("W");
        Not_Draw_Only_Prop_Change = false;
        Measument_Unit_Is = 2;
    }
    void TearDown() override {
        Barcode_Setting_Or_Designing_Mode = 0;
        Start_Card_Option = QStringLiteral("T");
        Measument_Unit_Is = 2;
    }

    PropertyPanels& panels() { return dynamic_cast<PropertyPanels&>(objectPanels()); }
    ShapePanel& shape() { return *panels().shapePanel(); }
    LinePanel& line() { return *panels().linePanel(); }
    TextPanel& text() { return *panels().textPanel(); }
    LayoutPanel& layout() { return *panels().layoutPanel(); }

    template <typename T> T* find(const char* name) {
        T* control = w->find<T>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Puts `graphic` at the back of the label with `bounds`.
    template <typename T> std::shared_ptr<T> add(std::shared_ptr<T> graphic, tw::Rect bounds = {{20, 20}, {100, 40}}) {
        graphic->setBounds(bounds);
        view->insertGraphics({graphic}, {int(view->graphics().size())});
        return graphic;
    }
    // Selects the objects at `indexes` and shows the first in the panels, as a click does.
    void select(std::vector<int> indexes) {
        c->Show_RHS_Properties(nullptr);
        view->changeSelectionIndexes(tw::IndexSet(indexes));
        c->Show_RHS_Properties(view->graphics()[size_t(indexes.front())].get());
    }
    QStringList tabLabels() const {
        QStringList labels;
        for (int i = 0; i < c->design.sett_tab->count(); ++i)
            labels << c->design.sett_tab->tabText(i);
        return labels;
    }
    int snapshots() const { return c->snapshotUndo()->Get_Undo_Count(); }
};
