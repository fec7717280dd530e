#include "datasources/DataSourceWindows.h"

namespace {
class PresentDataSourceWindows final : public DataSourceWindows {
  public:
    RecordRecount recount(int) override { return {false, false, {QStringLiteral("Label 1")}}; }
    void Open_Batch_Wizard() override {}
    void Open_Import_Wizard() override {}
    void Open_Generate_List() override {}
    void Open_Backup_Restore_Wnd() override {}
    void doubleClick_Fil_List_RHS(int) override {}
};

std::shared_ptr<DataSourceWindows>& installed() {
    static std::shared_ptr<DataSourceWindows> windows = std::make_shared<PresentDataSourceWindows>();
    return windows;
}
} // namespace

DataSourceWindows& dataSourceWindows() {
    return *installed();
}

std::shared_ptr<DataSourceWindows> setDataSourceWindows(std::shared_ptr<DataSourceWindows> windows) {
    if (!windows)
        windows = std::make_shared<PresentDataSourceWindows>();
    std::swap(installed(), windows);
    return windows;
}
