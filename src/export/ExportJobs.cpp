#include "export/ExportJobs.h"

#include "canvas/SKTRenderingView.h"
#include "export/ExportFile.h"
#include "export/ExportNaming.h"
#include "model/Log.h"
#include "platform/ReplaceableService.h"

namespace {
// The dialog and the workers are later work: the dialog answers Cancel and a batch is logged
// and not written.
class PresentExportJobs final : public ExportJobs {
  public:
    int Open_Export_Dialog(ExportOptions&) override { return 0; }
    void doubleClickInTable(int) override {}
    void Export_Batch_File(const LabelExportJob& job) override {
        Show_NSLog_Message(QStringLiteral("Label batch to %1 not written: no export worker").arg(job.options.file_export_Path));
    }
    void Export_Batch_File_Barcode(const BarcodeExportJob& job) override {
        Show_NSLog_Message(
            QStringLiteral("Barcode batch to %1 not written: no export worker").arg(job.options.file_export_Path));
    }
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

QString ExportJobs::Export_Name_With_Options(const ExportOptions& options, const QString& value,
                                             const QString& series, int counter) {
    return Label_Export_Name(options, value, series, counter);
}

QString ExportJobs::Export_Barcode_Name_With_Options(const ExportOptions& options, const QString& defaultName,
                                                     const QString& value, const QString& header,
                                                     const QString& footer, const QString& series, int counter) {
    return Barcode_Export_Name(options, defaultName, value, header, footer, series, counter);
}

ExportJobs& exportJobs() {
    return service().get();
}

std::shared_ptr<ExportJobs> setExportJobs(std::shared_ptr<ExportJobs> jobs) {
    return service().set(std::move(jobs));
}
