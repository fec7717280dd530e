#pragma once
// Recording doubles of the main window's seams into the panels and data sources, each
// installed for the lifetime of its guard.
#include "datasources/DataSourceWindows.h"
#include "model/Globals.h"
#include "panels/ObjectPanels.h"
#include "qrcontent/AdvancedQrContent.h"

#include <vector>

class RecordingObjectPanels : public ObjectPanels {
  public:
    std::vector<SKTGraphic*> shown;
    void Show_Object_Properties(SKTGraphic& graphic) override { shown.push_back(&graphic); }
};

class RecordingDataSourceWindows : public DataSourceWindows {
  public:
    RecordRecount answer{false, false, {QStringLiteral("Label 1")}};
    std::vector<int> recountModes;
    QStringList opened;
    RecordRecount recount(int mode) override {
        recountModes.push_back(mode);
        return answer;
    }
    void Open_Batch_Wizard() override { opened << QStringLiteral("batch"); }
    void Open_Import_Wizard() override { opened << QStringLiteral("import"); }
    void Open_Generate_List() override { opened << QStringLiteral("generate"); }
    void Open_Backup_Restore_Wnd() override { opened << QStringLiteral("backup"); }
    void doubleClick_Fil_List_RHS(int row) override { opened << QStringLiteral("records %1").arg(row); }
};

// Answers the text kind's string and records, at each call, the kind and the 2-D drawing flag.
class RecordingAdvancedQrContent : public AdvancedQrContent {
  public:
    QStringList kinds;
    std::vector<int> drawFlags;
    QString payload(const QString& kind, const QHash<QString, QString>& form) override {
        kinds << kind;
        drawFlags.push_back(Type_draw_2d_flag.load());
        return form.value(QStringLiteral("AQR_TEXT_STR"));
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
using ScopedAdvancedQrContent = InstalledDouble<RecordingAdvancedQrContent, &setAdvancedQrContent>;
