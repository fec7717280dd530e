#include "export/ExportJobs.h"

#include "canvas/SKTRenderingView.h"
#include "export/ExportBarcodeBatch.h"
#include "export/ExportFile.h"
#include "export/ExportBatchEnd.h"
#include "export/ExportLabelBatch.h"
#include "export/ExportMessages.h"
#include "model/Alerts.h"
#include "export/ExportGlobals.h"
#include "export/Export_Barcode.h"
#include "export/OpenExportLog.h"
#include "export/ExportNaming.h"
#include "model/Log.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/ReplaceableService.h"

#include <QApplication>

namespace {

// The naming schemes in their plain form, for batches: it lives as long as the program, so a batch
// outlives a replaced service.
ExportJobs& plainNaming();

// The options dialog, the barcode batch and the label batch.
class PresentExportJobs final : public ExportJobs {
  public:
    int Open_Export_Dialog(ExportOptions& chosen) override { return Run_Export_Barcode_Dialog(chosen); }
    void Export_Batch_File(const LabelExportJob& job, ProgressOwner& progress) override {
        Card_Value_In_Process = true;
        auto run = std::make_shared<LabelBatchRun>();
        run->job = job;
        run->job.options.file_export_Path = Label_Batch_Folder(job.options.file_export_Path);
        if (!Make_Batch_Folder(run->job.options.file_export_Path, unable_saving_label_Msg)) {
            if (job.rebuildDesign)
                tw::runOnGuiThreadAndWait(job.rebuildDesign);
            return;
        }
        Start_Progress_Job(progress, Label_Batch_Job(run));
    }
    void Export_Batch_File_Barcode(const BarcodeExportJob& job, ProgressOwner& progress) override {
        if (const std::shared_ptr<BarcodeBatchRun> run = Prepare_Barcode_Batch(job, plainNaming()))
            Start_Progress_Job(progress, Barcode_Batch_Job(run));
    }
};

ExportJobs& plainNaming() {
    static PresentExportJobs naming;
    return naming;
}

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
        // A caller that shows the message tells the outcome either way.
        if (show_msg)
            Show_MessageBox(Export_Write_Failure_Msg(path, QStringLiteral("The label could not be drawn.")));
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
