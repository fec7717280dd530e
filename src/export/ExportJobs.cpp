#include "export/ExportJobs.h"

#include "canvas/SKTRenderingView.h"
#include "export/ExportFile.h"
#include "model/Log.h"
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

bool ExportJobs::Export_Single_File(const std::vector<std::shared_ptr<SKTGraphic>>& graphics, const QString& path,
                                    bool show_msg, bool increase_dpi) {
    const std::optional<tw::Picture> label = SKTRenderingView::image_From_Card_Graphics(graphics, false);
    if (!label) {
        Show_NSLog_Message(QStringLiteral("No label picture to write to %1").arg(path));
        return false;
    }
    // A caller that shows the message has asked Keep/Replace itself.
    return Export_File_Function(path, *label, show_msg, show_msg, increase_dpi);
}

ExportJobs& exportJobs() {
    return service().get();
}

std::shared_ptr<ExportJobs> setExportJobs(std::shared_ptr<ExportJobs> jobs) {
    return service().set(std::move(jobs));
}
