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
    SeriesFolderAction Open_Backup_Restore_Wnd() override {
        opened << QStringLiteral("backup");
        return SeriesFolderAction::None;
    }
    // The import window answers this code.
    int importAnswer = 0;
    int Open_Import_Excel(const QString& mode, const QString& path) override {
        opened << QStringLiteral("import %1 %2").arg(mode, path);
        return importAnswer;
    }
    void Open_Excel_Data_Box() override { opened << QStringLiteral("table"); }
    void Open_Series_Value_Box(const QString& name) override { opened << QStringLiteral("series %1").arg(name); }
    // The records and column count of the last used-data request.
    UsedDataRequest usedData;
    void Open_All_Used_Data_Box(const UsedDataRequest& request) override {
        opened << QStringLiteral("used data");
        usedData = request;
    }
    // The other calls, each as one line ("tot 7 7 TOT", ...).
    QStringList calls;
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
