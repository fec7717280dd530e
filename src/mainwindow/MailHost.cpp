// What the mail window asks of the main window while it is open: counts, the label's picture,
// the record pictures and the design back after a job.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/SKTRenderingView.h"
#include "canvas/SnapshotUndo.h"
#include "export/ExportJob.h"
#include "model/Globals.h"
#include "output/OutputWindows.h"
#include "output/mail/MailMergeHost.h"
#include "platform/Alerts.h"

#include <QMainWindow>
#include <optional>

namespace {

class MainWindowMailHost final : public MailMergeHost {
  public:
    explicit MainWindowMailHost(SKTWindowController& w) : w_(w) {}

    QWidget* hostWindow() override { return w_.window(); }
    void Check_Series_Or_Excel_Use_or_not() override { w_.Check_Series_Or_Excel_Use_or_not(); }
    void Get_total_Card_count() override { w_.Get_total_Card_count(); }
    int Total_Barcode_Label_wd_Batch() override {
        return w_.Get_Barcode_Batch_Count();
    }

    tw::Picture currentLabelPicture() override {
        switch (Barcode_Setting_Or_Designing_Mode.load()) {
        case 1: {
            const std::optional<tw::Picture> label =
                SKTRenderingView::image_From_Card_Graphics(w_.snapshotUndo()->Get_Front_Controls_Array(), false);
            return label.value_or(tw::Picture());
        }
        case 2:
            return w_.advancedQrPreviewPicture;
        default:
            return w_.barcodePreviewPicture;
        }
    }

    std::function<tw::Picture(int)> recordPictures() override {
        if (Barcode_Setting_Or_Designing_Mode.load() == 1) {
            // Record i's label through the record binding, which sets the design's own objects:
            // that work belongs to the GUI thread, and the job puts the design back afterwards.
            SKTWindowController* w = &w_;
            return [w](int index) {
                std::optional<tw::Picture> picture;
                tw::runOnGuiThreadAndWait(
                    [&] { picture = w->Set_data_table_value_to_card(index, QStringLiteral("F"), 0); });
                return picture.value_or(tw::Picture());
            };
        }
        // The records and the panel's settings are taken now; each picture is drawn on the
        // worker from them alone.
        const int count = Total_Barcode_Label_wd_Batch();
        auto records = std::make_shared<const std::vector<BarcodeExportRecord>>(w_.Barcode_Batch_Records(0, count));
        const BarcodeGenSettings settings = w_.barcodePanelSettings();
        return [records, settings](int index) {
            if (index < 0 || index >= static_cast<int>(records->size()))
                return tw::Picture();
            const BarcodeExportRecord& r = (*records)[static_cast<size_t>(index)];
            return Get_Image_From_Val(settings, r.value, r.header, r.footer);
        };
    }

    void Create_Card_Design_Again() override { w_.Create_Card_Design_Again(); }

  private:
    SKTWindowController& w_;
};

} // namespace

void SKTWindowController::Open_Mail_Window_With_Host() {
    auto host = std::make_shared<MainWindowMailHost>(*this);
    std::shared_ptr<MailMergeHost> previous = setMailMergeHost(host);
    try {
        outputWindows().Open_Mail_Wnd();
    } catch (...) {
        setMailMergeHost(previous);
        throw;
    }
    setMailMergeHost(previous);
}
