#include "export/ExportJobs.h"

namespace {
class PresentExportJobs final : public ExportJobs {
  public:
    int Open_Export_Dialog() override { return 0; }
    void doubleClickInTable(int) override {}
    void Export_Batch_File(const QString&) override {}
    void Export_Batch_File_Barcode(const QString&) override {}
};

std::shared_ptr<ExportJobs>& installed() {
    static std::shared_ptr<ExportJobs> jobs = std::make_shared<PresentExportJobs>();
    return jobs;
}
} // namespace

ExportJobs& exportJobs() {
    return *installed();
}

std::shared_ptr<ExportJobs> setExportJobs(std::shared_ptr<ExportJobs> jobs) {
    if (!jobs)
        jobs = std::make_shared<PresentExportJobs>();
    std::swap(installed(), jobs);
    return jobs;
}
