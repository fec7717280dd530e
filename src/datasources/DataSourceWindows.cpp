#include "datasources/DataSourceWindows.h"

#include "platform/ReplaceableService.h"

namespace {
class PresentDataSourceWindows final : public DataSourceWindows {
  public:
    void Open_Batch_Wizard() override {}
    void Open_Import_Wizard() override {}
    void Open_Generate_List() override {}
    void Open_Backup_Restore_Wnd() override {}
    void doubleClick_Fil_List_RHS(int) override {}
};

tw::ReplaceableService<DataSourceWindows, PresentDataSourceWindows>& service() {
    static tw::ReplaceableService<DataSourceWindows, PresentDataSourceWindows> installed;
    return installed;
}
} // namespace

DataSourceWindows& dataSourceWindows() {
    return service().get();
}

std::shared_ptr<DataSourceWindows> setDataSourceWindows(std::shared_ptr<DataSourceWindows> windows) {
    return service().set(std::move(windows));
}
