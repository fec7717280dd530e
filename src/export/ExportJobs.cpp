#include "export/ExportJobs.h"

#include "platform/ReplaceableService.h"

namespace {
class PresentExportJobs final : public ExportJobs {
  public:
    int Open_Export_Dialog() override { return 0; }
    void doubleClickInTable(int) override {}
    void Export_Batch_File(const QString&) override {}
    void Export_Batch_File_Barcode(const QString&) override {}
};

tw::ReplaceableService<ExportJobs, PresentExportJobs>& service() {
    static tw::ReplaceableService<ExportJobs, PresentExportJobs> installed;
    return installed;
}
} // namespace

ExportJobs& exportJobs() {
    return service().get();
}

std::shared_ptr<ExportJobs> setExportJobs(std::shared_ptr<ExportJobs> jobs) {
    return service().set(std::move(jobs));
}
