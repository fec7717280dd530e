#pragma once
// Recording doubles of the main window's seams into the panels and data sources, each
// installed for the lifetime of its guard.
#include "datasources/DataSourceWindows.h"
#include "model/Globals.h"
#include "panels/ObjectPanels.h"
#include "panels/PropertyPanels.h"

#include <vector>

// Records what the window asks of the panels; the panels' pages are the program's own, so
// that the window holds every control it routes.
class RecordingObjectPanels : public ObjectPanels {
  public:
    PropertyPanels built;
    void Attach_Window(PanelHost& host) override { built.Attach_Window(host); }
    void Detach_Window(PanelHost& host) override { built.Detach_Window(host); }
    void Set_Control_Pos_And_Size(SKTGraphic& graphic) override { built.Set_Control_Pos_And_Size(graphic); }
    std::optional<double> Layout_Panel_Value(LayoutPanelField field) const override {
        return built.Layout_Panel_Value(field);
    }
    // The objects shown, none recorded as null.
    std::vector<SKTGraphic*> shown;
    void Show_RHS_Properties(SKTGraphic* graphic) override { shown.push_back(graphic); }
    std::vector<Panel> updated;
    void Update_Graphics(Panel panel) override { updated.push_back(panel); }
};

class RecordingDataSourceWindows : public DataSourceWindows {
  public:
    QStringList opened;
    void Open_Batch_Wizard() override { opened << QStringLiteral("batch"); }
    void Open_Import_Wizard() override { opened << QStringLiteral("import"); }
    void Open_Generate_List() override { opened << QStringLiteral("generate"); }
    void Open_Backup_Restore_Wnd() override { opened << QStringLiteral("backup"); }
    void doubleClick_Fil_List_RHS(int row) override { opened << QStringLiteral("records %1").arg(row); }

    // The binding calls, each as one line ("bind 1 '' -1", "value 0", "tot 7 7 TOT", ...).
    QStringList calls;
    void Change_Data_Source_To_selected_Control(int type, const QString& name, int column) override {
        calls << QStringLiteral("bind %1 '%2' %3").arg(type).arg(name).arg(column);
    }
    void Balance_Datasheet_Combo_Max_Count(int part) override { calls << QStringLiteral("balance %1").arg(part); }
    void Combo_Selection_Change(int part) override { calls << QStringLiteral("pick %1").arg(part); }
    void Bind_Data_with_Barcode_VALUE_For_Series() override { calls << QStringLiteral("value"); }
    void Bind_Data_with_Barcode_HEADER_For_Series() override { calls << QStringLiteral("header"); }
    void Bind_Data_with_Barcode_FOOTER_For_Series() override { calls << QStringLiteral("footer"); }
    void set_list_value_to_text_box(int part) override { calls << QStringLiteral("show %1").arg(part); }
    void Set_Tot_Value(int value, int bound, const QString& setFor) override {
        calls << QStringLiteral("tot %1 %2 %3").arg(value).arg(bound).arg(setFor);
    }
};

// Installs a double for the guard's lifetime; the present implementation comes back after.
template <typename Double, auto Setter> class InstalledDouble {
  public:
    InstalledDouble() : double_(std::make_shared<Double>()) { Setter(double_); }
    ~InstalledDouble() { Setter(nullptr); }
    Double* operator->() { return double_.get(); }

  private:
    std::shared_ptr<Double> double_;
};

using ScopedObjectPanels = InstalledDouble<RecordingObjectPanels, &setObjectPanels>;
using ScopedDataSourceWindows = InstalledDouble<RecordingDataSourceWindows, &setDataSourceWindows>;
